/*
 * Places and closes orders through PXMMetaTraderACTManager with the client started against the
 * test broker, and checks the broker's order book, the request log, the pop-ups and the
 * completion's codes. signIn brings in accounts and capital, place submits and collects answers in
 * placed_, and settle or waitFor lets the traffic finish before anything is counted. Requests are
 * counted from the start of a test, so checks mostly compare with a number taken just before the
 * order. Pop-ups, banners and replaced routes outlive a case, so tests with case tables clear them
 * or wait them out. A second fixture adds the result shown after a close.
 */
#include "IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/Toast/PXMCommonToastVW.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/VW/submit/PXMSubmitConfirmVW.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Request/Manager/PXMNetworkRequestManager.h"
#include "SceneDelegate.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/controls/Label.h"
#include "sdk/FacebookEvents.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "support/AccountRequestPaths.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The lost-answer check is held this long at the broker; its spinner shows meanwhile.
constexpr int64_t kCheckingShownMs = 500;

using Access = PXMMetaTraderACTManagerTestAccess;
using Json = nlohmann::ordered_json;

constexpr const char* kOpenPath = "/trade/order/open";
constexpr const char* kPendingPath = "/trade/pending/add";
constexpr const char* kOpenInfoPath = "/trade/account/open/info";
// Long enough for any sheet, banner or pop-up animation to end.
constexpr int64_t kAnimationsMs = 1'000;

// The client as it starts against the broker, with a user signed in or not,
// placing orders from the screen on top.
class OrderSubmitIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // Installed before the app launches, so that what the client logs from its start on goes
        // to it.
        facebook_ = sdk::FacebookEventsStandIn::install();
        // A token left in the keychain would be picked up by the relaunched session, so it is
        // deleted before the relaunch and each test starts signed out.
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        // The scene connects once the launch has finished, as it does in a running app; the drain
        // then runs what both have queued.
        scene_.sceneWillConnect();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        // Pop-ups go first, while the client they belong to still stands. The application's
        // delegate is cleared before appDelegate_ is released, and the base class tears down last,
        // because the logout still sends requests to the broker.
        removePopups();
        ui::Application::shared().setDelegate(nullptr);
        if (session().isLogin()) session().logout();
        service().reset();
        core::RunLoop::main().drain();
        appDelegate_.reset();
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    static std::shared_ptr<ui::ViewController> screen() { return PXMRouter::currentViewController(); }

    // Signs the user in and waits until the accounts and the capital are in.
    static void signIn(const std::string& userId) {
        session().updateToken(broker().users().issueToken(userId));
        bool listed = false;
        service().getMTAccountList([&listed](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed; });
        // The list's callback alone is not enough: further loads may still be out, and freeMargin
        // and positionArray read what they bring.
        waitFor([] { return !Access::inFlight(); });
        core::RunLoop::main().drain();
    }
    // Call it only while a capital is held, as the model is dereferenced; a capital without the
    // figure gives an empty text.
    static std::string freeMargin() { return service().capitalModel()->freeMargin.value_or(""); }

    static std::shared_ptr<PXMSubmitDTO> marketOrder(const char* symbol = "EURUSD", const char* lots = "0.01",
                                                     const char* price = "1.1") {
        return std::make_shared<PXMSubmitDTO>(symbol, PXMSubmitDTO::kSideBuy, price, lots, std::nullopt,
                                              std::nullopt, false, false);
    }
    // A market order with the pending flag and its own trigger price. The price stays 1.1, so the
    // banner test can tell which of the two, 1.1 or 1.0500, is shown.
    static std::shared_ptr<PXMSubmitDTO> pendingOrder() {
        auto order = marketOrder();
        order->isPending = true;
        order->pendingPrice = "1.0500";
        return order;
    }

    // The answers the completion got.
    struct Placed {
        // In order of arrival. It stays empty when an order is stopped before it is sent, so its
        // size tells how many orders were answered.
        std::vector<int64_t> codes;
        int gotoRecorder = 0;
    };
    // The completion writes to the fixture's placed_, so a test that resets it must have let the
    // order before come to its end, or that answer lands among the new ones.
    void place(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin, const std::string& version,
               const std::string& followOrderId = "", const Json& extra = Json()) {
        service().submit(order, margin, followOrderId, std::nullopt, false, version, extra, screen(),
                         [this](const PXMResponseResult& result) { placed_.codes.push_back(result.responseCode()); },
                         [this] { ++placed_.gotoRecorder; });
    }
    // A round trip through the broker after everything sent so far.
    static void settle() {
        bool done = false;
        // The switches themselves are not wanted: the list of types is empty, and the answer only
        // shows that the broker has been reached and the loop has run.
        PXMCommonNetwork::getCommonSwitchWithTypes({}, [&done](const PXMResponseResult&) { done = true; });
        waitFor([&] { return done; });
        core::RunLoop::main().drain();
    }
    // Counts from the start of the test, whatever the request's method; callers compare it with a
    // count taken earlier.
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    // Takes the first task of the shared group that is of the type asked for. A test that expects
    // the same kind of pop-up again has to remove the old one first.
    template <class Popup>
    static std::shared_ptr<Popup> shown() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto popup = std::dynamic_pointer_cast<Popup>(task)) return popup;
        }
        return nullptr;
    }
    // The titles of the insufficient-funds alert's buttons; none when it is not shown.
    static std::optional<std::vector<std::string>> insufficientFundsButtons() {
        // Only the first alert is looked at, and its content has to be the insufficient-funds
        // text; another alert gives nullopt just as none does.
        const auto alert = shown<PXMAlertVW>();
        if (!alert || alert->content() != BundleEx::localized("Deal_Live_InsufficientAmount")) return std::nullopt;
        std::vector<std::string> titles;
        for (const auto& action : alert->actions()) titles.push_back(action->title());
        return titles;
    }
    // The list is read anew in each round because remove changes it. The loop ends only if remove
    // takes the front task out.
    static void removePopups() {
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
    }
    // The success banners on the key window.
    static std::vector<std::shared_ptr<PXMCommonToastVW>> banners() {
        std::vector<std::shared_ptr<PXMCommonToastVW>> found;
        // Only direct subviews of the key window are looked at; without a key window the list is
        // empty.
        const auto window = CommonKit::keyWindow();
        if (!window) return found;
        for (const auto& view : window->view()->subviews()) {
            if (auto toast = std::dynamic_pointer_cast<PXMCommonToastVW>(view)) found.push_back(toast);
        }
        return found;
    }
    // Turns the quick-order switch as the confirmation sheet does, through the server.
    static void setQuickOpen(bool on) {
        // The setting may change only with the server's answer, hence the wait. It passes at once
        // when the setting already has the value, and settle then lets the request finish.
        PXMGeneralConfigPreferences::updateQuickOpen(on);
        waitFor([on] { return PXMGeneralConfigPreferences::enableQuickOpen() == on; });
        settle();
    }

    Placed placed_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
};

