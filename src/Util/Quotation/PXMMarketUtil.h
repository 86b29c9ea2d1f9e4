#pragma once

#include "ui/graphics/Color.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ui {
class AttributedString;
}

// What every quote-showing screen must agree on: the colour of a rise or a
// fall, the styled price text of the list rows, the ordering of two decimal
// prices and the account parameter that market requests carry. Class
// operations only; main thread only.
class PXMMarketUtil {
public:
    // A side's direction mark: 0 none, 1 rise, 2 fall.
    static constexpr int64_t kRiseNone = 0;
    static constexpr int64_t kRiseUp = 1;
    static constexpr int64_t kRiseDown = 2;
    // The neutral grey of a price that has not moved yet.
    static constexpr const char* kNeutralPriceHex = "BEBEBE";

    PXMMarketUtil() = delete;

    // 1: the theme's rise colour; 2: its fall colour; anything else: the
    // neutral grey (or defaultColor).
    static ui::Color colorWithRise(int64_t rise);
    static ui::Color colorWithRise(int64_t rise, const ui::Color& defaultColor);
    // White when the list settings fill the whole price cell with the
    // colour; otherwise colorWithRise().
    static ui::Color quotationTextColorWithRise(int64_t rise);

    // The ordering of two decimal texts: -1 when the first is lower, 0 when
    // equal, 1 when higher. A text that is no number (absent and empty
    // included) is lower than every number and equal to another such text.
    static int compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

    // The price text of the list rows: bold 13 in colour, the last digits of
    // the fraction large (bold 20) and, with three or more decimals, the very
    // last digit small (bold 12) and raised by 5 points. Nothing without a text.
    static std::optional<ui::AttributedString> quotationAttributedString(const std::optional<std::string>& text,
                                                                         const ui::Color& color);

    // The request parameters of an account-bound market endpoint: "accountId"
    // of the current trading account when it has one, then parms, whose own
    // "accountId" wins.
    static nlohmann::ordered_json assembleAccountWithParms(const nlohmann::ordered_json& parms);
};
