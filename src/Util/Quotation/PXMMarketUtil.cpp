/*
 * Turns decimal texts into trading figures, shown texts and colours, and holds a few alerts and
 * list steps that go with them. The formulas chain small helpers: one runs a single operation and
 * hands its text to the next. Signed colours take another path, rounding the figure to its shown
 * places in figureSign before the sign is read, so that a colour cannot contradict the number
 * beside it. Directions are first mapped to sides, and sides to colours or words. Apart from three
 * text styles built once, nothing is kept between calls; theme, list settings and navigation are
 * asked for when needed.
 */
#include "Util/Quotation/PXMMarketUtil.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMBaseNetwork.h"
#include "Util/CommonKit.h"
#include "Util/Decimal.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Utf16.h"
#include "core/Device.h"
#include "core/NumberFormatter.h"
#include "ui/controller/NavigationController.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <algorithm>

namespace {

constexpr double kPriceFontSize = 13;
constexpr double kLargeDigitsFontSize = 20;
constexpr double kLastDigitFontSize = 12;
constexpr double kLastDigitRaise = 5;
// From this many decimals on, the last one is the raised small digit.
constexpr std::size_t kDecimalsWithRaisedDigit = 3;

// Money and percentages are written the American way whatever the device's region.
constexpr const char* kMoneyLocale = "en_US";
constexpr const char* kDollarSymbol = "$";
// shownMoney, the currency texts and moneySign all use this one number, so changing it moves the
// text and the colour of an amount together.
constexpr int kMoneyDecimals = 2;
constexpr int kPercentDecimals = 2;
constexpr const char* kZeroPercent = "0.00%";
constexpr const char* kNextOpenTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr unsigned kAcknowledgeActionType = 1;

// One step of a formula; the helper's text for "NaN" stays in the result so
// that a broken operand never turns into a believable number.
std::string calculate(PXMPriceOperationType type, const std::optional<std::string>& one,
                      const std::optional<std::string>& two) {
    // Only a missing result becomes "0", and a later multiplication in the chain then makes the
    // whole product 0.
    return calculateTwoPriceOperationWithType(type, one, two).value_or("0");
}

std::string add(const std::optional<std::string>& one, const std::optional<std::string>& two) {
    return calculate(PXMPriceOperationType::Add, one, two);
}
std::string subtract(const std::optional<std::string>& one, const std::optional<std::string>& two) {
    return calculate(PXMPriceOperationType::Subtract, one, two);
}
std::string multiply(const std::optional<std::string>& one, const std::optional<std::string>& two) {
    return calculate(PXMPriceOperationType::Multiply, one, two);
}
std::string divide(const std::optional<std::string>& one, const std::optional<std::string>& two) {
    return calculate(PXMPriceOperationType::Divide, one, two);
}

// The offset of limitLevel ticks.
std::string ticksOffset(int64_t limitLevel, const std::optional<std::string>& tickSize) {
    // 50 ticks of 0.00001 give an offset of 0.0005. An absent tick size counts as 0, which leaves
    // the price where it is.
    return multiply(std::to_string(limitLevel), tickSize);
}

// The amount as a plain decimal text for the formatters; nothing when it is
// absent, empty or no number.
std::optional<std::string> plainAmount(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    const Decimal amount = Decimal::fromString(*value);
    if (amount.isNaN()) return std::nullopt;
    // Not rounded here, unlike shownMoney: the percent formatter gets all the digits and is told
    // the number of places itself.
    return amount.toPlainString();
}

// An amount of money as it is shown: at two decimals, a tie to the even
// digit, as the money formatter rounds. Zero carries no sign, so an amount
// that rounds to nothing reads $0.00, never -$0.00.
std::optional<Decimal> shownMoney(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    const Decimal amount = Decimal::fromString(*value);
    if (amount.isNaN()) return std::nullopt;
    // Rounding before the formatter sees the amount settles the sign at the shown places: -0.003
    // becomes 0, -0.006 becomes -0.01, and the tie 0.125 goes to 0.12.
    return amount.rounded(kMoneyDecimals, Decimal::RoundingMode::Bankers);
}

// Whether the text is an optional sign followed by digits only.
bool isWholeNumberText(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // The second empty test catches a lone sign: once "-" has lost its sign nothing is left, and
    // all_of would answer true for an empty range. A decimal point fails the digit test, so "2.5"
    // is refused.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ui::TextAttributes boldOfSize(double size) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(size, ui::FontWeight::bold);
    return attributes;
}

// The three styles of a quoted price, made once: every quote of every shown
// symbol styles two prices.
const ui::TextAttributes& priceStyle() {
    // Built on the first call and shared by every price text afterwards, hence const;
    // quotationAttributedString copies it before it sets a colour.
    static const ui::TextAttributes style = boldOfSize(kPriceFontSize);
    return style;
}

const ui::TextAttributes& largeDigitsStyle() {
    static const ui::TextAttributes style = boldOfSize(kLargeDigitsFontSize);
    return style;
}

const ui::TextAttributes& lastDigitStyle() {
    // The lambda runs once, on the first call: it lets the raise be added to the bold style before
    // the shared object becomes const.
    static const ui::TextAttributes style = [] {
        ui::TextAttributes raised = boldOfSize(kLastDigitFontSize);
        raised.baselineOffset = kLastDigitRaise;
        return raised;
    }();
    return style;
}

}  // namespace

