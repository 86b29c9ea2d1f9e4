#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/text/Font.h"

#include <string>

namespace ui {

class GraphicsContext;

// The balloon over a chart's selected point: a rounded box of text with a
// point under it aiming at the spot. The box is the text's size plus the
// insets (the bottom inset holds the point), at least minimumSize; it sits
// above the spot, moved sideways to stay inside the chart, and below the
// spot where there is no room above. It draws exactly its text.
class ChartBalloonMarker {
public:
    static constexpr double kArrowHeight = 10;
    static constexpr double kArrowWidth = 14;

    std::string text;
    Color fillColor = Color::black(0.8);
    Font font = Font::system(13);
    Color textColor = Color::white();
    EdgeInsets insets{8, 8, 20, 8};
    Size minimumSize{80, 40};

    // Where the box lies for a spot in a chart of those bounds.
    Rect boxFrame(Point spot, const Rect& bounds) const;
    void draw(GraphicsContext& context, Point spot, const Rect& bounds) const;

private:
    Size textSize() const;
};

}  // namespace ui
