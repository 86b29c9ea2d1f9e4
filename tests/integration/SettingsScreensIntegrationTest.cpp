/*
 * Drives the settings page and the screens behind it with taps on the running app against the test
 * broker, and checks what is shown, which requests were counted and what the broker holds
 * afterwards. Tests sign in the sample user, open the settings page on the Me tab and reach their
 * screen by tapping a row or opening a route. The helpers let time pass and lay the window out
 * after a tap, because the next lookup reads the current layout. Where earlier steps may already
 * have sent the same request, a count is taken just before the action and only its growth is
 * compared.
 */
#include "support/SignedInAppTest.h"

#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideVC.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VC/PXMEditPasswordVC.h"
#include "Business/User/Setting/VC/PXMLanguagePreferencesVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5PasswordChangeVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5VC.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Business/User/Setting/VC/PXMTradePreferencesVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRTVC.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "src_ui/ShownTexts.h"
#include "support/AccountRequestPaths.h"
#include "support/PXMCommonSwitchManagerTestAccess.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Work that takes longer than this is not covered by settle() alone and needs its own waitFor() or
// advanceUntil().
constexpr int64_t kSettleMs = 1000;
// These paths are matched against what the broker recorded. With a mistyped path a check for zero
// requests would pass for the wrong reason, so such a check should stand beside one that expects a
// request on the same path.
constexpr const char* kLeveragePath = "/trade/account/leverage";
constexpr const char* kLeverageListPath = "/trade/account/leverageList";
constexpr const char* kLocalePath = "/user/info/update";
constexpr const char* kModifyPath = "/user/auth/password/modify";
constexpr const char* kTradingPasswordPath = "/trade/account/password/change";

// The settings' own screens of a broker user: trade preferences, the two
// password changes and the language, opened as the settings page opens them.
class SettingsScreensIntegrationTest : public SignedInAppTest {
protected:
    // Rows and messages are found by their English text, so the language is fixed in both holders
    // before a test builds its screen.
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        PXMLocalized::sharedInstance().setLanguage("en");
    }
    // The language tests leave German or Spanish in the shared PXMLocalized instance, which
    // outlives the fixture. It is put back to English here so that the next test does not start in
    // another language.
    void TearDown() override {
        PXMLocalized::sharedInstance().setLanguage("en");
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    // The order matters: time moves first so that delayed work falls due, the drain then runs what
    // is queued on the main loop, and the layout comes last to give the resulting views their
    // frames. Taps are aimed at those frames.
    void settle() {
        advance(kSettleMs);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    // Built anew for each tap from the window that is key at that moment, so no dispatcher is kept
    // across a change of screens.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    // Gives null when the root is not a PXMRTVC. The root is looked up on each call because saving
    // a language replaces it, and a pointer kept from before would still lead to the old stack.
    std::shared_ptr<ui::NavigationController> meNavigation() {
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
        return root ? root->navigationControllerWithTag(PXMRTVC::kTagMe) : nullptr;
    }
    // The settings page pushed on the Me tab, as its tools push it.
    std::shared_ptr<PXMPreferencesVC> openSettings() {
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
        // The tab is selected before the push, so that the page lands on the stack that is showing
        // and its cells can take taps.
        root->selectWithTabItemTag(PXMRTVC::kTagMe);
        closeVipTrialNotice();
        settle();
        auto settings = std::make_shared<PXMPreferencesVC>();
        // Pushed without animation; the settle() after it lays out the cells that tapRow() walks.
        meNavigation()->pushViewController(settings, false);
        settle();
        return settings;
    }
    // Compares the whole text of each visible cell's own label, so a row scrolled out of sight
    // counts as absent. A missing row records a failure but does not stop the test; callers catch
    // it with the null check on the screen they expected to open.
    void tapRow(PXMBaseTBVC& screen, const std::string& text) {
        for (const auto& cell : screen.tableView()->visibleCells()) {
            if (cell->textLabel()->text() != text) continue;
            EXPECT_TRUE(driver().tap(*cell)) << text;
            // The loop ends with the first match, since the tap may have put another screen over
            // the cells still to be walked.
            settle();
            return;
        }
        ADD_FAILURE() << "no row shows " << text;
    }
    // For elements that are not plain rows, such as the leverage tiles or a dialog's button. It
    // taps the centre of the first element showing the text, so the touch has to find its target
    // by position. The ASSERT leaves only this helper: the calling test goes on with a failure
    // recorded.
    void tapShown(const std::string& shown) {
        const auto found = shownElements(host::FlowSelector(shown));
        ASSERT_FALSE(found.empty()) << shown;
        EXPECT_TRUE(driver().tapAt(found.front().frame.center())) << shown;
        settle();
    }
    // Sets the whole text at once and so replaces what the field held. That lets a test correct
    // one field after a refusal without clearing it first.
    static void type(PXMPasswordInputVW& input, const std::string& text) {
        input.textField()->setText(text);
    }
    // The trade preferences with the sample user's four leverage choices.
    std::shared_ptr<PXMTradePreferencesVC> openTradePreferences() {
        const auto settings = openSettings();
        tapRow(*settings, "Trade settings");
        const auto page = top<PXMTradePreferencesVC>();
        // The choices arrive by request, so the page is handed over only once all four are in. If
        // the row opened some other screen, page is null, the wait is skipped and the caller's
        // ASSERT_NE ends the test.
        if (page) waitFor([&page] { return page->leverages().size() == 4; });
        settle();
        return page;
    }
    // Returns null when no visible switch row has this title. Callers fetch the row again after a
    // change instead of keeping it, because a redraw may have put another cell in its place.
    static std::shared_ptr<PXMItemSwitchTVCL> switchRow(PXMBaseTBVC& screen, const std::string& title) {
        for (const auto& cell : screen.tableView()->visibleCells()) {
            const auto row = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cell);
            if (row && row->textLabel()->text() == title) return row;
        }
        return nullptr;
    }
    // Until the loading HUD and any message after it have gone.
    void waitForNoHud(ui::View& view) {
        advanceUntil([&view] { return ui::ProgressHUD::HUDForView(view) == nullptr; });
        settle();
    }
};

