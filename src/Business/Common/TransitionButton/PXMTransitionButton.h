#pragma once

#include "ui/animation/TimingFunction.h"
#include "ui/controls/Button.h"
#include "ui/text/Font.h"

#include <functional>
#include <memory>
#include <optional>

class PXMSpinerLayer;

namespace ui {
class Animation;
}

// The capsule-shaped submit button of forms that wait for the server. The
// screen starts the loading look when the user taps: the button contracts
// into a circle with a turning arc and ignores touches. When the answer
// arrives the screen ends it with success (a short zoom) or failure (the
// button grows back and shakes sideways); the completion runs when the
// ending is over and the button is back to its full capsule.
class PXMTransitionButton : public ui::Button {
public:
    // Keys of the animations on the button's layer.
    static constexpr const char* kWidthKey = "bounds.size.width";
    static constexpr const char* kScaleKey = "transform.scale";
    static constexpr const char* kPositionKey = "position";

    static constexpr double kSpringDuration = 0.3;
    static constexpr double kSpringDamping = 0.5;
    static constexpr double kExpandDuration = 0.25;
    static constexpr double kExpandScale = 1.1;
    static constexpr double kShakeDuration = 0.5;
    static constexpr double kShakeDistance = 10;

    explicit PXMTransitionButton(const ui::Rect& frame = {});

    // How long and by which curve the width changes, both ways.
    double shrinkDuration = 0.1;
    ui::TimingFunction shrinkCurve = ui::TimingFunction::linear();
    // The curve of the success zoom.
    ui::TimingFunction expandCurve = ui::TimingFunction::cubic(0.95, 0.02, 1, 0.05);
    // The completion given to the ending in progress.
    std::function<void()> animationCompletion;

    // Made on the first loading from the button's frame at that moment.
    const std::shared_ptr<PXMSpinerLayer>& spinerLayer();
    // The title's font, kept while loading hides the title.
    const std::optional<ui::Font>& origin_font() const { return origin_font_; }
    // The arc's colour; white unless set.
    const std::optional<ui::Color>& spinerLayerStorkColor() const { return spinerLayerStorkColor_; }
    void setSpinerLayerStorkColor(std::optional<ui::Color> color);

    // Loading: contract into a circle, turn the arc, hide the title, ignore touches.
    void startBtnAnimation();
    // Success: the title comes back and the circle zooms; completion runs after the zoom.
    void stopSuccessActionAnimationWithCompletion(std::function<void()> completion);
    // Failure: the button grows back and shakes; completion runs after the shake.
    void stopFailedActionAnimationWithCompletion(std::function<void()> completion);
    // Closes an ending once its zoom or shake stopped, finished or not.
    void animationDidStop(const std::string& keyPath, bool finished);

    void layoutSubviews() override;

private:
    void applyShape();
    // Animates the layer's width between two values.
    void animateWidth(double from, double to);
    void addEndingAnimation(ui::Animation& animation, const std::string& keyPath);
    void restoreTitleFont();

    std::shared_ptr<PXMSpinerLayer> spinerLayer_;
    std::optional<ui::Font> origin_font_;
    std::optional<ui::Color> spinerLayerStorkColor_;
};
