/*
 * Holds the editing state that text views share and turns changes to it into requests on the view
 * that mixes it in. Typing, deleting and composing pass through change, which asks
 * shouldChangeText, edits the text and reports through textDidChange. Setting content from code
 * bypasses that path and ends in textWasSet or placeholderWasSet instead. The entry's font, colour
 * and alignment are not written into the stored text but applied when it is read, so a later
 * change of look reaches text already there.
 */
#include "ui/controls/TextEntry.h"

#include "ui/controls/SystemColor.h"
#include "ui/view/View.h"

namespace ui {

TextEntry::TextEntry(View& view, Font font) : view_(view), font_(std::move(font)), tintColor_(SystemColor::blue()) {}

// Content

void TextEntry::setText(std::string text) { setAttributedText(AttributedString(std::move(text))); }

AttributedString TextEntry::attributedText() const { return textStyle().applyTo(editor_.content()); }

void TextEntry::setAttributedText(const AttributedString& text) {
    // Compared before setContent replaces the old content; only a real change affects the size and
    // reaches textWasSet.
    const bool changed = text != editor_.content();
    // The caret goes to the end and a composition ends even when the text stays.
    editor_.setContent(text);
    view_.setNeedsDisplay();
    if (!changed) return;
    view_.invalidateIntrinsicContentSize();
    textWasSet();
}

std::optional<std::string> TextEntry::placeholder() const {
    return attributedPlaceholder_ ? std::optional(attributedPlaceholder_->string()) : std::nullopt;
}

void TextEntry::setPlaceholder(std::optional<std::string> placeholder) {
    // nullopt removes the placeholder, while an empty string stays as a placeholder without
    // characters.
    setAttributedPlaceholder(placeholder ? std::optional(AttributedString(std::move(*placeholder))) : std::nullopt);
}

void TextEntry::setAttributedPlaceholder(std::optional<AttributedString> placeholder) {
    if (attributedPlaceholder_ == placeholder) return;
    attributedPlaceholder_ = std::move(placeholder);
    view_.setNeedsDisplay();
    placeholderWasSet();
}

AttributedString TextEntry::styledPlaceholder() const {
    return TextStyle{font_, SystemColor::placeholderGray(), textAlignment_}.applyTo(
        attributedPlaceholder_.value_or(AttributedString()));
}

// Look

void TextEntry::setFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    view_.invalidateIntrinsicContentSize();
    view_.setNeedsDisplay();
}

void TextEntry::setTextColor(const Color& color) {
    if (textColor_ == color) return;
    textColor_ = color;
    view_.setNeedsDisplay();
}

void TextEntry::setTintColor(const Color& color) {
    if (tintColor_ == color) return;
    tintColor_ = color;
    view_.setNeedsDisplay();
}

void TextEntry::setTextAlignment(TextAlignment alignment) {
    if (textAlignment_ == alignment) return;
    textAlignment_ = alignment;
    view_.setNeedsDisplay();
}

// Composition, selection and changes

void TextEntry::setMarkedText(const std::string& text, TextRange selectedRange) {
    // Without this, an empty composition with nothing marked would reach change as a replacement
    // by nothing and could delete text.
    if (text.empty() && !editor_.markedRange()) return;
    change(editor_.rangeForTyping(), text, selectedRange);
}

void TextEntry::unmarkText() {
    editor_.unmark();
    view_.setNeedsDisplay();
}

void TextEntry::setSelectedTextRange(TextRange range) {
    editor_.setSelectedRange(range);
    view_.setNeedsDisplay();
}

void TextEntry::deleteBackwardInText() {
    // With no range there is nothing to delete, and the delegate isn't asked.
    if (const auto range = editor_.rangeForDeleteBackward()) change(*range, std::string(), std::nullopt);
}

bool TextEntry::change(TextRange range, const std::string& replacement, std::optional<TextRange> markedSelection) {
    // Clamped here so that the delegate is asked about a range that fits the text.
    range = editor_.clamped(range);
    if (!shouldChangeText(range, replacement)) return false;
    // The delegate may have changed the text itself; the range must still fit.
    range = editor_.clamped(range);
    if (markedSelection)
        editor_.replaceMarked(range, replacement, *markedSelection);
    else
        editor_.replace(range, replacement);
    textDidChange();
    return true;
}

}  // namespace ui
