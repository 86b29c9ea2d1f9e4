#pragma once

#include "ui/controls/Label.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"

#include <memory>
#include <optional>
#include <string>

// Labels in one call. Each gives a new plain one-line label without a
// background, with what the call names set in this order: text, font, text
// colour, background colour, alignment. No text gives an empty label.
std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, ui::TextAlignment textAlignment);
// The standard label of the whole application.
std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, const ui::Color& textColor,
                                                           ui::TextAlignment textAlignment);
std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, const ui::Color& textColor,
                                                           const ui::Color& backgroundColor,
                                                           ui::TextAlignment textAlignment);
