#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMRTVC.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMFirstDepositInterceptor.h"
#include "Util/Router/PXMKycInterceptor.h"
#include "Util/Router/PXMRouter.h"
#include "core/ClassName.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/TestBrokerAccountCards.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarItem.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The withdrawal route: sign-in, approved identity, first deposit, a live
// account, then the channels decide.
constexpr const char* kGatedWithdrawal = "vexlin://qzr/account/withdrawal";
constexpr const char* kChannelPath = "/pay/withdraw/common/channel";
constexpr const char* kBonusPath = "/activity/welcome/bonusInfo";
// The deposit route: sign-in, then the server's deposit offer decides.
constexpr const char* kGatedDeposit = "vexlin://qzr/account/recharge";
constexpr const char* kOfferPath = "/activity/deposit/info";
// Long enough for a push or the loading indicator's fade.
constexpr int64_t kGatesTransitionMs = 1000;

// The application launched against the broker with its own router, as the
// client starts, signed out.
class RouteGatesIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        core::UserNotificationCenter::current().reset();
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        LaunchedAppTest::TearDown();
        core::UserNotificationCenter::current().reset();
    }

    // Every user signed in here has a trading account, which the live-account
    // gate needs in place before a route may pass it.
    void signIn(const std::string& userId = TestBrokerUsers::kSampleUserId) {
        session().updateToken(broker().users().issueToken(userId));
        // The change of user drops the bonus record and fetches it anew.
        waitFor([&] {
            return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel() &&
                   PXMMetaTraderACTManager::shardManager().currentAccount().has_value();
        });
    }
    // Takes the gate alerts away as a person does, so that the next route
    // starts over the plain screen, not over an alert's presenter.
    void dismissAlerts() {
        for (const auto& task : std::vector(PXMBaseAlertGroup::shared().tasks())) {
            if (const auto alert = std::dynamic_pointer_cast<PXMBaseAlertSTVW>(task)) alert->doDismissAlertAndSheetView();
        }
        advance(kGatesTransitionMs);
        removeAlerts();
    }
    template <typename Screen>
    static std::shared_ptr<Screen> shownScreen() {
        return std::dynamic_pointer_cast<Screen>(CommonKit::currentViewController());
    }
    static void giveBonusRecord(bool deposited) {
        auto record = std::make_shared<PXMWelcomeBonusInfoModel>();
        record->finishFirstDeposit = deposited;
        PXMBonusInfoManagerTestAccess::answer(record);
    }
    static void answerBonusWith(std::optional<bool> deposited) {
        broker().on("GET", kBonusPath, [deposited](const TestBrokerRequest&) {
            if (!deposited) return TestBroker::envelope(500, "busy");
            return TestBroker::envelope(200, "success", {{"finishFirstDeposit", *deposited}});
        });
    }
    // A round trip after everything the route sent, so that a request it
    // made has arrived by then.
    static void settle() {
        bool done = false;
        PXMBonusInfoManager::sharedManager().getBonusWithCompletion([&] { done = true; });
        waitFor([&] { return done; });
    }
    // The text of the gate alert on show, "" for none; alerts of the
    // start-up (if any) are no gate's.
    static std::string shownAlert() {
        const std::string gateTexts[] = {BundleEx::localized("Mine_Kyc_To_Withdraw"),
                                         BundleEx::localized("Mine_Deposit_To_Withdraw")};
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(task);
            if (!alert) continue;
            for (const auto& text : gateTexts) {
                if (alert->content() == text) return text;
            }
        }
        return "";
    }
};

