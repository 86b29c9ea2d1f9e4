#pragma once

#include "ui/animation/TimingFunction.h"
#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {

// A loading placeholder laid over a list while its first data loads: rows
// of grey bars where the content will be, softly pulsing. A view has at
// most one; showAnimatedSkeleton puts it over the view's visible part, in
// front of the view's other subviews, and hideSkeleton takes it away. A
// table's header view stays uncovered: no row placeholder reaches it.
//
// How a list's placeholder looks (row height, bar colour) may be set on the
// view that skeletonOf answers.
class SkeletonView : public View {
public:
    // How every placeholder pulses: its opacity goes from full down to
    // lowOpacity and back, secondsEachWay each, for as long as it shows.
    // The application chooses it once at launch.
    struct Pulse {
        double lowOpacity = 0.5;
        double secondsEachWay = 0.75;
        TimingFunction timing = TimingFunction::linear();
    };
    static const Pulse& pulse();
    static void setPulse(const Pulse& pulse);

    static constexpr double kDefaultRowHeight = 64;
    static constexpr const char* kPulseAnimationKey = "skeleton.pulse";

    SkeletonView();

    // The view's placeholder, if it shows one.
    static std::shared_ptr<SkeletonView> skeletonOf(const View& view);
    // Shows the placeholder over view (again, if it already shows one) and starts its pulse.
    static std::shared_ptr<SkeletonView> showAnimatedSkeleton(View& view);
    // Stops the pulse and removes the placeholder; nothing when there is none.
    static void hideSkeleton(View& view);

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    const Color& barColor() const { return barColor_; }
    void setBarColor(const Color& color);

    // Covers the visible part of the superview, below a table's header, on every pass.
    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    void startPulse();

    double rowHeight_ = kDefaultRowHeight;
    Color barColor_;
};

}  // namespace ui
