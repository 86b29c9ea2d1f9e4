#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {

// A bar filled from the left to the part done: the track in trackTintColor,
// the filled part in progressTintColor.
class ProgressView : public View {
public:
    static constexpr double kHeight = 2;
    static constexpr double kAnimationDuration = 0.25;

    ProgressView();
    explicit ProgressView(const Rect& frame);

    // From 0 to 1; values beyond are held to the ends. Animated, the filled
    // part grows or shrinks there over kAnimationDuration.
    double progress() const { return progress_; }
    void setProgress(double progress, bool animated = false);
    const Color& progressTintColor() const { return progressTintColor_; }
    void setProgressTintColor(const Color& color);
    const Color& trackTintColor() const { return trackTintColor_; }
    void setTrackTintColor(const Color& color);

    // The filled part, a subview that the bar places.
    const std::shared_ptr<View>& progressBar() const { return bar_; }

    Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kHeight}; }
    void layoutSubviews() override;

private:
    void placeBar();

    double progress_ = 0;
    Color progressTintColor_;
    Color trackTintColor_;
    std::shared_ptr<View> bar_;
};

}  // namespace ui
