#include "Business/User/Me/VW/PXMMineUnloginItemVW.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

#include <algorithm>

namespace {

// The text's width: the side less the margins, the icon and the gap.
double benefitTextWidth() {
    return zt_shorterSide() - 3 * PXMMineUnloginItemVW::kInset - PXMMineUnloginItemVW::kIconSize;
}

ui::TextAttributes benefitAttributes() {
    return ui::TextAttributes{.font = ui::Font::system(PXMMineUnloginItemVW::kTextFontSize),
                              .foregroundColor = *ui::Color::fromHex(PXMMineUnloginItemVW::kTextColor),
                              .paragraphStyle = ui::ParagraphStyle{.lineSpacing = PXMMineUnloginItemVW::kLineSpacing}};
}

}  // namespace

std::shared_ptr<PXMMineUnloginItemVW> PXMMineUnloginItemVW::itemViewWithImage(ui::ImagePtr image, std::string title) {
    auto item = std::make_shared<PXMMineUnloginItemVW>(Key{}, std::move(image), std::move(title));
    item->initViewWithImage();
    return item;
}

PXMMineUnloginItemVW::PXMMineUnloginItemVW(Key, ui::ImagePtr image, std::string title)
    : image_(std::move(image)), title_(std::move(title)) {}

double PXMMineUnloginItemVW::textHeight(const std::string& title) {
    const double wrapped = boundingRectWithfont(title, ui::Font::system(kTextFontSize),
                                                ui::Size{benefitTextWidth(), 1e6}, kLineSpacing)
                               .height;
    return std::max(kIconSize, wrapped + 1);
}

void PXMMineUnloginItemVW::initViewWithImage() {
    const double width = benefitTextWidth();
    const double height = textHeight(title_);
    setFrame(ui::Rect{0, 0, zt_shorterSide(), height + 2 * kVerticalInset});
    imageView_ = std::make_shared<ui::ImageView>(image_);
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    pxm_addChildView(*this, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kIconSize);
        make.left().equalTo(*this).offset(kInset);
        make.top().equalTo(*this).offset(kVerticalInset);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAttributedText(ui::AttributedString(title_, benefitAttributes()));
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this, width, height](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*imageView_)).offset(kInset);
        make.top().equalTo(*imageView_);
        make.width().equalTo(width);
        make.height().equalTo(height);
    });
}
