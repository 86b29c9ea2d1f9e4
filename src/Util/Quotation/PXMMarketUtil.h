#pragma once

#include "ui/graphics/Color.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include <memory>
#include <vector>

namespace ui {
class AttributedString;
class ViewController;
}  // namespace ui
class Decimal;
struct PXMLatestMarketDTO;
struct PXMSymbolDTO;

// What every quote, order and position screen must agree on: the colour of a
// rise, a fall, a side or a signed amount, the texts of the two sides, the
// money and percent texts, the trading arithmetic, the styled price text of
// the list rows, the market-closed alert, the merge of a live quote into a
// list and the account parameter that market requests carry.
//
// Prices, lots, rates and amounts are decimal texts and every formula runs in
// exact decimal (an absent operand, an empty one or one containing "null"
// counts as 0); results are plain decimal texts (12.5, 0.0003) and are
// rounded nowhere unless an operation says so. Class operations only; main
// thread only.
class PXMMarketUtil {
public:
    // A side's direction mark: 0 none, 1 rise, 2 fall.
    static constexpr int64_t kRiseNone = 0;
    static constexpr int64_t kRiseUp = 1;
    static constexpr int64_t kRiseDown = 2;
    // The neutral grey of a price that has not moved yet.
    static constexpr const char* kNeutralPriceHex = "BEBEBE";

    // Sides: 0 BUY, 1 SELL; the server's directions are these texts.
    static constexpr int64_t kSideBuy = 0;
    static constexpr int64_t kSideSell = 1;
    static constexpr const char* kDirectionBuy = "BUY";
    static constexpr const char* kDirectionSell = "SELL";
    // The symbol calculation types the margin depends on.
    static constexpr const char* kTypeForex = "FOREX";
    static constexpr const char* kTypeCfdLeverage = "CFD_LEVERAGE";
    static constexpr const char* kTypeCfd = "CFD";
    static constexpr const char* kEmptyAmount = "--";

    PXMMarketUtil() = delete;

    // 1: the theme's rise colour; 2: its fall colour; anything else: the
    // neutral grey (or defaultColor).
    static ui::Color colorWithRise(int64_t rise);
    static ui::Color colorWithRise(int64_t rise, const ui::Color& defaultColor);
    // White when the list settings fill the whole price cell with the
    // colour; otherwise colorWithRise().
    static ui::Color quotationTextColorWithRise(int64_t rise);
    // SELL: the fall colour; any other side: the rise colour.
    static ui::Color colorForSide(int64_t side);
    static ui::Color colorWithDirection(const std::optional<std::string>& direction);
    // The sign a figure shows when written at `places` decimals (a tie to the
    // even digit): -0.004 at 2 reads 0.00 and has none, -0.0001 at 5 reads
    // -0.00010 and is below zero. 0 for a text that is no number.
    static int figureSign(const Decimal& value, int places);
    // The one colour rule of every signed figure: below zero as shown, the
    // fall colour; above, the rise colour; a figure that shows as zero (or a
    // text that is no number) takes zeroColor, the screen's own neutral.
    static ui::Color figureColor(const std::optional<std::string>& value, int places, const ui::Color& zeroColor);
    // The same for a figure already written as it shows (a percent, a price
    // change at the symbol's digits): the sign of the text itself.
    static ui::Color figureColor(const std::optional<std::string>& shown, const ui::Color& zeroColor);
    // The same for an amount of money, as its money text shows it at two
    // decimals: -0.004 reads $0.00 and takes zeroColor (the title colour
    // when not given), never the loss colour.
    static int moneySign(const std::optional<std::string>& value);
    static int moneySign(const Decimal& amount);
    static ui::Color moneyColor(const std::optional<std::string>& value);
    static ui::Color moneyColor(const std::optional<std::string>& value, const ui::Color& zeroColor);
    static ui::Color moneyColor(const Decimal& amount, const ui::Color& zeroColor);

    // 1 for side 0 and 0 for every other value.
    static int64_t oppositeSideWithSide(int64_t side);
    // 0 only for exactly "BUY"; any other text, and none, is a SELL.
    static int64_t sideWithDirection(const std::optional<std::string>& direction);
    static int64_t oppositeSideWithDirection(const std::optional<std::string>& direction);
    // The localised "Buy" or "Sell"; "" for any other side.
    static std::string sideStringWithSide(int64_t side);
    static std::string sideStringWithDirection(const std::optional<std::string>& direction);
    static std::string oppositeSideStringWithDirection(const std::optional<std::string>& direction);

