/*
 * Runs a banner through a small state machine: setModel looks up the gift and requests its
 * picture, imageLoaded measures and parks the banner off the left edge, and animationBegin,
 * restartTimer, animationEnd and finish carry it through its display. state_ and loading_ together
 * say whether it can take a new message. Widths are measured once per message, except the count's,
 * which updateCount measures again on each merge. delayTime_ and startTime_ hold the current
 * display period, so that handleAppend can extend what is left of it.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayItemView.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kBannerCorner = 28.5;
constexpr double kBannerTextLeft = 20;
constexpr double kBannerTitleTop = 10;
constexpr double kBannerTitleHeight = 16;
constexpr double kBannerSubtitleGap = 8;
constexpr double kBannerSubtitleHeight = 14;
// Longer names or subtitles are cut with an ellipsis, as the labels truncate at the tail.
constexpr double kBannerTextMaxWidth = 120;
constexpr double kBannerImageHeight = 50;
constexpr double kBannerGap = 8;
constexpr double kBannerCountRight = 15;
constexpr double kBannerPopScale = 1.5;

std::shared_ptr<ui::Label> giftBannerLabel(const ui::Font& font) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(ui::Color::white());
    label->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    return label;
}

}  // namespace

std::shared_ptr<ORVELZegoLiveGiftDisplayItemView> ORVELZegoLiveGiftDisplayItemView::create() {
    auto banner = std::make_shared<ORVELZegoLiveGiftDisplayItemView>();
    banner->setupViews();
    return banner;
}

ORVELZegoLiveGiftDisplayItemView::~ORVELZegoLiveGiftDisplayItemView() {
    if (timer_) timer_->invalidate();
}

void ORVELZegoLiveGiftDisplayItemView::setupViews() {
    // Touches go through to whatever lies beneath the banner.
    setUserInteractionEnabled(false);
    translucentBackgroudView_ = std::make_shared<ui::View>();
    translucentBackgroudView_->setBackgroundColor(ui::Color::black(0.25));
    translucentBackgroudView_->layer()->setCornerRadius(kBannerCorner);
    addSubview(translucentBackgroudView_);
    titleLabel_ = giftBannerLabel(ui::Font::system(14, ui::FontWeight::medium));
    addSubview(titleLabel_);
    subtitleLabel_ = giftBannerLabel(ui::Font::system(12));
    addSubview(subtitleLabel_);
    giftImageView_ = std::make_shared<ui::ImageView>();
    giftImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    addSubview(giftImageView_);
    countLabel_ = std::make_shared<ui::Label>();
    countLabel_->setTextAlignment(ui::TextAlignment::right);
    addSubview(countLabel_);
}

// The monotonic clock does not jump when the device's time is changed, so the elapsed display time
// stays right. 1500 ms gives 1.5.
double ORVELZegoLiveGiftDisplayItemView::nowSeconds() const {
    return static_cast<double>(core::RunLoop::main().clock().monotonicMs()) / 1000;
}

// The message is shared, not copied: a count raised later on the same object is what updateCount
// reads. A null model is stored and nothing else changes.
void ORVELZegoLiveGiftDisplayItemView::setModel(const std::shared_ptr<PXMConversationDTO>& model) {
    model_ = model;
    if (!model_) return;
    titleLabel_->setText(model_->nickname().value_or(""));
    const auto gift = PXMLiveStreamManager::sharedManager().getGiftWithType(model_->u_giftType().value_or(""));
    if (!gift || !gift->icon || gift->icon->empty()) {
        // finish() runs animationEndedBlock inside this call, so the owner can be notified before
        // setModel returns.
        finish();
        return;
    }
    subtitleLabel_->setText(stringWithFormat(BundleEx::localized("Living_Sent_Gifts"), {gift->name.value_or("")}));
    // A negative display time counts as none.
    delayTime_ = static_cast<double>(std::max<int64_t>(0, gift->displayTime));
    // Must come before the request. If a failed picture were reported within the call, setting it
    // afterwards would leave it true after finish(), and isFree() would stay false.
    loading_ = true;
    ui::setRemoteImage(giftImageView_, gift->icon, nullptr,
                       core::weakCallback(this, [](ORVELZegoLiveGiftDisplayItemView& banner, const ui::ImagePtr& image) {
                           banner.imageLoaded(image);
                       }));
}

void ORVELZegoLiveGiftDisplayItemView::imageLoaded(const ui::ImagePtr& image) {
    loading_ = false;
    // The height check also protects the division below.
    if (!image || image->size().height <= 0) {
        finish();
        return;
    }
    // The picture is scaled to 50 high with its proportions kept: 200 by 100 becomes 100 wide.
    imageWidth_ = image->size().width / image->size().height * kBannerImageHeight;
    // The wider of the two lines sets the width of both, up to the limit: 90 and 150 give 120.
    textWidth_ = std::min(std::max(titleLabel_->sizeThatFits({1000, kBannerTitleHeight}).width,
                                   subtitleLabel_->sizeThatFits({1000, kBannerSubtitleHeight}).width),
                          kBannerTextMaxWidth);
    // Forgets the previous message's count width. updateCount must then run before bannerWidth(),
    // which includes the new one; with a count below 1 it stays 0.
    countLabelWidth_ = 0;
    updateCount();
    setAlpha(1);
    // Starts just outside the left edge. With text 90, picture 100 and count 40 wide, the banner
    // is 20 + 90 + 8 + 100 + 8 + 40 + 15 = 281 wide and starts at -281.
    setFrame(ui::Rect{-bannerWidth(), frame().y(), bannerWidth(), kHeight});
    // Places the subviews before the slide starts, so that they are not laid out as part of the
    // animation.
    layoutIfNeeded();
    animationBegin();
}

// Adds up the same pieces that layoutSubviews places, so a gap changed in one must be changed in
// the other or the text and picture overlap or drift apart.
double ORVELZegoLiveGiftDisplayItemView::bannerWidth() const {
    return kBannerTextLeft + textWidth_ + kBannerGap + imageWidth_ + kBannerGap + countLabelWidth_ + kBannerCountRight;
}

void ORVELZegoLiveGiftDisplayItemView::updateCount() {
    const int64_t count = model_ ? model_->u_giftCount() : 0;
    if (count < 1) {
        countLabel_->setText(std::string());
        return;
    }
    ui::AttributedString text("× ", {.font = ui::Font::system(20, ui::FontWeight::semibold),
                                     .foregroundColor = ui::Color::white()});
    text.append(ui::AttributedString(std::to_string(count),
                                     {.font = CommonKit::numberFontWithFontName("Roboto-BoldItalic", 22),
                                      .foregroundColor = ui::Color::white()}));
    countLabel_->setAttributedText(text);
    const double width = countLabel_->sizeThatFits({1000, kHeight}).width;
    // A banner on show widens by the difference: a count going from 40 to 52 wide adds 12, and the
    // left edge stays put. A free banner keeps its frame, since imageLoaded sets it afterwards.
    const double grown = width - countLabelWidth_;
    countLabelWidth_ = width;
    if (state_ != kStateFree) {
        setFrame(ui::Rect{frame().x(), frame().y(), frame().width() + grown, kHeight});
        setNeedsLayout();
    }
}

void ORVELZegoLiveGiftDisplayItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    translucentBackgroudView_->setFrame(box);
    titleLabel_->setFrame(ui::Rect{kBannerTextLeft, kBannerTitleTop, textWidth_, kBannerTitleHeight});
    subtitleLabel_->setFrame(ui::Rect{kBannerTextLeft, kBannerTitleTop + kBannerTitleHeight + kBannerSubtitleGap, textWidth_,
                                      kBannerSubtitleHeight});
    // The count and picture are placed from the right edge, the texts from the left. At 281 wide
    // the count starts at 281 - 15 - 40 = 226 and the picture at 226 - 8 - 100 = 118, which is 8
    // past the text's end at 110.
    const double countX = box.width() - kBannerCountRight - countLabelWidth_;
    // animationAppend puts a scale on this label, so it is placed by bounds and center, which do
    // not depend on the transform as the frame does.
    countLabel_->setBounds(ui::Rect{0, 0, countLabelWidth_, box.height()});
    countLabel_->setCenter(ui::Point{countX + countLabelWidth_ / 2, box.height() / 2});
    giftImageView_->setFrame(ui::Rect{countX - kBannerGap - imageWidth_, (box.height() - kBannerImageHeight) / 2,
                                      imageWidth_, kBannerImageHeight});
}

void ORVELZegoLiveGiftDisplayItemView::animationBegin() {
    state_ = kStateSlidingIn;
    const ui::Rect shown{0, frame().y(), frame().width(), kHeight};
    ui::View::animate(
        kSlideSeconds, [this, shown] { setFrame(shown); },
        core::weakCallback(this, [](ORVELZegoLiveGiftDisplayItemView& banner, bool) {
            // The display period starts when the slide has ended, so the slide takes nothing from
            // the gift's display time.
            banner.state_ = kStateShowing;
            banner.restartTimer();
        }));
}

// Starts a full period of delayTime_ and drops the running one. startTime_ is reset with it, so
// the next merge subtracts only the time since this start.
void ORVELZegoLiveGiftDisplayItemView::restartTimer() {
    if (timer_) timer_->invalidate();
    startTime_ = nowSeconds();
    timer_ = core::Timer::schedule(static_cast<int64_t>(delayTime_ * 1000), false,
                                   core::weakCallback(this, [](ORVELZegoLiveGiftDisplayItemView& banner, core::Timer&) {
                                       banner.animationEnd();
                                   }));
}

void ORVELZegoLiveGiftDisplayItemView::animationEnd() {
    timer_.reset();
    // Set before the fade begins: a merge arriving now still updates the count but no longer
    // extends the banner.
    state_ = kStateFadingOut;
    ui::View::animate(
        kFadeSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear}, [this] { setAlpha(0); },
        core::weakCallback(this, [](ORVELZegoLiveGiftDisplayItemView& banner, bool) { banner.finish(); }));
}

// Common end for a shown banner and for one that could not be shown. It parks the banner off the
// left edge and makes it opaque again while out of sight. The block comes last, when isFree() is
// already true, so the owner can hand over the next message from inside it.
void ORVELZegoLiveGiftDisplayItemView::finish() {
    state_ = kStateFree;
    loading_ = false;
    setFrame(ui::Rect{-frame().width(), frame().y(), frame().width(), frame().height()});
    setAlpha(1);
    if (animationEndedBlock) animationEndedBlock();
}

// Expects the count in the shared message to have been raised already. While the picture is still
// loading the state is free, so the period is not extended.
void ORVELZegoLiveGiftDisplayItemView::handleAppend() {
    updateCount();
    if (model_ && model_->u_giftCount() >= 1) animationAppend();
    // Still sliding in, the display period has not started: it only grows.
    if (state_ == kStateSlidingIn) {
        // A display time of 3 s becomes 5 s, and the timer started after the slide uses the sum.
        delayTime_ += kMergeExtraSeconds;
        return;
    }
    if (state_ != kStateShowing) return;
    // With a period of 3 s of which 1 s has passed, the new one is 3 - 1 + 2 = 4 s from now. The
    // floor of 0 covers a timer that fires late, so a merge adds at least the full 2 s.
    delayTime_ = std::max(0.0, delayTime_ - (nowSeconds() - startTime_)) + kMergeExtraSeconds;
    restartTimer();
}

// Grows the count to 1.5 times its size and shrinks it back, 0.25 s each way. The scale is
// absolute, so quick merges do not multiply it. The closures hold the label weakly and do nothing
// once it is gone.
void ORVELZegoLiveGiftDisplayItemView::animationAppend() {
    const std::weak_ptr<ui::Label> weakCount = countLabel_;
    ui::View::animate(
        kPopSeconds,
        [weakCount] {
            if (const auto count = weakCount.lock()) {
                count->setTransform(ui::AffineTransform::makeScale(kBannerPopScale, kBannerPopScale));
                count->setAlpha(1);
            }
        },
        [weakCount](bool) {
            ui::View::animate(kPopSeconds, [weakCount] {
                if (const auto count = weakCount.lock()) count->setTransform(ui::AffineTransform::identity());
            });
        });
}
