#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/ChartRenderer.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <optional>
#include <string>

namespace ui {

// A text in a box placed by an anchor. The box is the text's size plus the
// insets; with the anchor ratio (rx, ry), each from -1 to 1, its top-left
// corner lies at the anchor plus (width x (rx - 1) / 2, height x (ry - 1) / 2),
// so (1, 1) hangs the box right and below the anchor, (0, 0) centres it and
// (-1, -1) puts it left and above. With a horizontal range the box is moved
// sideways just enough to lie inside it. The box is filled, bordered and
// rounded, and the text drawn inside the insets. An attributed text, when
// set, is drawn with its own fonts and colours instead of the plain text.
class ChartTextRenderer : public ChartRenderer {
public:
    // A horizontal extent: from minX to maxX.
    struct Range {
        double minX = 0;
        double maxX = 0;
    };

    std::string text;
    std::optional<AttributedString> attributedText;
    Font font = Font::system(10);
    Color textColor = Color::black();
    std::optional<Color> fillColor;
    std::optional<Color> borderColor;
    double borderWidth = 0;
    double cornerRadius = 0;
    EdgeInsets insets;
    Point anchor;
    Point anchorRatio{1, 1};
    std::optional<Range> horizontalRange;

    // Where the box lies for the current text and placement.
    Rect boxFrame() const;

    void drawInContext(GraphicsContext& context) const override;

private:
    Rect boxFrame(Size textSize) const;
};

}  // namespace ui
