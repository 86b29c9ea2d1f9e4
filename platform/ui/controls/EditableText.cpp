/*
 * Holds a text with its selection and marked range, and keeps the three in step as the text is
 * edited. Edits go through replace, which builds new content, puts the caret after the inserted
 * text and drops the marked range. replaceMarked calls it first, then works out the new marked
 * range and selection from where the caret ended up.
 */
#include "ui/controls/EditableText.h"

#include "ui/text/Utf16.h"

#include <pango/pango.h>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The start of the character (grapheme cluster) that ends at or contains the
// unit before index, as the text engine breaks characters.
std::size_t previousCharacterStart(const std::string& text, std::size_t index) {
    const std::size_t byte = utf16::toUtf8Offset(text, index);
    const auto characters = g_utf8_strlen(text.data(), static_cast<gssize>(text.size()));
    // Pango fills one entry for each code point and one more for the end of the text, hence the
    // extra element.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(characters) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(), attributes.data(),
                        static_cast<int>(attributes.size()));
    auto character = static_cast<std::size_t>(g_utf8_pointer_to_offset(text.data(), text.data() + byte));
    // Steps back at least one code point, then on to a cursor position: with the caret after an
    // "e" and a combining accent, it goes from 2 past 1 to 0.
    while (character > 0) {
        --character;
        if (attributes[character].is_cursor_position) break;
    }
    const char* start = g_utf8_offset_to_pointer(text.data(), static_cast<glong>(character));
    return utf16::toUtf16Offset(text, static_cast<std::size_t>(start - text.data()));
}

}  // namespace

void EditableText::setContent(AttributedString content) {
    content_ = std::move(content);
    selected_ = {content_.length(), 0};
    marked_.reset();
}

TextRange EditableText::clamped(TextRange range) const {
    const std::string& text = content_.string();
    const std::size_t start = utf16::toUtf16Offset(text, utf16::toUtf8Offset(text, range.location));
    const std::size_t end = utf16::toUtf16Offset(text, utf16::toUtf8Offset(text, range.location + range.length));
    // Taking the larger edge keeps the unsigned subtraction from wrapping around.
    return {start, std::max(end, start) - start};
}

void EditableText::setSelectedRange(TextRange range) { selected_ = clamped(range); }

std::optional<TextRange> EditableText::rangeForDeleteBackward() const {
    if (selected_.length > 0) return selected_;
    if (selected_.location == 0) return std::nullopt;
    const std::size_t start = previousCharacterStart(content_.string(), selected_.location);
    return TextRange{start, selected_.location - start};
}

void EditableText::replace(TextRange range, std::string_view text) {
    range = clamped(range);
    TextAttributes attributes;
    if (!content_.empty()) attributes = content_.attributesAt(range.location > 0 ? range.location - 1 : 0);
    AttributedString result = content_.substring({0, range.location});
    // Copies the text before content_ is replaced, so the argument may be a view into the current
    // content.
    const AttributedString inserted(std::string(text), attributes);
    result.append(inserted);
    result.append(content_.substring({range.end(), content_.length() - range.end()}));
    content_ = std::move(result);
    selected_ = {range.location + inserted.length(), 0};
    marked_.reset();
}

void EditableText::replaceMarked(TextRange range, std::string_view text, TextRange selectedWithin) {
    const TextRange target = clamped(range);
    replace(target, text);
    const std::size_t start = target.location;
    // The caret now stands at the end of the new text, so the difference is its length in UTF-16
    // units. For "ab" put at 3 the caret is at 5; a selectedWithin of {1, 5} is cut to {1, 1} and
    // becomes {4, 1}.
    const std::size_t insertedLength = selected_.location - start;
    if (insertedLength > 0) marked_ = TextRange{start, insertedLength};
    const std::size_t location = std::min(selectedWithin.location, insertedLength);
    const std::size_t length = std::min(selectedWithin.length, insertedLength - location);
    selected_ = {start + location, length};
}

}  // namespace ui
