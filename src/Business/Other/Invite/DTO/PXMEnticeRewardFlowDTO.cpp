/*
 * Composes the broadcast line as styled text and names the entry's data fields. u_attr first gives
 * the whole line one font, then restyles the part that holds the amount.
 */
#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"

#include "Extension/NSString+Format.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"

namespace {

constexpr const char* kRewardFlowAmountRgb = "FFBA00";
constexpr double kRewardFlowFontSize = 12;

}  // namespace

ui::AttributedString PXMEnticeRewardFlowDTO::u_attr() const {
    // Kept as its own string because the same text is inserted into the line and then searched for
    // in it.
    const std::string amount = "+" + PXMMarketUtil::currencyString(money);
    const std::string masked = CommonKit::otherPhoneMarkedFormatterWith(mobile.value_or(""));
    ui::TextAttributes whole;
    whole.font = ui::Font::system(kRewardFlowFontSize, ui::FontWeight::medium);
    ui::AttributedString line(stringWithFormat("%@%@ %@", {nickname.value_or(""), masked, amount}), whole);
    // If the amount is not found, the line keeps its plain style.
    if (const auto range = line.rangeOf(amount)) {
        ui::TextAttributes gold;
        gold.foregroundColor = ui::Color::fromHex(kRewardFlowAmountRgb);
        // Replaces the medium system font set on the whole line, at the same size of 12.
        gold.font = CommonKit::numberFontWithFontName("Roboto-Regular", kRewardFlowFontSize);
        line.addAttributes(gold, *range);
    }
    return line;
}

void PXMEnticeRewardFlowDTO::describeFields(Fields& fields) {
    fields("createTime", createTime);
    fields("mobile", mobile);
    fields("nickname", nickname);
    fields("money", money);
    fields("profilePhoto", profilePhoto);
}
