#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Business/User/Setting/VC/PXMMetaTrader5VC.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Trading = TestBrokerTrading;

constexpr const char* kDemoRoute = "vexlin://qzr/account/open/demo?accountType=DEMO";
constexpr const char* kLiveRoute = "vexlin://qzr/account/open/live";
constexpr const char* kKycRoute = "vexlin://qzr/account/kyc";
// Asks for an approved identity after sign-in.
constexpr const char* kWithdrawalRoute = "vexlin://qzr/account/withdrawal";
constexpr const char* kOpenPath = "/trade/account/open";
constexpr const char* kOpeningListPath = "/trade/account/list";
constexpr const char* kOpeningInfoPath = "/trade/account/open/info";
constexpr const char* kOpeningKycPath = "/user/info/identity/status";
constexpr int64_t kOpeningTransitionMs = 1000;
// Scripted here: a live account still in review and no demo account.
constexpr const char* kReviewOnlyUserId = "10008";

// The application launched against the broker as the client starts, signed
// out; account opening is reached through the app's own routes and screens.
class AccountOpeningIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        BundleEx::setLanguage("en");
        launchSignedOut();
        advance(kOpeningTransitionMs);
        removeAlerts();
        Trading::Account inReview;
        inReview.accountId = "L-10008";
        inReview.accountType = "LIVE";
        inReview.underReview = true;
        broker().trading().user(kReviewOnlyUserId).accounts = {inReview};
    }
    void TearDown() override {
        for (const auto& key : acceptedKeys_) core::UserDefaults::standard().removeObjectForKey(key);
        LaunchedAppTest::TearDown();
        BundleEx::setLanguage(std::nullopt);
    }

    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    static std::shared_ptr<ui::NavigationController> stack() { return CommonKit::currentNavigationViewController(); }

    // Signs the user in and waits until everything the sign-in loads has landed.
    void signInAs(const std::string& userId) {
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        const int listsBefore = requestsTo(kOpeningListPath);
        const int kycBefore = requestsTo(kOpeningKycPath);
        const int openInfoBefore = requestsTo(kOpeningInfoPath);
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] {
            return session().user() && session().user()->userId == userId &&
                   requestsTo(kOpeningListPath) > listsBefore && requestsTo(kOpeningKycPath) > kycBefore &&
                   requestsTo(kOpeningInfoPath) > openInfoBefore && service().kycInfo() && service().openInfo();
        });
        bool listed = false;
        service().getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
    // Whether the user accepted the opening agreements on this device.
    void setAgreementsAccepted(bool accepted) {
        const std::string key = JoinUserIDAfterLastCharacter(PXMMetaTraderACTManager::kAcceptProtocolsKey);
        acceptedKeys_.insert(key);
        core::UserDefaults::standard().setBool(accepted, key);
    }

    // The paths asked for since the first index, in order, among those named.
    static std::vector<std::string> pathsSince(std::size_t first, const std::set<std::string>& named) {
        std::vector<std::string> paths;
        const auto& requests = broker().requests();
        for (std::size_t i = first; i < requests.size(); ++i) {
            if (named.contains(requests[i].recorded.path)) paths.push_back(requests[i].recorded.path);
        }
        return paths;
    }
    static std::shared_ptr<ui::ProgressHUD> hudOn(const std::shared_ptr<ui::ViewController>& controller) {
        const auto hud = controller ? ui::ProgressHUD::HUDForView(*controller->view()) : nullptr;
        return hud && !hud->isHidden() && hud->alpha() > 0 ? hud : nullptr;
    }
    static bool isLoading(const std::shared_ptr<ui::ViewController>& controller) {
        const auto hud = hudOn(controller);
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    static std::string messageOn(const std::shared_ptr<ui::ViewController>& controller) {
        const auto hud = hudOn(controller);
        return hud && hud->mode() != ui::ProgressHUD::Mode::indeterminate ? hud->label()->text() : "";
    }
    // Opens the link and, when it started a request, waits for its answer.
    // Answers whether the loading indicator showed, i.e. a request went out.
    bool openAndSettle(const char* link) {
        const auto host = stack();
        EXPECT_TRUE(PXMRouter::openURLString(std::string(link)));
        const bool loading = isLoading(host);
        if (loading) waitFor([&] { return !isLoading(host); });
        core::RunLoop::main().drain();
        return loading;
    }
    // Closes what is on show, as a tap on the background would, and forgets
    // what waits.
    void closeAlerts() {
        const auto tasks = PXMBaseAlertGroup::shared().tasks();
        for (const auto& task : tasks) {
            if (const auto popup = std::dynamic_pointer_cast<PXMBaseAlertSTVW>(task))
                popup->doDismissAlertAndSheetView();
        }
        advance(kOpeningTransitionMs);
        removeAlerts();
    }
    // The next user signs in long after a message of the last one has gone
    // (a loading box shown meanwhile would take over the message's box and
    // go with it).
    void letTheMessageGo() { advance(static_cast<int64_t>(kPXMHudShowDuration * 1000) + kOpeningTransitionMs); }
    bool signInScreenOpened() {
        advance(kOpeningTransitionMs);
        return std::dynamic_pointer_cast<PXMLogInVC>(CommonKit::currentViewController()) != nullptr;
    }

    std::set<std::string> acceptedKeys_;
};

