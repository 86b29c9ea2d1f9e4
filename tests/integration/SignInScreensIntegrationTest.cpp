/*
 * Puts a navigation stack on a visible window for each test and gives tests the means to type, tap
 * and read back what a screen shows. A test pushes a screen, fills its boxes, then goes through
 * tapAndWait, which hands over to waitForAnswer until loading ends. Only then do warning and
 * hudText have an outcome to read. Remembered sign-in keys live in the shared defaults, so they
 * are cleared both before and after a test.
 */
#include "SignInScreensIntegrationTest.h"

#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Screen.h"

void SignInScreensIntegrationTest::SetUp() {
    IntegrationBrokerTest::SetUp();
    BundleEx::setLanguage("en");
    forgetRememberedAccount();
    ui::Screen::main().restoreDefaults();
    window->makeKeyAndVisible();
    window->setRootViewController(navigation);
    navigation->setViewControllers({first}, false);
    window->layoutIfNeeded();
}

void SignInScreensIntegrationTest::TearDown() {
    // The screens leave the stack while the window and the base fixture still exist; the base is
    // torn down last.
    navigation->setViewControllers({}, false);
    window.reset();
    forgetRememberedAccount();
    BundleEx::setLanguage(std::nullopt);
    IntegrationBrokerTest::TearDown();
}

void SignInScreensIntegrationTest::forgetRememberedAccount() {
    auto& defaults = core::UserDefaults::standard();
    defaults.removeObjectForKey(PXMLogInVC::kLoginTypeKey);
    defaults.removeObjectForKey(PXMUserManager::kLoginMobileKey);
    defaults.removeObjectForKey(PXMUserManager::kLoginEmailKey);
    defaults.removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
}

void SignInScreensIntegrationTest::tapAndWait(ui::Button& button, ui::View& view) {
    button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForAnswer(view);
}

void SignInScreensIntegrationTest::waitForAnswer(ui::View& view) {
    const auto loading = [&view] {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        // A text HUD counts as finished, so a spinner that turns into a message ends the wait and
        // leaves the message for hudText.
        return hud && hud->mode() != ui::ProgressHUD::Mode::text && !hud->isHidden();
    };
    // Without this check, a tap that sent nothing would pass the wait below at once. A failure
    // leaves only this helper; the calling test runs on.
    ASSERT_TRUE(loading()) << "a request went out under the loading HUD";
    waitFor([&] { return !loading(); });
}

void SignInScreensIntegrationTest::type(PXMTextFieldVW& box, const std::string& text) {
    box.field()->insertText(text);
}

std::optional<std::string> SignInScreensIntegrationTest::warning(const PXMTextFieldVW& box) {
    // The line is there from the start, empty: shown without words, it says nothing.
    if (box.errorMsgLabel()->isHidden() || box.errorMsgLabel()->text().empty()) return std::nullopt;
    return box.errorMsgLabel()->text();
}

std::optional<std::string> SignInScreensIntegrationTest::hudText(ui::View& view) {
    const auto hud = ui::ProgressHUD::HUDForView(view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::text) return std::nullopt;
    return hud->label()->text();
}
