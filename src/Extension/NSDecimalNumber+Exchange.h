#pragma once

#include "Util/Decimal.h"

#include <optional>
#include <string>

// The system's entry point from a text to a decimal number: an absent text is
// zero, so a missing price never turns into not-a-number. An empty or
// non-numeric text is still not-a-number here.
Decimal decimalNumberWithString(const std::optional<std::string>& text);
