/*
 * Runs a single-line text field: focus and editing events, the side views and clear button, and
 * the drawing of text, caret and border. Focus changes go through becomeFirstResponder and
 * resignFirstResponder, which ask the delegate and then announce the start or end of editing.
 * Geometry starts from contentRectForBounds, which gives the text what the padding and the shown
 * side parts leave. editingLayout lays the text out for that rectangle, and scrollOffset and
 * textOrigin place it. Scale and scroll are worked out anew on each use rather than stored, so
 * drawing, touches and ink measurement share the same calculations.
 */
#include "ui/controls/TextField.h"

#include "core/NotificationCenter.h"
#include "ui/controls/EditingLayout.h"
#include "ui/controls/FontScale.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextStyle.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kClearButtonSize = 19;
constexpr double kClearButtonMargin = 5;
constexpr double kClearCrossInset = 6;
constexpr double kRoundedCornerRadius = 5;
// Room kept between the caret and the edge while the text scrolls.
constexpr double kCaretRoom = 2;

// Padding inside each border style: across and along the field.
Size paddingOf(TextField::BorderStyle style) {
    switch (style) {
        case TextField::BorderStyle::none:
            return {0, 0};
        case TextField::BorderStyle::line:
        case TextField::BorderStyle::bezel:
            return {4, 4};
        case TextField::BorderStyle::roundedRect:
            return {7, 7};
    }
    // Reached only by a value that is none of the enumerators.
    return {0, 0};
}

// A height larger than the rectangle's starts above it, so the overhang is equal at both ends: 40
// in a height of 30 starts 5 above the top.
double topToCenter(const Rect& rect, double height) { return rect.y() + (rect.height() - height) / 2; }

}  // namespace

TextField::TextField() : TextField(Rect()) {}

TextField::TextField(const Rect& frame) : Control(frame), TextEntry(*this, Font::system(17)) {
    setContentMode(ContentMode::redraw);
}

// Content and look

void TextField::textWasSet() { setNeedsLayout(); }

// While there is no text, the placeholder decides the intrinsic width.
void TextField::placeholderWasSet() { invalidateIntrinsicContentSize(); }

void TextField::setBorderStyle(BorderStyle style) {
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setSecureTextEntry(bool secure) {
    if (secureTextEntry_ == secure) return;
    secureTextEntry_ = secure;
    // The intrinsic width is measured with this flag passed to the layout, so it can change along
    // with it.
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setAdjustsFontSizeToFitWidth(bool adjusts) {
    if (adjustsFontSizeToFitWidth_ == adjusts) return;
    adjustsFontSizeToFitWidth_ = adjusts;
    setNeedsDisplay();
}

void TextField::setMinimumFontSize(double size) {
    const double value = std::max(size, 0.0);
    if (value == minimumFontSize_) return;
    minimumFontSize_ = value;
    setNeedsDisplay();
}

void TextField::setClearButtonMode(ViewMode mode) {
    if (clearButtonMode_ == mode) return;
    clearButtonMode_ = mode;
    setNeedsLayout();
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    if (leftView_ == view) return;
    // The old view leaves at once, while the new one joins in layoutSubviews, through placeView.
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void TextField::setLeftViewMode(ViewMode mode) {
    if (leftViewMode_ == mode) return;
    leftViewMode_ = mode;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    if (rightView_ == view) return;
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void TextField::setRightViewMode(ViewMode mode) {
    if (rightViewMode_ == mode) return;
    rightViewMode_ = mode;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// Editing

bool TextField::isEditing() const { return editing_ && isFirstResponder(); }

bool TextField::canBecomeFirstResponder() const { return isEnabled(); }

bool TextField::becomeFirstResponder() {
    // A field that already has focus answers here, so the delegate isn't asked again and the begin
    // events aren't sent twice.
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldBeginEditing(*this)) return false;
    if (!Control::becomeFirstResponder()) return false;
    didBeginEditing();
    return true;
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) return Control::resignFirstResponder();
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldEndEditing(*this)) return false;
    // The composition ends only once the delegate has agreed, and before focus goes, so
    // didEndEditing and its listeners find no marked text.
    editor().unmark();
    if (!Control::resignFirstResponder()) return false;
    didEndEditing();
    return true;
}

void TextField::didBeginEditing() {
    // Set before the delegate, the control's targets and the observers are told, so isEditing
    // already answers true when they ask.
    editing_ = true;
    // This goes straight to the editor: shouldClear isn't asked and editingChanged isn't sent.
    if (clearsOnBeginEditing_) editor().setContent(AttributedString());
    editor().setSelectedRange({editor().length(), 0});
    setNeedsLayout();
    setNeedsDisplay();
    if (const auto delegate = this->delegate()) delegate->didBeginEditing(*this);
    sendActionsForControlEvents(ControlEvents::editingDidBegin);
    core::NotificationCenter::defaultCenter().post(kTextDidBeginEditingNotification, this);
    Keyboard::show(*this, inputView());
}

void TextField::didEndEditing() {
    // Cleared before anyone is told, so listeners that ask for the field's geometry get the places
    // it has at rest.
    editing_ = false;
    setNeedsLayout();
    setNeedsDisplay();
    if (const auto delegate = this->delegate()) delegate->didEndEditing(*this);
    sendActionsForControlEvents(ControlEvents::editingDidEnd);
    core::NotificationCenter::defaultCenter().post(kTextDidEndEditingNotification, this);
    Keyboard::hide(*this, inputView());
}

// Splits the input at newlines, because a newline in a single-line field is a press of return and
// not text. "ab\ncd" inserts "ab", presses return, then inserts "cd"; "ab\n" ends after the press,
// as the last part is empty. The range is asked for again for each part, since the part before it
// moved the caret.
void TextField::insertText(const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t newline = text.find('\n', start);
        const std::string part = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        if (!part.empty()) change(editor().rangeForTyping(), part, std::nullopt);
        if (newline == std::string::npos) return;
        pressReturn();
        start = newline + 1;
    }
}

bool TextField::shouldChangeText(TextRange range, const std::string& replacement) {
    const auto delegate = this->delegate();
    // Without a delegate, every change is allowed.
    return !delegate || delegate->shouldChangeCharactersInRange(*this, range, replacement);
}

// Reached from change and from clear, so editingChanged and the notification stand for edits made
// in the field. Text set from code goes to textWasSet, which sends neither.
void TextField::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvents::editingChanged);
    core::NotificationCenter::defaultCenter().post(kTextDidChangeNotification, this);
}

