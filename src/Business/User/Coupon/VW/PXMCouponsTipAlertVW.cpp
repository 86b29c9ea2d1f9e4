/*
 * Turns two texts fixed at construction into a finished pop-up. The factory only stores them; the
 * bar, labels and button come into being in setupViews, so the label and button accessors return
 * null before it has run. No height is set for the whole: the bar's fixed height and a chain of
 * constraints from its lower edge through the body text to the pop-up's bottom let the text
 * decide.
 */
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCouponsTipCornerRadius = 15;
constexpr double kCouponsTipBarHeight = 40;
constexpr double kCouponsTipTitleFont = 13;
constexpr double kCouponsTipInset = 15;
constexpr uint32_t kCouponsTipBarRgb = 0xF1F1F1;
constexpr uint32_t kCouponsTipTitleRgb = 0x333333;

}  // namespace

std::shared_ptr<PXMCouponsTipAlertVW> PXMCouponsTipAlertVW::viewWithTitle(
    const std::string& title, const ui::AttributedString& contentAttributeText) {
    return create<PXMCouponsTipAlertVW>(title, contentAttributeText);
}

PXMCouponsTipAlertVW::PXMCouponsTipAlertVW(std::string title, ui::AttributedString attributeText)
    : title_(std::move(title)), attributeText_(std::move(attributeText)) {}

void PXMCouponsTipAlertVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMCouponsTipAlertVW::p_setupViews() {
    // The same 0.8 that widthAdaptePercent reports; a shorter side of 375 gives 300.
    const double width = zt_shorterSide() * kWidthPercent;
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kCouponsTipCornerRadius);
    setClipsToBounds(true);

    auto bar = std::make_shared<ui::View>();
    bar->setBackgroundColor(ui::Color::fromRgbValue(kCouponsTipBarRgb));
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    // Held weakly, because this view owns the button and a strong capture would keep both alive
    // for good.
    closeButton_->addTarget(core::weakCallback(this, [](PXMCouponsTipAlertVW& self, auto&&...) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title_);
    titleLabel_->setFont(ui::Font::system(kCouponsTipTitleFont));
    titleLabel_->setTextColor(ui::Color::fromRgbValue(kCouponsTipTitleRgb));
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(1);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setNumberOfLines(0);
    contentLabel_->setAttributedText(attributeText_);
    // Wrapping has to be measured at the width the side insets leave, 300 - 2 * 15 = 270, or the
    // height would not fit the text.
    contentLabel_->setPreferredMaxLayoutWidth(width - 2 * kCouponsTipInset);

    pxm_addChildView(*this, bar);
    pxm_createMasonries(*bar, [this, width](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*this);
        make.width().equalTo(width);
        make.height().equalTo(kCouponsTipBarHeight);
    });
    pxm_addChildView(*bar, closeButton_);
    pxm_createMasonries(*closeButton_, [&bar](ui::ConstraintMaker& make) {
        make.top().right().equalTo(*bar);
        make.width().height().equalTo(kCouponsTipBarHeight);
    });
    pxm_addChildView(*bar, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this, &bar](ui::ConstraintMaker& make) {
        make.centerX().centerY().equalTo(*bar);
        // Centre and right edge together fix the width: in a 300 wide bar the right edge lies at
        // 260, so the title spans 40 to 260 and clears the button.
        make.right().equalTo(ui::leftAnchor(*closeButton_));
    });
    pxm_addChildView(*this, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this, &bar](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*bar)).offset(kCouponsTipInset);
        make.left().equalTo(*this).offset(kCouponsTipInset);
        // The bottom pin closes the chain that gives the pop-up its height.
        make.right().bottom().equalTo(*this).offset(-kCouponsTipInset);
    });
}