// A master with a live account sees quick close, the leverage tiles and
// auto-follow; lowering over open positions asks only for the positions and
// sends nothing; raising sends, then reloads the list once under the HUD and
// the capital once.
TEST_F(SettingsScreensIntegrationTest, TradePreferencesGuardALoweringAndSendARaising) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openTradePreferences();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->sections().size(), 3u) << "quick close and leverage, copy trading, the guide";
    for (const char* shown : {"Quick close", "Leverage", "1: 50", "1: 100", "1: 200", "1: 500", "Copy trading",
                              "Auto-follow my copied orders"}) {
        EXPECT_TRUE(showsWhole(shown)) << shown;
    }
    // The starting value decides the two cases below: from 100, the tile "1: 50" is a lowering and
    // "1: 500" a raising.
    EXPECT_EQ(page->oldPropertion(), "100");

    // Opening the page may already have asked for the positions, so only the growth from this
    // number counts.
    const int positions = requestsTo(kPositionsPath);
    tapShown("1: 50");
    // The counts are read only after the tip shows. Read right after the tap, the zero for the
    // leverage path would hold even if a request were about to go out.
    advanceUntil([] { return isShown(BundleEx::localized("Leverage_Adjust_Small_Tip")); });
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 1);
    EXPECT_EQ(requestsTo(kLeveragePath), 0);
    // Closes the tip so that the next tap reaches the tiles under it.
    tapShown("Cancel");

    // An account load still running could add its own list or capital request after the counts are
    // taken and upset the exact "+ 1" checks, so they are taken once none is in flight.
    waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
    const int lists = requestsTo(kLeverageListPath);
    const int capitals = requestsTo(kCapitalPath);
    tapShown("1: 500");
    // The list is reloaded after the change has been sent, so waiting for the reload also covers
    // the leverage request itself.
    waitFor([&] { return requestsTo(kLeverageListPath) == lists + 1; });
    waitForNoHud(*page->view());
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 1) << "a raising needs no positions check";
    EXPECT_EQ(broker().lastRequest(kLeveragePath)->parameter("leverage"), "500");
    EXPECT_EQ(requestsTo(kCapitalPath), capitals + 1);
    // Checked again after the HUD has gone: the wait above ends at the first reload and would not
    // notice a second one that followed it.
    EXPECT_EQ(requestsTo(kLeverageListPath), lists + 1);
    EXPECT_EQ(page->oldPropertion(), "500");
    // The broker's own record, so the new value is confirmed on both sides and not just on the
    // page.
    EXPECT_EQ(broker().trading().user(TestBrokerUsers::kSampleUserId).accounts.front().leverage, 500);
}