void TextField::pressReturn() {
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldReturn(*this)) return;
    // Read before the actions run, since an action may add or remove targets. A field without a
    // target for editingDidEndOnExit keeps its focus after return.
    const bool resigns = intersects(allControlEvents(), ControlEvents::editingDidEndOnExit);
    sendActionsForControlEvents(ControlEvents::editingDidEndOnExit);
    if (resigns) resignFirstResponder();
}

void TextField::clear() {
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldClear(*this)) return;
    if (!isFirstResponder()) becomeFirstResponder();
    // Replaces the content directly instead of through change, so the delegate is asked
    // shouldClear but not about a range of characters. textDidChange must therefore be called by
    // hand.
    editor().setContent(AttributedString());
    textDidChange();
}

void TextField::stateDidChange() {
    Control::stateDidChange();
    // A disabled field can't become first responder, so one that is disabled while editing gives
    // its focus up through the normal path, with the delegate and the end events.
    if (!isEnabled() && isFirstResponder()) resignFirstResponder();
    setNeedsDisplay();
}

void TextField::endTracking(Point location) {
    Control::endTracking(location);
    if (!isTouchInside()) return;
    // Tested before focus, because the button lies inside the field and a touch on it would
    // otherwise only start editing or move the caret.
    if (isClearButtonShown() && clearButtonRectForBounds(bounds()).contains(location)) {
        clear();
        return;
    }
    // The touch that gives the field focus leaves the caret at the end, where didBeginEditing put
    // it; only later touches place it.
    if (!isFirstResponder()) {
        becomeFirstResponder();
        return;
    }
    const Rect rect = editingRectForBounds(bounds());
    const EditingLayout layout = editingLayout(rect);
    const double top = topToCenter(rect, layout.layout().size().height);
    // Turns a point in the field into one in the laid-out text by undoing the origin and the
    // scroll. With the rectangle starting at 7 and the text scrolled by 40, a touch at 57 lies at
    // 90 in the text.
    const Point inText{location.x - rect.x() + scrollOffset(layout, rect), location.y - top};
    setSelectedTextRange({layout.caretIndexAt(inText), 0});
}

// Parts and their places

bool TextField::isShown(ViewMode mode, bool editing) {
    switch (mode) {
        case ViewMode::never:
            return false;
        case ViewMode::whileEditing:
            return editing;
        case ViewMode::unlessEditing:
            return !editing;
        case ViewMode::always:
            return true;
    }
    return false;
}

