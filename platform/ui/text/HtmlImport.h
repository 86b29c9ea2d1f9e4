#pragma once

#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"

#include <optional>
#include <string_view>

namespace ui {

// What an imported HTML text is drawn in: the document's own fonts, sizes
// and paragraph layout are replaced by these over the whole text.
struct HtmlImportStyle {
    Font font = Font::system(13);
    ParagraphStyle paragraphStyle;
};

// The colour of a link whose text the document gives no colour of its own.
Color htmlLinkColor();

// An HTML document (UTF-8) as attributed text: the text, line breaks,
// colours and http(s) links that readHtmlText keeps, in the style's font
// and paragraph style. Links are underlined; a link without a colour of its
// own takes htmlLinkColor(). Text without a colour has none, so the view
// showing it gives it its own. Nothing when the text is no readable HTML.
std::optional<AttributedString> attributedStringFromHtml(std::string_view html, const HtmlImportStyle& style);

}  // namespace ui