// The last section, "Guide", opens the trade guide over the page at its
// first page, at once; closing it leaves the page with its sections as they were.
TEST_F(SettingsScreensIntegrationTest, TheGuideRowOpensTheTradeGuideOverThePage) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openTradePreferences();
    ASSERT_NE(page, nullptr);
    // Stops the test before back() is called, which must not be used on an empty list.
    ASSERT_FALSE(page->sections().empty());
    EXPECT_EQ(page->sections().back().title, BundleEx::localized("Me_Guide"));
    const auto guideRow = page->sections().back().datas.front();
    EXPECT_TRUE(showsWhole(BundleEx::localized("AboutUs_See_Trade_Guide_Again")));
    tapRow(*page, BundleEx::localized("AboutUs_See_Trade_Guide_Again"));
    // The guide is looked for as the navigation controller's presented screen because it lies over
    // the stack, with the preferences page still on top beneath it.
    const auto guide = std::dynamic_pointer_cast<PXMTradeNewbieGuideVC>(page->navigationController()->presentedViewController());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->currentPage(), 0);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Trade_Guide_Fund_Text")));
    tapShown(BundleEx::localized("LaunchGuide_Skip"));
    EXPECT_EQ(page->navigationController()->presentedViewController(), nullptr);
    EXPECT_EQ(page->sections().back().datas.front(), guideRow) << "the sections are not built again";
    EXPECT_TRUE(showsWhole(BundleEx::localized("AboutUs_See_Trade_Guide_Again")));
}

// A refused switch change springs back to the stored state, for quick close
// and auto-follow alike; an accepted auto-follow is what the refreshed user
// record then says.
TEST_F(SettingsScreensIntegrationTest, RefusedSwitchChangesSpringBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    // The stored states must be in before the page is drawn. Otherwise the "off" read below could
    // be a value from before the load, and a late load could redraw a switch in the middle of the
    // test.
    waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
    const auto page = openTradePreferences();
    ASSERT_NE(page, nullptr);
    // Refusals are set per switch type, so each of the two rows tapped in the loop needs its own.
    broker().refuseSwitchChanges("OPEN_QUICK_CLOSE", 400, "Not now");
    broker().refuseSwitchChanges("AUTO_FOLLOW_ORDER", 400, "Not now");
    for (const char* title : {"Quick close", "Auto-follow my copied orders"}) {
        auto row = switchRow(*page, title);
        ASSERT_NE(row, nullptr) << title;
        EXPECT_FALSE(row->aSwitch()->isOn()) << title;
        EXPECT_TRUE(driver().tap(*row->aSwitch())) << title;
        // The switch goes back only when the refusal has been answered, so its state is read after
        // the HUD and the message are gone. Straight after the tap it may still show the new
        // position.
        waitForNoHud(*page->view());
        row = switchRow(*page, title);
        EXPECT_FALSE(row->aSwitch()->isOn()) << title << " springs back";
    }
    // Ends the two refusals so that the next tap can be accepted. The sign-in is repeated after
    // the reset, so the change runs in a session made since then.
    broker().reset();
    signIn(TestBrokerUsers::kSampleUserId);
    const auto follow = switchRow(*page, "Auto-follow my copied orders");
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(driver().tap(*follow->aSwitch()));
    waitForNoHud(*page->view());
    // The page's value, the drawn switch and the broker's record are compared one by one, since a
    // switch left where the tap put it would look right without the change being stored.
    EXPECT_TRUE(page->followEnabled());
    EXPECT_TRUE(switchRow(*page, "Auto-follow my copied orders")->aSwitch()->isOn());
    EXPECT_TRUE(broker().switchEnabled("AUTO_FOLLOW_ORDER"));
}

// Switches drawn before the switch store had their states redraw once it
// has loaded them.
TEST_F(SettingsScreensIntegrationTest, SwitchesRedrawWhenTheStoreHasLoaded) {
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
    const auto page = openTradePreferences();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(switchRow(*page, "Quick close"), nullptr);
    EXPECT_FALSE(switchRow(*page, "Quick close")->aSwitch()->isOn());
    // Answers with every requested type enabled, whatever the broker has stored, so that the next
    // load differs from the "off" just seen.
    broker().on("GET", "/common/switch/getSwitchList", [](const TestBrokerRequest& request) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        std::string types = request.parameter("types").value_or("");
        // Splits the comma-separated types. For "A,B" the first pass finds the comma at 1, adds
        // "A" and moves start to 2; the second finds none, min() turns npos into the size 3, "B"
        // is added and start becomes 4, which ends the loop. Without min(), npos + 1 would wrap to
        // 0 and the loop would never end. An empty string still yields one entry with an empty
        // type.
        for (std::size_t start = 0; start <= types.size();) {
            const std::size_t comma = std::min(types.find(',', start), types.size());
            list.push_back({{"type", types.substr(start, comma - start)}, {"status", "ENABLE"}});
            start = comma + 1;
        }
        return TestBroker::envelope(200, "success", list);
    });
    // Loads the states again while the page is already drawn. The test does not touch the page
    // after this, so the wait below ends only if the page redraws its row by itself.
    PXMCommonSwitchManagerTestAccess::load();
    waitFor([&page] { return switchRow(*page, "Quick close")->aSwitch()->isOn(); });
}

