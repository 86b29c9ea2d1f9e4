#include "Extension/NSString+TextSize.h"

#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"

#include <cmath>

namespace {

constexpr ui::Size kUnlimited{ui::TextLayout::unlimited, ui::TextLayout::unlimited};

ui::Size measure(std::string_view text, const ui::TextAttributes& attributes, ui::Size maxSize,
                 StringDrawingOptions options) {
    const ui::AttributedString attributed{std::string(text), attributes};
    if (options.lineFragmentOrigin) return ui::TextLayout(attributed, maxSize).exactSize();
    return ui::TextLayout(attributed, {maxSize.width, ui::TextLayout::unlimited}, 1).exactSize();
}

// The text of n lines, the last one holding a space: an empty text measures
// nothing, but one line must measure a line's height.
std::string linesToMeasure(long numberOfLine) { return stringWithNumerOfLine(numberOfLine) + " "; }

}  // namespace

ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font) {
    if (!font) return {};
    const ui::Size size = measure(receiver, {.font = font}, kUnlimited, {.lineFragmentOrigin = true});
    return {std::ceil(size.width), std::ceil(size.height)};
}

ui::Size sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize,
                      ui::LineBreakMode lineBreakMode, StringDrawingOptions options) {
    if (!font) return {};
    const ui::TextAttributes attributes{.font = font,
                                        .paragraphStyle = ui::ParagraphStyle{.lineBreakMode = lineBreakMode}};
    return measure(receiver, attributes, constrainedToSize, options);
}

ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize) {
    return zt_sizeWithFont(receiver, font, constrainedToSize, ui::LineBreakMode::wordWrap);
}

ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize,
                         ui::LineBreakMode lineBreakMode) {
    return sizeWithFont(receiver, font, constrainedToSize, lineBreakMode, {.lineFragmentOrigin = true});
}

std::string stringWithNumerOfLine(long numberOfLine) {
    return numberOfLine > 1 ? std::string(static_cast<std::size_t>(numberOfLine - 1), '\r') : std::string();
}

double zt_heightWithFont(const std::optional<ui::Font>& font, long numberOfLine) {
    if (numberOfLine <= 0) return 0;
    return zt_sizeWithFont(linesToMeasure(numberOfLine), font).height;
}

double zt_heightWithAttribute(const ui::TextAttributes& attributes, long numberOfLine) {
    if (numberOfLine <= 0) return 0;
    return measure(linesToMeasure(numberOfLine), attributes, kUnlimited, {.lineFragmentOrigin = true}).height;
}

ui::Size boundingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize) {
    return measure(receiver, {.font = font}, maxTextSize, {.lineFragmentOrigin = true});
}

ui::Size boundingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize,
                              double lineSpacing) {
    const ui::TextAttributes attributes{.font = font, .paragraphStyle = ui::ParagraphStyle{.lineSpacing = lineSpacing}};
    return measure(receiver, attributes, maxTextSize, {.lineFragmentOrigin = true});
}

ui::Size boundingFontLeadingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize) {
    return measure(receiver, {.font = font}, maxTextSize, {.fontLeading = true});
}
