#include "ui/controls/ImageView.h"

#include "core/RunLoop.h"
#include "core/Timer.h"
#include "ui/controls/SystemColor.h"
#include "ui/graphics/GraphicsContext.h"

#include <cmath>

namespace ui {

namespace {

// The frame time of animation images given without a duration.
constexpr double kDefaultFrameSeconds = 1.0 / 30;

}  // namespace

ImageView::ImageView() : ImageView(Rect()) {}

ImageView::ImageView(const Rect& frame) : View(frame), tintColor_(SystemColor::blue()) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(ImagePtr image) : ImageView(image ? Rect({0, 0}, image->size()) : Rect()) {
    setImage(std::move(image));
}

ImageView::~ImageView() {
    if (animation_) animation_->timer->invalidate();
}

void ImageView::setImage(ImagePtr image) {
    if (image == image_) return;
    const bool sizeChanged = !image || !image_ || image->size() != image_->size();
    image_ = std::move(image);
    if (animation_ && animation_->ofImage) stopAnimating();
    // An animated image plays at once, unless animation images are playing.
    if (!animation_ && image_ && !image_->images().empty()) {
        play(image_->images(), image_->duration(), 0, true);
    }
    if (sizeChanged) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(ImagePtr image) {
    if (highlightedImage_ == image) return;
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void ImageView::setTintColor(const Color& color) {
    if (tintColor_ == color) return;
    tintColor_ = color;
    setNeedsDisplay();
}

const ImagePtr& ImageView::stillImage() const { return highlighted_ && highlightedImage_ ? highlightedImage_ : image_; }

ImagePtr ImageView::displayedImage() const {
    ImagePtr shown = animation_ ? animation_->frames[frameIndex_] : stillImage();
    if (shown && shown->renderingMode() == RenderingMode::alwaysTemplate && !shown->tintColor()) {
        shown = shown->withTintColor(tintColor_);
    }
    return shown;
}

// Frame animation

void ImageView::setAnimationImages(std::vector<ImagePtr> images) {
    std::erase(images, nullptr);
    animationImages_ = std::move(images);
    if (animation_ && !animation_->ofImage && animationImages_.empty()) stopAnimating();
}

void ImageView::startAnimating() {
    if (animationImages_.empty()) return;
    play(animationImages_, animationDuration_, animationRepeatCount_, false);
}

void ImageView::stopAnimating() {
    if (!animation_) return;
    animation_->timer->invalidate();
    animation_.reset();
    frameIndex_ = 0;
    setNeedsDisplay();
}

void ImageView::play(std::vector<ImagePtr> frames, double durationSeconds, int repeatCount, bool ofImage) {
    stopAnimating();
    animation_ = std::make_unique<Animation>();
    const double frameSeconds =
        durationSeconds > 0 ? durationSeconds / static_cast<double>(frames.size()) : kDefaultFrameSeconds;
    animation_->frameMs = frameSeconds * 1000;
    animation_->frames = std::move(frames);
    animation_->repeatCount = std::max(repeatCount, 0);
    animation_->ofImage = ofImage;
    animation_->startMs = core::RunLoop::main().nowMs();
    showNextFrame();
}

void ImageView::showNextFrame() {
    Animation& animation = *animation_;
    const double elapsedMs = static_cast<double>(core::RunLoop::main().nowMs() - animation.startMs);
    const auto frameNumber = static_cast<std::size_t>(std::floor(elapsedMs / animation.frameMs));
    const std::size_t frameCount = animation.frames.size();
    if (animation.repeatCount > 0 && frameNumber >= frameCount * static_cast<std::size_t>(animation.repeatCount)) {
        stopAnimating();
        return;
    }
    frameIndex_ = frameNumber % frameCount;
    setNeedsDisplay();
    const double nextFrameMs = static_cast<double>(frameNumber + 1) * animation.frameMs;
    const auto delayMs = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(nextFrameMs - elapsedMs)));
    // The timer goes with the animation and with this view, so it may call back into it.
    animation.timer = core::Timer::schedule(delayMs, false, [this](core::Timer&) { showNextFrame(); });
}

// Sizes and drawing

Size ImageView::intrinsicContentSize() const {
    const ImagePtr& image = stillImage();
    return image ? image->size() : Size{kNoIntrinsicMetric, kNoIntrinsicMetric};
}

Size ImageView::sizeThatFits(Size size) const {
    const ImagePtr& image = stillImage();
    return image ? image->size() : View::sizeThatFits(size);
}

void ImageView::draw(GraphicsContext& context, const Rect&) {
    if (const ImagePtr image = displayedImage()) context.drawImage(*image, bounds(), contentMode());
}

}  // namespace ui