ui::Color PXMMarketUtil::colorWithRise(int64_t rise) {
    // The dereference relies on kNeutralPriceHex being a readable hex colour; after an edit that
    // does not parse there would be nothing to dereference.
    return colorWithRise(rise, *ui::Color::fromHex(kNeutralPriceHex));
}

ui::Color PXMMarketUtil::colorWithRise(int64_t rise, const ui::Color& defaultColor) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (rise == kRiseUp) return theme.increasePriceColor;
    if (rise == kRiseDown) return theme.decreasePriceColor;
    return defaultColor;
}

ui::Color PXMMarketUtil::quotationTextColorWithRise(int64_t rise) {
    // Tested before the rise, so with the setting on even a price that has not moved is white and
    // not grey.
    if (PXMMarketPreferencesManager::shared().showColor) return ui::Color::white();
    return colorWithRise(rise);
}

// A side other than 0 and 1 still gets a colour here, while sideStringWithSide gives it no word.
ui::Color PXMMarketUtil::colorForSide(int64_t side) {
    const auto& theme = PXMThemeManager::sharedManager();
    return side == kSideSell ? theme.decreasePriceColor : theme.increasePriceColor;
}

ui::Color PXMMarketUtil::colorWithDirection(const std::optional<std::string>& direction) {
    // Going through sideWithDirection gives an absent direction the colour of a SELL.
    return colorForSide(sideWithDirection(direction));
}

namespace {

// Expects the sign of the figure as it is shown, not of the raw value: the caller has already
// chosen the places and rounded.
ui::Color colorOfSign(int sign, const ui::Color& zeroColor) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (sign == 0) return zeroColor;
    return sign < 0 ? theme.decreasePriceColor : theme.increasePriceColor;
}

}  // namespace

int PXMMarketUtil::figureSign(const Decimal& value, int places) {
    // Caught before the rounding, so a broken figure ends up in the neutral colour and not in a
    // gain or a loss.
    if (value.isNaN()) return 0;
    // The same tie rule as shownMoney. At two places 0.005 goes to 0.00 and has no sign, while
    // 0.015 goes to 0.02 and gives 1. Another rounding mode here could colour an amount that reads
    // $0.00.
    const Decimal shown = value.rounded(places, Decimal::RoundingMode::Bankers);
    if (shown.isZero()) return 0;
    return shown.isNegative() ? -1 : 1;
}

// An absent or empty text is not parsed at all: it takes sign 0 and with it zeroColor.
ui::Color PXMMarketUtil::figureColor(const std::optional<std::string>& value, int places,
                                     const ui::Color& zeroColor) {
    // Read once: every quote colours the figures it moved.
    return colorOfSign(value && !value->empty() ? figureSign(Decimal::fromString(*value), places) : 0, zeroColor);
}

ui::Color PXMMarketUtil::figureColor(const std::optional<std::string>& shown, const ui::Color& zeroColor) {
    // At the most places a decimal holds, a written figure rounds to itself.
    return figureColor(shown, Decimal::kMaxDigits, zeroColor);
}

int PXMMarketUtil::moneySign(const std::optional<std::string>& value) {
    if (!value || value->empty()) return 0;
    return moneySign(Decimal::fromString(*value));
}

