/*
 * Runs one animation at a time through parse, play and finish. A gift passes through
 * showGiftAnimation, play and parseAndPlay; the parser's callback starts the player, and the
 * player's end or a parse error leads to finishAnimation, which feeds the next waiting gift back
 * into showGiftAnimation. The flags isAnimating_ and parsing_ decide whether a gift has to wait,
 * and parseGeneration_ tells the current parse from an abandoned one.
 */
#include "Business/Other/Live/New/View/SVGAView.h"

#include "Business/Other/Live/New/Other/SVGAManager.h"
#include "Extension/NSString+Decimal.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/graphics/Color.h"
#include "ui/kit/SVGAParser.h"

#include <algorithm>

namespace {

constexpr const char* kSvgaViewTag = "SVGA";

// The backdrop's opacity from its decimal text; nothing for a text that is no decimal.
std::optional<double> svgaBackdropOpacity(const std::optional<ORVELZegoLiveGiftStyleModel>& style) {
    if (!style || !style->blackTransparency) return std::nullopt;
    const auto value = plainDecimalValue(*style->blackTransparency);
    if (!value) return std::nullopt;
    // A text of "0.6" gives 0.6, and "1.7" is held to 1.0.
    return std::clamp(doubleValueOf(value->toPlainString()), 0.0, 1.0);
}

}  // namespace

std::shared_ptr<SVGAView> SVGAView::create() {
    auto view = std::make_shared<SVGAView>(Key{});
    // The delegate needs a shared_ptr to the view, which does not exist until the constructor has
    // returned.
    view->player_->setDelegate(std::static_pointer_cast<ui::SVGAPlayerDelegate>(view));
    return view;
}

SVGAView::SVGAView(Key) : player_(ui::SVGAPlayer::create()) {
    setUserInteractionEnabled(false);
    setBackgroundColor(ui::Color::clear());
    player_->setLoops(1);
    addSubview(player_);
}

void SVGAView::layoutSubviews() {
    ui::View::layoutSubviews();
    player_->setFrame(bounds());
}

void SVGAView::showGiftAnimation(const std::optional<ORVELZegoLiveGiftModel>& gift) {
    if (freeze_ || !gift || !gift->fileUrl || gift->fileUrl->empty()) return;
    if (busy()) {
        waitAnimationArray_.push_back(*gift);
        return;
    }
    // Only what the device holds plays; the room fetched the files ahead.
    const auto file = SVGAManager::getCache(gift->fileUrl);
    if (!file) return;
    // Stored before play, because finishAnimation reads its style to know whether a backdrop must
    // be cleared.
    currentAnimationModel_ = gift;
    play(*file, gift->style);
}

void SVGAView::play(const std::filesystem::path& file, const std::optional<ORVELZegoLiveGiftStyleModel>& style) {
    if (const auto opacity = svgaBackdropOpacity(style)) setBackgroundColor(ui::Color::black().withAlpha(*opacity));
    parseAndPlay(file);
}

void SVGAView::showAnimation(const std::filesystem::path& file) { parseAndPlay(file); }

void SVGAView::parseAndPlay(const std::filesystem::path& file) {
    parsing_ = true;
    const uint64_t generation = ++parseGeneration_;
    ui::SVGAParser::parseWithURL(
        file, core::weakCallback(this, [generation](SVGAView& view, ui::SVGAParseResult result) {
            // If parse 1 is running when setFreeze raises the counter to 2, its result stops here,
            // before it can touch the flags or the player.
            if (generation != view.parseGeneration_) return;
            view.parsing_ = false;
            if (!result.movie) {
                core::Log::warning(kSvgaViewTag, "[ SVGA ] ---- svga parse error: " + result.error);
                view.finishAnimation();
                return;
            }
            view.player_->setVideoItem(result.movie);
            view.isAnimating_ = true;
            if (const auto parent = view.superview()) parent->bringSubviewToFront(&view);
            view.player_->startAnimation();
        }));
}

void SVGAView::svgaPlayerDidFinishedAnimation(ui::SVGAPlayer&) { finishAnimation(); }

void SVGAView::finishAnimation() {
    // Must be false before the next gift goes in below, or busy() would send it back to the queue.
    isAnimating_ = false;
    if (currentAnimationModel_) {
        if (svgaBackdropOpacity(currentAnimationModel_->style)) setBackgroundColor(ui::Color::clear());
        currentAnimationModel_.reset();
    }
    if (!waitAnimationArray_.empty()) {
        // Copied, since erase would invalidate a reference to the front element.
        const ORVELZegoLiveGiftModel next = waitAnimationArray_.front();
        waitAnimationArray_.erase(waitAnimationArray_.begin());
        showGiftAnimation(next);
    }
    if (animationEndBlock) animationEndBlock();
}

void SVGAView::setFreeze(bool freeze) {
    freeze_ = freeze;
    if (!freeze) return;
    // Emptied before finishAnimation, which would otherwise take out just one gift and leave the
    // others queued.
    waitAnimationArray_.clear();
    player_->stopAnimation();
    // A file still being read is dropped with the rest.
    ++parseGeneration_;
    parsing_ = false;
    finishAnimation();
}