// Each gate in turn stops the route with its own answer, and no later gate is asked.
TEST_F(RouteGatesIntegrationTest, EachGateStopsTheRestUntilItsConditionHolds) {
    struct Case {
        const char* name;
        bool signedIn;
        int64_t identityStatus;
        bool deposited;
        const char* alertKey;  // nullptr: no alert
        bool channelsAsked;
    };
    const Case cases[] = {
        {"signed out", false, PXMKycInterceptor::kStatusApproved, true, nullptr, false},
        {"identity pending", true, 1, true, "Mine_Kyc_To_Withdraw", false},
        {"no first deposit", true, PXMKycInterceptor::kStatusApproved, false, "Mine_Deposit_To_Withdraw", false},
        {"every gate passes", true, PXMKycInterceptor::kStatusApproved, true, nullptr, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.signedIn && !session().isLogin()) signIn();
        if (!test.signedIn && session().isLogin()) session().logout();
        PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(test.identityStatus);
        giveBonusRecord(test.deposited);
        const int channelsBefore = requestsTo(kChannelPath);

        EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
        EXPECT_EQ(shownAlert(), test.alertKey ? BundleEx::localized(test.alertKey) : "");
        if (!test.signedIn) {
            advance(kGatesTransitionMs);
            const auto signInScreen = shownScreen<PXMLogInVC>();
            EXPECT_NE(signInScreen, nullptr) << "the sign-in gate opens sign-in";
            if (signInScreen) signInScreen->navigationController()->popToRootViewController(false);
        }
        if (test.channelsAsked) {
            waitFor([&] { return requestsTo(kChannelPath) > channelsBefore; });
        } else {
            settle();
            EXPECT_EQ(requestsTo(kChannelPath), channelsBefore);
        }
        dismissAlerts();
    }
}

// A link that comes while a dialog is up (the notification reminder, an
// offer) closes the dialog and opens on the screen the person saw under it,
// in that tab's own stack: a dialog is presented by the root tab screen,
// which has no stack of its own to push on, and the root stays the same.
TEST_F(RouteGatesIntegrationTest, ALinkOverADialogOpensOnTheScreenUnderIt) {
    struct Case {
        const char* link;
        int tab;             // the tab the screen opens in
        const char* screen;  // the class of the screen on top afterwards
    };
    const Case cases[] = {
        {kGatedWithdrawal, PXMRTVC::kTagHome, "PXMCashOutChannelListVC"},
        {kGatedDeposit, PXMRTVC::kTagHome, "PXMChannelListVC"},
        {"vexlin://qzr/quotation/detail?symbolCode=EURUSD", PXMRTVC::kTagHome, "PXMMarketDetailPagerVC"},
        {"vexlin://qzr/app/master/ranking", PXMRTVC::kTagHome, "PXMRankPagerVC"},
        {"vexlin://qzr/calendar/detail?jsonParam=%7B%22id%22%3A%221%22%2C%22calendarEconomicId%22%3A%2211%22%7D",
         PXMRTVC::kTagHome, "PXMEconomicCalendarDetailVC"},
        {"vexlin://qzr/app/main?tab=trade", PXMRTVC::kTagTrade, "PXMMetaTraderVC"},
    };
    signIn();
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
    ASSERT_NE(root, nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.link);
        PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(PXMKycInterceptor::kStatusApproved);
        giveBonusRecord(true);
        root->selectWithTabItemTag(PXMRTVC::kTagHome);
        PXMAlertVW::viewWithTitle(BundleEx::localized("Setting_Notification_Alert_Alert"),
                                  BundleEx::localized("Setting_Notification_Alert_Content"),
                                  {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0)})
            ->showAlertViewStyleOnParentController(CommonKit::currentViewController());
        advance(kGatesTransitionMs);
        ASSERT_NE(CommonKit::currentViewController()->presentingViewController(), nullptr) << "the dialog is up";

        EXPECT_TRUE(PXMRouter::openURLString(std::string(test.link)));
        waitFor([&] {
            const auto shown = CommonKit::currentViewController();
            const ui::ViewController& screen = *shown;
            return core::className(typeid(screen)) == test.screen;
        });
        advance(kGatesTransitionMs);
        EXPECT_EQ(scene_.window()->rootViewController(), root) << "the tabs keep their stacks";
        ASSERT_NE(root->selectedViewController(), nullptr);
        EXPECT_EQ(root->selectedViewController()->tabBarItem()->tag(), test.tab);
        const auto shown = CommonKit::currentViewController();
        EXPECT_EQ(shown->navigationController(), root->selectedViewController()) << "in the tab's own stack";
        EXPECT_EQ(shown->presentingViewController(), nullptr) << "the dialog went, nothing is presented";
        shown->navigationController()->popToRootViewController(false);
        settle();
        advance(kGatesTransitionMs);
        removeAlerts();
    }
}

