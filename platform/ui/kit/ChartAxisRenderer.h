#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/ChartRenderer.h"
#include "ui/text/Font.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class ChartTextRenderer;

// Texts along an axis line. The anchor points are the line's start and one
// every `spacing` further along it, int(length / spacing + 0.1) + 1 in all
// (none for a spacing of 0); each asks the text block for its text, or takes
// the label of its position from `labels`. Texts are placed by the anchor
// ratio as ChartTextRenderer places its box: (1, -1) puts the text's left and
// bottom edges on the point. Texts added one by one keep their own points
// and the ratio (1, 1); clearAddedTexts() drops them.
class ChartAxisRenderer : public ChartRenderer {
public:
    struct Axis {
        Point from;
        Point to;
        double tickLength = 0;
        double spacing = 0;
    };
    using TextBlock = std::function<std::string(std::size_t index, std::size_t count, Point point)>;

    Axis axis;
    TextBlock textBlock;
    // Used where there is no text block, by position; missing ones are empty.
    std::vector<std::string> labels;
    Font font = Font::system(10);
    Color textColor = Color::black();
    // One colour per anchor point; textColor where missing.
    std::vector<Color> textColors;
    Point anchorRatio{1, 1};
    // Moves the first and the last text inside the line's horizontal extent.
    bool keepsEndsInside = false;
    bool drawsLine = true;
    double lineWidth = 0.25;
    Color lineColor = Color::black();

    std::vector<Point> anchorPoints() const;
    // The text of every anchor point, in order.
    std::vector<std::string> texts() const;
    // Where the text of anchor point `index` is drawn (its box for `text`).
    Rect textFrame(std::size_t index, const std::string& text) const;

    void addText(std::string text, Point point);
    void clearAddedTexts() { addedTexts_.clear(); }
    struct AddedText {
        std::string text;
        Point point;
    };
    const std::vector<AddedText>& addedTexts() const { return addedTexts_; }

    void drawInContext(GraphicsContext& context) const override;

private:
    // The text of anchor point `index` of `points`, placed as it is drawn.
    ChartTextRenderer placedText(std::size_t index, const std::vector<Point>& points, const std::string& text) const;

    std::vector<AddedText> addedTexts_;
};

}  // namespace ui
