#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextAttributes.h"

namespace ui {

// The font, colour and alignment that a text view gives the parts of its
// text that bring none of their own.
struct TextStyle {
    Font font;
    Color color;
    TextAlignment alignment = TextAlignment::natural;

    // These as attributes, for text typed into an empty input.
    TextAttributes attributes() const;
    // The text with every run's missing font, colour and paragraph style
    // taken from this style.
    AttributedString applyTo(const AttributedString& text) const;
};

}  // namespace ui