// A demo account is opened only for a user with no usable live account and
// no demo account, or one whose expired demo may be reset; the others tap
// and nothing is sent.
TEST_F(AccountOpeningIntegrationTest, TheDemoRouteOpensADemoAccountOnlyWhereTheAccountsAllowIt) {
    struct Case {
        const char* name;
        std::string userId;
        bool opens;
    };
    const Case cases[] = {
        {"usable live account", TestBrokerUsers::kSampleUserId, false},
        {"live in review, usable demo", Trading::kLiveUnderReviewUserId, false},
        {"live in review, no demo", kReviewOnlyUserId, true},
        {"no account", Trading::kNoAccountUserId, true},
        {"usable demo only", Trading::kDemoOnlyUserId, false},
        {"expired demo that may be reset", Trading::kExpiredDemoUserId, true},
        {"expired demo that may not", Trading::kExpiredDemoNoResetUserId, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        signInAs(test.userId);
        const int opensBefore = requestsTo(kOpenPath);

        EXPECT_EQ(openAndSettle(kDemoRoute), test.opens) << "the loading indicator covers the screen while it waits";
        EXPECT_EQ(requestsTo(kOpenPath), opensBefore + (test.opens ? 1 : 0));
        EXPECT_EQ(popup<PXMMetaTraderOpenDemoFinishedAlert>() != nullptr, test.opens);
        if (test.opens) {
            const auto* sent = broker().lastRequest(kOpenPath);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->parameter("accountType"), "DEMO");
            EXPECT_EQ(sent->parameter("leverage"), std::nullopt) << "no leverage is asked for a demo account";
            // The reload that follows brings the new demo account in.
            waitFor([] {
                const auto demo = service().demoAccout();
                return demo && demo->isUsable() && !demo->expired;
            });
        }
        closeAlerts();
    }
}

// Signed out the user is sent to sign in; with demo accounts switched off
// for the user, the message says so. Neither sends a request.
TEST_F(AccountOpeningIntegrationTest, TheDemoRouteSendsNothingSignedOutOrWithDemoAccountsOff) {
    EXPECT_FALSE(openAndSettle(kDemoRoute));
    EXPECT_TRUE(signInScreenOpened());

    broker().on("GET", "/user/info", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"id", Trading::kNoAccountUserId}, {"demoSwitch", false}});
    });
    signInAs(Trading::kNoAccountUserId);
    const auto top = CommonKit::currentViewController();
    EXPECT_FALSE(openAndSettle(kDemoRoute));
    EXPECT_EQ(messageOn(top), "This function is not available.");
    EXPECT_EQ(requestsTo(kOpenPath), 0);
}