// A wrong current password (604) marks that field and keeps the session; the
// right one changes it, signs out and leaves sign-in over the first screen.
TEST_F(SettingsScreensIntegrationTest, TheLoginPasswordChangeSignsOutOntoSignIn) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto settings = openSettings();
    tapRow(*settings, "Login password");
    const auto page = top<PXMEditPasswordVC>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->originInputView(), nullptr);
    EXPECT_TRUE(showsWhole("Save"));
    EXPECT_EQ(page->pwdNewInputView()->textLengthLimit(), 24);
    EXPECT_EQ(page->originInputView()->textLengthLimit(), 0);

    // The two new entries match, so the form is sent and it is the broker that turns down the
    // current password. The single request counted below confirms this.
    type(*page->originInputView(), "Wrong#2026");
    type(*page->pwdNewInputView(), "Fresh2027");
    type(*page->confirmInputView(), "Fresh2027");
    EXPECT_TRUE(driver().tap(*page->nextButton()));
    advanceUntil([] { return isShown("The current password is wrong"); });
    // Waits for the HUD to leave, as it could otherwise take the next tap on Save.
    advanceUntil([&page] { return ui::ProgressHUD::HUDForView(*page->view()) == nullptr; });
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    EXPECT_EQ(broker().users().passwordOf(TestBrokerUsers::kSampleUserId), TestBrokerUsers::kSamplePassword);
    EXPECT_EQ(requestsTo(kModifyPath), 1);

    std::vector<std::string> logged;
    core::Log::setSink([&logged](core::LogLevel, std::string_view tag, std::string_view line) {
        logged.push_back(std::string(tag) + " " + std::string(line));
    });
    // Only the current password is typed again; both new entries are still in their fields from
    // the refused attempt.
    type(*page->originInputView(), TestBrokerUsers::kSamplePassword);
    EXPECT_TRUE(driver().tap(*page->nextButton()));
    advanceUntil([] { return top<PXMLogInVC>() != nullptr; });
    settle();
    // The sink writes to the local vector by reference, so it has to be removed before the vector
    // goes out of scope.
    core::Log::setSink({});
    // Neither password reaches a log or the stored defaults.
    const std::string defaults = core::UserDefaults::standard().dictionaryRepresentation().dump();
    for (const std::string& secret : {std::string("Fresh2027"), std::string(TestBrokerUsers::kSamplePassword)}) {
        EXPECT_EQ(defaults.find(secret), std::string::npos) << secret;
        for (const auto& line : logged) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
    EXPECT_EQ(broker().users().passwordOf(TestBrokerUsers::kSampleUserId), "Fresh2027");
    const auto navigation = meNavigation();
    ASSERT_NE(navigation, nullptr);
    // Two screens are the tab's first screen and sign-in. The settings and password pages are gone
    // from the stack, so going back from sign-in cannot lead a signed-out user into them.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<PXMLogInVC>(navigation->viewControllers()[1]), nullptr);
}

// The trading password: a wrong current one (604) marks that field; the
// right one is stored and the page goes back to the trading account.
TEST_F(SettingsScreensIntegrationTest, TheTradingPasswordChangeGoesBackWhenTaken) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto settings = openSettings();
    tapRow(*settings, "Trading account");
    ASSERT_NE(top<PXMMetaTrader5VC>(), nullptr);
    // Opened by its route while the trading account page is on top, which makes that page the one
    // to return to.
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/mt5/setpwd")));
    settle();
    const auto page = top<PXMMetaTrader5PasswordChangeVC>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->originInputView()->textLengthLimit(), 16);
    type(*page->originInputView(), "Wrong#10001");
    type(*page->pwdNewInputView(), "Trade2027");
    type(*page->confirmInputView(), "Trade2027");
    EXPECT_TRUE(driver().tap(*page->nextButton()));
    advanceUntil([] { return isShown("The current trading password is wrong"); });
    advanceUntil([&page] { return ui::ProgressHUD::HUDForView(*page->view()) == nullptr; });
    // The request has to name the account whose password changes, here the sample user's live one.
    EXPECT_EQ(broker().lastRequest(kTradingPasswordPath)->parameter("accountId"), "L-10001");

    type(*page->originInputView(), "Live#10001");
    EXPECT_TRUE(driver().tap(*page->nextButton()));
    // The page was opened over the trading account, so seeing that screen on top again means the
    // change was taken and the password page left.
    advanceUntil([] { return top<PXMMetaTrader5VC>() != nullptr; });
    EXPECT_EQ(broker().trading().user(TestBrokerUsers::kSampleUserId).accounts.front().password, "Trade2027");
    // Unlike the login password, a new trading password does not end the session.
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
}

