#include "ui/controls/TextStyle.h"

namespace ui {

TextAttributes TextStyle::attributes() const {
    ParagraphStyle paragraph;
    paragraph.alignment = alignment;
    return TextAttributes{.font = font, .foregroundColor = color, .paragraphStyle = paragraph};
}

AttributedString TextStyle::applyTo(const AttributedString& text) const {
    const TextAttributes defaults = attributes();
    AttributedString result = text;
    for (const auto& run : text.runs()) {
        TextAttributes filled = run.attributes;
        if (!filled.font) filled.font = defaults.font;
        if (!filled.foregroundColor) filled.foregroundColor = defaults.foregroundColor;
        if (!filled.paragraphStyle) filled.paragraphStyle = defaults.paragraphStyle;
        result.setAttributes(filled, run.range);
    }
    return result;
}

}  // namespace ui
