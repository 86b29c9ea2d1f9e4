#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

// Shows an image placed by the view's content mode (scaleToFill unless
// set). A template image is drawn in the tint colour. An animated image, or
// a list of animation images once startAnimating is called, plays its frames
// on the run loop's clock. Image views take no touches unless user
// interaction is switched on.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    explicit ImageView(ImagePtr image);
    ~ImageView() override;

    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image);
    // Shown instead of the image while highlighted, when set.
    const ImagePtr& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(ImagePtr image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // The colour of template images (rendering mode alwaysTemplate).
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);

    // Frame animation: the images shown one after another over the duration
    // (seconds; 0 gives each frame a thirtieth of a second), repeated
    // animationRepeatCount times (0: until stopped). While it plays, the
    // frames replace the image.
    const std::vector<ImagePtr>& animationImages() const { return animationImages_; }
    void setAnimationImages(std::vector<ImagePtr> images);
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    int animationRepeatCount() const { return animationRepeatCount_; }
    void setAnimationRepeatCount(int count) { animationRepeatCount_ = count; }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animation_ != nullptr; }

    // The image as it shows now: the current frame while animating, else the
    // highlighted or plain image, tinted when it is a template.
    ImagePtr displayedImage() const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    struct Animation {
        std::vector<ImagePtr> frames;
        double frameMs = 0;
        int repeatCount = 0;  // 0: for ever
        int64_t startMs = 0;
        // Whether the frames are those of the image itself.
        bool ofImage = false;
        std::shared_ptr<core::Timer> timer;
    };

    // The image to show before tinting and animation.
    const ImagePtr& stillImage() const;
    void play(std::vector<ImagePtr> frames, double durationSeconds, int repeatCount, bool ofImage);
    void showNextFrame();

    ImagePtr image_;
    ImagePtr highlightedImage_;
    bool highlighted_ = false;
    Color tintColor_;
    std::vector<ImagePtr> animationImages_;
    double animationDuration_ = 0;
    int animationRepeatCount_ = 0;
    std::unique_ptr<Animation> animation_;
    std::size_t frameIndex_ = 0;
};

}  // namespace ui
