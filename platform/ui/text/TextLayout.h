#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include <cairo.h>

#include "ui/graphics/Geometry.h"
#include "ui/text/AttributedString.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextParagraph.h"

namespace ui {

// An attributed text laid out within a maximum size: what it measures and what is drawn come
// from this one layout, so a text drawn in the size it measured shows every line it measured.
//
// Each paragraph is laid out with its own paragraph style. Lines wrap at the maximum width
// (none when it is unlimited). At most numberOfLines lines are kept (0: no limit) and only
// lines that fit in the maximum height, but always the first one. When a paragraph is cut,
// its last kept line ends in an ellipsis if the line break mode truncates; otherwise, and when
// the cut falls between paragraphs, the rest is simply left out. lineBreakMode, when given,
// replaces the mode of every paragraph (a label's mode).
//
// To draw text in a rectangle, lay it out with the rectangle's size and draw it at the
// rectangle's origin.
class TextLayout {
public:
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    explicit TextLayout(const AttributedString& text, Size maxSize = {unlimited, unlimited},
                        std::size_t numberOfLines = 0, std::optional<LineBreakMode> lineBreakMode = std::nullopt);

    // The size of the laid-out text, each side rounded up to a whole point.
    Size size() const;
    // The same, not rounded.
    Size exactSize() const { return exactSize_; }

    std::size_t lineCount() const;
    bool isTruncated() const { return truncated_; }
    // Characters that no installed font has a glyph for: they are drawn as
    // boxes showing their code, so a person cannot read them.
    std::size_t missingGlyphCount() const;
    // Distance from the top to the first line's baseline; 0 for an empty text.
    double firstBaseline() const;
    // Distance from the top to the last shown line's baseline; 0 for an empty text.
    double lastBaseline() const;

    // Where the glyphs put ink, relative to the text's top left; none for a
    // text that puts none. Italic overhangs and tall marks may reach past
    // size().
    std::optional<Rect> inkRect() const;

    // Draws the text with its top left at origin. Text without a colour is black.
    void draw(cairo_t* cr, Point origin) const;

    // The UTF-16 index of the character under point (relative to the text's top left); nothing
    // when the point is beside or between the lines.
    std::optional<std::size_t> characterIndexAt(Point point) const;
    // Rectangles (relative to the text's top left) covering the shown part of range: one per
    // line, more in mixed-direction text.
    std::vector<Rect> rectsForRange(TextRange range) const;

private:
    std::vector<TextParagraph> paragraphs_;
    Size exactSize_;
    bool truncated_ = false;
};

}  // namespace ui
