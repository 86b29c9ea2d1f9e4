#include "Business/Home/VW/home/PXMMainpageActivityCell.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/scroll/ScrollView.h"

namespace {

constexpr double kMargin = 15;
constexpr double kTitleHeight = 21;
constexpr double kStripGap = 15;
constexpr double kStripBottom = 12;
constexpr double kTitleFontSize = 17;

}  // namespace

void PXMMainpageActivityCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Home_Popular_Activities"));
    titleLabel_->setFont(ui::Font::system(kTitleFontSize, ui::FontWeight::bold));
    titleLabel_->setTextColor(theme.titleColor);
    contentView()->addSubview(titleLabel_);
    collection_ = std::make_shared<ui::ScrollView>();
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setAlwaysBounceHorizontal(true);
    contentView()->addSubview(collection_);
}

void PXMMainpageActivityCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    titleLabel_->setFrame(ui::Rect{kMargin, kMargin, bounds.size.width - 2 * kMargin, kTitleHeight});
    const double top = kMargin + kTitleHeight + kStripGap;
    collection_->setFrame(ui::Rect{0, top, bounds.size.width, bounds.size.height - top - kStripBottom});
}

void PXMMainpageActivityCell::setBanners(std::vector<PXMBannerDTO> banners) {
    banners_ = std::move(banners);
    for (const auto& tile : std::vector(collection_->subviews())) {
        if (std::dynamic_pointer_cast<ui::ImageView>(tile)) tile->removeFromSuperview();
    }
    const auto& theme = PXMThemeManager::sharedManager();
    for (std::size_t index = 0; index < banners_.size(); ++index) {
        auto tile = std::make_shared<ui::ImageView>(
            ui::Rect{kStripInset + static_cast<double>(index) * (kTileWidth + kTileSpacing), 0, kTileWidth, kTileHeight});
        tile->setBackgroundColor(theme.darkBackgroundColor);
        tile->setContentMode(ui::ContentMode::scaleAspectFill);
        tile->setClipsToBounds(true);
        tile->setUserInteractionEnabled(true);
        ui::setRemoteImage(tile, banners_[index].img);
        ui::ViewGestureRecognizers::add(
            tile, std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                      this, [index](PXMMainpageActivityCell& self, ui::GestureRecognizer&) { self.openBannerAt(index); })));
        collection_->addSubview(tile);
    }
    const double count = static_cast<double>(banners_.size());
    const double width = count == 0 ? 0 : 2 * kStripInset + count * kTileWidth + (count - 1) * kTileSpacing;
    collection_->setContentSize(ui::Size{width, kTileHeight});
}

void PXMMainpageActivityCell::openBannerAt(std::size_t index) const {
    if (index >= banners_.size()) return;
    const auto& link = banners_[index].link;
    if (link && !link->empty()) PXMRouter::openURLString(link);
}
