#include "ui/controls/Label.h"

#include "ui/controls/FontScale.h"
#include "ui/controls/TextStyle.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>

namespace ui {

namespace {

// A side of 0 or less sets no limit.
Size limitOf(Size size) {
    return {size.width > 0 ? size.width : TextLayout::unlimited, size.height > 0 ? size.height : TextLayout::unlimited};
}

// Measuring, fitting, drawing and finding characters lay the shown text out
// again on every frame, mostly unchanged: those layouts come from the shared
// cache. (A label of several lines is measured at two widths: its longest
// line's and the one it has.)
std::shared_ptr<const TextLayout> shownLayout(const AttributedString& shown, Size size, int numberOfLines,
                                              LineBreakMode mode) {
    const auto lines = static_cast<std::size_t>(std::max(numberOfLines, 0));
    return TextLayoutCache::shared().layout(shown, limitOf(size), lines, mode);
}

}  // namespace

Label::Label() : Label(Rect()) {}

Label::Label(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
    setContentMode(ContentMode::redraw);
}

void Label::setText(std::string text) {
    if (!attributedText_ && text == text_) return;
    text_ = std::move(text);
    attributedText_.reset();
    contentDidChange();
}

AttributedString Label::attributedText() const { return displayText(1); }

void Label::setAttributedText(std::optional<AttributedString> text) {
    if (text == attributedText_) return;
    text_ = text ? text->string() : std::string();
    attributedText_ = std::move(text);
    contentDidChange();
}

void Label::setFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    contentDidChange();
}

void Label::setTextColor(const Color& color) {
    if (textColor_ == color) return;
    textColor_ = color;
    setNeedsDisplay();
}

void Label::setHighlightedTextColor(std::optional<Color> color) {
    if (highlightedTextColor_ == color) return;
    highlightedTextColor_ = color;
    setNeedsDisplay();
}

void Label::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    if (textAlignment_ == alignment) return;
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    if (std::max(lines, 0) == numberOfLines_) return;
    numberOfLines_ = std::max(lines, 0);
    contentDidChange();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    if (mode == lineBreakMode_) return;
    lineBreakMode_ = mode;
    contentDidChange();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    if (adjustsFontSizeToFitWidth_ == adjusts) return;
    adjustsFontSizeToFitWidth_ = adjusts;
    setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double factor) {
    const auto value = std::clamp(factor, 0.0, 1.0);
    if (value == minimumScaleFactor_) return;
    minimumScaleFactor_ = value;
    setNeedsDisplay();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    if (width == preferredMaxLayoutWidth_) return;
    preferredMaxLayoutWidth_ = width;
    contentDidChange();
}

void Label::contentDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// Text

AttributedString Label::displayText(double fontScale) const {
    const bool recoloured = highlighted_ && highlightedTextColor_;
    const Color color = recoloured ? *highlightedTextColor_ : textColor_;
    const TextStyle style{font_, color, textAlignment_};
    // A plain text is one run in the label's style.
    AttributedString shown =
        attributedText_ ? style.applyTo(*attributedText_) : AttributedString(text_, style.attributes());
    // Measuring a label, as every new price does, needs its text as it is.
    if (!recoloured && fontScale == 1) return shown;
    if (recoloured) {
        const auto runs = shown.runs();
        for (const auto& run : runs) {
            TextAttributes attributes = run.attributes;
            attributes.foregroundColor = *highlightedTextColor_;
            shown.setAttributes(attributes, run.range);
        }
    }
    return FontScale::applyTo(shown, fontScale);
}

// Shrinking to fit

bool Label::fitsAtScale(Size size, double fontScale) const {
    if (numberOfLines_ == 1) {
        return shownLayout(displayText(fontScale), {}, 1, lineBreakMode_)->exactSize().width <= size.width;
    }
    return !shownLayout(displayText(fontScale), size, numberOfLines_, lineBreakMode_)->isTruncated();
}

double Label::fontScaleFor(Size size) const {
    if (!adjustsFontSizeToFitWidth_ || size.width <= 0) return 1;
    return FontScale::largestFitting(minimumScaleFactor_,
                                     [this, size](double fontScale) { return fitsAtScale(size, fontScale); });
}