int PXMMarketUtil::moneySign(const Decimal& amount) { return figureSign(amount, kMoneyDecimals); }

ui::Color PXMMarketUtil::moneyColor(const std::optional<std::string>& value) {
    return moneyColor(value, PXMThemeManager::sharedManager().titleColor);
}

ui::Color PXMMarketUtil::moneyColor(const std::optional<std::string>& value, const ui::Color& zeroColor) {
    return figureColor(value, kMoneyDecimals, zeroColor);
}

// For callers that already hold the amount as a Decimal, so that no text has to be parsed for the
// colour.
ui::Color PXMMarketUtil::moneyColor(const Decimal& amount, const ui::Color& zeroColor) {
    return colorOfSign(moneySign(amount), zeroColor);
}

// Applied twice it brings back 0 and 1, but any other side ends as 1: 7 gives 0, and 0 gives 1.
int64_t PXMMarketUtil::oppositeSideWithSide(int64_t side) { return side == kSideBuy ? kSideSell : kSideBuy; }

int64_t PXMMarketUtil::sideWithDirection(const std::optional<std::string>& direction) {
    // An empty optional never equals a text, so an absent direction needs no test of its own. The
    // comparison is exact, capitals included: "buy" counts as a SELL.
    return direction == kDirectionBuy ? kSideBuy : kSideSell;
}

int64_t PXMMarketUtil::oppositeSideWithDirection(const std::optional<std::string>& direction) {
    return oppositeSideWithSide(sideWithDirection(direction));
}

std::string PXMMarketUtil::sideStringWithSide(int64_t side) {
    if (side == kSideBuy) return BundleEx::localized("Deal_Buy");
    if (side == kSideSell) return BundleEx::localized("Deal_Sell");
    return "";
}

// sideWithDirection yields only 0 or 1, so the empty text of sideStringWithSide cannot come out
// here.
std::string PXMMarketUtil::sideStringWithDirection(const std::optional<std::string>& direction) {
    return sideStringWithSide(sideWithDirection(direction));
}

std::string PXMMarketUtil::oppositeSideStringWithDirection(const std::optional<std::string>& direction) {
    return sideStringWithSide(oppositeSideWithDirection(direction));
}

std::string PXMMarketUtil::USDCurrencyString() { return "USD"; }

std::string PXMMarketUtil::currencyString(const std::optional<std::string>& value) {
    return currencyString(value, kEmptyAmount);
}

std::string PXMMarketUtil::currencyString(const std::optional<std::string>& value, const std::string& emptyReplace) {
    return currencyString(value, emptyReplace, kDollarSymbol);
}

std::string PXMMarketUtil::currencyString(const std::optional<std::string>& value, const std::string& emptyReplace,
                                          const std::string& symbol) {
    const std::optional<Decimal> amount = shownMoney(value);
    if (!amount) return emptyReplace;
    // Passing the same minimum and maximum pads as well as limits: 7 is written with .00. The
    // amount arrives already rounded, so no tie is left for the formatter to settle, and a
    // formatter that gives nothing leads to emptyReplace too.
    return core::NumberFormatter::currencyString(amount->toPlainString(), kMoneyLocale, symbol, kMoneyDecimals,
                                                 kMoneyDecimals)
        .value_or(emptyReplace);
}

std::string PXMMarketUtil::currencyString(const std::optional<std::string>& value, int64_t minDecimals) {
    const std::optional<Decimal> shown = shownMoney(value);
    if (!shown) return kEmptyAmount;
    const std::string amount = shown->toPlainString();
    // Clamped before the cast, so a huge value cannot be cut to a wrong int, and the minimum never
    // exceeds the maximum. With 0 the amount 5 reads 5 USD and 5.25 keeps both decimals; a request
    // for 4 counts as 2.
    const int decimals = static_cast<int>(std::clamp<int64_t>(minDecimals, 0, kMoneyDecimals));
    // The symbol is left empty because the currency code is appended after the number instead.
    const auto number = core::NumberFormatter::currencyString(amount, kMoneyLocale, "", decimals, kMoneyDecimals);
    if (!number) return kEmptyAmount;
    return *number + " " + USDCurrencyString();
}

