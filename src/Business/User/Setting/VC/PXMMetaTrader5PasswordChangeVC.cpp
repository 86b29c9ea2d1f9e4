/*
 * Supplies the trading password's fields, checks and request to the shared password form. The
 * form's three texts go through firstFailedCheck, which adds the settings' minimum length and
 * hands them to checkPasswords; sendChange passes the old and new password on for the live
 * account. After an accepted change the button's animation ends first, then the message shows and
 * the page is popped.
 */
#include "Business/User/Setting/VC/PXMMetaTrader5PasswordChangeVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/text/Utf16.h"

#include <utility>

namespace {

// The old password's field gets a limit of 16, while the other two pass 0; the new password's
// length is judged by p_checkIsVaildPwdFormat.
PXMPasswordChangeFormVC::Form tradingPasswordForm() {
    return {"MT5_Pwd_Edit_Title",
            "MT5_Pwd_Edit_RuleTip",
            {{{"Pwd_Edit_Old_InputTitle", BundleEx::localized("Pwd_Edit_Old_PlaceHolder"),
               PXMMetaTrader5PasswordChangeVC::kOldPasswordLimit},
              {"Pwd_Edit_New_InputTitle", BundleEx::localized("Pwd_Edit_New_PlaceHolder"), 0},
              {"Pwd_Edit_Confirm_InputTitle", BundleEx::localized("Pwd_Edit_Confirm_PlaceHolder"), 0}}}};
}

// ASCII punctuation but the backslash: 33 to 47, 58 to 64, 91, 93 to 96, 123 to 126.
bool isTradingPasswordSymbol(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || c == '[' || (c >= ']' && c <= '`') ||
           (c >= '{' && c <= '~');
}

}  // namespace

// "abcd1234" passes with 8 characters and two classes, lower case and digit; "abcdefgh" is long
// enough but has one class and fails.
bool PXMMetaTrader5PasswordChangeVC::p_checkIsVaildPwdFormat(const std::string& password) {
    const auto length = static_cast<int64_t>(ui::utf16::length(password));
    if (length < kTradingPasswordMin || length > kTradingPasswordMax) return false;
    bool digit = false;
    bool lower = false;
    bool upper = false;
    bool symbol = false;
    // Length is counted in UTF-16 units but the classes byte by byte. The bytes of a non-ASCII
    // letter fall in none of the ranges, so "é" adds one to the length and nothing to the classes.
    for (const char c : password) {
        digit = digit || (c >= '0' && c <= '9');
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
        symbol = symbol || isTradingPasswordSymbol(c);
    }
    return int{digit} + int{lower} + int{upper} + int{symbol} >= kTradingPasswordClasses;
}

// Returns the first failure only, in field order, so the user is led to one field at a time.
std::optional<PXMPasswordChangeFormVC::Warning> PXMMetaTrader5PasswordChangeVC::checkPasswords(
    const std::string& origin, const std::string& fresh, const std::string& confirmation, int64_t minLength) {
    if (static_cast<int64_t>(ui::utf16::length(origin)) < minLength) {
        return Warning{Field::origin, "Login_Msg_PwdLength_Min"};
    }
    if (!p_checkIsVaildPwdFormat(fresh)) return Warning{Field::pwdNew, "MT5_pwd_format_error"};
    // An empty confirmation would also fail the comparison below, as the new password has at least
    // 8 characters here; testing it first gives it its own message.
    if (confirmation.empty()) return Warning{Field::confirm, "Login_Msg_Pwd_Null"};
    if (confirmation != fresh) return Warning{Field::confirm, "Pwd_Msg_NotSame"};
    return std::nullopt;
}

PXMMetaTrader5PasswordChangeVC::PXMMetaTrader5PasswordChangeVC() : PXMPasswordChangeFormVC(tradingPasswordForm()) {}

std::optional<PXMPasswordChangeFormVC::Warning> PXMMetaTrader5PasswordChangeVC::firstFailedCheck(
    const std::string& origin, const std::string& fresh, const std::string& confirmation) const {
    return checkPasswords(origin, fresh, confirmation, PXMRunInfo::sharedManager().settingModel().minPwdLength);
}

void PXMMetaTrader5PasswordChangeVC::sendChange(const std::string& origin, const std::string& fresh,
                                                Completion completion) {
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    // The completion is handed on as it came, so the answer goes to whoever called sendChange and
    // is not read here.
    PXMMetaTraderACTNetwork::changeMTAccountPwdWithAccountID(live ? live->accountId : std::string(), origin, fresh,
                                                            PXMMetaTraderACTNetwork::ModelClass(),
                                                            std::move(completion));
}

void PXMMetaTrader5PasswordChangeVC::changeDidSucceed() {
    // The message and the pop wait for the animation's end; popping earlier would take the button
    // away while it still runs.
    nextButton()->stopSuccessActionAnimationWithCompletion(
        core::weakCallback(this, [](PXMMetaTrader5PasswordChangeVC& self) {
            showHUDMessage(*self.view(), BundleEx::localized("Msg_Success"));
            if (const auto navigation = self.navigationController()) navigation->popViewController(true);
        }));
}
