/*
 * Shows a fixed picture and text in place of missing list items. The content is set once in
 * pxm_initUI and takes no data, so afterwards only the frames change, in layoutSubviews.
 */
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

namespace {
constexpr ui::Size kEmptyImageSize{123, 116};
constexpr double kEmptyTextGap = 8;
constexpr double kEmptyTextHeight = 20;
}  // namespace

ui::Size PXMLiveStreamListEmptyCL::collectionViewCellItemSize() {
    // On a screen 375 points wide the item is 345 wide and 345 / 1.9535 + 40, about 216.6, high.
    const double width = zt_shorterSide() - 30;
    return ui::Size{width, width / kAspect + 40};
}

void PXMLiveStreamListEmptyCL::pxm_initUI() {
    emptyImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_load_nodata"));
    emptyImageV_->setContentMode(ui::ContentMode::scaleAspectFit);
    contentView()->addSubview(emptyImageV_);
    emptyL_ = std::make_shared<ui::Label>();
    emptyL_->setText(BundleEx::localized("Load_Tip_Empty"));
    emptyL_->setFont(ui::Font::system(15));
    emptyL_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    emptyL_->setBackgroundColor(ui::Color::clear());
    emptyL_->setTextAlignment(ui::TextAlignment::center);
    contentView()->addSubview(emptyL_);
}

void PXMLiveStreamListEmptyCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    // The picture alone is centred and the text hangs below it. At a height of 216.6 the picture
    // starts at 50.3 and the text at 50.3 + 116 + 8 = 174.3, so a much lower item would push the
    // text past its foot.
    const double imageTop = (area.size.height - kEmptyImageSize.height) / 2;
    emptyImageV_->setFrame(ui::Rect{(area.size.width - kEmptyImageSize.width) / 2, imageTop, kEmptyImageSize.width,
                                    kEmptyImageSize.height});
    emptyL_->setFrame(
        ui::Rect{0, imageTop + kEmptyImageSize.height + kEmptyTextGap, area.size.width, kEmptyTextHeight});
}
