/*
 * Draws the live tile as a stack of views and switches it between an on-air and an announced look.
 * create makes the object and then calls build, which adds the views, starts the ring and
 * schedules a repeating timer. setLiveIndexInfo only shows or hides views by the record's status;
 * the timer keeps running in both looks, and send decides at each tick whether a heart may rise.
 * The destructor stops the timer.
 */
#include "Business/Home/VW/home/PXMMainpageActivityLiveCollectionCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Emitter/PDEmitterVW.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"
#include "ui/window/Window.h"

#include <string>
#include <vector>

namespace {

constexpr double kLiveTileAvatarLift = 3;
constexpr double kLiveTilePillHeight = 24;
constexpr double kLiveTilePillGap = 8;
constexpr double kLiveTilePillInset = 15;
constexpr double kLiveTilePillFont = 12;
constexpr double kLiveTilePillAlpha = 0.16;
constexpr double kLiveTileHeartColumn = 18;
constexpr double kLiveTileHeartWidth = 12;
constexpr double kLiveTileEdge = 8;
constexpr double kLiveTileEmitterBottom = 26;

std::vector<ui::ImagePtr> liveTileRingFrames() {
    std::vector<ui::ImagePtr> frames;
    for (int index = 1; index <= PXMMainpageActivityLiveCollectionCell::kRingFrames; ++index) {
        // A frame that cannot be loaded is skipped, so the ring runs with the remaining ones in
        // their order.
        if (auto frame = ui::Image::named("orvel_image_home_living_" + std::to_string(index))) frames.push_back(frame);
    }
    return frames;
}

}  // namespace

std::shared_ptr<PXMMainpageActivityLiveCollectionCell> PXMMainpageActivityLiveCollectionCell::create(
    const ui::Rect& frame) {
    // make_shared needs a public constructor; the private Key type marks create as the way in.
    auto tile = std::make_shared<PXMMainpageActivityLiveCollectionCell>(Key{}, frame);
    // Cannot move into the constructor: the timer callback needs a weak reference to the tile, and
    // no shared owner exists until make_shared has returned.
    tile->build();
    return tile;
}

PXMMainpageActivityLiveCollectionCell::PXMMainpageActivityLiveCollectionCell(Key, const ui::Rect& frame)
    : ui::View(frame) {}

PXMMainpageActivityLiveCollectionCell::~PXMMainpageActivityLiveCollectionCell() {
    // Ends the repeats together with the tile. The check covers a tile whose build did not get as
    // far as the timer.
    if (timer_) timer_->invalidate();
}

void PXMMainpageActivityLiveCollectionCell::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    setClipsToBounds(true);
    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_home_live_bg"));
    livingImageView_ = std::make_shared<ui::ImageView>();
    livingImageView_->setAnimationImages(liveTileRingFrames());
    // 30 frames in 1.5 seconds show each one for 0.05 seconds; the repeat count of 0 below means
    // an endless loop.
    livingImageView_->setAnimationDuration(kRingCycleSeconds);
    livingImageView_->setAnimationRepeatCount(0);
    livingImageView_->startAnimating();
    avatarImageView_ = std::make_shared<ui::ImageView>();
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatarImageView_->setClipsToBounds(true);
    // Half of the side, 22.5 of 45, turns the clipped picture into a circle.
    avatarImageView_->layer()->setCornerRadius(kAvatarSide / 2);
    noticeLabel_ = PXMLabel::labelWithInset({0, kLiveTilePillInset, 0, kLiveTilePillInset},
                                            BundleEx::localized("Living_Boradcast") + ">", theme.themeTextColor,
                                            ui::Font::system(kLiveTilePillFont), ui::TextAlignment::center);
    noticeLabel_->setBackgroundColor(ui::Color::white().withAlpha(kLiveTilePillAlpha));
    noticeLabel_->layer()->setCornerRadius(kLiveTilePillHeight / 2);
    noticeLabel_->setClipsToBounds(true);
    emitterView_ = PDEmitterVW::initWithFrame({});
    emitterView_->emitterWidth = kLiveTileHeartWidth;
    // The hearts rise for as long as Home shows a stream on air: an ornament,
    // so Home still counts as at rest for screenshots and journeys.
    ui::AnimationDriver::shared().markDecorative(emitterView_->layer());
    heartImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_home_live_heart"));
    // The order is back to front: the ring lies over the background, the avatar over the ring, and
    // the fixed heart on top of the emitter.
    const std::vector<std::shared_ptr<ui::View>> layers = {backgroundImageView_, livingImageView_, avatarImageView_,
                                                           noticeLabel_,         emitterView_,     heartImageView_};
    for (const auto& layer : layers) addSubview(layer);
    // The hearts rise while the tile shows a stream on air.
    timer_ = core::Timer::schedule(
        kHeartIntervalMs, true,
        core::weakCallback(this, [](PXMMainpageActivityLiveCollectionCell& tile, core::Timer&) { tile.send(); }));
    send();
}