// The registration offer's open button asks for the demo account through
// the demo route, half a second after the offer has gone.
TEST_F(AccountOpeningIntegrationTest, TheRegistrationOffersButtonOpensTheDemoAccount) {
    signInAs(Trading::kNoAccountUserId);
    const auto offer = PXMBaseAlertSTVW::create<PXMRegisterSuccessAT>();
    offer->showAlertViewStyleOnParentController(nullptr);
    advance(kOpeningTransitionMs);
    offer->button()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kOpeningTransitionMs);
    advance(PXMRegisterSuccessAT::kOpenDelayMs);
    waitFor([] { return popup<PXMMetaTraderOpenDemoFinishedAlert>() != nullptr; });
    EXPECT_EQ(requestsTo(kOpenPath), 1);
    EXPECT_EQ(broker().trading().user(Trading::kNoAccountUserId).accounts.size(), 1u);
}

// A second tap while the first request travels sends nothing; once the
// account exists, a further tap sends nothing either and opens its page.
TEST_F(AccountOpeningIntegrationTest, OneDemoOpeningAtATime) {
    signInAs(Trading::kNoAccountUserId);
    const auto host = stack();
    service().doOpenDemoAccountOnController(host);
    service().doOpenDemoAccountOnController(host);
    ASSERT_TRUE(isLoading(host));
    waitFor([&] { return !isLoading(host); });
    waitFor([] { return service().demoAccout().has_value(); });
    service().doOpenDemoAccountOnController(host);
    EXPECT_FALSE(isLoading(host));
    core::RunLoop::main().drain();
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMMetaTrader5VC>(host->topViewController()))
        << "a tap once the account exists opens the accounts page, never nothing";

    EXPECT_EQ(requestsTo(kOpenPath), 1);
    EXPECT_EQ(broker().trading().user(Trading::kNoAccountUserId).accounts.size(), 1u) << "one demo account";
}

// The server's refusal is shown on the screen; no congratulation follows.
TEST_F(AccountOpeningIntegrationTest, ARefusedDemoOpeningShowsTheServersMessage) {
    broker().on("POST", kOpenPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(400, "Demo accounts are paused");
    });
    signInAs(Trading::kNoAccountUserId);
    const auto host = stack();
    EXPECT_TRUE(openAndSettle(kDemoRoute));
    EXPECT_EQ(messageOn(host), "Demo accounts are paused");
    EXPECT_EQ(popup<PXMMetaTraderOpenDemoFinishedAlert>(), nullptr);
}

// Closing the congratulation takes the stack on top back to its root.
TEST_F(AccountOpeningIntegrationTest, ClosingTheDemoAlertReturnsToTheRootOfTheStack) {
    signInAs(Trading::kNoAccountUserId);
    const auto host = stack();
    host->pushViewController(std::make_shared<ui::ViewController>(), false);
    ASSERT_EQ(host->viewControllers().size(), 2u);
    openAndSettle(kDemoRoute);
    const auto alert = popup<PXMMetaTraderOpenDemoFinishedAlert>();
    ASSERT_NE(alert, nullptr);
    advance(kOpeningTransitionMs);
    alert->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kOpeningTransitionMs);
    EXPECT_EQ(host->viewControllers().size(), 1u);
}

