/*
 * Draws a plain or attributed text laid out to the size of the layer's bounds. Each setter returns
 * early on an equal value, so only a real change asks for a new drawing. drawInContext builds one
 * attributed string from whichever text is set, gets its layout from the shared cache and draws
 * that at the bounds' origin.
 */
#include "ui/view/TextLayer.h"

#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayoutCache.h"

namespace ui {

namespace {

// The platform's text layer starts with a large system font.
constexpr double kDefaultFontSize = 36;

}  // namespace

TextLayer::TextLayer() : font_(Font::system(kDefaultFontSize)) {}

void TextLayer::setString(std::string text) {
    if (string_ == text) return;
    string_ = std::move(text);
    setNeedsDisplay();
}

void TextLayer::setAttributedString(std::optional<AttributedString> text) {
    if (attributedString_ == text) return;
    attributedString_ = std::move(text);
    setNeedsDisplay();
}

void TextLayer::setFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    setNeedsDisplay();
}

void TextLayer::setForegroundColor(const Color& color) {
    if (foregroundColor_ == color) return;
    foregroundColor_ = color;
    setNeedsDisplay();
}

void TextLayer::setAlignmentMode(TextAlignment alignment) {
    if (alignmentMode_ == alignment) return;
    alignmentMode_ = alignment;
    setNeedsDisplay();
}

void TextLayer::setWrapped(bool wrapped) {
    if (wrapped_ == wrapped) return;
    wrapped_ = wrapped;
    setNeedsDisplay();
}

void TextLayer::setTruncationMode(TruncationMode mode) {
    if (truncationMode_ == mode) return;
    truncationMode_ = mode;
    setNeedsDisplay();
}

AttributedString TextLayer::textToDraw() const {
    // The attributed string is used even when it is empty, and the layer's font, colour and
    // alignment are then ignored; wrapping and truncation still apply.
    if (attributedString_) return *attributedString_;
    ParagraphStyle paragraph;
    paragraph.alignment = alignmentMode_;
    return AttributedString(string_, TextAttributes{.font = font_, .foregroundColor = foregroundColor_,
                                                    .paragraphStyle = paragraph});
}

// Truncation wins over wrapping: with TruncationMode::end the mode is truncatingTail whether or
// not wrapped_ is set. Only none lets wrapped_ decide.
LineBreakMode TextLayer::lineBreakMode() const {
    switch (truncationMode_) {
        case TruncationMode::start:
            return LineBreakMode::truncatingHead;
        case TruncationMode::middle:
            return LineBreakMode::truncatingMiddle;
        case TruncationMode::end:
            return LineBreakMode::truncatingTail;
        case TruncationMode::none:
            break;
    }
    return wrapped_ ? LineBreakMode::wordWrap : LineBreakMode::clipping;
}

void TextLayer::drawInContext(GraphicsContext& context) const {
    const AttributedString text = textToDraw();
    // An empty text leaves before the shared cache is asked for a layout.
    if (text.empty()) return;
    // Unwrapped text keeps to one line; a truncating mode would wrap otherwise.
    const std::size_t lines = wrapped_ ? 0 : 1;
    const auto layout = TextLayoutCache::shared().layout(text, bounds().size, lines, lineBreakMode());
    layout->draw(context.cairo(), bounds().origin);
}

std::shared_ptr<Layer> TextLayer::copyForPresentation() const {
    // The copy constructor is protected, so make_shared could not call it.
    return std::shared_ptr<Layer>(new TextLayer(*this));
}

}  // namespace ui
