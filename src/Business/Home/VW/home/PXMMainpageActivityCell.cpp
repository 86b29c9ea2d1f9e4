/*
 * Shows a heading above a sideways strip whose tiles are thrown away and rebuilt each time
 * setBanners is called. Tiles are placed by hand at fixed steps, and each gets a tap callback that
 * leads to the router through openLive or openBannerAt. liveLink builds the address both for the
 * check in showLive and for opening, so the two cannot differ. pxm_initUI has to run before
 * setBanners, because it creates the scroll view the tiles go into.
 */
#include "Business/Home/VW/home/PXMMainpageActivityCell.h"

#include "Business/Home/VW/home/PXMMainpageActivityLiveCollectionCell.h"
#include "Extension/NSString+Base64.h"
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

constexpr double kActivityMargin = 15;
constexpr double kActivityTitleHeight = 21;
constexpr double kActivityStripGap = 15;
constexpr double kActivityStripBottom = 12;
constexpr double kActivityTitleFontSize = 17;

}  // namespace

void PXMMainpageActivityCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Home_Popular_Activities"));
    titleLabel_->setFont(ui::Font::system(kActivityTitleFontSize, ui::FontWeight::bold));
    titleLabel_->setTextColor(theme.titleColor);
    contentView()->addSubview(titleLabel_);
    collection_ = std::make_shared<ui::ScrollView>();
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setShowsHorizontalScrollIndicator(false);
    // Lets the strip give under the finger even when its tiles all fit on the screen.
    collection_->setAlwaysBounceHorizontal(true);
    contentView()->addSubview(collection_);
}

void PXMMainpageActivityCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    titleLabel_->setFrame(ui::Rect{kActivityMargin, kActivityMargin, bounds.size.width - 2 * kActivityMargin, kActivityTitleHeight});
    // The strip starts at 15 + 21 + 15 = 51. In a row of 205 that leaves 205 - 51 - 12 = 142, just
    // enough for tiles of 140, so a change to one of these sizes has to be matched in
    // tableViewRowHeight.
    const double top = kActivityMargin + kActivityTitleHeight + kActivityStripGap;
    collection_->setFrame(ui::Rect{0, top, bounds.size.width, bounds.size.height - top - kActivityStripBottom});
}

void PXMMainpageActivityCell::setBanners(std::vector<PXMBannerDTO> banners,
                                         std::optional<PXMLiveIndexInfoDTO> liveIndexInfo) {
    // Stored first, because showLive and the tap callbacks read the members, not the arguments.
    banners_ = std::move(banners);
    liveIndexInfo_ = std::move(liveIndexInfo);
    // Walks a copy of the list, since removing a tile changes the original. The type check leaves
    // any other subview of the scroll view in place.
    for (const auto& tile : std::vector(collection_->subviews())) {
        if (std::dynamic_pointer_cast<ui::ImageView>(tile) ||
            std::dynamic_pointer_cast<PXMMainpageActivityLiveCollectionCell>(tile)) {
            tile->removeFromSuperview();
        }
    }
    const auto tileFrame = [](std::size_t position) {
        // Positions 0, 1 and 2 start at 15, 147 and 279.
        return ui::Rect{kStripInset + static_cast<double>(position) * (kTileWidth + kTileSpacing), 0, kTileWidth,
                        kTileHeight};
    };
    const bool live = showLive();
    if (live) {
        auto tile = PXMMainpageActivityLiveCollectionCell::create(tileFrame(0));
        tile->setLiveIndexInfo(liveIndexInfo_);
        ui::ViewGestureRecognizers::add(tile, std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                                                  this, [](PXMMainpageActivityCell& self, ui::GestureRecognizer&) {
                                                      self.openLive();
                                                  })));
        collection_->addSubview(tile);
    }
    const auto& theme = PXMThemeManager::sharedManager();
    // Moves only the place on screen, not the index. With a live tile, banner 0 sits at position
    // 1, yet its tap still opens banners_[0].
    const std::size_t shift = live ? 1 : 0;
    for (std::size_t index = 0; index < banners_.size(); ++index) {
        auto tile = std::make_shared<ui::ImageView>(tileFrame(index + shift));
        tile->setBackgroundColor(theme.darkBackgroundColor);
        tile->setContentMode(ui::ContentMode::scaleAspectFill);
        // An aspect-fill picture can be larger than its tile and would otherwise be drawn over its
        // neighbours.
        tile->setClipsToBounds(true);
        tile->setUserInteractionEnabled(true);
        ui::setRemoteImage(tile, banners_[index].img);
        // Captures the index, not the banner, so the link is looked up at the time of the tap. The
        // weak callback avoids a cycle from cell to tile and back.
        ui::ViewGestureRecognizers::add(
            tile, std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                      this, [index](PXMMainpageActivityCell& self, ui::GestureRecognizer&) { self.openBannerAt(index); })));
        collection_->addSubview(tile);
    }
    const double count = static_cast<double>(banners_.size() + shift);
    // Three tiles need 30 + 360 + 24 = 414. Zero is handled apart, because count - 1 would then
    // subtract a gap and give 18 for an empty strip.
    const double width = count == 0 ? 0 : 2 * kStripInset + count * kTileWidth + (count - 1) * kTileSpacing;
    collection_->setContentSize(ui::Size{width, kTileHeight});
}

bool PXMMainpageActivityCell::showLive() const {
    // Without the host's picture there is no live tile; without the broadcast
    // page it would lead nowhere, so it is not shown either.
    return liveIndexInfo_ && liveIndexInfo_->liveTeacherAvatar && PXMRouter::canOpenURLString(liveLink());
}

std::string PXMMainpageActivityCell::liveLink() const {
    // A missing record or id leaves the parameter empty. The id goes through the encoder because
    // it becomes part of a query.
    const std::string recordId = liveIndexInfo_ ? liveIndexInfo_->id.value_or("") : "";
    return kLiveBroadcastLink + zt_stringByURLEncode(recordId);
}

void PXMMainpageActivityCell::openLive() const {
    // Asked again at the tap, since the tile reflects the answer from when the strip was built.
    if (showLive()) PXMRouter::openURLString(liveLink());
}

void PXMMainpageActivityCell::openBannerAt(std::size_t index) const {
    if (index >= banners_.size()) return;
    const auto& link = banners_[index].link;
    // An empty link is treated like a missing one.
    if (link && !link->empty()) PXMRouter::openURLString(link);
}
