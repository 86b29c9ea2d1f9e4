#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

namespace ui {

// A ring that fills clockwise from the top as progress goes from 0 to 1:
// a faint full ring with the done part drawn over it.
class RoundProgressView : public View {
public:
    static constexpr double kSide = 37;

    RoundProgressView();

    double progress() const { return progress_; }
    // Kept within 0 and 1.
    void setProgress(double progress);
    const Color& color() const { return color_; }
    void setColor(const Color& color);

    Size intrinsicContentSize() const override { return {kSide, kSide}; }
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    double progress_ = 0;
    Color color_ = Color::white();
};

}  // namespace ui