std::string PXMMarketUtil::percentFormatterString(const std::optional<std::string>& value) {
    const std::optional<std::string> amount = plainAmount(value);
    if (!amount) return "";
    // The formatter does the multiplication by 100, so the value must be a fraction: 0.05 gives
    // 5.00%. A figure that is already a percentage belongs in marginLevelPercentFormmate.
    return core::NumberFormatter::percentString(*amount, kMoneyLocale, kPercentDecimals).value_or("");
}

PXMMarketUtil::DayChange PXMMarketUtil::dayChange(const std::string& bid,
                                                  const std::optional<std::string>& previousClose,
                                                  int64_t priceScale) {
    constexpr int16_t kDayPercentPlaces = 2;
    // The widest of the three counts wins, so a scale that is too small cannot cut the difference:
    // a bid of 1.08365 and a close of 1.0830 at scale 4 are subtracted at 5 digits and give
    // 0.00065. The clamp keeps a negative or oversized scale out of the narrowing casts.
    const int digits = std::max<int>({static_cast<int>(std::clamp<int64_t>(priceScale, 0, Decimal::kMaxDigits)),
                                      decimalsOfText(bid), decimalsOfText(previousClose.value_or(""))});
    DayChange day;
    day.change = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, bid, previousClose,
                                                    static_cast<int16_t>(digits))
                     .value_or("0");
    day.percent = "0";
    // decimalOrZero reads a text that is no plain decimal as 0, so an absent, a zero and an
    // unreadable close all keep the "0" set above, and no division by zero is tried.
    if (previousClose && !decimalOrZero(*previousClose).isZero()) {
        // Times 100 before the division, so that the one rounding is the last.
        const auto hundredfold = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, day.change, "100");
        // With a bid of 1.0815 and a close of 1.08 the change 0.0015 becomes 0.15, and 0.15 ÷ 1.08
        // = 0.1388… is rounded to 0.14.
        day.percent = calculateTwoPriceOperationWithType(PXMPriceOperationType::Divide, hundredfold,
                                                         ValueText(*previousClose), kDayPercentPlaces)
                          .value_or("0");
    }
    return day;
}

std::string PXMMarketUtil::marginLevelPercentFormmate(const std::optional<std::string>& text) {
    const Decimal level = Decimal::fromString(text.value_or(""));
    if (level.isNaN() || level.isZero() || level.isNegative()) return kZeroPercent;
    // The dereference relies on the test above: an absent text is read as "", which is no number,
    // and has returned by now. The text is passed on as it came, neither rounded nor padded.
    return *text + "%";
}

std::string PXMMarketUtil::profitWithPriceChange(const std::optional<std::string>& priceChange,
                                                 const std::optional<std::string>& lot,
                                                 const std::optional<std::string>& contractSize,
                                                 const std::optional<std::string>& rate) {
    // A change of 0.001 on 0.5 lots gives 0.0005; times a contract size of 100000 and a rate of 1
    // that is a profit of 50. No side is passed in, so the caller must sign the change: a fall
    // that earns a SELL money has to arrive as a positive number.
    const std::string perContract = multiply(priceChange, lot);
    return multiply(multiply(contractSize, perContract), rate);
}

std::string PXMMarketUtil::priceChangeWithProfit(const std::optional<std::string>& profit,
                                                 const std::optional<std::string>& lot,
                                                 const std::optional<std::string>& contractSize,
                                                 const std::optional<std::string>& rate) {
    // The inverse of profitWithPriceChange: 0.5 lots × 100000 × rate 1 make 50000 per whole unit
    // of price, so a profit of 50 needs a move of 0.001.
    const std::string perPoint = multiply(multiply(lot, contractSize), rate);
    // Absent lots, contract size or rate count as 0 and end here, so a half-filled form gets a
    // move of 0 and no division by zero.
    if (Decimal::fromString(perPoint).isZero()) return "0";
    return divide(profit, perPoint);
}

std::string PXMMarketUtil::sltpWithCurrenPrice(const std::optional<std::string>& price, int64_t side,
                                               int64_t limitLevel, const std::optional<std::string>& tickSize,
                                               bool isTP, int64_t priceScale) {
    const std::string offset = ticksOffset(limitLevel, tickSize);
    // With an offset of 0.0005 around 1.0836 at 5 digits, a BUY gets its take profit at 1.08410
    // and its stop loss at 1.08310; a SELL gets them the other way round. A side that is neither 0
    // nor 1 matches no pair, so both its prices lie below.
    const bool above = (side == kSideBuy && isTP) || (side == kSideSell && !isTP);
    // The form shows the price as it will be sent: at the symbol's digits.
    return decimalPaddedToScale(above ? add(offset, price) : subtract(price, offset), priceScale);
}