// A link opened before the identity status has first answered (at launch)
// waits for it: a verified user reaches the channels without being asked to
// verify, and only a status that says otherwise brings the alert.
TEST_F(RouteGatesIntegrationTest, ALinkOpenedBeforeTheIdentityStatusAnswersWaitsForIt) {
    struct Case {
        const char* name;
        const char* brokerStatus;
        bool channelsAsked;
    };
    const Case cases[] = {
        {"verified", "APPROVED", true},
        {"in review", "PENDING_REVIEW", false},
    };
    signIn();
    // The deposit gate after this one lets the route on.
    answerBonusWith(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        broker().trading().user(TestBrokerUsers::kSampleUserId).kycStatus = test.brokerStatus;
        giveBonusRecord(true);
        PXMMetaTraderACTManagerTestAccess::setKycInfo(std::nullopt);
        const int channelsBefore = requestsTo(kChannelPath);

        EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
        EXPECT_EQ(shownAlert(), "") << "no verdict before the status has answered";
        waitFor([] { return PXMMetaTraderACTManager::shardManager().kycInfo().has_value(); });
        if (test.channelsAsked) {
            waitFor([&] { return requestsTo(kChannelPath) > channelsBefore; });
            EXPECT_EQ(shownAlert(), "");
        } else {
            settle();
            EXPECT_EQ(shownAlert(), BundleEx::localized("Mine_Kyc_To_Withdraw"));
            EXPECT_EQ(requestsTo(kChannelPath), channelsBefore);
        }
        dismissAlerts();
        if (const auto stack = CommonKit::currentNavigationViewController()) stack->popToRootViewController(false);
        advance(kGatesTransitionMs);
    }
}

// A verified user who has deposited but holds a demo account only is taken
// into the live-account opening; the channels are not asked for.
TEST_F(RouteGatesIntegrationTest, WithoutALiveAccountTheRouteStartsTheLiveOpening) {
    signIn("20002");  // the card user with a demo account only
    PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(PXMKycInterceptor::kStatusApproved);
    giveBonusRecord(true);
    const int channelsBefore = requestsTo(kChannelPath);
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
    waitFor([] { return shownScreen<PXMOpenACTFlowVC>() != nullptr; });
    EXPECT_EQ(shownAlert(), "") << "no gate before it stopped the route";
    settle();
    EXPECT_EQ(requestsTo(kChannelPath), channelsBefore);
}

// The identity gate's alert leads into verification: "Verify now" opens the
// identity form on the screen the route began from.
TEST_F(RouteGatesIntegrationTest, TheIdentityGatesButtonOpensTheIdentityForm) {
    broker().trading().user("20006").kycStatus = "REJECTED";
    signIn("20006");  // the live card user
    waitFor([] { return PXMMetaTraderACTManager::shardManager().openInfoStatus() == 2; });
    const auto host = CommonKit::currentViewController();
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
    ASSERT_EQ(shownAlert(), BundleEx::localized("Mine_Kyc_To_Withdraw"));
    advance(kGatesTransitionMs);
    std::shared_ptr<PXMAlertVW> alert;
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (const auto gate = std::dynamic_pointer_cast<PXMAlertVW>(task); gate && gate->content() == shownAlert())
            alert = gate;
    }
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), BundleEx::localized("Home_Authorization"));
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*alert->buttons()[0]));
    // The action runs once the alert has gone.
    advance(kGatesTransitionMs);
    EXPECT_EQ(shownAlert(), "") << "the alert went with the tap";
    waitFor([] { return shownScreen<PXMOpenRealNameFillVC>() != nullptr; });
    advance(kGatesTransitionMs);
    const auto form = shownScreen<PXMOpenRealNameFillVC>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->navigationController(), host->navigationController());
}