bool TextField::isClearButtonShown() const { return hasText() && isShown(clearButtonMode_, isEditing()); }

bool TextField::isLeftViewShown() const { return leftView_ && isShown(leftViewMode_, isEditing()); }

bool TextField::isRightViewShown() const { return rightView_ && isShown(rightViewMode_, isEditing()); }

double TextField::borderPadding() const { return paddingOf(borderStyle_).width; }

Rect TextField::borderRectForBounds(const Rect& bounds) const { return bounds; }

// The editing flag, not the current state, decides which side parts take room. Padding and side
// views overlap instead of adding up: in a field 200 wide with padding 7, a left view 30 wide
// starts the text at 30, not 37. With a clear button and no right view the text ends at 176, which
// leaves 146. When the parts meet, the width stops at zero.
Rect TextField::contentRectForBounds(const Rect& bounds, bool editing) const {
    double left = bounds.minX() + borderPadding();
    double right = bounds.maxX() - borderPadding();
    if (leftView_ && isShown(leftViewMode_, editing)) left = std::max(left, leftViewRectForBounds(bounds).maxX());
    if (rightView_ && isShown(rightViewMode_, editing)) right = std::min(right, rightViewRectForBounds(bounds).minX());
    if (hasText() && isShown(clearButtonMode_, editing)) {
        right = std::min(right, clearButtonRectForBounds(bounds).minX());
    }
    return {left, bounds.y(), std::max(right - left, 0.0), bounds.height()};
}

Rect TextField::textRectForBounds(const Rect& bounds) const { return contentRectForBounds(bounds, false); }

Rect TextField::editingRectForBounds(const Rect& bounds) const { return contentRectForBounds(bounds, true); }

Rect TextField::placeholderRectForBounds(const Rect& bounds) const {
    return isEditing() ? editingRectForBounds(bounds) : textRectForBounds(bounds);
}

Rect TextField::clearButtonRectForBounds(const Rect& bounds) const {
    // In a field 200 wide and 31 high, the button spans 176 to 195 and starts 6 from the top. A
    // shown right view 30 wide pushes it to 151 to 170, touching the view without the margin.
    const double right =
        isRightViewShown() ? rightViewRectForBounds(bounds).minX() : bounds.maxX() - kClearButtonMargin;
    return {right - kClearButtonSize, topToCenter(bounds, kClearButtonSize), kClearButtonSize, kClearButtonSize};
}

Rect TextField::leftViewRectForBounds(const Rect& bounds) const {
    if (!leftView_) return {};
    // The view's own size is kept and only its place is chosen, so whoever supplies the view sets
    // its size beforehand.
    const Size size = leftView_->frame().size;
    return {bounds.minX(), topToCenter(bounds, size.height), size.width, size.height};
}

Rect TextField::rightViewRectForBounds(const Rect& bounds) const {
    if (!rightView_) return {};
    const Size size = rightView_->frame().size;
    return {bounds.maxX() - size.width, topToCenter(bounds, size.height), size.width, size.height};
}

// Sizes and layout

Size TextField::intrinsicContentSize() const {
    // The placeholder is measured only when there is no text and a placeholder exists; otherwise
    // the text is, even if empty.
    const AttributedString shown = hasText() || !attributedPlaceholder() ? attributedText() : styledPlaceholder();
    const EditingLayout line(shown, textStyle().attributes(), secureTextEntry_, {}, 1, LineBreakMode::clipping);
    const Size padding = paddingOf(borderStyle_);
    // A text 100 wide in a rounded border takes 114; a left view 30 wide makes it 144 and the
    // clear button, with its margin, 168. The height starts from the font's line and grows only
    // for a taller side view that is shown.
    double width = line.layout().size().width + 2 * padding.width;
    double height = std::ceil(font().lineHeight());
    if (isLeftViewShown()) {
        width += leftView_->frame().width();
        height = std::max(height, leftView_->frame().height());
    }
    if (isRightViewShown()) {
        width += rightView_->frame().width();
        height = std::max(height, rightView_->frame().height());
    }
    if (isClearButtonShown()) width += kClearButtonSize + kClearButtonMargin;
    return {width, height + 2 * padding.height};
}

Size TextField::sizeThatFits(Size) const { return intrinsicContentSize(); }

