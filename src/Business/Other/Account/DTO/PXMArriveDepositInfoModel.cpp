/*
 * Turns the optional texts of a deposit reward into one attributed text with an icon before each
 * line. u_attr first gathers the lines whose values pass the checks above it, in a fixed order,
 * and then joins them, so a rejected value leaves neither an icon nor a gap. If none passes, the
 * result is empty.
 */
#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// At most this many digits: a leverage or a day count never needs more.
constexpr std::size_t kArriveDepositMaxDigits = 9;

// Only money the user received makes a line: above 0 as the line writes it.
bool isArriveDepositAmount(const std::optional<std::string>& value) {
    // The order matters: the text must be present and a plain decimal before it is formatted. Zero
    // is tested on the formatted text, so an amount that is written as zero makes no line.
    return value && isPlainDecimalText(*value) && isAboveZeroDecimalText(zt_decimalNumberStringWithText(*value));
}

bool isArriveDepositCount(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->size() > kArriveDepositMaxDigits) return false;
    const bool digits = std::all_of(value->begin(), value->end(),
                                    [](char each) { return std::isdigit(static_cast<unsigned char>(each)) != 0; });
    // At least one digit must differ from 0: "000" is refused, while "030" passes and is shown as
    // it stands.
    return digits && value->find_first_not_of('0') != std::string::npos;
}

}  // namespace

ui::AttributedString PXMArriveDepositInfoModel::u_attr() const {
    std::vector<std::pair<std::string, std::string>> lines;  // text, icon
    if (isArriveDepositAmount(cashBonus)) {
        lines.emplace_back(" $" + zt_decimalNumberStringWithText(*cashBonus) + " " + BundleEx::localized("Bonus_Cash_Bonus"),
                           "icon_arrive_deposit_cashbonus");
    }
    if (isArriveDepositAmount(cashback)) {
        lines.emplace_back(" $" + zt_decimalNumberStringWithText(*cashback) + " " + BundleEx::localized("Bonus_CashBack"),
                           "icon_arrive_deposit_cashback");
    }
    if (isArriveDepositCount(leverage)) {
        // A leverage of "500" is written as 1:500 after its caption.
        lines.emplace_back(" " + stringWithFormat("%@ 1:%@", {BundleEx::localized("Received_Deposit_Leverage"), *leverage}),
                           "icon_arrive_deposit_leverage");
    }
    if (isArriveDepositCount(vipDays)) {
        lines.emplace_back(" " + stringWithFormat(BundleEx::localized("Received_Deposit_Vip"), {dayCountText(*vipDays)}),
                           "icon_arrive_deposit_vip");
    }
    ui::AttributedString text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        appendImageWithImageName(text, lines[index].second, {0, kIconBaselineOffset, kIconSide, kIconSide});
        // The blank line goes between entries only, so the text does not end in empty space.
        const bool last = index + 1 == lines.size();
        text.append(ui::AttributedString(lines[index].first + (last ? "" : "\n\n")));
    }
    return text;
}

// Sample values that pass every check, so u_attr gives all four lines.
PXMArriveDepositInfoModel PXMArriveDepositInfoModel::test() {
    PXMArriveDepositInfoModel model;
    model.cashBonus = "500";
    model.cashback = "500";
    model.leverage = "500";
    model.vipDays = "3";
    return model;
}

// Pairs each key with its member; a new member needs its own line here to be reached through
// Fields.
void PXMArriveDepositInfoModel::describeFields(Fields& fields) {
    fields("cashBonus", cashBonus);
    fields("cashback", cashback);
    fields("leverage", leverage);
    fields("vipDays", vipDays);
}