// Two taps on Save send the locale once; a second later the new root shows
// the Me tab in German with the settings page on top.
TEST_F(SettingsScreensIntegrationTest, SavingALanguageSendsTheLocaleOnceAndRebuildsInIt) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto settings = openSettings();
    tapRow(*settings, "Language");
    const auto page = top<PXMLanguagePreferencesVC>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->saveButton()->isEnabled());
    tapShown("Deutsch");
    // The tap only marks the choice. The language itself changes when Save goes through, which is
    // why the two are read separately.
    EXPECT_EQ(page->selectLanguage(), "de");
    broker().on("PUT", kLocalePath, [](const TestBrokerRequest&) { return TestBroker::envelope(200, "ok", nullptr, 300); });
    EXPECT_TRUE(driver().tap(*page->saveButton()));
    // Save is disabled by the first tap, so the second one finds nothing to trigger. That tap's
    // result is left unchecked because the request count is what matters.
    EXPECT_FALSE(page->saveButton()->isEnabled());
    driver().tap(*page->saveButton());
    waitFor([] { return requestsTo(kLocalePath) == 1; });
    advanceUntil([] { return PXMLocalized::sharedInstance().currentLanguage() == "de"; });
    // Counted after the language has changed and once more after the rebuild, so that a second
    // request sent late would show as well.
    EXPECT_EQ(requestsTo(kLocalePath), 1);
    EXPECT_EQ(broker().lastRequest(kLocalePath)->parameter("locale"), "de");
    // The rebuild puts a new root in place, so the test polls until that root has its Me stack and
    // the settings page on it.
    advanceUntil([this] { return top<PXMPreferencesVC>() != nullptr && meNavigation() != nullptr; });
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->selectedViewController(), meNavigation());
    // The tab's first screen and the settings page: the language page is not carried over into the
    // new root.
    EXPECT_EQ(meNavigation()->viewControllers().size(), 2u);
    EXPECT_EQ(BundleEx::localized("Tab_Me"), "Profil");
    EXPECT_EQ(requestsTo(kLocalePath), 1);
}

// A refused locale keeps the language and Save; a signed-out user's choice
// is applied without a request.
TEST_F(SettingsScreensIntegrationTest, ARefusedLocaleKeepsTheLanguageSignedOutSendsNothing) {
    signIn(TestBrokerUsers::kSampleUserId);
    auto settings = openSettings();
    tapRow(*settings, "Language");
    auto page = top<PXMLanguagePreferencesVC>();
    ASSERT_NE(page, nullptr);
    broker().on("PUT", kLocalePath, [](const TestBrokerRequest&) { return TestBroker::envelope(400, "Try later"); });
    tapShown("Italiano");
    EXPECT_TRUE(driver().tap(*page->saveButton()));
    advanceUntil([] { return isShown("Try later"); });
    // After a refusal the applied language stays "en" while the marked choice stays "it", so the
    // user can press Save again without choosing anew.
    EXPECT_EQ(PXMLocalized::sharedInstance().currentLanguage(), "en");
    EXPECT_TRUE(page->saveButton()->isEnabled());
    EXPECT_EQ(page->selectLanguage(), "it");

    PXMUserManager::sharedManager().logout();
    settle();
    // The refused save has already sent a request, so the signed-out part is compared with this
    // number and not with zero.
    const int sent = requestsTo(kLocalePath);
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/language")));
    settle();
    page = top<PXMLanguagePreferencesVC>();
    ASSERT_NE(page, nullptr);
    tapShown("Español");
    EXPECT_TRUE(driver().tap(*page->saveButton()));
    EXPECT_FALSE(page->saveButton()->isEnabled()) << "one rebuild only";
    advanceUntil([] { return top<PXMPreferencesVC>() != nullptr; });
    // The handler that refuses the locale is still in place here, so a change that waited for the
    // broker's answer could not have gone through.
    EXPECT_EQ(PXMLocalized::sharedInstance().currentLanguage(), "es");
    EXPECT_EQ(requestsTo(kLocalePath), sent);
}

}  // namespace