void PXMMainpageActivityLiveCollectionCell::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect tile = bounds();
    backgroundImageView_->setFrame(tile);
    livingImageView_->setFrame(tile);
    const double centreX = tile.width() / 2;
    // In a tile of 120 by 140 the avatar's centre is at 60, 67, so it spans 44.5 to 89.5 down the
    // tile and the pill starts at 97.5.
    const double avatarCentreY = tile.height() / 2 - kLiveTileAvatarLift;
    avatarImageView_->setFrame(
        {centreX - kAvatarSide / 2, avatarCentreY - kAvatarSide / 2, kAvatarSide, kAvatarSide});
    // The pill is as wide as its localized text and insets need, so it is measured at each layout
    // and then centred.
    const double pillWidth = noticeLabel_->sizeThatFits({tile.width(), kLiveTilePillHeight}).width;
    noticeLabel_->setFrame({centreX - pillWidth / 2, avatarImageView_->frame().maxY() + kLiveTilePillGap, pillWidth,
                            kLiveTilePillHeight});
    const double columnX = tile.width() - kLiveTileEdge - kLiveTileHeartColumn;
    // The emitter's column ends 26 above the bottom, which is the edge of 8 plus the heart's 18.
    // Rising hearts therefore start right at the top of the fixed heart; changing one of these
    // sizes means changing kLiveTileEmitterBottom too.
    emitterView_->setFrame({columnX, 0, kLiveTileHeartColumn, tile.height() - kLiveTileEmitterBottom});
    heartImageView_->setFrame({columnX, tile.height() - kLiveTileEdge - kLiveTileHeartColumn, kLiveTileHeartColumn,
                               kLiveTileHeartColumn});
}

void PXMMainpageActivityLiveCollectionCell::setLiveIndexInfo(const std::optional<PXMLiveIndexInfoDTO>& liveIndexInfo) {
    // The stored record is replaced even by an empty one, while the views then keep their last
    // look.
    liveIndexInfo_ = liveIndexInfo;
    if (!liveIndexInfo_) return;
    ui::setRemoteImage(avatarImageView_, liveIndexInfo_->liveTeacherAvatar);
    // Any status other than living counts as announced: the pill shows, and the ring and hearts
    // are hidden.
    const bool living = liveIndexInfo_->status == PXMLiveIndexInfoDTO::kStatusLiving;
    livingImageView_->setHidden(!living);
    emitterView_->setHidden(!living);
    heartImageView_->setHidden(!living);
    noticeLabel_->setHidden(living);
    // Restarts a ring that has stopped, but leaves a running one alone so that a refresh does not
    // start its cycle over.
    if (living && !livingImageView_->isAnimating()) livingImageView_->startAnimating();
}

// Called at every tick, so hearts resume by themselves once the tile can be seen again. The hidden
// emitter is what keeps an announced stream without hearts.
void PXMMainpageActivityLiveCollectionCell::send() {
    // Hearts rise only where they can be seen: behind another tab or a pushed
    // screen they would keep the app animating every frame for nothing.
    if (isHidden() || emitterView_->isHidden() || !ui::Window::ofView(*this)) return;
    emitterView_->sendUpEmitter();
}