void TextField::layoutSubviews() {
    Control::layoutSubviews();
    placeView(leftView_, isLeftViewShown(), leftViewRectForBounds(bounds()));
    placeView(rightView_, isRightViewShown(), rightViewRectForBounds(bounds()));
}

void TextField::placeView(const std::shared_ptr<View>& view, bool shown, const Rect& frame) {
    if (!view) return;
    if (view->superview().get() != this) addSubview(view);
    // A view that isn't shown is hidden but stays a subview, so a change of mode needs no adding
    // or removing.
    view->setHidden(!shown);
    view->setFrame(frame);
}

// Shrinking to fit

bool TextField::fitsAtScale(const Rect& rect, double fontScale) const {
    const AttributedString shown = FontScale::applyTo(attributedText(), fontScale);
    // Laid out without a width limit, because a limited layout couldn't tell how wide the whole
    // text is. The secure flag is passed on so that the width measured is that of the characters
    // drawn.
    const EditingLayout whole(shown, textStyle().attributes(), secureTextEntry_,
                              {TextLayout::unlimited, TextLayout::unlimited}, 1, LineBreakMode::clipping);
    return whole.layout().exactSize().width <= rect.width();
}

double TextField::fontScaleFor(const Rect& rect) const {
    // Full size when shrinking is off, and also for an empty text or a rectangle without width,
    // where there is nothing to fit.
    if (!adjustsFontSizeToFitWidth_ || !hasText() || rect.width() <= 0) return 1;
    // The smallest size is given as a fraction of the font's: a minimum of 10 for a font of 17
    // lets the scale go down to about 0.59.
    return FontScale::largestFitting(minimumFontSize_ / font().pointSize(),
                                     [this, &rect](double fontScale) { return fitsAtScale(rect, fontScale); });
}

double TextField::currentFontScale() const { return fontScaleFor(drawnTextRect()); }

// Drawing

EditingLayout TextField::editingLayout(const Rect& rect) const {
    const double fontScale = fontScaleFor(rect);
    const AttributedString shown = FontScale::applyTo(attributedText(), fontScale);
    // Takes the same scale as the runs, so the entry's own attributes match the shrunken text.
    const TextStyle style{font().withSize(font().pointSize() * fontScale), textColor(), textAlignment()};
    const TextAttributes typing = style.attributes();
    if (!isEditing()) {
        return EditingLayout(shown, typing, secureTextEntry_, {rect.width(), TextLayout::unlimited}, 1,
                             LineBreakMode::truncatingTail);
    }
    // While editing, a text too long for the field scrolls instead of being cut short.
    EditingLayout whole(shown, typing, secureTextEntry_, {TextLayout::unlimited, TextLayout::unlimited}, 1,
                        LineBreakMode::clipping);
    // The unlimited layout is used only for a text that overflows. One that fits is laid out again
    // in the rectangle's width, which gives its alignment a width to work in.
    if (whole.layout().exactSize().width > rect.width()) return whole;
    return EditingLayout(shown, typing, secureTextEntry_, {rect.width(), TextLayout::unlimited}, 1,
                         LineBreakMode::clipping);
}

double TextField::scrollOffset(const EditingLayout& layout, const Rect& rect) const {
    const double overflow = layout.layout().exactSize().width - rect.width();
    if (overflow <= 0 || !isEditing()) return 0;
    const double caret = layout.caretRect(editor().selectedRange().location).x();
    // Scrolls just far enough to keep the caret inside the right edge. For a text 250 wide in 100,
    // a caret at 50 gives 0, one at 180 gives 82 and one at the end gives 152, the overflow plus
    // the caret's room. The early return above keeps the upper limit from falling below zero.
    return std::clamp(caret + kCaretRoom - rect.width(), 0.0, overflow + kCaretRoom);
}

Rect TextField::drawnTextRect() const {
    return isEditing() ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
}

Point TextField::textOrigin(const EditingLayout& layout, const Rect& rect) const {
    // An empty field uses the font's line height, so the caret is centred as a line of text would
    // be.
    const double height = hasText() ? layout.layout().size().height : std::ceil(font().lineHeight());
    return {rect.x() - scrollOffset(layout, rect), topToCenter(rect, height)};
}

TextLayout TextField::placeholderLayout(const Rect& rect) const {
    return TextLayout(styledPlaceholder(), {rect.width(), TextLayout::unlimited}, 1, LineBreakMode::truncatingTail);
}

