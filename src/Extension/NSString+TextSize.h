#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextAttributes.h"

#include <optional>
#include <string>
#include <string_view>

// How large a text is when drawn, in points, measured by the same text layout
// that labels draw with, so a label given the measured size shows every line.

// How a text is laid out for measuring. With lineFragmentOrigin the text is a
// block of lines wrapped within the maximum size, its line breaks honoured;
// without it the text is measured as its first line only. fontLeading asks for
// line heights that include the font's leading, which every line of the text
// layout already does.
struct StringDrawingOptions {
    bool lineFragmentOrigin = false;
    bool fontLeading = false;
};

// The natural size of the text in the font, with no width limit (only its own
// line breaks start new lines), each side rounded up to a whole point. No font
// gives the zero size.
ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font);

// The size of the text drawn within the maximum size in the font with the line
// break mode, under the options; not rounded. No font gives the zero size.
ui::Size sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize,
                      ui::LineBreakMode lineBreakMode, StringDrawingOptions options);
// The same as a wrapped block of lines, by words or by the given mode.
ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize);
ui::Size zt_sizeWithFont(std::string_view receiver, const std::optional<ui::Font>& font, ui::Size constrainedToSize,
                         ui::LineBreakMode lineBreakMode);

// n - 1 carriage returns: the text of n lines; "" for n of 1 or less.
std::string stringWithNumerOfLine(long numberOfLine);

// The height of n lines in the font, rounded up to a whole point; 0 for no
// lines (or no font).
double zt_heightWithFont(const std::optional<ui::Font>& font, long numberOfLine);
// The height of n lines under the attributes (their font, line spacing and
// line heights), not rounded; 0 for no lines.
double zt_heightWithAttribute(const ui::TextAttributes& attributes, long numberOfLine);

// The size of the text as a block of lines wrapped within the maximum size: in
// the font; in the font with extra space between the lines.
ui::Size boundingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize);
ui::Size boundingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize,
                              double lineSpacing);
// The size of the text's first line in the font, no wider than the maximum.
ui::Size boundingFontLeadingRectWithfont(std::string_view receiver, const ui::Font& font, ui::Size maxTextSize);
