#include "Util/Quotation/PXMMarketUtil.h"

#include "Business/Quotation/Market/PXMMarketPreferencesManager.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMBaseNetwork.h"
#include "Util/Decimal.h"
#include "Util/Utf16.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

namespace {

constexpr double kPriceFontSize = 13;
constexpr double kLargeDigitsFontSize = 20;
constexpr double kLastDigitFontSize = 12;
constexpr double kLastDigitRaise = 5;
// From this many decimals on, the last one is the raised small digit.
constexpr std::size_t kDecimalsWithRaisedDigit = 3;

ui::TextAttributes boldOfSize(double size) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(size, ui::FontWeight::bold);
    return attributes;
}

}  // namespace

ui::Color PXMMarketUtil::colorWithRise(int64_t rise) {
    return colorWithRise(rise, *ui::Color::fromHex(kNeutralPriceHex));
}

ui::Color PXMMarketUtil::colorWithRise(int64_t rise, const ui::Color& defaultColor) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (rise == kRiseUp) return theme.increasePriceColor;
    if (rise == kRiseDown) return theme.decreasePriceColor;
    return defaultColor;
}

ui::Color PXMMarketUtil::quotationTextColorWithRise(int64_t rise) {
    if (PXMMarketPreferencesManager::shared().showColor) return ui::Color::white();
    return colorWithRise(rise);
}

int PXMMarketUtil::compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
    const Decimal one = Decimal::fromString(str1.value_or(""));
    const Decimal two = Decimal::fromString(str2.value_or(""));
    if (one.isNaN() || two.isNaN()) return one.isNaN() == two.isNaN() ? 0 : (one.isNaN() ? -1 : 1);
    const Decimal difference = one.subtract(two);
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

std::optional<ui::AttributedString> PXMMarketUtil::quotationAttributedString(const std::optional<std::string>& text,
                                                                             const ui::Color& color) {
    if (!text) return std::nullopt;
    ui::TextAttributes whole = boldOfSize(kPriceFontSize);
    whole.foregroundColor = color;
    ui::AttributedString styled(*text, whole);
    const std::size_t point = text->find('.');
    if (point == std::string::npos) return styled;
    // Lengths in UTF-16 units, as the styled text counts them.
    const std::size_t fractionStart = utf16::fromUtf8(std::string_view(*text).substr(0, point + 1)).size();
    // The part between the first point and the next one, if any.
    const std::size_t partEnd = text->find('.', point + 1);
    const std::string_view part = std::string_view(*text).substr(point + 1, partEnd - (point + 1));
    const std::size_t fractionLength = utf16::fromUtf8(part).size();
    if (fractionLength < kDecimalsWithRaisedDigit) {
        styled.addAttributes(boldOfSize(kLargeDigitsFontSize), {fractionStart, fractionLength});
        return styled;
    }
    ui::TextAttributes lastDigit = boldOfSize(kLastDigitFontSize);
    lastDigit.baselineOffset = kLastDigitRaise;
    const std::size_t last = styled.length() - 1;
    styled.addAttributes(lastDigit, {last, 1});
    styled.addAttributes(boldOfSize(kLargeDigitsFontSize), {last - 2, 2});
    return styled;
}

nlohmann::ordered_json PXMMarketUtil::assembleAccountWithParms(const nlohmann::ordered_json& parms) {
    return PXMBaseNetwork::assembleAccountWithParms(parms);
}