bool TextField::isTextTruncated() const {
    if (hasText()) return editingLayout(drawnTextRect()).layout().isTruncated();
    return attributedPlaceholder() && placeholderLayout(placeholderRectForBounds(bounds())).isTruncated();
}

std::optional<Rect> TextField::textInkRect() const {
    if (hasText()) {
        const Rect rect = drawnTextRect();
        const EditingLayout layout = editingLayout(rect);
        const Point origin = textOrigin(layout, rect);
        const auto ink = layout.layout().inkRect();
        return ink ? std::optional(ink->offsetBy(origin.x, origin.y)) : std::nullopt;
    }
    // The same condition as in drawPlaceholder; the two must stay alike, or ink would be reported
    // for a placeholder that isn't drawn.
    if (!attributedPlaceholder() || editor().markedRange()) return std::nullopt;
    const Rect rect = placeholderRectForBounds(bounds());
    const TextLayout layout = placeholderLayout(rect);
    const auto ink = layout.inkRect();
    return ink ? std::optional(ink->offsetBy(rect.x(), topToCenter(rect, layout.size().height))) : std::nullopt;
}

// The text draws clipped to its rectangle, widened to keep the caret in sight.
Rect TextField::textClipRect() const { return drawnTextRect().insetBy(-kCaretRoom, 0); }

void TextField::draw(GraphicsContext& context, const Rect&) {
    drawBorder(context);
    const Rect rect = drawnTextRect();
    // Drawing goes on after the placeholder, because an empty field that is being edited still
    // needs its caret.
    if (!hasText()) {
        drawPlaceholder(context, placeholderRectForBounds(bounds()));
    }
    const EditingLayout layout = editingLayout(rect);
    const Point origin = textOrigin(layout, rect);
    context.saveGState();
    // Cuts off text scrolled past the sides. The state is restored before the clear button is
    // drawn, as the button lies beside the text and would be clipped away.
    context.clipToRect(textClipRect());
    layout.layout().draw(context.cairo(), origin);
    if (isEditing()) {
        layout.drawDecorations(context, origin, editor().selectedRange(), editor().markedRange(), tintColor());
    }
    context.restoreGState();
    if (isClearButtonShown()) drawClearButton(context, clearButtonRectForBounds(bounds()));
}

void TextField::drawBorder(GraphicsContext& context) const {
    const Rect border = borderRectForBounds(bounds());
    context.saveGState();
    switch (borderStyle_) {
        case BorderStyle::none:
            break;
        case BorderStyle::line:
            context.setStrokeColor(Color::black());
            context.strokeRect(border.insetBy(0.5, 0.5));
            break;
        case BorderStyle::bezel:
            context.setStrokeColor(SystemColor::gray());
            context.strokeRect(border.insetBy(0.5, 0.5));
            break;
        case BorderStyle::roundedRect: {
            // Half the line width: a stroke of 0.5 centred on this path has its outer edge exactly
            // on the border rectangle and isn't cut at the field's bounds.
            BezierPath shape = BezierPath::roundedRect(border.insetBy(0.25, 0.25), kRoundedCornerRadius);
            shape.setLineWidth(0.5);
            context.setFillColor(Color::white());
            context.fill(shape);
            context.setStrokeColor(Color::black(0.2));
            context.stroke(shape);
            break;
        }
    }
    context.restoreGState();
}

void TextField::drawPlaceholder(GraphicsContext& context, const Rect& rect) const {
    if (!attributedPlaceholder() || editor().markedRange()) return;
    const TextLayout layout = placeholderLayout(rect);
    layout.draw(context.cairo(), {rect.x(), topToCenter(rect, layout.size().height)});
}

void TextField::drawClearButton(GraphicsContext& context, const Rect& rect) const {
    context.saveGState();
    context.setFillColor(SystemColor::gray());
    context.fill(BezierPath::oval(rect));
    BezierPath cross;
    // Leaves a square of 7 in the middle of the 19 wide circle, whose diagonals are the cross. The
    // second moveTo starts a new line, so no stroke joins the two.
    const Rect arms = rect.insetBy(kClearCrossInset, kClearCrossInset);
    cross.moveTo({arms.minX(), arms.minY()});
    cross.lineTo({arms.maxX(), arms.maxY()});
    cross.moveTo({arms.maxX(), arms.minY()});
    cross.lineTo({arms.minX(), arms.maxY()});
    cross.setLineWidth(1.5);
    context.setStrokeColor(Color::white());
    context.stroke(cross);
    context.restoreGState();
}

}  // namespace ui
