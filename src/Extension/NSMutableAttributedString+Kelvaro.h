#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttributes.h"

#include <optional>
#include <string>

// The first occurrence of the text takes exactly these attributes (none
// clears them); a text that does not occur, or "", changes nothing.
void changeWithText(ui::AttributedString& receiver, const std::string& text,
                    const std::optional<ui::TextAttributes>& attributes);
// The same for every occurrence, from the start, without overlap.
void changeAllWithText(ui::AttributedString& receiver, const std::string& text,
                       const std::optional<ui::TextAttributes>& attributes);
// Appends the bundle image of that name as an attachment with the bounds.
void appendImageWithImageName(ui::AttributedString& receiver, const std::string& imageName, const ui::Rect& bounds);
