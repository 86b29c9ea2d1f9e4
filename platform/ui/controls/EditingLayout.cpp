/*
 * Lays the text out once on construction and answers questions about places in that layout.
 * Indices from callers are turned into indices of the shown text before the layout is asked, and
 * turned back after a hit test; without secure text the two are equal. Only the caret needs a
 * further layout, made on each call with a marker inserted. The object keeps its own copy of the
 * text, so an edited text needs a new EditingLayout.
 */
#include "ui/controls/EditingLayout.h"

#include "ui/graphics/GraphicsContext.h"
#include "ui/text/Utf16.h"

#include <glib.h>

namespace ui {

namespace {

constexpr std::string_view kBullet = "\xE2\x80\xA2";
// A character of no width that allows no line break, put where the caret is
// to learn its place from the layout itself.
constexpr std::string_view kCaretMarker = "\xE2\x81\xA0";
constexpr double kCaretWidth = 2;
constexpr double kSelectionAlpha = 0.2;
constexpr double kMarkedUnderlineHeight = 1;

std::size_t codePointsIn(std::string_view text) {
    return static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

// The text with marker put in at index, taking the attributes next to it
// (the typing attributes in an empty text).
AttributedString withInserted(const AttributedString& text, std::size_t index, std::string_view marker,
                              const TextAttributes& typingAttributes) {
    TextAttributes attributes = typingAttributes;
    if (!text.empty()) attributes = text.attributesAt(index > 0 ? index - 1 : 0);
    AttributedString result = text.substring({0, index});
    result.append(AttributedString(std::string(marker), attributes));
    result.append(text.substring({index, text.length() - index}));
    return result;
}

AttributedString bulletsFor(const AttributedString& text) {
    std::string bullets;
    for (std::size_t i = codePointsIn(text.string()); i > 0; --i) bullets += kBullet;
    return AttributedString(std::move(bullets), text.empty() ? TextAttributes{} : text.attributesAt(0));
}

}  // namespace

// Members are initialised in the order the header declares them, so layout_ has to stay last:
// layoutOf reads the size, line count and break mode, and shown_ must already exist.
EditingLayout::EditingLayout(const AttributedString& text, const TextAttributes& typingAttributes, bool secure,
                             Size maxSize, std::size_t numberOfLines, LineBreakMode lineBreakMode)
    : edited_(text.string()),
      typingAttributes_(typingAttributes),
      secure_(secure),
      shown_(secure ? bulletsFor(text) : text),
      maxSize_(maxSize),
      numberOfLines_(numberOfLines),
      lineBreakMode_(lineBreakMode),
      layout_(layoutOf(shown_)) {}

TextLayout EditingLayout::layoutOf(const AttributedString& shown) const {
    return TextLayout(shown, maxSize_, numberOfLines_, lineBreakMode_);
}

// In a secure text of "a", a two-unit emoji and "b", index 3 (before "b") has two code points
// before it and becomes 2; editedIndex takes 2 back to 3.
std::size_t EditingLayout::shownIndex(std::size_t index) const {
    if (!secure_) return index;
    // Every bullet is one UTF-16 unit and stands for one code point.
    return codePointsIn(std::string_view(edited_).substr(0, utf16::toUtf8Offset(edited_, index)));
}

std::size_t EditingLayout::editedIndex(std::size_t shown) const {
    if (!secure_) return shown;
    const std::size_t total = codePointsIn(edited_);
    const char* at = g_utf8_offset_to_pointer(edited_.data(), static_cast<glong>(std::min(shown, total)));
    return utf16::toUtf16Offset(edited_, static_cast<std::size_t>(at - edited_.data()));
}

Rect EditingLayout::caretRect(std::size_t index) const {
    const std::size_t at = shownIndex(index);
    const TextLayout marked =
        layoutOf(withInserted(shown_, std::min(at, shown_.length()), kCaretMarker, typingAttributes_));
    const auto rects = marked.rectsForRange({at, utf16::length(kCaretMarker)});
    // Without a rectangle for the marker, the caret goes to the top left and is as high as the
    // whole laid-out text.
    if (rects.empty()) return {0, 0, 0, marked.exactSize().height};
    return {rects.front().x(), rects.front().y(), 0, rects.front().height()};
}

std::vector<Rect> EditingLayout::rectsForRange(TextRange range) const {
    const std::size_t start = shownIndex(range.location);
    // Both edges are converted, because lengths can differ too: a two-unit emoji at 1 is {1, 2} in
    // the edited text and {1, 1} in bullets.
    return layout_.rectsForRange({start, shownIndex(range.end()) - start});
}

std::size_t EditingLayout::caretIndexAt(Point point) const {
    const auto character = layout_.characterIndexAt(point);
    // Where the layout finds no character, a point left of or above the text gives the start and
    // any other point the end.
    if (!character) return point.x <= 0 || point.y < 0 ? 0 : edited_.empty() ? 0 : utf16::length(edited_);
    std::size_t shown = *character;
    const auto rects = layout_.rectsForRange({shown, 1});
    // A point past the middle of a character belongs to the gap after it. Moving on by a whole
    // code point keeps the index out of a surrogate pair: from an emoji at 0 it goes to 2.
    if (!rects.empty() && point.x > rects.front().midX()) {
        const std::size_t byte = utf16::toUtf8Offset(shown_.string(), shown);
        const char* next = g_utf8_next_char(shown_.string().data() + byte);
        shown = utf16::toUtf16Offset(shown_.string(), static_cast<std::size_t>(next - shown_.string().data()));
    }
    return editedIndex(shown);
}

void EditingLayout::drawDecorations(GraphicsContext& context, Point origin, TextRange selection,
                                    std::optional<TextRange> marked, const Color& tint) const {
    context.saveGState();
    context.translateCTM(origin.x, origin.y);
    if (marked) {
        context.setFillColor(tint);
        for (const Rect& rect : rectsForRange(*marked)) {
            context.fillRect({rect.x(), rect.maxY() - kMarkedUnderlineHeight, rect.width(), kMarkedUnderlineHeight});
        }
    }
    if (selection.length > 0) {
        // Scales the tint's own alpha, so a tint at 0.5 fills the selection at 0.1.
        context.setFillColor(tint.withAlpha(tint.alpha * kSelectionAlpha));
        for (const Rect& rect : rectsForRange(selection)) context.fillRect(rect);
    } else {
        const Rect caret = caretRect(selection.location);
        context.setFillColor(tint);
        context.fillRect({caret.x() - kCaretWidth / 2, caret.y(), kCaretWidth, caret.height()});
    }
    context.restoreGState();
}

}  // namespace ui