double Label::currentFontScale() const { return fontScaleFor(bounds().size); }

// Sizes and drawing

Rect Label::textRectForBounds(const Rect& bounds, int numberOfLines) const {
    return {bounds.origin, shownLayout(displayText(1), bounds.size, numberOfLines, lineBreakMode_)->size()};
}

Size Label::sizeThatFits(Size size) const {
    return textRectForBounds({0, 0, size.width, TextLayout::unlimited}, numberOfLines_).size;
}

Size Label::intrinsicContentSize() const {
    const auto measured = [this](double width) {
        return textRectForBounds({0, 0, width, TextLayout::unlimited}, numberOfLines_).size;
    };
    if (numberOfLines_ != 1 && preferredMaxLayoutWidth_ > 0) return measured(preferredMaxLayoutWidth_);
    // As wide as the longest line, so that a new, longer text widens a label
    // whose width nothing else decides. Where the layout gives a label of
    // several lines less room than that, it is as tall as its text wrapped
    // at the width it has (the layout reads the size again after a new width).
    const Size natural = measured(TextLayout::unlimited);
    const double width = bounds().width();
    if (numberOfLines_ == 1 || width <= 0 || natural.width <= width) return natural;
    return {natural.width, measured(width).height};
}

std::optional<View::BaselineOffsets> Label::baselineOffsetsFromCenter() const {
    const Size size = bounds().size;
    const auto layout = shownLayout(displayText(fontScaleFor(size)), size, numberOfLines_, lineBreakMode_);
    // drawTextInRect centres the laid-out text in the bounds.
    const double top = -layout->size().height / 2;
    return BaselineOffsets{top + layout->firstBaseline(), top + layout->lastBaseline()};
}

void Label::draw(GraphicsContext& context, const Rect&) { drawTextInRect(context, bounds()); }

void Label::drawTextInRect(GraphicsContext& context, const Rect& rect) {
    const auto layout = shownLayout(displayText(fontScaleFor(rect.size)), rect.size, numberOfLines_, lineBreakMode_);
    const double top = rect.y() + (rect.height() - layout->size().height) / 2;
    layout->draw(context.cairo(), {rect.x(), top});
}

bool Label::isTextCutShort() const {
    const Size size = bounds().size;
    const auto layout = shownLayout(displayText(fontScaleFor(size)), size, numberOfLines_, lineBreakMode_);
    if (layout->isTruncated()) return true;
    // Half a point of slack: Pango measures in fractions of a point.
    constexpr double kSlack = 0.5;
    if (layout->exactSize().width > size.width + kSlack) return true;
    return clipsToBounds() && layout->exactSize().height > size.height + kSlack;
}

bool Label::isTextTruncated() const {
    const Size size = bounds().size;
    return shownLayout(displayText(fontScaleFor(size)), size, numberOfLines_, lineBreakMode_)->isTruncated();
}

std::optional<Rect> Label::textInkRect() const {
    const Rect rect = bounds();
    const auto layout = shownLayout(displayText(fontScaleFor(rect.size)), rect.size, numberOfLines_, lineBreakMode_);
    const auto ink = layout->inkRect();
    if (!ink) return std::nullopt;
    const double top = rect.y() + (rect.height() - layout->size().height) / 2;
    return ink->offsetBy(rect.x(), top);
}

std::size_t Label::missingGlyphCount() const {
    const Size size = bounds().size;
    return shownLayout(displayText(fontScaleFor(size)), size, numberOfLines_, lineBreakMode_)->missingGlyphCount();
}

// The same layout and placement as drawing in the bounds.
std::optional<std::size_t> Label::characterIndexAt(Point point) const {
    const Rect rect = bounds();
    const auto layout = shownLayout(displayText(fontScaleFor(rect.size)), rect.size, numberOfLines_, lineBreakMode_);
    const double top = rect.y() + (rect.height() - layout->size().height) / 2;
    return layout->characterIndexAt({point.x - rect.x(), point.y - top});
}

}  // namespace ui
