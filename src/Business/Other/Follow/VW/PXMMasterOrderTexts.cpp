/*
 * Turns an order's raw figures into the strings its views show, and decides what stands in when a
 * figure is missing. The functions keep no state of their own; wording and accent colour are
 * looked up on each call.
 */
#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/NSString+Format.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"

#include <optional>

std::string masterSignedMoneyText(const std::string& figure) {
    const std::string money = PXMMarketUtil::currencyString(figure.empty() ? std::nullopt : std::optional(figure));
    // The placeholder goes back before addSymbol, so a missing amount never gets a sign.
    return money == "--" ? money : addSymbol(money);
}

std::string masterLotsText(const std::string& volume) {
    // Without this an order with no volume would show the unit alone.
    if (volume.empty()) return "";
    return SafeStringsJoin({volume, " ", BundleEx::localized("Transcation_Message_Lots")});
}

std::string masterLevelText(const std::string& level) { return level.empty() ? "--" : level; }

std::string masterOrderTimeText(const std::string& milliseconds) {
    return PXMDateFormatter::stringFromTimeInteval(doubleValueOf(milliseconds), "HH:mm, dd MMM", true);
}

ui::AttributedString masterFollowersText(int64_t count, const ui::Font& font, const ui::Color& color) {
    // One string serves to pick the wording, fill the format and find the part to accent, so the
    // three cannot differ.
    const std::string number = std::to_string(count);
    ui::TextAttributes base;
    base.font = font;
    base.foregroundColor = color;
    ui::AttributedString text(stringWithFormat(countFormat("Genius_Participate_Follows", number), {number}), base);
    ui::TextAttributes accent = base;
    accent.foregroundColor = PXMThemeManager::sharedManager().mainColor;
    changeWithText(text, number, accent);
    return text;
}