// Who may place an order, what stops it, and when it goes at once or after
// the confirmation sheet.
TEST_F(OrderSubmitIntegrationTest, AnOrderGoesOnlyWhenTheUserMayTradeAndHasTheMargin) {
    // What one try must lead to. Only sent puts an order in the broker's books; the others name
    // the screen or pop-up that must come up, and the checks below also require that the rest stay
    // away.
    enum class Expect { sent, signUp, liveOpening, alertLive, alertDemo, sheet, signIn };
    struct Case {
        const char* name;
        std::optional<std::string> userId;  // none: signed out
        const char* marginOverFree;          // added to the free margin held
        const char* version;
        bool pending;
        const char* followOrderId;
        bool quickOpen;
        Expect expect;
        const char* path;  // where a sent order goes
    };
    const std::string sample = TestBrokerUsers::kSampleUserId;
    // The margin cases sit on both sides of the limit: with 100.00 free, an order needing 100.00
    // goes and one needing 100.01 raises the alert. Version old asks through the sheet unless
    // quick opening is on, the order is pending or it copies another.
    const Case cases[] = {
        {"no account", std::string(TestBrokerTrading::kNoAccountUserId), "0", "new", false, "", false,
         Expect::signUp, kOpenPath},
        {"expired demo", std::string(TestBrokerTrading::kExpiredDemoUserId), "0", "new", false, "", false,
         Expect::liveOpening, kOpenPath},
        {"margin equal to the free margin", sample, "0", "new", false, "", false, Expect::sent, kOpenPath},
        {"0.01 short on a live account", sample, "0.01", "new", false, "", false, Expect::alertLive, kOpenPath},
        {"0.01 short on a demo account", std::string(TestBrokerTrading::kDemoOnlyUserId), "0.01", "new", false, "",
         false, Expect::alertDemo, kOpenPath},
        {"old asks first", sample, "0", "old", false, "", false, Expect::sheet, kOpenPath},
        {"old with quick opening on", sample, "0", "old", false, "", true, Expect::sent, kOpenPath},
        {"a pending order never asks", sample, "0", "old", true, "", false, Expect::sent, kPendingPath},
        {"a copied order never asks", sample, "0", "old", false, "FO-1001", false, Expect::sent, kOpenPath},
        {"signed out", std::nullopt, "0", "new", false, "", false, Expect::signIn, kOpenPath},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        if (test.userId) signIn(*test.userId);
        setQuickOpen(test.quickOpen);
        // Adds to the free margin this user holds right now, so the case stays at the limit
        // whatever the account is worth. Without a user or a capital it falls back to 1.
        const std::string margin =
            test.userId && service().capitalModel()
                ? *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, freeMargin(), test.marginOverFree)
                : "1";
        // Taken after the sign-in and the switch change, with a settle before the openings are
        // counted, so only what place sets off shows up in the differences.
        const auto orders = broker().trading().orders().size();
        placed_ = {};
        settle();
        const int openings = requestsTo(kOpenInfoPath);

        place(test.pending ? pendingOrder() : marketOrder(), margin, test.version, test.followOrderId);
        // A stopped order gives nothing that could be waited for. After this round trip an order
        // on its way would have reached the broker, so an unchanged count means it was held back.
        settle();
        // The live-account opening starts by loading the opening information.
        EXPECT_EQ(requestsTo(kOpenInfoPath), openings + (test.expect == Expect::liveOpening ? 1 : 0));

        const bool sent = test.expect == Expect::sent;
        if (sent) waitFor([&] { return !placed_.codes.empty(); });
        // Fatal, because back() below must be this case's ticket and not one from an earlier case.
        ASSERT_EQ(broker().trading().orders().size(), orders + (sent ? 1 : 0));
        EXPECT_EQ(placed_.codes, sent ? std::vector<int64_t>{200} : std::vector<int64_t>{});
        if (sent) {
            const auto& ticket = broker().trading().orders().back();
            EXPECT_EQ(ticket.path, test.path);
            // A ticket without copyId reads as empty, which matches the cases that copy nothing.
            EXPECT_EQ(ticket.parameters.value("copyId", ""), test.followOrderId);
        }
        const auto buttons = insufficientFundsButtons();
        if (test.expect == Expect::alertLive) {
            EXPECT_EQ(buttons, (std::vector<std::string>{BundleEx::localized("Btn_Cancel"),
                                                         BundleEx::localized("Capital_Deposit")}));
        } else if (test.expect == Expect::alertDemo) {
            EXPECT_EQ(buttons, (std::vector<std::string>{BundleEx::localized("Capital_OpenRealAccount")}));
            // Runs the button's action without a touch. It adds one opening request to the count
            // taken before the order.
            shown<PXMAlertVW>()->actions().front()->block()();
            settle();
            EXPECT_EQ(requestsTo(kOpenInfoPath), openings + 1) << "the button starts the live-account opening";
        } else {
            EXPECT_FALSE(buttons);
        }
        EXPECT_EQ(shown<PXMSubmitConfirmVW>() != nullptr, test.expect == Expect::sheet);
        EXPECT_EQ(std::dynamic_pointer_cast<PXMLogInVC>(screen()) != nullptr, test.expect == Expect::signIn);
        // Without a usable account the trade sign-up page comes up, with its
        // back arrow and without the tab bar.
        const auto signUp = std::dynamic_pointer_cast<PXMMetaTraderUnloginVC>(screen());
        EXPECT_EQ(signUp != nullptr, test.expect == Expect::signUp);
        if (signUp) {
            EXPECT_TRUE(signUp->backButton() && !signUp->backButton()->isHidden());
            EXPECT_TRUE(signUp->hidesBottomBarWhenPushed());
            signUp->navigationController()->popViewController(false);
        }
        removePopups();
        advance(kAnimationsMs);
    }
}