// Without a record the gate asks the server before it decides, so a user who
// has deposited goes on and one who has not is told; a failed fetch turns
// nobody away with the deposit alert.
TEST_F(RouteGatesIntegrationTest, TheDepositGateWithoutARecordFetchesItFirst) {
    struct Case {
        const char* name;
        std::optional<bool> deposited;  // none: the fetch fails
        bool depositAlert;
        bool channelsAsked;
    };
    const Case cases[] = {
        {"deposited", true, false, true},
        {"not deposited", false, true, false},
        {"fetch fails", std::nullopt, false, false},
    };
    signIn();
    PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(PXMKycInterceptor::kStatusApproved);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        answerBonusWith(test.deposited);
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        const int channelsBefore = requestsTo(kChannelPath);
        const int bonusBefore = requestsTo(kBonusPath);

        EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
        EXPECT_EQ(shownAlert(), "") << "nothing is decided before the record is in";
        waitFor([&] { return requestsTo(kBonusPath) > bonusBefore; });
        settle();
        if (test.channelsAsked) waitFor([&] { return requestsTo(kChannelPath) > channelsBefore; });

        EXPECT_EQ(shownAlert(), test.depositAlert ? BundleEx::localized("Mine_Deposit_To_Withdraw") : "");
        EXPECT_EQ(requestsTo(kChannelPath) > channelsBefore, test.channelsAsked);
        dismissAlerts();
    }
}

// The sample channels are "EPAY", one the app cannot serve and "ZOTA": the
// list opens with the two it can. A single usable channel opens the amount
// screen at once, and an answer that is no list opens nothing.
TEST_F(RouteGatesIntegrationTest, TheWithdrawalGatePushesTheScreenForTheKnownChannels) {
    signIn();
    PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(PXMKycInterceptor::kStatusApproved);
    giveBonusRecord(true);
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
    waitFor([] { return std::dynamic_pointer_cast<PXMCashOutChannelListVC>(CommonKit::currentViewController()) != nullptr; });
    const auto list = std::dynamic_pointer_cast<PXMCashOutChannelListVC>(CommonKit::currentViewController());
    ASSERT_EQ(list->channels().size(), 2u);
    EXPECT_EQ(list->channels()[0]->type, "EPAY");
    EXPECT_EQ(list->channels()[1]->type, "ZOTA");
    advance(kGatesTransitionMs);
    list->navigationController()->popToRootViewController(false);
    advance(kGatesTransitionMs);

    broker().on("GET", kChannelPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json::array({{{"type", "ZOTA"}, {"id", "32"}},
                                                                                {{"type", "BANK"}, {"id", "40"}}}));
    });
    // The screens shown meanwhile may have fetched the bonus record anew.
    giveBonusRecord(true);
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
    waitFor([] { return std::dynamic_pointer_cast<PXMCashOutVC>(CommonKit::currentViewController()) != nullptr; });
    const auto amount = std::dynamic_pointer_cast<PXMCashOutVC>(CommonKit::currentViewController());
    EXPECT_EQ(amount->channelModel()->id, "32");
    EXPECT_FALSE(amount->canExchange()) << "one channel: nothing to switch to";
    advance(kGatesTransitionMs);
    amount->navigationController()->popToRootViewController(false);
    advance(kGatesTransitionMs);

    const auto host = CommonKit::currentViewController();
    broker().on("GET", kChannelPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"type", "EPAY"}, {"id", "31"}});
    });
    const int channelsBefore = requestsTo(kChannelPath);
    giveBonusRecord(true);
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedWithdrawal)));
    waitFor([&] { return requestsTo(kChannelPath) > channelsBefore; });
    settle();
    advance(kGatesTransitionMs);
    EXPECT_EQ(CommonKit::currentViewController(), host) << "channels that are no list open nothing";
}

