#include "ui/controls/TextView.h"

#include "core/NotificationCenter.h"
#include "ui/controls/EditingLayout.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextStyle.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayout.h"
#include "ui/window/Application.h"

#include <algorithm>
#include <cmath>

namespace ui {

TextView::TextView() : TextView(Rect()) {}

TextView::TextView(const Rect& frame) : View(frame), TextEntry(*this, Font::system(12)) {
    setContentMode(ContentMode::redraw);
    setClipsToBounds(true);
}

// Look

void TextView::setTextContainerInset(const EdgeInsets& inset) {
    if (textContainerInset_ == inset) return;
    textContainerInset_ = inset;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    if (!editable && isFirstResponder()) resignFirstResponder();
}

void TextView::setScrollEnabled(bool enabled) {
    if (scrollEnabled_ == enabled) return;
    scrollEnabled_ = enabled;
    invalidateIntrinsicContentSize();
}

// Editing

bool TextView::isEditing() const { return editing_ && isFirstResponder(); }

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldBeginEditing(*this)) return false;
    if (!Responder::becomeFirstResponder()) return false;
    didBeginEditing();
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) return Responder::resignFirstResponder();
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldEndEditing(*this)) return false;
    editor().unmark();
    if (!Responder::resignFirstResponder()) return false;
    didEndEditing();
    return true;
}

void TextView::didBeginEditing() {
    editing_ = true;
    editor().setSelectedRange({editor().length(), 0});
    setNeedsDisplay();
    if (const auto delegate = this->delegate()) delegate->didBeginEditing(*this);
    core::NotificationCenter::defaultCenter().post(kTextDidBeginEditingNotification, this);
    Keyboard::show(*this, inputView());
}

void TextView::didEndEditing() {
    editing_ = false;
    setNeedsDisplay();
    if (const auto delegate = this->delegate()) delegate->didEndEditing(*this);
    core::NotificationCenter::defaultCenter().post(kTextDidEndEditingNotification, this);
    Keyboard::hide(*this, inputView());
}

void TextView::insertText(const std::string& text) {
    if (!text.empty()) change(editor().rangeForTyping(), text, std::nullopt);
}

void TextView::setSelectedTextRange(TextRange range) {
    TextEntry::setSelectedTextRange(range);
    if (const auto delegate = this->delegate()) delegate->didChangeSelection(*this);
}

bool TextView::shouldChangeText(TextRange range, const std::string& replacement) {
    const auto delegate = this->delegate();
    return !delegate || delegate->shouldChangeTextInRange(*this, range, replacement);
}

void TextView::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (const auto delegate = this->delegate()) delegate->didChange(*this);
    core::NotificationCenter::defaultCenter().post(kTextDidChangeNotification, this);
}

// Touches: a tap inside starts editing, or moves the caret while editing.

void TextView::touchesBegan(const TouchSet& touches, const Event&) {
    touchStartedInside_ = !touches.empty() && bounds().contains(touches.front()->locationInView(this));
}

void TextView::touchesEnded(const TouchSet& touches, const Event&) {
    if (!touchStartedInside_ || touches.empty()) return;
    touchStartedInside_ = false;
    const Point location = touches.front()->locationInView(this);
    if (!bounds().contains(location)) return;
    if (!editable_) {
        openLinkAt(location);
        return;
    }
    if (!isFirstResponder()) {
        becomeFirstResponder();
        return;
    }
    const Rect rect = textRect();
    const Point inText{location.x - rect.x(), location.y - rect.y() + contentOffsetY()};
    setSelectedTextRange({editingLayout().caretIndexAt(inText), 0});
}

// A tap on a link of a text that cannot be edited hands the link to the
// application, unless the delegate keeps it.
void TextView::openLinkAt(Point location) {
    const Rect rect = textRect();
    const auto index = editingLayout().layout().characterIndexAt({location.x - rect.x(), location.y - rect.y()});
    const AttributedString text = attributedText();
    if (!index || *index >= text.length()) return;
    const std::optional<std::string> link = text.attributesAt(*index).link;
    if (!link) return;
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldInteractWithURL(*this, *link)) return;
    Application::shared().openURL(*link);
}

// Sizes and drawing

Rect TextView::textRect() const { return bounds().inset(textContainerInset_); }

EditingLayout TextView::editingLayout() const {
    return EditingLayout(attributedText(), textStyle().attributes(), false,
                         {std::max(textRect().width(), 0.0), TextLayout::unlimited}, 0, LineBreakMode::wordWrap);
}

double TextView::contentOffsetY() const {
    if (!isEditing()) return 0;
    const EditingLayout layout = editingLayout();
    const Rect caret = layout.caretRect(editor().selectedRange().location);
    return std::max(0.0, caret.maxY() - textRect().height());
}

Size TextView::sizeThatFits(Size size) const {
    const double width = std::max(size.width - textContainerInset_.left - textContainerInset_.right, 0.0);
    const TextLayout layout(attributedText(), {width, TextLayout::unlimited}, 0, LineBreakMode::wordWrap);
    const double textHeight = std::max(layout.size().height, std::ceil(font().lineHeight()));
    return {size.width, textHeight + textContainerInset_.top + textContainerInset_.bottom};
}

Size TextView::intrinsicContentSize() const {
    if (scrollEnabled_ || bounds().width() <= 0) return View::intrinsicContentSize();
    return {kNoIntrinsicMetric, sizeThatFits(bounds().size).height};
}

TextLayout TextView::placeholderLayout() const {
    return TextLayout(styledPlaceholder(), {textRect().width(), TextLayout::unlimited}, 0, LineBreakMode::wordWrap);
}

std::optional<Rect> TextView::textInkRect() const {
    const Rect rect = textRect();
    if (hasText()) {
        const auto ink = editingLayout().layout().inkRect();
        return ink ? std::optional(ink->offsetBy(rect.x(), rect.y() - contentOffsetY())) : std::nullopt;
    }
    if (!attributedPlaceholder() || editor().markedRange()) return std::nullopt;
    const auto ink = placeholderLayout().inkRect();
    return ink ? std::optional(ink->offsetBy(rect.x(), rect.y())) : std::nullopt;
}

void TextView::draw(GraphicsContext& context, const Rect&) {
    const Rect rect = textRect();
    if (!hasText() && attributedPlaceholder() && !editor().markedRange()) {
        placeholderLayout().draw(context.cairo(), rect.origin);
    }
    const EditingLayout layout = editingLayout();
    const Point origin{rect.x(), rect.y() - contentOffsetY()};
    layout.layout().draw(context.cairo(), origin);
    if (isEditing())
        layout.drawDecorations(context, origin, editor().selectedRange(), editor().markedRange(), tintColor());
}

}  // namespace ui
