#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/text/AttributedString.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextLayout.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ui {

class GraphicsContext;

// An edited text laid out as an input shows it, with the places of the
// caret and of ranges in it, for drawing the caret, the selection and the
// underline of marked text, and for placing the caret under a finger.
// Secure text shows one bullet per character; indices and ranges are those
// of the edited text all the same. The typing attributes place the caret in
// an empty text.
class EditingLayout {
public:
    EditingLayout(const AttributedString& text, const TextAttributes& typingAttributes, bool secure, Size maxSize,
                  std::size_t numberOfLines, LineBreakMode lineBreakMode);

    const TextLayout& layout() const { return layout_; }

    // Where the caret stands before the character at index, as a line of no
    // width from the top to the bottom of its line, relative to the text's
    // top left.
    Rect caretRect(std::size_t index) const;
    // Rectangles covering range, relative to the text's top left.
    std::vector<Rect> rectsForRange(TextRange range) const;
    // The caret index nearest to point (relative to the text's top left).
    std::size_t caretIndexAt(Point point) const;

    // Paints the selection, the caret (when the selection is empty) and the
    // underline of marked text, with the text's top left at origin.
    void drawDecorations(GraphicsContext& context, Point origin, TextRange selection, std::optional<TextRange> marked,
                         const Color& tint) const;

private:
    // Index in the shown text of an index of the edited text, and back.
    std::size_t shownIndex(std::size_t index) const;
    std::size_t editedIndex(std::size_t shownIndex) const;
    TextLayout layoutOf(const AttributedString& shown) const;

    std::string edited_;
    TextAttributes typingAttributes_;
    bool secure_;
    AttributedString shown_;
    Size maxSize_;
    std::size_t numberOfLines_;
    LineBreakMode lineBreakMode_;
    TextLayout layout_;
};

}  // namespace ui
