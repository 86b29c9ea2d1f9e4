/*
 * Lays out one card entirely in its constructor. The frame chosen there matters beyond this class,
 * since the guide reads it back to constrain the card's width and height. The badge is added after
 * the picture so that it lies on top of it.
 */
#include "Business/Quotation/VW/guide/PXMQuotationGuideItemView.h"

#include "Business/Quotation/VW/guide/PXMMarketGuideVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kWidth = 143;
// The height follows the screen's width on every screen, unlike the width.
constexpr double kHeightRatio = 66.0 / 375;
constexpr double kImageWidth = 132;
constexpr double kBadgeWidth = 29;
constexpr double kBadgeHeight = 13;

}  // namespace

std::shared_ptr<PXMQuotationGuideItemView> PXMQuotationGuideItemView::viewWithImage(const ui::ImagePtr& image,
                                                                                  bool showNew) {
    return std::make_shared<PXMQuotationGuideItemView>(Key{}, image, showNew);
}

// On a 414-point screen the card stays 143 wide but is 414 * 66 / 375, about 72.9, high; at 320 it
// is about 122 by 56.3.
PXMQuotationGuideItemView::PXMQuotationGuideItemView(Key, const ui::ImagePtr& image, bool showNew)
    : ui::View(ui::Rect{0, 0, PXMMarketGuideVW::scaled(kWidth), zt_shorterSide() * kHeightRatio}) {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    layer()->setCornerRadius(3);

    imageView_ = std::make_shared<ui::ImageView>(image);
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    addSubview(imageView_);
    const double imageWidth = PXMMarketGuideVW::scaled(kImageWidth);
    // A missing image, or one without height, gives ratio 0 and then an image height of 0, which
    // avoids both a null access and a division by zero. At full size a picture twice as wide as
    // high gets 132 / 2 = 66 points.
    const double ratio = image && image->size().height > 0 ? image->size().width / image->size().height : 0;
    const double imageHeight = ratio > 0 ? imageWidth / ratio : 0;
    ui::ConstraintMaker::makeConstraints(*imageView_, [&](ui::ConstraintMaker& make) {
        make.center().equalTo(*this);
        make.width().equalTo(imageWidth);
        make.height().equalTo(imageHeight);
    });
    if (!showNew) return;
    newimageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_guide_new"));
    addSubview(newimageView_);
    ui::ConstraintMaker::makeConstraints(*newimageView_, [&](ui::ConstraintMaker& make) {
        make.top().right().equalTo(*this);
        make.width().equalTo(PXMMarketGuideVW::scaled(kBadgeWidth));
        make.height().equalTo(PXMMarketGuideVW::scaled(kBadgeHeight));
    });
}