// The live route reloads the opening information (the opening wizard's
// entry) unless a live account exists and the user accepted the agreements
// on this device: then a usable account opens its page and one in review
// says so, never a tap met with silence. Signed out it sends the user to
// sign in.
TEST_F(AccountOpeningIntegrationTest, TheLiveRouteReloadsTheOpeningInformationUnlessALiveAccountIsSettled) {
    struct Case {
        const char* name;
        std::string userId;
        bool accepted;
        bool reloads;
        // The message of a tap that opens nothing, none for no message.
        const char* messageKey;
        bool opensAccountPage;
    };
    constexpr const char* kInReviewKey = "Live_Account_In_Review_Tip";
    const Case cases[] = {
        {"live account, agreements accepted", TestBrokerUsers::kSampleUserId, true, false, nullptr, true},
        // A live account approved or under review was opened with the
        // agreements accepted, on whatever device that was.
        {"live account, agreements accepted elsewhere", TestBrokerUsers::kSampleUserId, false, false, nullptr, true},
        {"live in review, agreements accepted", Trading::kLiveUnderReviewUserId, true, false, kInReviewKey, false},
        {"live in review, agreements accepted elsewhere", Trading::kLiveUnderReviewUserId, false, false, kInReviewKey,
         false},
        {"demo only, agreements accepted", Trading::kDemoOnlyUserId, true, true, nullptr, false},
        {"no account, agreements accepted", Trading::kNoAccountUserId, true, true, nullptr, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        signInAs(test.userId);
        setAgreementsAccepted(test.accepted);
        const int reloadsBefore = requestsTo(kOpeningInfoPath);
        const auto host = stack();

        EXPECT_EQ(openAndSettle(kLiveRoute), test.reloads);
        EXPECT_EQ(messageOn(host), test.messageKey ? BundleEx::localized(test.messageKey) : "");
        letTheMessageGo();
        EXPECT_EQ(requestsTo(kOpeningInfoPath), reloadsBefore + (test.reloads ? 1 : 0));
        EXPECT_EQ(requestsTo(kOpenPath), 0) << "the live route opens no account by itself";
        advance(kOpeningTransitionMs);
        const auto wizard = std::dynamic_pointer_cast<PXMOpenACTFlowVC>(CommonKit::currentViewController());
        EXPECT_EQ(wizard != nullptr, test.reloads) << "the reload leads into the opening wizard";
        if (wizard) {
            EXPECT_TRUE(wizard->hidesBottomBarWhenPushed());
            stack()->popToRootViewController(false);
        }
        const auto accountPage = std::dynamic_pointer_cast<PXMMetaTrader5VC>(CommonKit::currentViewController());
        EXPECT_EQ(accountPage != nullptr, test.opensAccountPage) << "the live account's own page";
        if (accountPage) stack()->popToRootViewController(false);
    }
    session().logout();
    EXPECT_FALSE(openAndSettle(kLiveRoute));
    EXPECT_TRUE(signInScreenOpened());
}

TEST_F(AccountOpeningIntegrationTest, AFailedReloadBeforeLiveOpeningShowsItsMessage) {
    signInAs(Trading::kNoAccountUserId);
    broker().on("GET", kOpeningInfoPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(500, "Opening is unavailable");
    });
    const auto host = stack();
    EXPECT_TRUE(openAndSettle(kLiveRoute));
    EXPECT_EQ(messageOn(host), "Opening is unavailable");
}

// The identity route reloads the status and shows the review sheet while the
// documents are in review; the sheet has the service reload the opening
// information and the account list, once each.
TEST_F(AccountOpeningIntegrationTest, TheIdentityRouteShowsTheReviewSheetOnlyWhileInReview) {
    struct Case {
        const char* name;
        std::string userId;
        bool sheet;
        bool form;
    };
    const Case cases[] = {
        {"approved", TestBrokerUsers::kSampleUserId, false, false},
        {"pending review", Trading::kLiveUnderReviewUserId, true, false},
        {"not submitted", Trading::kNoAccountUserId, false, true},
        {"rejected", Trading::kExpiredDemoUserId, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        letTheMessageGo();
        signInAs(test.userId);
        const auto host = stack();
        const int statusBefore = requestsTo(kOpeningKycPath);
        const int openInfoBefore = requestsTo(kOpeningInfoPath);
        const int listBefore = requestsTo(kOpeningListPath);
        const std::size_t first = broker().requests().size();

        EXPECT_TRUE(openAndSettle(kKycRoute));
        EXPECT_EQ(requestsTo(kOpeningKycPath), statusBefore + 1);
        EXPECT_EQ(popup<PXMOpenLiveReviewSTVW>() != nullptr, test.sheet);
        // Nothing left to verify is told, not met with silence.
        const bool approved = !test.sheet && !test.form;
        EXPECT_EQ(messageOn(host), approved ? BundleEx::localized("Kyc_Already_Verified_Tip") : "");
        advance(kOpeningTransitionMs);
        const auto form = std::dynamic_pointer_cast<PXMOpenRealNameFillVC>(CommonKit::currentViewController());
        EXPECT_EQ(form != nullptr, test.form) << "the identity form for a verification still to do";
        if (form) {
            EXPECT_TRUE(form->hidesBottomBarWhenPushed());
            stack()->popToRootViewController(false);
        }
        if (test.sheet) {
            waitFor([&] { return pathsSince(first, {kOpeningInfoPath, kOpeningListPath}).size() == 2; });
            EXPECT_EQ(requestsTo(kOpeningInfoPath) - openInfoBefore, 1);
            EXPECT_EQ(requestsTo(kOpeningListPath) - listBefore, 1);
        }
        closeAlerts();
    }
    session().logout();
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kKycRoute)));
    EXPECT_TRUE(signInScreenOpened());
}