    // Money in US dollars: "USD".
    static std::string USDCurrencyString();
    // The amount with "," between thousands, exactly two decimals (a tie to
    // the even digit) and the symbol in front: $1,234.50, -$1,234.50; an
    // amount that rounds to zero has no minus: -0.004 reads $0.00. An
    // absent or empty amount gives emptyReplace ("--"), and so does a text
    // that is no number: a broken amount never shows as $0.00.
    static std::string currencyString(const std::optional<std::string>& value);
    static std::string currencyString(const std::optional<std::string>& value, const std::string& emptyReplace);
    static std::string currencyString(const std::optional<std::string>& value, const std::string& emptyReplace,
                                      const std::string& symbol);
    // The amount with grouping, at least minDecimals (at most two) decimals
    // and the code after it: 1,234.5 USD. "--" for an absent, empty or
    // broken amount.
    static std::string currencyString(const std::optional<std::string>& value, int64_t minDecimals);
    // The fraction as a percentage with two decimals and no grouping: 0.1234
    // gives 12.34%; "" for an absent, empty or broken text.
    static std::string percentFormatterString(const std::optional<std::string>& value);
    // The day's change of a price against the previous close, one figure on
    // every quote screen: the change at the symbol's digits (priceScale, or
    // more when the two prices carry more), the percentage at two places, a
    // tie away from zero. Without a previous close other than zero the
    // percentage is "0". No signs are added; both texts are plain decimals.
    struct DayChange {
        std::string change;
        std::string percent;
    };
    static DayChange dayChange(const std::string& bid, const std::optional<std::string>& previousClose,
                               int64_t priceScale);
    // A margin level that is already a percentage: the text and "%" when its
    // value is above 0 (153.2%), else "0.00%".
    static std::string marginLevelPercentFormmate(const std::optional<std::string>& text);

    // The profit of a price move: change × lots × contract size × rate.
    static std::string profitWithPriceChange(const std::optional<std::string>& priceChange,
                                             const std::optional<std::string>& lot,
                                             const std::optional<std::string>& contractSize,
                                             const std::optional<std::string>& rate);
    // The price move that makes a profit: profit ÷ (lots × contract size ×
    // rate); "0" when the divisor is 0.
    static std::string priceChangeWithProfit(const std::optional<std::string>& profit,
                                             const std::optional<std::string>& lot,
                                             const std::optional<std::string>& contractSize,
                                             const std::optional<std::string>& rate);
    // The default stop-loss (isTP false) or take-profit price limitLevel
    // ticks away from the price: above it for a BUY's take profit and a
    // SELL's stop loss, below it otherwise, at priceScale decimals at least
    // (1.0836 at 5 gives 1.08360); a price with more keeps them all.
    static std::string sltpWithCurrenPrice(const std::optional<std::string>& price, int64_t side,
                                           int64_t limitLevel, const std::optional<std::string>& tickSize,
                                           bool isTP, int64_t priceScale);
    // The default pending price limitLevel ticks above the price for a BUY,
    // below it otherwise, at priceScale decimals at least, as above.
    static std::string pendingPriceWithCurrenPrice(const std::optional<std::string>& price, int64_t side,
                                                   int64_t limitLevel, const std::optional<std::string>& tickSize,
                                                   int64_t priceScale);
    // The margin an order needs: lots × contract size × initial margin rate ×
    // margin rate, then by the calculation type: "FOREX" ÷ leverage,
    // "CFD_LEVERAGE" × price ÷ leverage, "CFD" × price, any other as it is.
    // A leverage of 0 or less counts as 1: dividing by it would give no
    // margin at all, and an order must never look free.
    static std::string marginWithPrice(const std::optional<std::string>& price,
                                       const std::optional<std::string>& lots,
                                       const std::optional<std::string>& contractSize,
                                       const std::optional<std::string>& initMarginRate, int64_t leverage,
                                       const std::optional<std::string>& marginRate,
                                       const std::optional<std::string>& type);
    // Whether the value is a whole number of steps: always with no step (absent,
    // empty, zero or no number), never with no value.
    static bool isValidStepValue(const std::optional<std::string>& value, const std::optional<std::string>& ticketSize);

    // The ordering of two decimal texts: -1 when the first is lower, 0 when
    // equal, 1 when higher. A text that is no number (absent and empty
    // included) is lower than every number and equal to another such text.
    static int compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

    // The price text of the list rows: bold 13 in colour, the last digits of
    // the fraction large (bold 20) and, with three or more decimals, the very
    // last digit small (bold 12) and raised by 5 points. Nothing without a text.
    static std::optional<ui::AttributedString> quotationAttributedString(const std::optional<std::string>& text,
                                                                         const ui::Color& color);

    // The alert that the market is closed until nextOpenTime (milliseconds
    // since 1970, shown in the device's time zone), over controller; nothing
    // for a time of 0.
    static void showNextOpenTimeAlert(double nextOpenTime, const std::shared_ptr<ui::ViewController>& controller);
    // The alert that selling shares is switched off for the account, over
    // controller: "Btn_Cancel" only closes it, "User_Agent_Chat" pushes the
    // personal agent page on the current navigation stack.
    static void showSellDisabledAlert(const std::shared_ptr<ui::ViewController>& controller);

    // Merges the quote into the first record of its symbol and returns that
    // record when its ask or its bid changed; nothing for a quote that repeats
    // both prices or names no listed symbol.
    static std::shared_ptr<PXMSymbolDTO> syncLatestQuotation(const PXMLatestMarketDTO& quote,
                                                             const std::vector<std::shared_ptr<PXMSymbolDTO>>& symbols);

    // The request parameters of an account-bound market endpoint: "accountId"
    // of the current trading account when it has one, then parms, whose own
    // "accountId" wins.
    static nlohmann::ordered_json assembleAccountWithParms(const nlohmann::ordered_json& parms);
};
