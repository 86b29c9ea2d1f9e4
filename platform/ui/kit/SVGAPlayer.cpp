/*
 * Plays a movie with one layer per sprite inside movieLayer_, which carries the scale from view
 * box to bounds. startAnimation() notes the clock and schedules tick(), which derives the frame
 * from elapsed time and passes it to showFrame(). stopAnimation() and finish() drop the sprite
 * layers through clear() but keep the movie, so starting or stepping later builds them again. A
 * timer exists exactly while an animation runs, and isAnimating() relies on that.
 */
#include "ui/kit/SVGAPlayer.h"

#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<SVGAPlayer> SVGAPlayer::create() { return std::make_shared<SVGAPlayer>(Key{}); }

SVGAPlayer::SVGAPlayer(Key) : movieLayer_(std::make_shared<Layer>()) {
    setUserInteractionEnabled(false);
    setHidden(true);
    // Positions and transforms work from the top left corner, as the offsets in fitMovieLayer()
    // expect.
    movieLayer_->setAnchorPoint({0, 0});
    layer()->addSublayer(movieLayer_);
}

SVGAPlayer::~SVGAPlayer() { stopTimer(); }

void SVGAPlayer::setVideoItem(SVGAMoviePtr movie) {
    stopTimer();
    movie_ = std::move(movie);
    // Must follow the assignment, since the layers are made from movie_. A null movie leaves no
    // sprite layers and sets the current frame to 0.
    buildSpriteLayers();
    fitMovieLayer();
    showFrame(0);
}

void SVGAPlayer::startAnimation() {
    if (!movie_) return;
    stopTimer();
    if (spriteLayers_.empty()) buildSpriteLayers();
    loopsDone_ = 0;
    loopStartMs_ = core::RunLoop::main().clock().monotonicMs();
    showFrame(0);
    // Comes after the layers are built, because buildSpriteLayers() hides the view through
    // clear().
    setHidden(false);
    // A tick a frame; each tick works out its frame from the clock, so that
    // intervals that do not divide a second evenly never drift.
    const int64_t intervalMs = std::max<int64_t>(1, 1000 / movie_->fps);
    timer_ = core::Timer::schedule(intervalMs, true,
                                   core::weakCallback(this, [](SVGAPlayer& self, core::Timer&) { self.tick(); }));
}

void SVGAPlayer::stopAnimation() {
    stopTimer();
    clear();
}

void SVGAPlayer::stepToFrame(int frame) {
    if (!movie_) return;
    stopTimer();
    if (spriteLayers_.empty()) buildSpriteLayers();
    showFrame(std::clamp(frame, 0, movie_->frames - 1));
    setHidden(false);
}

void SVGAPlayer::layoutSubviews() {
    View::layoutSubviews();
    fitMovieLayer();
}

void SVGAPlayer::buildSpriteLayers() {
    clear();
    if (!movie_) return;
    for (const auto& sprite : movie_->sprites) {
        auto spriteLayer = std::make_shared<Layer>();
        spriteLayer->setAnchorPoint({0, 0});
        spriteLayer->setContents(movie_->images.at(sprite.imageKey));
        spriteLayer->setContentsGravity(ContentMode::scaleToFill);
        spriteLayer->setHidden(true);
        // Added in the movie's order, bottom first; showFrame() also relies on layer i belonging
        // to sprite i.
        movieLayer_->addSublayer(spriteLayer);
        spriteLayers_.push_back(std::move(spriteLayer));
    }
}

void SVGAPlayer::fitMovieLayer() {
    if (!movie_) return;
    const Rect area = bounds();
    // The smaller ratio fits both sides: a 200 by 100 box in 300 by 300 gets min(1.5, 3) = 1.5,
    // and is centred with left 0 and top (300 - 150) / 2 = 75.
    const double scale = std::min(area.width() / movie_->viewBox.width, area.height() / movie_->viewBox.height);
    const double left = area.minX() + (area.width() - movie_->viewBox.width * scale) / 2;
    const double top = area.minY() + (area.height() - movie_->viewBox.height * scale) / 2;
    movieLayer_->setBounds({0, 0, movie_->viewBox.width, movie_->viewBox.height});
    movieLayer_->setPosition({left, top});
    movieLayer_->setTransform(AffineTransform::makeScale(scale, scale));
}

void SVGAPlayer::showFrame(int frame) {
    currentFrame_ = frame;
    if (!movie_) return;
    for (std::size_t i = 0; i < spriteLayers_.size(); ++i) {
        const auto& frames = movie_->sprites[i].frames;
        Layer& spriteLayer = *spriteLayers_[i];
        // The size test comes first, so a sprite with 10 frames is hidden from frame 10 on without
        // reading past its list. The frame must not be negative.
        if (frame >= static_cast<int>(frames.size()) || frames[static_cast<std::size_t>(frame)].alpha <= 0) {
            spriteLayer.setHidden(true);
            continue;
        }
        const SVGAFrame& state = frames[static_cast<std::size_t>(frame)];
        // The image fills the layout rectangle, which the frame's transform
        // then carries into the view box; the clip path is drawn in layout
        // coordinates, so it moves with the layer's origin.
        spriteLayer.setHidden(false);
        spriteLayer.setOpacity(state.alpha);
        spriteLayer.setBounds({0, 0, state.layout.width(), state.layout.height()});
        spriteLayer.setPosition({0, 0});
        spriteLayer.setTransform(
            AffineTransform::makeTranslation(state.layout.minX(), state.layout.minY()).concatenating(state.transform));
        if (state.clipPath) {
            // The layer's bounds start at 0, so with a layout origin of (20, 30) the clip point
            // (25, 30) becomes (5, 0).
            spriteLayer.setMaskPath(state.clipPath->transformed(
                AffineTransform::makeTranslation(-state.layout.minX(), -state.layout.minY())));
        } else {
            // Layers are reused from frame to frame, and an earlier mask would otherwise stay on.
            spriteLayer.setMaskPath(std::nullopt);
        }
    }
}

void SVGAPlayer::tick() {
    if (!movie_) return;
    const int64_t elapsedMs = core::RunLoop::main().clock().monotonicMs() - loopStartMs_;
    // At 20 frames a second, 130 ms gives 2600 / 1000 = frame 2. A late tick skips frames instead
    // of slowing the movie.
    const int64_t frame = elapsedMs * movie_->fps / 1000;
    if (frame < movie_->frames) {
        if (frame != currentFrame_) showFrame(static_cast<int>(frame));
        return;
    }
    ++loopsDone_;
    if (loops_ > 0 && loopsDone_ >= loops_) {
        finish();
        return;
    }
    // Moves on by the loop's length instead of to the present time, so lateness carries over: 50
    // frames at 20 a second last 2500 ms, and a tick at 2510 ms starts the next loop 10 ms in.
    loopStartMs_ += static_cast<int64_t>(movie_->frames) * 1000 / movie_->fps;
    showFrame(0);
}

void SVGAPlayer::finish() {
    stopTimer();
    clear();
    // Told last, so that a delegate that starts the player again does not have its new layers and
    // timer cleared.
    if (const auto delegate = delegate_.lock()) delegate->svgaPlayerDidFinishedAnimation(*this);
}

void SVGAPlayer::clear() {
    setHidden(true);
    for (const auto& spriteLayer : spriteLayers_) spriteLayer->removeFromSuperlayer();
    spriteLayers_.clear();
}

void SVGAPlayer::stopTimer() {
    if (!timer_) return;
    timer_->invalidate();
    // Dropping the pointer is what makes isAnimating() false.
    timer_.reset();
}

}  // namespace ui