// The withdrawal gate's "Verify now", tapped as a person taps it, leads into
// identity verification: the review sheet while documents are in review,
// the identity form while a verification is still to do.
TEST_F(AccountOpeningIntegrationTest, VerifyNowInTheIdentityGateLeadsIntoIdentityVerification) {
    struct Case {
        const char* name;
        std::string userId;
        bool sheet;
        bool form;
    };
    const Case cases[] = {
        {"pending review", Trading::kLiveUnderReviewUserId, true, false},
        {"not submitted", Trading::kNoAccountUserId, false, true},
        {"rejected", Trading::kExpiredDemoUserId, false, true},
    };
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        signInAs(test.userId);
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kWithdrawalRoute)));
        advance(kOpeningTransitionMs);
        const auto gate = popup<PXMAlertVW>();
        ASSERT_NE(gate, nullptr);
        ASSERT_EQ(gate->content(), BundleEx::localized("Mine_Kyc_To_Withdraw"));
        ASSERT_EQ(gate->buttons().size(), 1u);
        EXPECT_EQ(gate->buttons()[0]->titleForState(ui::ControlState::normal), "Verify now");
        const int statusBefore = requestsTo(kOpeningKycPath);
        ASSERT_TRUE(driver.tap(*gate->buttons()[0]));
        advance(kOpeningTransitionMs);
        const auto form = [] { return std::dynamic_pointer_cast<PXMOpenRealNameFillVC>(CommonKit::currentViewController()); };
        waitFor([&] { return popup<PXMOpenLiveReviewSTVW>() != nullptr || form() != nullptr; });
        EXPECT_EQ(requestsTo(kOpeningKycPath), statusBefore + 1) << "the status is asked again first";
        EXPECT_EQ(popup<PXMAlertVW>(), nullptr) << "the gate's alert has gone";
        EXPECT_EQ(popup<PXMOpenLiveReviewSTVW>() != nullptr, test.sheet);
        advance(kOpeningTransitionMs);
        EXPECT_EQ(form() != nullptr, test.form) << "the identity form for a verification still to do";
        if (form()) stack()->popToRootViewController(false);
        closeAlerts();
    }
}