std::string PXMMarketUtil::pendingPriceWithCurrenPrice(const std::optional<std::string>& price, int64_t side,
                                                       int64_t limitLevel, const std::optional<std::string>& tickSize,
                                                       int64_t priceScale) {
    const std::string offset = ticksOffset(limitLevel, tickSize);
    // Gives the same price as sltpWithCurrenPrice with isTP true, whatever the side, so a change
    // to the offset or the padding has to be made in both to keep them in step.
    return decimalPaddedToScale(side == kSideBuy ? add(offset, price) : subtract(price, offset), priceScale);
}

std::string PXMMarketUtil::marginWithPrice(const std::optional<std::string>& price,
                                           const std::optional<std::string>& lots,
                                           const std::optional<std::string>& contractSize,
                                           const std::optional<std::string>& initMarginRate, int64_t leverage,
                                           const std::optional<std::string>& marginRate,
                                           const std::optional<std::string>& type) {
    // The part common to all types, before price and leverage: 0.1 lots × 100000 with both rates
    // at 1 give 10000.
    const std::string base = multiply(multiply(multiply(lots, contractSize), initMarginRate), marginRate);
    const std::string leverageText = std::to_string(leverage > 0 ? leverage : 1);
    // From a base of 10000 with leverage 100 and a price of 1.5, FOREX gives 100, CFD_LEVERAGE
    // 150, CFD 15000 and any other type, or none, 10000. The division comes last, so the price
    // never multiplies a quotient that had to be cut off.
    if (type == kTypeForex) return divide(base, leverageText);
    if (type == kTypeCfdLeverage) return divide(multiply(base, price), leverageText);
    if (type == kTypeCfd) return multiply(base, price);
    return base;
}

bool PXMMarketUtil::isValidStepValue(const std::optional<std::string>& value,
                                     const std::optional<std::string>& ticketSize) {
    const Decimal step = Decimal::fromString(ticketSize.value_or(""));
    // Tested before the value, so with no step even an absent value passes. It also keeps a zero
    // step out of the division below.
    if (step.isNaN() || step.isZero()) return true;
    if (!value || value->empty()) return false;
    // Exact decimals matter here: 0.3 ÷ 0.1 is exactly 3 and passes, where binary doubles would
    // fall just short of it. 0.25 ÷ 0.1 gives 2.5 and fails on its point, and a "NaN" text fails
    // on its letters.
    return isWholeNumberText(divide(value, ticketSize));
}

int PXMMarketUtil::compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
    const Decimal one = Decimal::fromString(str1.value_or(""));
    const Decimal two = Decimal::fromString(str2.value_or(""));
    // Handled before the subtraction, whose result would have no usable sign. Putting all broken
    // texts together below the numbers keeps the order consistent, so a list can be sorted by it.
    if (one.isNaN() || two.isNaN()) return one.isNaN() == two.isNaN() ? 0 : (one.isNaN() ? -1 : 1);
    // The values are compared, not the spellings: 1.10 and 1.1 are equal, and 9 is lower than 10
    // although its text would sort after it.
    const Decimal difference = one.subtract(two);
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

std::optional<ui::AttributedString> PXMMarketUtil::quotationAttributedString(const std::optional<std::string>& text,
                                                                             const ui::Color& color) {
    if (!text) return std::nullopt;
    // A copy, because the colour differs from call to call and the shared style must stay without
    // one.
    ui::TextAttributes whole = priceStyle();
    whole.foregroundColor = color;
    ui::AttributedString styled(*text, whole);
    const std::size_t point = text->find('.');
    // A price without a point has no fraction to enlarge and stays in the base style throughout.
    if (point == std::string::npos) return styled;
    // Lengths in UTF-16 units, as the styled text counts them.
    const std::size_t fractionStart = utf16::fromUtf8(std::string_view(*text).substr(0, point + 1)).size();
    // The part between the first point and the next one, if any.
    const std::size_t partEnd = text->find('.', point + 1);
    // Without a second point partEnd is npos; the count is then far too large, and substr stops at
    // the end of the text.
    const std::string_view part = std::string_view(*text).substr(point + 1, partEnd - (point + 1));
    const std::size_t fractionLength = utf16::fromUtf8(part).size();
    if (fractionLength < kDecimalsWithRaisedDigit) {
        // One or two decimals are all large: in 151.27 the 27. A text that ends with its point
        // gives a range of length 0.
        styled.addAttributes(largeDigitsStyle(), {fractionStart, fractionLength});
        return styled;
    }
    // In 1.08365 the last index is 6: the 5 there becomes small and raised, and the range from
    // index 4 makes 36 large, leaving 1.08 in the base style. At least three fraction digits are
    // certain here, so last - 2 cannot drop below zero.
    const std::size_t last = styled.length() - 1;
    styled.addAttributes(lastDigitStyle(), {last, 1});
    styled.addAttributes(largeDigitsStyle(), {last - 2, 2});
    return styled;
}

