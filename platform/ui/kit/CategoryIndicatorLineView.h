#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

namespace ui {

// The line under a category bar's selected title: a rounded bar of a set
// width and height that the category bar moves from title to title.
class CategoryIndicatorLineView : public View {
public:
    CategoryIndicatorLineView();

    const Color& indicatorColor() const { return indicatorColor_; }
    void setIndicatorColor(const Color& color);
    double indicatorWidth() const { return indicatorWidth_; }
    void setIndicatorWidth(double width) { indicatorWidth_ = width; }
    double indicatorHeight() const { return indicatorHeight_; }
    void setIndicatorHeight(double height) { indicatorHeight_ = height; }

    // Stands centred under centerX at the bottom of a bar of barHeight.
    void placeUnder(double centerX, double barHeight);

private:
    Color indicatorColor_;
    double indicatorWidth_ = 20;
    double indicatorHeight_ = 3;
};

}  // namespace ui
