#pragma once

#include "ui/graphics/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One stretch of text read from an HTML document, with the colour and the
// link it had there.
struct HtmlTextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<std::string> link;  // an http or https address, nothing else

    bool operator==(const HtmlTextRun&) const = default;
};

// Reads an HTML document (UTF-8) for what a reader sees of it: the text with
// its whitespace collapsed as a browser does, a line break between
// paragraphs and blocks and for every <br>, "• " before a list item, the
// colours of "color" styles and <font color>, and the addresses of links
// whose scheme is http or https (other links keep their text only).
//
// Nothing is run or fetched: scripts, styles, images, frames, embedded
// objects, media and forms are dropped with everything inside them, and the
// parser is told never to reach the network. Fonts, sizes, alignment and
// other layout of the document are not read. Neighbouring runs always differ
// in colour or link; no run is empty and the text neither starts nor ends
// with a line break.
//
// Nothing when the text cannot be read as HTML at all (empty, or no element).
std::optional<std::vector<HtmlTextRun>> readHtmlText(std::string_view html);

}  // namespace ui
