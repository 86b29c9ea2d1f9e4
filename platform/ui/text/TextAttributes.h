#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextAttachment.h"

namespace ui {

enum class UnderlineStyle { none, single, doubleLine };
enum class StrikethroughStyle { none, single };

enum class TextAttributeKey {
    font,
    foregroundColor,
    backgroundColor,
    underlineStyle,
    underlineColor,
    strikethroughStyle,
    strikethroughColor,
    kern,
    baselineOffset,
    paragraphStyle,
    link,
    attachment,
};

// The attributes of a run of text; an unset attribute takes the text system's default
// (system font of 12 points, black, no decoration). Build with designated initialisers:
// TextAttributes{.font = Font::system(15), .foregroundColor = Color::black()}.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<UnderlineStyle> underlineStyle;
    std::optional<Color> underlineColor;  // unset: the foreground colour
    std::optional<StrikethroughStyle> strikethroughStyle;
    std::optional<Color> strikethroughColor;  // unset: the foreground colour
    std::optional<double> kern;               // extra points between characters
    std::optional<double> baselineOffset;     // points upwards
    std::optional<ParagraphStyle> paragraphStyle;
    std::optional<std::string> link;  // a URL text; drawn like the rest, found by hit testing
    std::shared_ptr<const TextAttachment> attachment;

    // Sets every attribute that other sets, keeping the rest.
    void merge(const TextAttributes& other);
    void remove(TextAttributeKey key);

    bool operator==(const TextAttributes&) const = default;
};

}  // namespace ui