// A failed status reload acts on the last known status; failed reloads of
// the sheet leave it as it is.
TEST_F(AccountOpeningIntegrationTest, TheIdentityEntryActsOnTheLastKnownStatusWhenTheReloadFails) {
    signInAs(Trading::kLiveUnderReviewUserId);
    ASSERT_EQ(service().openInfoStatus(), PXMMetaTraderACTManager::kOpenInfoPendingReview);
    for (const char* path : {kOpeningKycPath, kOpeningInfoPath, kOpeningListPath}) {
        broker().on("GET", path, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    }
    const std::size_t first = broker().requests().size();
    EXPECT_TRUE(openAndSettle(kKycRoute));
    const auto sheet = popup<PXMOpenLiveReviewSTVW>();
    ASSERT_NE(sheet, nullptr);
    waitFor([&] { return pathsSince(first, {kOpeningInfoPath, kOpeningListPath}).size() == 2; });
    core::RunLoop::main().drain();
    EXPECT_EQ(popup<PXMOpenLiveReviewSTVW>(), sheet) << "still on show";
    EXPECT_EQ(sheet->titleLabel()->text(),
              BundleEx::localized("Open_Review_Title") + "\n" + BundleEx::localized("Open_Review_SubTitle"));
    EXPECT_EQ(service().liveAccount().value_or(PXMMetaTraderAccountModel()).accountId, "L-10005")
        << "the held accounts stay";
}

// A status check or a demo opening that got no answer is not met with
// silence or a stale screen: an alert says so, and its Retry, with the
// broker answering, does what the tap was for.
TEST_F(AccountOpeningIntegrationTest, AFailedCheckOrOpeningSaysSoAndRetryCarriesOn) {
    signInAs(Trading::kNoAccountUserId);
    const auto host = stack();
    const auto retry = [] {
        const auto alert = popup<PXMAlertVW>();
        ASSERT_NE(alert, nullptr);
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_TRUE(isShown(BundleEx::localized("Load_Btn_Retry")));
        alert->buttons().at(1)->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    };
    const auto form = [] { return std::dynamic_pointer_cast<PXMOpenRealNameFillVC>(CommonKit::currentViewController()); };

    const auto ownStatus = broker().handler("GET", kOpeningKycPath);
    broker().on("GET", kOpeningKycPath, [](const TestBrokerRequest&) { return TestAnswer::hungUp(); });
    EXPECT_TRUE(openAndSettle(kKycRoute));
    EXPECT_EQ(form(), nullptr) << "no form on a status that did not come";
    broker().on("GET", kOpeningKycPath, ownStatus);
    retry();
    advanceUntil([&] { return form() != nullptr; });
    ASSERT_NE(form(), nullptr);
    host->popToRootViewController(false);
    advance(kOpeningTransitionMs);

    const auto ownOpen = broker().handler("POST", kOpenPath);
    broker().on("POST", kOpenPath, [](const TestBrokerRequest&) { return TestAnswer::hungUp(); });
    EXPECT_TRUE(openAndSettle(kDemoRoute));
    EXPECT_EQ(popup<PXMMetaTraderOpenDemoFinishedAlert>(), nullptr);
    broker().on("POST", kOpenPath, ownOpen);
    retry();
    advanceUntil([] { return popup<PXMMetaTraderOpenDemoFinishedAlert>() != nullptr; });
    EXPECT_NE(popup<PXMMetaTraderOpenDemoFinishedAlert>(), nullptr);
    EXPECT_EQ(broker().trading().user(Trading::kNoAccountUserId).accounts.size(), 1u) << "one demo account";
}

// Live access: yes only with a usable live account current; otherwise sign-in
// or the live opening take over.
TEST_F(AccountOpeningIntegrationTest, LiveAccessNeedsAUsableLiveAccount) {
    struct Case {
        const char* name;
        std::string userId;
        bool accepted;
        bool access;
        bool reloads;
    };
    const Case cases[] = {
        {"usable live account", TestBrokerUsers::kSampleUserId, false, true, false},
        {"demo current", Trading::kDemoOnlyUserId, true, false, true},
        {"demo current, live in review, accepted", Trading::kLiveUnderReviewUserId, true, false, false},
        {"no account", Trading::kNoAccountUserId, false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        signInAs(test.userId);
        setAgreementsAccepted(test.accepted);
        const int reloadsBefore = requestsTo(kOpeningInfoPath);
        const auto host = stack();
        EXPECT_EQ(service().checkHasLiveAccessAndHanleOpenLiveAccess(host), test.access);
        EXPECT_EQ(isLoading(host), test.reloads);
        waitFor([&] { return !isLoading(host); });
        EXPECT_EQ(requestsTo(kOpeningInfoPath), reloadsBefore + (test.reloads ? 1 : 0));
        letTheMessageGo();
    }
    session().logout();
    core::RunLoop::main().drain();
    EXPECT_FALSE(service().checkHasLiveAccessAndHanleOpenLiveAccess(stack()));
    EXPECT_TRUE(signInScreenOpened());
}

}  // namespace
