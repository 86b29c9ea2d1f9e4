#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <cstdint>
#include <string>

// The texts every view of a copyable order writes alike.

// Signed money text of an amount: "+$1.20", "-$3.00", "+$0.00"; "--" without one.
std::string masterSignedMoneyText(const std::string& figure);
// "0.5 Lots"; "" without lots.
std::string masterLotsText(const std::string& volume);
// A level of the order, "--" when it has none.
std::string masterLevelText(const std::string& level);
// A time in milliseconds since 1970 as "09:05, 21st Mar" in the device's time zone.
std::string masterOrderTimeText(const std::string& milliseconds);
// "7 followers" with the count drawn in the theme's accent colour.
ui::AttributedString masterFollowersText(int64_t count, const ui::Font& font, const ui::Color& color);