// The deposit route never opens by itself: with the loading indicator on the
// screen on top, it asks for the deposit offer and picks the next screen
// from the answer, the opening e-mail and whether the user accepted the
// opening agreements, on this device or, as a live account approved or under
// review shows, on another one.
TEST_F(RouteGatesIntegrationTest, TheDepositRouteAsksForTheOfferAndPicksTheNextScreen) {
    struct Case {
        const char* name;
        const char* email;
        bool acceptedHere;
        bool offerAnswered;
        const char* next;
    };
    const Case cases[] = {
        {"approved live account, accepted here", TestBrokerDepositOffer::kFirstDepositEmail, true, true,
         "PXMFirstTopUpVC"},
        {"approved live account, accepted elsewhere", TestBrokerDepositOffer::kFirstDepositEmail, false, true,
         "PXMFirstTopUpVC"},
        {"live account under review, accepted elsewhere", TestBrokerAccountCards::kLiveInReviewEmail, false, true,
         "PXMFirstTopUpVC"},
        {"demo account only, never accepted", TestBrokerAccountCards::kDemoDaysEmail, false, true,
         "PXMOpenACTFlowVC"},
        {"demo account only, accepted here", TestBrokerAccountCards::kDemoDaysEmail, true, true, "PXMFirstTopUpVC"},
        {"no offer", TestBrokerDepositOffer::kFirstDepositEmail, true, false, "PXMChannelListVC"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Another user signs in as a person does: after a sign-out.
        if (session().isLogin()) session().logout();
        signIn(broker().users().userIdFor(test.email));
        waitFor([] { return PXMMetaTraderACTManager::shardManager().openInfo().has_value(); });
        // Only the choice is under test here: every user's opening carries an e-mail.
        PXMMetaTraderACTManager::shardManager().setOpenInfoEmail(test.email);
        const std::string acceptedKey = JoinUserIDAfterLastCharacter(PXMFirstDepositInterceptor::kAcceptProtocolsKey);
        core::UserDefaults::standard().setBool(test.acceptedHere, acceptedKey);
        if (!test.offerAnswered) {
            broker().on("GET", kOfferPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
        }
        const int offersBefore = requestsTo(kOfferPath);
        const auto host = CommonKit::currentViewController();
        ASSERT_NE(host, nullptr);

        EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedDeposit)));
        EXPECT_NE(ui::ProgressHUD::HUDForView(*host->view()), nullptr) << "loading while the offer is asked for";
        waitFor([&] { return CommonKit::currentViewController() != host; });
        advance(kGatesTransitionMs);
        const auto shown = CommonKit::currentViewController();
        ASSERT_NE(shown, nullptr);
        const ui::ViewController& shownScreen = *shown;
        EXPECT_EQ(core::className(typeid(shownScreen)), test.next);
        EXPECT_EQ(requestsTo(kOfferPath), offersBefore + 1);
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*host->view()), nullptr) << "the indicator goes with the answer";
        shown->navigationController()->popToRootViewController(false);
        settle();
        core::UserDefaults::standard().removeObjectForKey(acceptedKey);
    }
}

// A signed-out user is sent to sign-in; the offer is not asked for.
TEST_F(RouteGatesIntegrationTest, TheDepositRouteAsksASignedOutUserToSignInFirst) {
    ASSERT_FALSE(session().isLogin());
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kGatedDeposit)));
    settle();
    advance(kGatesTransitionMs);
    EXPECT_NE(std::dynamic_pointer_cast<PXMLogInVC>(CommonKit::currentViewController()), nullptr);
    EXPECT_EQ(requestsTo(kOfferPath), 0);
}

}  // namespace
