#include "Business/Common/Text/PXMAttributeTextSTVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIView+LSCore.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kAttributeSheetCornerRadius = 12;
constexpr double kTextTop = 20;
constexpr double kAttributeCloseSide = 44;
constexpr double kCloseButtonTop = 10;

}  // namespace

std::shared_ptr<PXMAttributeTextSTVW> PXMAttributeTextSTVW::viewWithAttributeString(ui::AttributedString attr) {
    return create<PXMAttributeTextSTVW>(std::move(attr));
}

PXMAttributeTextSTVW::PXMAttributeTextSTVW(ui::AttributedString attr) : attr_(std::move(attr)) {}

void PXMAttributeTextSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMAttributeTextSTVW::p_setupViews() {
    const double width = ui::Screen::main().shorterSide();
    const double textWidth = width - 2 * kTextSideInset;
    const double textHeight = ui::TextLayout(attr_, {textWidth, ui::TextLayout::unlimited}).exactSize().height;
    setFrame({0, 0, width, textHeight + kExtraHeight});
    setBackgroundColor(ui::Color::white());
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kAttributeSheetCornerRadius, kAttributeSheetCornerRadius}, bounds());

    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setNumberOfLines(0);
    textLabel_->setAttributedText(attr_);
    textLabel_->setPreferredMaxLayoutWidth(textWidth);
    addSubview(textLabel_);
    ui::ConstraintMaker::makeConstraints(*textLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTextSideInset);
        make.right().equalTo(*this).offset(-kTextSideInset);
        make.top().equalTo(*this).offset(kTextTop);
    });

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    const std::weak_ptr<PXMAttributeTextSTVW> weakSelf =
        std::static_pointer_cast<PXMAttributeTextSTVW>(shared_from_this());
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside, [weakSelf](ui::Button&) {
        if (const auto self = weakSelf.lock()) self->doDismissAlertAndSheetView();
    });
    addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this);
        make.top().equalTo(*this).offset(kCloseButtonTop);
        make.width().height().equalTo(kAttributeCloseSide);
    });
}
