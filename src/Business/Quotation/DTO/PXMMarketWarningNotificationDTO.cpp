#include "Business/Quotation/DTO/PXMMarketWarningNotificationDTO.h"

#include "Business/Quotation/Manager/PXMMarketWarningManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"

namespace {

constexpr double kFiredPriceFont = 13;
constexpr double kFiredDetailFont = 12;
constexpr double kFiredLineSpacing = 5;

ui::TextAttributes firedRunAttributes(double fontSize, const std::optional<ui::Color>& color) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(fontSize);
    attributes.foregroundColor = color;
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::center;
    paragraph.lineSpacing = kFiredLineSpacing;
    attributes.paragraphStyle = paragraph;
    return attributes;
}

}  // namespace

uint64_t PXMMarketWarningNotificationDTO::u_direction() const {
    return PXMMarketWarningManager::directionTypeWithKeyString(direction);
}

uint64_t PXMMarketWarningNotificationDTO::u_compareOperator() const {
    return PXMMarketWarningManager::compareTypeWithKeyString(compareOperator);
}

const ui::AttributedString& PXMMarketWarningNotificationDTO::u_attr() {
    if (u_attr_) return *u_attr_;
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string sign = u_compareOperator() == PXMMarketWarningCompareTypeGE ? "≥" : "≤";
    const std::string firedTime = time ? PXMDateFormatter::stringFromTimeInteval(*time, "MM-dd HH:mm", false) : "";
    ui::AttributedString text(BundleEx::localized("Market_Bid") + ":", firedRunAttributes(kFiredPriceFont, {}));
    text.append(ui::AttributedString(bidPrice.value_or("") + "  ",
                                     firedRunAttributes(kFiredPriceFont, theme.increasePriceColor)));
    text.append(ui::AttributedString(BundleEx::localized("Market_Ask") + ":", firedRunAttributes(kFiredPriceFont, {})));
    text.append(ui::AttributedString(askPrice.value_or("") + "\n",
                                     firedRunAttributes(kFiredPriceFont, theme.decreasePriceColor)));
    text.append(ui::AttributedString(BundleEx::localized("Deal_Warning") + ":" + sign + price.value_or("") + "\n",
                                     firedRunAttributes(kFiredDetailFont, theme.titleColor)));
    text.append(ui::AttributedString(BundleEx::localized("Home_Genius_Filter_Time") + ":" + firedTime,
                                     firedRunAttributes(kFiredDetailFont, theme.titleColor)));
    u_attr_ = std::move(text);
    return *u_attr_;
}

void PXMMarketWarningNotificationDTO::describeFields(Fields& fields) {
    fields("symbolCode", symbolCode);
    fields("bidPrice", bidPrice);
    fields("askPrice", askPrice);
    fields("direction", direction);
    fields("compareOperator", compareOperator);
    fields("price", price);
    fields("time", time);
}