// For a buy the sheet follows the ask: the order was made at 1.1, the quote brings ask 1.1010 and
// bid 1.1000, and the ticket must carry 1.1010. The second half opens a new sheet and closes it,
// and the book must stay at orders + 1.
TEST_F(OrderSubmitIntegrationTest, TheSheetSendsTheLastPriceItShowedOnlyWhenConfirmed) {
    signIn(TestBrokerUsers::kSampleUserId);
    setQuickOpen(false);
    const auto orders = broker().trading().orders().size();

    place(marketOrder(), "1", "old");
    auto sheet = shown<PXMSubmitConfirmVW>();
    ASSERT_TRUE(sheet);
    PXMLatestMarketDTO quote;
    quote.s = "EURUSD";
    quote.a = "1.1010";
    quote.b = "1.1000";
    sheet->socket_onReceivedLatestQuotation(quote);
    sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kAnimationsMs);
    waitFor([&] { return placed_.codes.size() == 1; });
    ASSERT_EQ(broker().trading().orders().size(), orders + 1);
    EXPECT_EQ(broker().trading().orders().back().parameters["price"], "1.1010");

    place(marketOrder(), "1", "old");
    sheet = shown<PXMSubmitConfirmVW>();
    ASSERT_TRUE(sheet);
    sheet->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kAnimationsMs);
    settle();
    EXPECT_EQ(broker().trading().orders().size(), orders + 1) << "closing the sheet sends nothing";
}