void PXMMarketUtil::showNextOpenTimeAlert(double nextOpenTime, const std::shared_ptr<ui::ViewController>& controller) {
    if (nextOpenTime == 0) return;
    // The zone abbreviation is added on a line of its own because the time format carries no zone.
    const std::string content = BundleEx::localized("Quotation_NextOpenTime") + ": " +
                                timeSpane(nextOpenTime, kNextOpenTimeFormat) + "\n(" +
                                core::Device::current().timeZoneAbbreviation() + ")";
    const auto alert = PXMAlertVW::viewWithTitle(
        BundleEx::localized("Deal_ISClosed"), content,
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kAcknowledgeActionType)});
    alert->showAlertViewStyleOnParentController(controller);
}

void PXMMarketUtil::showSellDisabledAlert(const std::shared_ptr<ui::ViewController>& controller) {
    const auto alert = PXMAlertVW::viewWithTitle(BundleEx::localized("Sell_Disabled_Title"),
                                                 BundleEx::localized("Sell_Disabled_Text"), ui::TextAlignment::center,
                                                 {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                                                  PXMAlertAction::actionWithTitle(
                                                      BundleEx::localized("User_Agent_Chat"), 1, [] {
                                                          // The agent who can unlock selling shares.
                                                          const auto navigation =
                                                              CommonKit::currentNavigationViewController();
                                                          // The lambda captures nothing and looks the stack up
                                                          // when the button is tapped, not when the alert
                                                          // opens, so the page goes onto whichever stack is
                                                          // current by then. If there is none, nothing is
                                                          // pushed.
                                                          if (navigation) {
                                                              navigation->pushViewController(
                                                                  std::make_shared<PXMUserAgentVC>(), true);
                                                          }
                                                      })});
    alert->showAlertViewStyleOnParentController(controller);
}

std::shared_ptr<PXMSymbolDTO> PXMMarketUtil::syncLatestQuotation(
    const PXMLatestMarketDTO& quote, const std::vector<std::shared_ptr<PXMSymbolDTO>>& symbols) {
    const auto match = std::find_if(symbols.begin(), symbols.end(), [&](const std::shared_ptr<PXMSymbolDTO>& symbol) {
        // Null entries in the list are skipped and not dereferenced.
        return symbol && symbol->symbolCode == quote.s;
    });
    // An unlisted symbol and a repeated price both give nullptr, so the caller learns only that
    // there is no row to redraw.
    if (match == symbols.end()) return nullptr;
    const std::shared_ptr<PXMSymbolDTO>& symbol = *match;
    // A row is drawn again whenever a side moved, also when the two sides
    // moved apart (a spread that widens or narrows); only a repeat of the
    // prices shown needs no redraw.
    const bool moved = symbol->ask != quote.a || symbol->bid != quote.b;
    // The comparison has to come before this call: afterwards the record would already hold the
    // new prices and no move could be seen.
    symbol->syncAsk(quote.a, quote.b);
    // The pointer shares the record held in the list, so the caller redraws from the object just
    // updated and has nothing to put back.
    return moved ? symbol : nullptr;
}

nlohmann::ordered_json PXMMarketUtil::assembleAccountWithParms(const nlohmann::ordered_json& parms) {
    // The merge is left to PXMBaseNetwork, so there is no second copy of the account rule here to
    // keep in step.
    return PXMBaseNetwork::assembleAccountWithParms(parms);
}
