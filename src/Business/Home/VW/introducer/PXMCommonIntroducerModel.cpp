/*
 * Turns the user's state and bonus record into at most one onboarding card. modelForState goes
 * through the steps in a fixed order (register, open a live account, first trade, deposit) and
 * stops at the first one that applies; a named factory then fills the card through the shared card
 * helpers. A step whose amount is not above zero gives null and does not fall through to a later
 * step. The deposit-percentage card is not among its results, so a caller asks for that one
 * directly.
 */
#include "Business/Home/VW/introducer/PXMCommonIntroducerModel.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controller/NavigationController.h"
#include "Util/Router/PXMRouter.h"

#include <functional>
#include <utility>

namespace {

constexpr const char* kRechargeRoute = "vexlin://qzr/account/recharge";
constexpr const char* kQuotationRoute = "vexlin://qzr/app/main?tab=quotation";
// The text under contentKey is a format that receives amount as its single argument. The amount
// goes in as given, so any currency formatting is done before the call.
std::shared_ptr<PXMCommonIntroducerModel> card(int64_t type, const char* titleKey, const char* contentKey,
                                               const std::string& amount, const char* buttonKey,
                                               std::function<void()> action) {
    auto model = std::make_shared<PXMCommonIntroducerModel>();
    model->type = type;
    model->title = BundleEx::localized(titleKey);
    model->content = stringWithFormat(BundleEx::localized(contentKey), {amount});
    model->buttonTitle = BundleEx::localized(buttonKey);
    model->block = std::move(action);
    return model;
}

// Overload for buttons that just open a route. The string is moved into the lambda, so the card
// owns it for as long as it can be tapped. A lambda fits only the std::function overload, so the
// inner call does not recurse.
std::shared_ptr<PXMCommonIntroducerModel> card(int64_t type, const char* titleKey, const char* contentKey,
                                               const std::string& amount, const char* buttonKey, std::string route) {
    return card(type, titleKey, contentKey, amount, buttonKey,
                [route = std::move(route)] { PXMRouter::openURLString(route); });
}

// An absent value counts as not above zero. A true result therefore also means the optional holds
// a value, which modelForState relies on when it dereferences it.
bool aboveZero(const std::optional<std::string>& value) { return value && isAboveZeroDecimalText(*value); }

// "$" and the plain number without trailing zeros: 100.00 gives $100.
std::string plainDollars(const std::string& value) { return "$" + trimmedDecimalText(value).value_or(value); }

}  // namespace

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::loginModelWithDemoAmount(const std::string& amount) {
    return card(kTypeRegister, "To_Register", "Introducer_Register_Content", PXMMarketUtil::currencyString(amount),
                "Register", PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login/register"));
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::openLiveModelWithBonusAmount(
    const std::string& amount) {
    return card(kTypeOpenLive, "AccountList_OpenLiveTitle", "Introducer_Open_Live_Content",
                PXMMarketUtil::currencyString(amount), "Btn_Open", [] {
                    // The navigation controller is looked up when the button is tapped, not when
                    // the card is made, so the flow starts from the screen current at that time.
                    PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                        CommonKit::currentNavigationViewController());
                });
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::firstDepositModelWithBonusAmount(
    const std::string& amount) {
    // plainDollars uses the text as received when trimmedDecimalText has no result, so the card
    // still shows an amount.
    return card(kTypeFirstDeposit, "First_Deposit", "Introducer_First_Deposit_Content1", plainDollars(amount),
                "Capital_Deposit", kRechargeRoute);
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::depositModelWithBonusPercent(
    const std::string& percent) {
    // The percent text goes in unchanged; no sign is added here.
    return card(kTypeDeposit, "Capital_Deposit", "Introducer_Deposit_Content", percent, "Capital_Deposit",
                kRechargeRoute);
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::activityModelWithBonus(const std::string& bonus) {
    return card(kTypeActivity, "Capital_Deposit", "Introducer_Activity_Content", bonus, "Capital_Deposit",
                kRechargeRoute);
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::openPositionModel(
    const std::string& cashBonusBalance) {
    return card(kTypeOpenPosition, "Introducer_First_Trade_Title", "Introducer_First_Trade_Content",
                PXMMarketUtil::currencyString(cashBonusBalance), "Btn_Trade_Now", kQuotationRoute);
}

std::shared_ptr<PXMCommonIntroducerModel> PXMCommonIntroducerModel::modelForState(const State& state,
                                                                                  const PXMWelcomeBonusInfoModel& bonus) {
    // For a signed-out user the account fields are not looked at, so their values do not matter.
    if (!state.signedIn) {
        return aboveZero(bonus.demoBonus) ? loginModelWithDemoAmount(*bonus.demoBonus) : nullptr;
    }
    // Accounts not told yet say nothing of which step comes next.
    if (!state.accountsKnown) return nullptr;
    if (!state.liveAccount) {
        return aboveZero(bonus.openAccountCashBonus) ? openLiveModelWithBonusAmount(*bonus.openAccountCashBonus)
                                                     : nullptr;
    }
    // This amount comes from the state, not from the bonus record. A live account without a
    // position and with no balance above zero gets null, even if a first-deposit bonus is on
    // offer.
    if (!bonus.liveOpenPosition) {
        return aboveZero(state.cashBonusBalance) ? openPositionModel(*state.cashBonusBalance) : nullptr;
    }
    if (bonus.finishFirstDeposit) {
        // Both the maximum and the remainder must be above zero, but the card names the maximum:
        // 500 with 20 left shows 500, and 500 with 0 left gives no card.
        const bool activity =
            aboveZero(bonus.limitedTimeDepositMaxCashBonus) && aboveZero(bonus.limitedTimeDepositLeftCashBonus);
        return activity ? activityModelWithBonus(*bonus.limitedTimeDepositMaxCashBonus) : nullptr;
    }
    return aboveZero(bonus.firstDepositMaxCashBonus)
               ? firstDepositModelWithBonusAmount(*bonus.firstDepositMaxCashBonus)
               : nullptr;
}