// Without a capital there is nothing to compare the margin with, so a load goes first. Enough
// margin then sends the order, too little raises the alert, and a failed load does neither.
TEST_F(OrderSubmitIntegrationTest, WithNoCapitalHeldItIsLoadedBeforeTheCheck) {
    signIn(TestBrokerUsers::kSampleUserId);
    const std::string free = freeMargin();
    struct Case {
        const char* name;
        bool capitalAnswers;
        std::string margin;
        bool sent;
        bool alert;
    };
    // The failing case has to stay last, since its handler for the capital remains in place for
    // the rest of the test.
    const Case cases[] = {
        {"enough once known", true, free, true, false},
        {"short once known", true, *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, free, "0.01"), false,
         true},
        {"still unknown", false, "1", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (!test.capitalAnswers) {
            broker().on("GET", kCapitalPath,
                        [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
        }
        // Dropped anew in each pass, because the sign-in or the case before may have left one.
        Access::setCapital(std::nullopt);
        const auto orders = broker().trading().orders().size();
        const int capitalLoads = requestsTo(kCapitalPath);

        place(marketOrder(), test.margin, "new");
        EXPECT_TRUE(service().isSubmitting());
        settle();
        waitFor([] { return !service().isSubmitting(); });
        settle();

        // One load for the check and a second for the refresh after an accepted order: 2 when
        // sent, 1 when not.
        EXPECT_EQ(requestsTo(kCapitalPath), capitalLoads + 1 + (test.sent ? 1 : 0));
        EXPECT_EQ(broker().trading().orders().size(), orders + (test.sent ? 1 : 0));
        EXPECT_EQ(insufficientFundsButtons().has_value(), test.alert);
        removePopups();
        // A load still out could put a capital back after the next pass has dropped it.
        waitFor([] { return !Access::inFlight(); });
    }
}

TEST_F(OrderSubmitIntegrationTest, AnAcceptedOrderShowsItsBannerRefreshesAndIsAnnounced) {
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        const char* name;
        bool pending;
        Json extra;
        std::optional<std::string> subtitle;  // none: no banner
    };
    // The order line reads as an English sentence: a space after its comma.
    const Case cases[] = {
        {"market", false, Json(), "EURUSD\nBuy 0.01 Lots, Price 1.1"},
        {"pending shows its trigger price", true, Json(), "EURUSD\nBuy 0.01 Lots, Price 1.0500"},
        {"a short message instead", false, Json{{"toast", 1}}, std::nullopt},
        // The quote detail's order bar in a live room writes the flag as text.
        {"a short message asked for in text", false, Json{{"toast", "1"}}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Banners of the case before need time to leave; the ASSERT makes sure that those found
        // later belong to this order.
        advance(kAnimationsMs * 5);
        ASSERT_TRUE(banners().empty());
        std::vector<std::string> announced;
        const auto token = core::NotificationCenter::defaultCenter().addObserver(
            PXMMetaTraderACTManager::kSubmitOrderSuccessNotification, nullptr,
            [&announced](const core::Notification& note) { announced.push_back(note.userInfo["symbolCode"]); });
        const int positions = requestsTo(kPositionsPath);
        const int capital = requestsTo(kCapitalPath);
        const auto events = facebook_->loggedEvents().size();
        placed_ = {};

        place(test.pending ? pendingOrder() : marketOrder(), "1", "new", "", test.extra);
        waitFor([&] { return placed_.codes.size() == 1; });
        waitFor([&] { return requestsTo(kPositionsPath) > positions && requestsTo(kCapitalPath) > capital; });

        EXPECT_EQ(announced, std::vector<std::string>{"EURUSD"});
        ASSERT_EQ(facebook_->loggedEvents().size(), events + 1);
        EXPECT_EQ(facebook_->loggedEvents().back().first, sdk::kAppEventNameAddedPaymentInfo);
        EXPECT_EQ(facebook_->loggedEvents().back().second["type"], test.pending ? "Pending" : "Market");
        const auto shownBanners = banners();
        if (!test.subtitle) {
            // The short message carries the banner's title but is no PXMCommonToastVW on the
            // window. It is given time to go, and the remaining checks, which need a banner, are
            // passed over.
            EXPECT_TRUE(shownBanners.empty());
            EXPECT_TRUE(showsWhole(BundleEx::localized("Open_Position_Success_Title")));
            advance(kAnimationsMs * 5);
            continue;
        }
        ASSERT_EQ(shownBanners.size(), 1u);
        EXPECT_EQ(shownBanners[0]->style(), PXMToastStyleOpenPosition);
        EXPECT_EQ(shownBanners[0]->title(), BundleEx::localized("Open_Position_Success_Title"));
        EXPECT_EQ(shownBanners[0]->subtitle(), test.subtitle);
        // Runs the banner's action without a touch; the count is 1 because placed_ was reset for
        // this case.
        shownBanners[0]->block()();
        EXPECT_EQ(placed_.gotoRecorder, 1);
        waitFor([] { return !Access::inFlight(); });
    }
}

// The first market order of a customer with a live account (in review
// too), who has neither traded live nor deposited, invites the first
// deposit with its largest bonus instead of the ordinary banner.
TEST_F(OrderSubmitIntegrationTest, TheFirstLivePositionInvitesTheFirstDeposit) {
    // The invitation and the banner are kept apart, as the short message must bring neither. In
    // the other cases exactly one of them is true.
    struct Case {
        const char* name;
        const char* userId;
        bool pending;
        Json extra;
        Json bonus;
        bool invited;
        bool banner;
    };
    // The record that qualifies. Each of the three below changes one field of it, so a failing
    // case points at the condition that broke.
    const Json fresh = {{"firstDepositMaxCashBonus", "30.00"}, {"liveOpenPosition", false}, {"finishFirstDeposit", false}};
    Json traded = fresh;
    traded["liveOpenPosition"] = true;
    Json deposited = fresh;
    deposited["finishFirstDeposit"] = true;
    Json noBonus = fresh;
    noBonus["firstDepositMaxCashBonus"] = "0";
    const char* review = TestBrokerTrading::kLiveUnderReviewUserId;
    const Case cases[] = {
        {"a live account in review", review, false, Json(), fresh, true, false},
        {"a pending order", review, true, Json(), fresh, false, true},
        {"the short message asked for", review, false, Json{{"toast", 1}}, fresh, false, false},
        {"a live position before", review, false, Json(), traded, false, true},
        {"a deposit made", review, false, Json(), deposited, false, true},
        {"no bonus to earn", review, false, Json(), noBonus, false, true},
        {"no live account", TestBrokerTrading::kDemoOnlyUserId, false, Json(), fresh, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        signIn(test.userId);
        // Set after the sign-in and then fetched explicitly, so the manager holds this case's
        // record when the order is placed. The handler owns a copy of the bonus because it serves
        // on after the pass.
        broker().on("GET", "/activity/welcome/bonusInfo", [bonus = test.bonus](const TestBrokerRequest&) {
            return TestBroker::envelope(200, "success", bonus);
        });
        bool fetched = false;
        PXMBonusInfoManager::sharedManager().getBonusWithCompletion([&fetched] { fetched = true; });
        waitFor([&] { return fetched; });
        advance(kAnimationsMs * 5);
        // Counted after the explicit fetch, so a later rise comes from the order.
        const int fetches = requestsTo("/activity/welcome/bonusInfo");
        placed_ = {};
        const auto placedFrom = screen();

        place(test.pending ? pendingOrder() : marketOrder(), "1", "new", "", test.extra);
        waitFor([&] { return placed_.codes.size() == 1; });
        // A pop-up that must stay away cannot be waited for; this round trip gives a wrong one the
        // time to appear.
        settle();
        const auto invitation = shown<PXMOpenPositionSuccessAT>();
        EXPECT_EQ(invitation != nullptr, test.invited);
        EXPECT_EQ(!banners().empty(), test.banner);
        if (invitation) {
            EXPECT_EQ(invitation->controller(), placedFrom) << "over the screen that placed the order";
            EXPECT_NE(invitation->subtitleLabel()->text().find("$30"), std::string::npos);
            EXPECT_GT(requestsTo("/activity/welcome/bonusInfo"), fetches) << "the record is fetched again";
        }
        removePopups();
        advance(kAnimationsMs * 5);
    }
}

TEST_F(OrderSubmitIntegrationTest, AMarketOrderBecomesAPositionAndHoldsMargin) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto held = service().positionArray()->size();
    const std::string margin = *service().capitalModel()->margin;

    place(marketOrder("EURUSD", "0.1", "1.2"), "120", "new");
    waitFor([&] { return placed_.codes.size() == 1; });
    // The client learns of the position through the refresh after the order, which is why the
    // position and the remaining loads are waited for separately from the completion.
    waitFor([&] { return service().positionArray()->size() == held + 1; });
    waitFor([] { return !Access::inFlight(); });

    // Filled at the market's ask, not at the price the form saw.
    const std::string ask = broker().marketFeed().quote("EURUSD")->ask;
    EXPECT_EQ(service().positionArray()->back()->openPrice, ask);
    // Both sides are decimal texts, so the amounts must match digit for digit: the margin held
    // before plus what 0.1 lots take at the ask.
    EXPECT_EQ(*service().capitalModel()->margin,
              *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, margin,
                                                  *TestBrokerTrading::margin("EURUSD", "BUY", "0.1", ask)));
}

// The client's own check goes by the margin the caller gives, here 1, so the order goes out and
// the refusal comes from the broker. The user sees the same alert as when the client stops the
// order itself.
TEST_F(OrderSubmitIntegrationTest, TheServersWantOfMarginShowsTheAlertAndReachesTheCompletion) {
    signIn(TestBrokerUsers::kSampleUserId);
    // Gold at 2000 for 10 lots holds 20000: far beyond the free margin, though
    // the form asked for little.
    place(marketOrder("XAUUSD", "10", "2000"), "1", "new");
    waitFor([&] { return placed_.codes.size() == 1; });
    EXPECT_EQ(placed_.codes[0], PXMMetaTraderACTManager::kCodeNotEnoughMargin);
    EXPECT_EQ(insufficientFundsButtons(), (std::vector<std::string>{BundleEx::localized("Btn_Cancel"),
                                                                    BundleEx::localized("Capital_Deposit")}));
    EXPECT_TRUE(banners().empty());
}

// The second call comes while the first order is still out. It is dropped without a completion, so
// codes holds one 200 and not two entries.
TEST_F(OrderSubmitIntegrationTest, ADoubleTapLeavesOneOrderAtTheBroker) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto orders = broker().trading().orders().size();
    const auto held = service().positionArray()->size();

    place(marketOrder(), "1", "new");
    place(marketOrder(), "1", "new");
    waitFor([&] { return placed_.codes.size() == 1; });
    settle();
    waitFor([] { return !Access::inFlight(); });

    EXPECT_EQ(placed_.codes, std::vector<int64_t>{200});
    EXPECT_EQ(broker().trading().orders().size(), orders + 1);
    EXPECT_EQ(service().positionArray()->size(), held + 1);

    place(marketOrder(), "1", "new");
    waitFor([&] { return placed_.codes.size() == 2; });
    EXPECT_EQ(broker().trading().orders().size(), orders + 2) << "once answered, the next order goes";
}

