#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>
#include <pango/pango.h>

#include "ui/graphics/Geometry.h"
#include "ui/text/AttributedString.h"
#include "ui/text/ParagraphStyle.h"

namespace ui {

// One paragraph of a TextLayout: a Pango layout of the paragraph's text (without its line
// break), set up from the paragraph style of its first character. Positions are in points;
// the paragraph's own coordinates start at its top left, the text block's at the block's.
class TextParagraph {
public:
    // Lays out text over range, whose characters are paragraphText; maxWidth may be infinite
    // (no wrapping). lineBreakMode, when given, replaces the paragraph style's mode.
    TextParagraph(const AttributedString& text, TextRange range, std::string_view paragraphText, double maxWidth,
                  std::optional<LineBreakMode> lineBreakMode);

    // Every line of the paragraph, and the bottom of one of them in paragraph coordinates.
    std::size_t lineCount() const { return lines_.size(); }
    double lineBottom(std::size_t line) const;

    // Keeps the first count lines; in a truncating mode the last of them ends in an ellipsis.
    void limitLines(std::size_t count);
    std::size_t visibleLineCount() const { return visibleLines_; }

    double height() const;
    // Characters of the paragraph that no installed font has a glyph for,
    // which are drawn as boxes.
    std::size_t missingGlyphCount() const;
    double usedWidth() const;
    // Space between this paragraph and the next one.
    double gapAfter() const { return style_.lineSpacing + style_.paragraphSpacing; }

    // Places the paragraph at top in the block; containerWidth aligns unwrapped lines.
    void place(double containerWidth, double top);
    double top() const { return origin_.y; }
    double firstBaseline() const;
    // The baseline of the last visible line, in block coordinates.
    double lastBaseline() const;

    void draw(cairo_t* cr, Point blockOrigin) const;
    // Where the visible lines' glyphs put ink, in block coordinates; none
    // when they put none (spaces alone).
    std::optional<Rect> inkRect() const;
    // The UTF-16 index (in the whole text) of the character under the point, in block
    // coordinates; nothing outside the visible lines' text.
    std::optional<std::size_t> characterIndexAt(Point blockPoint) const;
    // Adds a rectangle (block coordinates) per visible line for the part of range in it.
    void appendRects(TextRange range, std::vector<Rect>& rects) const;

private:
    struct Line {
        PangoLayoutLine* line;
        double x;
        double y;
        double width;
        double height;
        double baseline;
    };
    struct ObjectUnref {
        void operator()(void* object) const { g_object_unref(object); }
    };

    void applyAttributes(const AttributedString& text, TextRange range, const TextAttributes& first);
    void applyAlignment();
    void collectLines();
    double leadingIndent(std::size_t line) const;
    bool wraps() const;

    std::string text_;
    std::size_t start_;   // UTF-16 index of the paragraph in the whole text
    std::size_t length_;  // UTF-16 units
    ParagraphStyle style_;
    LineBreakMode mode_;
    double maxWidth_;
    double leadingOffset_ = 0;
    double tailInset_ = 0;
    bool rightToLeft_ = false;
    std::unique_ptr<PangoLayout, ObjectUnref> layout_;
    std::vector<Line> lines_;
    std::size_t visibleLines_ = 0;
    Point origin_;
};

}  // namespace ui
