/*
 * Gives each run that readHtmlText finds the style's font and paragraph style, and appends them in
 * order to one attributed string.
 */
#include "ui/text/HtmlImport.h"

#include "ui/text/HtmlText.h"

namespace ui {

Color htmlLinkColor() { return Color::rgb255(0, 0, 238); }

std::optional<AttributedString> attributedStringFromHtml(std::string_view html, const HtmlImportStyle& style) {
    const auto runs = readHtmlText(html);
    // Only a failed read ends here: HTML that parses but shows no text gives an empty string.
    if (!runs) return std::nullopt;
    AttributedString text;
    for (const HtmlTextRun& run : *runs) {
        TextAttributes attributes{.font = style.font, .foregroundColor = run.color,
                                  .paragraphStyle = style.paragraphStyle};
        if (run.link) {
            attributes.link = run.link;
            attributes.underlineStyle = UnderlineStyle::single;
            if (!attributes.foregroundColor) attributes.foregroundColor = htmlLinkColor();
        }
        text.append(AttributedString(run.text, attributes));
    }
    return text;
}

}  // namespace ui