TEST_F(OrderSubmitIntegrationTest, AFailedLineReloadsWhatTheServerHoldsAndSendsNothingAgain) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("POST", kOpenPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Net_Error"); });
    const int positions = requestsTo(kPositionsPath);
    const int capital = requestsTo(kCapitalPath);

    place(marketOrder(), "1", "new");
    waitFor([&] { return placed_.codes.size() == 1; });
    // Exact counts: the failure starts one reload of the positions and one of the capital, no
    // more.
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 1 && requestsTo(kCapitalPath) == capital + 1; });
    settle();

    EXPECT_EQ(placed_.codes, std::vector<int64_t>{PXMResponseResult::kCodeLocalFailure});
    EXPECT_EQ(requestsTo(kOpenPath), 1);
    EXPECT_TRUE(banners().empty());
    EXPECT_FALSE(insufficientFundsButtons());
}

// The order went through but its answer was lost on the way back (no answer
// until the time-out, or the line hung up): the screen says it is checking,
// finds the order at the broker and shows the success an answer would have
// brought. The order is booked once and never sent again.
TEST_F(OrderSubmitIntegrationTest, AnOrderWhoseAnswerIsLostIsFoundAtTheBrokerAndShownAsPlaced) {
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        const char* name;
        bool pending;
        bool hangUp;  // else no answer until the time-out
    };
    const Case cases[] = {
        {"market order, line hung up", false, true},
        {"market order, timed out", false, false},
        {"pending order, line hung up", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        placed_ = {};
        const char* path = each.pending ? kPendingPath : kOpenPath;
        const auto orders = broker().trading().orders().size();
        const int sent = requestsTo(path);
        // Two ways of losing the answer after the order is booked: the line ends at once, or it
        // stays silent until the client's time-out.
        if (each.hangUp) {
            broker().trading().hangUpFirstAnswers(TestBrokerUsers::kSampleUserId, {path});
        } else {
            broker().trading().dropNextAnswer(path);
        }
        // The check's query is slow enough to be seen.
        broker().trading().slowNext(each.pending ? "/trade/query/pendingRealtime/list" : kPositionsPath, 2'000);
        // A lost pending order is looked for among the pending orders, a market order among the
        // positions.
        const int checks = requestsTo(each.pending ? "/trade/query/pendingRealtime/list" : kPositionsPath);

        place(each.pending ? pendingOrder() : marketOrder(), "1", "new");
        waitFor([&] { return requestsTo(path) == sent + 1; });
        // The interval is in seconds and the clock in milliseconds. A silent line needs the whole
        // time-out to pass; a hung-up one fails by itself.
        if (!each.hangUp) advance(static_cast<int64_t>(PXMNetworkRequestManager::kDefaultTimeOutInterval * 1000));
        // The check has reached the broker; its spinner's text, once it has faded in.
        waitFor([&] { return requestsTo(each.pending ? "/trade/query/pendingRealtime/list" : kPositionsPath) > checks; });
        advance(kCheckingShownMs);
        waitFor([] { return isShown("Checking with the server…"); });
        EXPECT_TRUE(placed_.codes.empty()) << "nothing is told before the check";
        EXPECT_TRUE(service().isSubmitting()) << "no other order goes while it checks";
        // The rest of the 2000 ms hold: 500 went by for the spinner, so 1500 are left.
        advance(2'000 - kCheckingShownMs);
        waitFor([&] { return placed_.codes.size() == 1; });
        settle();

        EXPECT_EQ(placed_.codes, std::vector<int64_t>{200});
        // One request and one ticket: the success comes from the check, not from sending again.
        EXPECT_EQ(requestsTo(path), sent + 1);
        EXPECT_EQ(broker().trading().orders().size(), orders + 1);
        EXPECT_EQ(banners().size(), 1u) << "the position-opened banner, as after an answer";
        EXPECT_FALSE(isShown(BundleEx::localized("Net_Error")));
        removePopups();
        // removePopups clears only the alert group; banners are views of the window and are taken
        // off one by one.
        for (const auto& banner : banners()) banner->removeFromSuperview();
        advance(kAnimationsMs);
    }
}

// A lost answer of an order the broker never booked, or a check the broker
// cannot answer either: the screen says plainly what it found, the ticket
// hears of a failure and may send again.
TEST_F(OrderSubmitIntegrationTest, AnOrderWhoseAnswerIsLostAndIsNotAtTheBrokerMayBeSentAgain) {
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        const char* name;
        bool checkFails;
        const char* message;
    };
    const Case cases[] = {
        {"not booked", false, "Your order was not placed. You can try again."},
        {"check fails too", true,
         "We could not check whether it went through. Look at your positions and orders before you try again."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        placed_ = {};
        // Kept so that the second try further down is booked by the broker's own handler.
        const auto book = broker().handler("POST", kOpenPath);
        // The line breaks before the broker books anything.
        broker().on("POST", kOpenPath, [](const TestBrokerRequest&) { return TestAnswer::hungUp(); });
        // Refuses a single query, the check's, so the positions can be loaded again afterwards.
        if (each.checkFails) broker().trading().refuseNext(kPositionsPath, 500, "Server busy");

        place(marketOrder(), "1", "new");
        waitFor([&] { return placed_.codes.size() == 1; });
        ASSERT_EQ(placed_.codes.size(), 1u);
        EXPECT_NE(placed_.codes.front(), 200);
        EXPECT_TRUE(isShown(each.message));
        EXPECT_TRUE(banners().empty());
        // The manager has to be free again once the failure is told, or the second try below would
        // be dropped like a double tap.
        EXPECT_FALSE(service().isSubmitting());

        broker().on("POST", kOpenPath, book);
        const auto orders = broker().trading().orders().size();
        place(marketOrder(), "1", "new");
        waitFor([&] { return placed_.codes.size() == 2; });
        EXPECT_EQ(placed_.codes.back(), 200);
        EXPECT_EQ(broker().trading().orders().size(), orders + 1);
        settle();
        removePopups();
        for (const auto& banner : banners()) banner->removeFromSuperview();
        advance(kAnimationsMs);
    }
}

// After a close, the deal's booked result shows in its own pop-up.
class CloseProfitAlertIntegrationTest : public OrderSubmitIntegrationTest {
protected:
    static constexpr const char* kProfitPath = "/trade/query/closePosition/profit";
    static constexpr const char* kBonusPath = "/activity/welcome/bonusInfo";

    void TearDown() override {
        // The mute is kept in the shared defaults and would silence the alert in later tests.
        core::UserDefaults::standard().removeObjectForKey(PXMTradingProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
        OrderSubmitIntegrationTest::TearDown();
    }
    // Closes lots of the held position with the order id and lets the
    // profit query go out and come back.
    void closeAndAwaitProfit(int64_t orderId, const std::string& lots) {
        PXMMetaTraderACTManager::Position position;
        for (const auto& held : *service().positionArray()) {
            if (held->orderId == orderId) position = held;
        }
        // ASSERT leaves only this helper, not the test that called it, so the test's own checks
        // still run after a failure here.
        ASSERT_TRUE(position);
        std::optional<int64_t> code;
        const int profitQueries = requestsTo(kProfitPath);
        service().close(position, lots, screen(),
                        [&code](const PXMResponseResult& result) { code = result.responseCode(); });
        waitFor([&] { return code.has_value(); });
        ASSERT_EQ(*code, 200);
        // The query goes out only after this delay, so the clock is moved once the close has been
        // answered and not before.
        advance(PXMMetaTraderACTManager::kProfitQueryDelayMs);
        waitFor([&] { return requestsTo(kProfitPath) == profitQueries + 1; });
        settle();
    }
    // Profit as the deal booked it: a number of the broker's own.
    static void answerProfit(int64_t code, const Json& data) {
        // Stays for the rest of the test. Code and data are captured by value, since the caller's
        // objects may be gone when the query comes.
        broker().on("GET", kProfitPath, [code, data](const TestBrokerRequest&) {
            return TestBroker::envelope(code, code == 200 ? "success" : "busy", data);
        });
    }
};

TEST_F(CloseProfitAlertIntegrationTest, TheBookedResultShowsUnlessZeroMutedOrUnknown) {
    struct Case {
        const char* name;
        std::optional<Json> profit;   // none: the broker's own books
        int64_t code;
        std::optional<int64_t> muteFromNowSeconds;
        std::optional<std::string> amount;  // none: no pop-up
    };
    // The first case is booked by the broker: 1.1050 - 1.1000 = 0.0050 on 0.01 lots, which is 1000
    // euros, gives 5.00 dollars. It must stay first, because a scripted answer replaces the
    // broker's books for the cases after it.
    const Case cases[] = {
        {"a gain from the books", std::nullopt, 200, std::nullopt, "+$5.00"},
        {"a loss", Json(-3), 200, std::nullopt, "-$3.00"},
        {"zero", Json("0"), 200, std::nullopt, std::nullopt},
        {"muted for another second", Json(12.5), 200, 1, std::nullopt},
        {"a mute that ends now no longer mutes", Json(12.5), 200, 0, "+$12.50"},
        {"the result could not be told", Json(12.5), 500, std::nullopt, std::nullopt},
        {"an answer that brings no figure", Json(nullptr), 200, std::nullopt, std::nullopt},
        {"an answer whose figure is no number", Json("soon"), 200, std::nullopt, std::nullopt},
    };
    // The market stands at a bid of 1.1050: the positions are answered, and
    // every close is booked, there.
    broker().marketFeed().setHeld(true);
    // Published before the sign-in, so that the positions already come at this price.
    broker().marketFeed().publishQuote("EURUSD", "1.1052", "1.1050");
    signIn(TestBrokerUsers::kSampleUserId);
    // Every pass closes 0.01 of the same position of 0.1 lots. Eight cases use up 0.08, so there
    // is room for two more before nothing is left to close.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The first case reads the broker's books; the later ones script the answer.
        if (test.profit) answerProfit(test.code, *test.profit);
        auto& defaults = core::UserDefaults::standard();
        // The mute of the case before would otherwise carry over.
        defaults.removeObjectForKey(PXMTradingProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
        if (test.muteFromNowSeconds) {
            // The key holds the moment the mute ends, in seconds of the loop's wall clock. With 1
            // that moment still lies ahead; with 0 it is now, and that no longer mutes.
            const double now = double(core::RunLoop::main().clock().wallMs()) / 1000;
            defaults.setDouble(now + double(*test.muteFromNowSeconds),
                               PXMTradingProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
        }
        // A tenth of a lot of EURUSD bought at 1.1000, closed a hundredth at 1.1050.
        closeAndAwaitProfit(7000001, "0.01");

        const auto alert = shown<PXMTradingProfitLossAlert>();
        if (!test.amount) {
            EXPECT_FALSE(alert);
            continue;
        }
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->amountLabel()->text(), *test.amount);
        EXPECT_FALSE(alert->openLiveButton()) << "the user has a live account";
        removePopups();
    }
}

TEST_F(CloseProfitAlertIntegrationTest, ADemoOnlyUserSeesTheAlertOnceTheBonusIsFetchedAgain) {
    // Added at the broker before the sign-in, because the client takes in the positions with the
    // loads that follow it.
    auto& demo = broker().trading().user(TestBrokerTrading::kDemoOnlyUserId).accounts.front();
    demo.positions.push_back(TestBrokerTrading::heldPosition(9100001, "EURUSD", "BUY", "1", "1.1000"));
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    ASSERT_EQ(service().status(), PXMMetaTraderACTManager::kStatusDemoOnly);
    answerProfit(200, Json("200"));
    broker().on("GET", kBonusPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"totalWelcomeBonus", "50"}}, 1'000);
    });
    // The slow handler is set and the count taken after the sign-in, so a rise means the fetch
    // made for the alert.
    const int bonusFetches = requestsTo(kBonusPath);

    closeAndAwaitProfit(9100001, "");
    waitFor([&] { return requestsTo(kBonusPath) > bonusFetches; });
    EXPECT_FALSE(shown<PXMTradingProfitLossAlert>()) << "not before the bonus is in";
    // The bonus answer is held for this long; the alert may come only once it has passed.
    advance(1'000);
    waitFor([] { return shown<PXMTradingProfitLossAlert>() != nullptr; });

    const auto alert = shown<PXMTradingProfitLossAlert>();
    EXPECT_EQ(alert->amountLabel()->text(), "+$200.00");
    // This user has only a demo account, so the alert offers to open a live one and names the
    // bonus of 50.
    EXPECT_TRUE(alert->openLiveButton());
    ASSERT_TRUE(alert->rewardLabel());
    EXPECT_NE(alert->rewardLabel()->text().find("$50"), std::string::npos);
    // The fetches at sign-out answer at once again.
    broker().on("GET", kBonusPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", Json::object()); });
}

}  // namespace
