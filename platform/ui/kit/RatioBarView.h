#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <optional>

namespace ui {

// A bar in two parts along the view's width: the share of wins in one
// colour from the left, a gap, and the rest in another colour up to the
// right edge, each as high as the view. The win part is ratio x the base
// width: the room the gap leaves, or a fixed base when one is set; it never
// takes more than the room the gap leaves, so a fixed base wider than the
// view still leaves the gap (and no rest). A ratio outside 0 to 1 is held there.
class RatioBarView : public View {
public:
    RatioBarView() = default;

    double ratio() const { return ratio_; }
    void setRatio(double ratio);
    double gap() const { return gap_; }
    void setGap(double gap);
    const std::optional<double>& winBaseWidth() const { return winBaseWidth_; }
    void setWinBaseWidth(std::optional<double> width);
    const Color& winColor() const { return winColor_; }
    const Color& restColor() const { return restColor_; }
    void setColors(const Color& win, const Color& rest);

    // Where the two parts lie for the current width, in the view's own points.
    Rect winRect() const;
    Rect restRect() const;

    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    double winWidth() const;

    double ratio_ = 0.5;
    double gap_ = 0;
    std::optional<double> winBaseWidth_;
    Color winColor_ = Color::black();
    Color restColor_ = Color::white();
};

}  // namespace ui
