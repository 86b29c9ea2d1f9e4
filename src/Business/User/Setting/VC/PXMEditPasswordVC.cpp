/*
 * Supplies the signed-in password change to the shared form: its texts, its checks, the request
 * and what follows success. The form's limits are read when the page is created, those of the
 * check each time it runs. After a successful change the user is logged out and taken to sign-in,
 * with the pages in between removed from the navigation stack.
 */
#include "Business/User/Setting/VC/PXMEditPasswordVC.h"

#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMRunInfo.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/text/Utf16.h"

#include <utility>

namespace {

// "%@ (%@) ": the row's own words, then the length rule.
std::string editPasswordPlaceholder(const char* key) {
    return BundleEx::localized(key) + " (" + BundleEx::localized("Register_Pwd_Limit_Tips") + ") ";
}

// Only the two new-password rows carry the configured maximum and mention the length rule; the old
// password's row has 0 and a plain placeholder.
PXMPasswordChangeFormVC::Form editPasswordForm() {
    const int64_t maxLength = PXMRunInfo::sharedManager().settingModel().maxPwdLength;
    return {"Pwd_Edit_Title",
            "Pwd_Edit_RuleTip",
            {{{"Pwd_Edit_Old_InputTitle", BundleEx::localized("Pwd_Edit_Old_PlaceHolder"), 0},
              {"Pwd_Edit_New_InputTitle", editPasswordPlaceholder("Pwd_Edit_New_PlaceHolder"), maxLength},
              {"Pwd_Edit_Confirm_InputTitle", editPasswordPlaceholder("Pwd_Edit_Confirm_PlaceHolder"), maxLength}}}};
}

}  // namespace

// Returns the first failure only, with the field it belongs to. The new password is judged before
// its confirmation, so a mismatch is reported only once the new one is acceptable by itself.
std::optional<PXMPasswordChangeFormVC::Warning> PXMEditPasswordVC::checkPasswords(const std::string& fresh,
                                                                                 const std::string& confirmation,
                                                                                 int64_t minLength,
                                                                                 int64_t maxLength) {
    // Counted in UTF-16 units, so an emoji outside the basic plane counts as two. With limits of 8
    // and 16, "abc12" counts 5 and stops at the next line; both limits are allowed lengths.
    const auto length = static_cast<int64_t>(ui::utf16::length(fresh));
    if (length < minLength || length > maxLength) return Warning{Field::pwdNew, "Login_Msg_PwdLength_Min"};
    if (!judgeStringIsValidPwdWith(fresh)) return Warning{Field::pwdNew, "Register_Pwd_RuleTips"};
    if (confirmation.empty()) return Warning{Field::confirm, "Login_Msg_Pwd_Null"};
    if (confirmation != fresh) return Warning{Field::confirm, "Pwd_Msg_NotSame"};
    return std::nullopt;
}

PXMEditPasswordVC::PXMEditPasswordVC() : PXMPasswordChangeFormVC(editPasswordForm()) {}

std::optional<PXMPasswordChangeFormVC::Warning> PXMEditPasswordVC::firstFailedCheck(
    const std::string& origin, const std::string& fresh, const std::string& confirmation) const {
    (void)origin;
    // The old password is not examined here; sendChange passes it on with the request.
    const auto& settings = PXMRunInfo::sharedManager().settingModel();
    return checkPasswords(fresh, confirmation, settings.minPwdLength, settings.maxPwdLength);
}

void PXMEditPasswordVC::sendChange(const std::string& origin, const std::string& fresh, Completion completion) {
    PXMUserNetwork::modifyPwdWithOriginPwd(origin, fresh, PXMUserNetwork::ModelClass(), std::move(completion));
}

void PXMEditPasswordVC::changeDidSucceed() {
    PXMAnalytics::logEvent("userSetPwd");
    // Done before the animation, so the logout does not depend on the page still being there when
    // it ends.
    PXMUserManager::sharedManager().logout();
    // Held weakly: if the page has gone by then, the move to sign-in is skipped.
    nextButton()->stopSuccessActionAnimationWithCompletion(core::weakCallback(this, [](PXMEditPasswordVC& self) {
        const auto navigation = self.navigationController();
        if (!navigation) return;
        auto signIn = std::make_shared<PXMLogInVC>();
        signIn->setHidesBottomBarWhenPushed(true);
        // The push gives the visible transition; the stack is then swapped without one. Root,
        // settings, form, sign-in becomes root, sign-in.
        navigation->pushViewController(signIn, true);
        // Back from sign-in leads to the first screen, not to this form or the settings.
        navigation->setViewControllers({navigation->viewControllers().front(), signIn}, false);
    }));
}
