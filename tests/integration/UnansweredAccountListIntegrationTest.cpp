// A signed-in start with nothing cached whose account list, positions or
// capital the broker does not answer, or answers late: until it does, no tab
// claims that the trader has no account, no positions or no money.
#include "support/LaunchedAppTest.h"
#include "src_ui/ShownTexts.h"
#include "support/WindowPicture.h"

#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRTVC.h"
#include "Info/KeyChainManager.h"
#include "Util/CommonKit.h"
#include "net/HttpTask.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerPiggyBank.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kAccountListPath = "/trade/account/list";
// Some time for the tab's loads and animations, as a person takes to look.
constexpr int64_t kSettleMs = 1'000;

struct Failure {
    const char* name;
    std::function<TestAnswer()> answer;
    // The page state's text key: no answer at all, or one the broker refused.
    const char* stateKey;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

const Failure kFailures[] = {
    {"ServerError", [] { return TestAnswer::text(503, "unavailable"); }, "Load_Tip_NetError"},
    {"Garbled", [] { return TestAnswer::json("{\"code\": 200, \"data\": "); }, "Load_Tip_NetError"},
    {"HungUp", [] { return TestAnswer::hungUp(); }, "Load_Tip_NetError"},
    {"Refused", [] { return TestBroker::envelope(600, "busy"); }, "Load_Tip_Failed"},
};

class UnansweredAccountListTest : public LaunchedAppTest {
protected:
    // The broker fails the account list while failing_ holds, then answers as ever.
    void failTheAccountList(const std::function<TestAnswer()>& answer) { failPath(kAccountListPath, answer); }
    // The broker fails GET path while failing_ holds, then answers as ever.
    void failPath(const char* path, const std::function<TestAnswer()>& answer) {
        const auto sample = broker().handler("GET", path);
        ASSERT_TRUE(sample);
        broker().on("GET", path, [this, sample, answer](const TestBrokerRequest& request) {
            return failing_ ? answer() : sample(request);
        });
    }
    // The trader (the sample trader unless named) starts signed in from the
    // stored session, nothing cached.
    void launchSignedIn(const std::string& userId = TestBrokerUsers::kSampleUserId) {
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMMetaTraderAccountModel>(),
                                                    PXMCacheTypeTradeAccountList);
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMMetaTraderPositionDTO>(),
                                                    PXMCacheTypeTradePosition);
        PXMCacheManager::sharedManager().cacheObject(nullptr, PXMCacheTypeTradeCapital);
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        KeyChainManager::save(PXMUserManager::kUserToken, broker().users().issueToken(userId));
        PXMUserManagerTestAccess::relaunch();
        launch();
        waitFor([] { return session().user() != nullptr && requestsTo(kAccountListPath) > 0; });
        settle();
    }
    // The requests of the moment answered, the clock moved on, the screen laid out.
    void settle() {
        waitFor([] { return net::HttpTask::runningCount() == 0 && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        advance(kSettleMs);
        core::RunLoop::main().drain();
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        CommonKit::keyWindow()->layoutIfNeeded();
    }
    void openTab(int tag) {
        const auto rtvc = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
        ASSERT_NE(rtvc, nullptr);
        rtvc->selectWithTabItemTag(tag);
        CommonKit::keyWindow()->layoutIfNeeded();
        settle();
    }
    // The trader starts signed in, nothing cached, with the first account
    // list request held unanswered: the accounts are late, not failed.
    void launchWithTheAccountListHeld(const std::string& userId) {
        failTheAccountList([] { return TestAnswer::none(); });
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMMetaTraderAccountModel>(),
                                                    PXMCacheTypeTradeAccountList);
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        KeyChainManager::save(PXMUserManager::kUserToken, broker().users().issueToken(userId));
        PXMUserManagerTestAccess::relaunch();
        launch();
        waitFor([] { return session().user() != nullptr && requestsTo(kAccountListPath) > 0; });
        advance(kSettleMs);
        core::RunLoop::main().drain();
    }
    static void tapShown(const std::string& text) {
        const auto found = shownElements(host::FlowSelector(text));
        ASSERT_FALSE(found.empty()) << text << " in " << ::testing::PrintToString(shownTexts());
        ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tapAt(found.front().frame.center());
    }
    static void expectNoOffer(const char* tab) {
        SCOPED_TRACE(tab);
        const auto texts = shownTexts();
        for (const char* key : {"AccountList_OpenLiveTitle", "AccountList_OpenDemoTitle", "Empty_Btn_OpenAccount",
                                "Empty_Tip_NoAccount"}) {
            EXPECT_FALSE(isShown(BundleEx::localized(key))) << key << " in " << ::testing::PrintToString(texts);
        }
    }

    bool failing_ = true;
};

class UnansweredAccountListIntegrationTest : public UnansweredAccountListTest,
                                             public ::testing::WithParamInterface<Failure> {};

TEST_P(UnansweredAccountListIntegrationTest, NoTabOffersAnAccountAndRetryShowsThePositions) {
    failTheAccountList(GetParam().answer);
    launchSignedIn();
    ASSERT_TRUE(session().isLogin());

    openTab(PXMRTVC::kTagHome);
    expectNoOffer("Home");
    openTab(PXMRTVC::kTagMe);
    expectNoOffer("Me");
    openTab(PXMRTVC::kTagTrade);
    expectNoOffer("Trade");
    EXPECT_TRUE(showsWhole(BundleEx::localized(GetParam().stateKey))) << ::testing::PrintToString(shownTexts());
    const std::string retry = BundleEx::localized("Load_Btn_Retry");
    ASSERT_TRUE(showsWhole(retry)) << ::testing::PrintToString(shownTexts());
    writeWindowPicture(std::string("accounts-unanswered-") + GetParam().name, {retry});

    // The broker is back; a tap on Retry asks again and shows what it gives.
    failing_ = false;
    const int asked = requestsTo(kAccountListPath);
    const auto found = shownElements(host::FlowSelector(retry));
    ASSERT_FALSE(found.empty());
    ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tapAt(found.front().frame.center());
    waitFor([asked] { return requestsTo(kAccountListPath) > asked; });
    settle();
    settle();
    EXPECT_TRUE(showsWhole("EURUSD 0.1 Lots")) << ::testing::PrintToString(shownTexts());
    EXPECT_FALSE(isShown(retry));
    expectNoOffer("Trade, answered");
}

// An order placed while the accounts are not told yet says so and asks
// again; it does not lead to the page that offers to open an account.
TEST_F(UnansweredAccountListTest, AnOrderMeanwhileSaysTheAccountsAreNotLoadedAndAsksAgain) {
    failTheAccountList([] { return TestAnswer::text(503, "unavailable"); });
    launchSignedIn();
    openTab(PXMRTVC::kTagMarkets);
    const auto screen = CommonKit::currentViewController();
    ASSERT_NE(screen, nullptr);
    const int asked = requestsTo(kAccountListPath);
    EXPECT_FALSE(PXMMetaTraderACTManager::shardManager().checkAndHandleEnableSubmit(screen));
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_TRUE(showsWhole(BundleEx::localized("Trade_Accounts_Unknown"))) << ::testing::PrintToString(shownTexts());
    EXPECT_EQ(CommonKit::currentViewController(), screen) << "no page pushed over the screen";
    waitFor([asked] { return requestsTo(kAccountListPath) > asked; });
    settle();
    expectNoOffer("after the order");
}

INSTANTIATE_TEST_SUITE_P(Failures, UnansweredAccountListIntegrationTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

const Failure kLoadFailures[] = {
    {"ServerError", [] { return TestAnswer::text(503, "unavailable"); }, "Load_Tip_NetError"},
    {"HungUp", [] { return TestAnswer::hungUp(); }, "Load_Tip_NetError"},
};

class FailedPositionsIntegrationTest : public UnansweredAccountListTest,
                                       public ::testing::WithParamInterface<Failure> {};

// Positions that could not be loaded are not "no positions": the list shows
// its failed state, whose Retry shows them once the broker answers.
TEST_P(FailedPositionsIntegrationTest, TheListSaysItFailedAndRetryShowsThePositions) {
    failPath("/trade/query/holdPositionRealtime/list", GetParam().answer);
    launchSignedIn();
    openTab(PXMRTVC::kTagTrade);
    const std::string retry = BundleEx::localized("Load_Btn_Retry");
    EXPECT_TRUE(showsWhole(BundleEx::localized(GetParam().stateKey))) << ::testing::PrintToString(shownTexts());
    EXPECT_TRUE(showsWhole(retry)) << ::testing::PrintToString(shownTexts());
    EXPECT_FALSE(isShown(BundleEx::localized("Empty_Btn_OpenPosition"))) << ::testing::PrintToString(shownTexts());

    failing_ = false;
    tapShown(retry);
    settle();
    EXPECT_TRUE(showsWhole("EURUSD 0.1 Lots")) << ::testing::PrintToString(shownTexts());
    EXPECT_FALSE(isShown(retry));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedPositionsIntegrationTest, ::testing::ValuesIn(kLoadFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// A live account whose capital failed shows no money the broker did not give.
TEST_F(UnansweredAccountListTest, TheMeCardOfALiveAccountWhoseCapitalFailedShowsNoZeros) {
    failPath("/trade/account/capital", [] { return TestAnswer::text(503, "unavailable"); });
    launchSignedIn();
    openTab(PXMRTVC::kTagMe);
    ASSERT_TRUE(isShown("LIVE")) << ::testing::PrintToString(shownTexts());
    for (const char* made_up : {"$0.00", "0.00%"}) {
        EXPECT_FALSE(isShown(made_up)) << made_up << " in " << ::testing::PrintToString(shownTexts());
    }
    EXPECT_TRUE(isShown(BundleEx::localized("--"))) << ::testing::PrintToString(shownTexts());
}

// An order tapped while the account list is on its way says the accounts
// are still loading: nothing has failed yet.
TEST_F(UnansweredAccountListTest, AnOrderWhileTheAccountsAreLateSaysTheyAreLoadingNotThatTheyFailed) {
    launchWithTheAccountListHeld(TestBrokerUsers::kSampleUserId);
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    PXMQuickDealManager::quickTranscationWithSymbol(symbol, 0, "0.01", std::nullopt, std::nullopt, false, "",
                                                    nlohmann::ordered_json::object());
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_TRUE(showsWhole(BundleEx::localized("Trade_Accounts_Loading"))) << ::testing::PrintToString(shownTexts());
    EXPECT_FALSE(isShown(BundleEx::localized("Trade_Accounts_Unknown")));
}

// A demo trader's Me tab opened before the account list answered shows no
// balance of its own making, and asks for the balance once the list is in,
// without the tab having to appear again.
TEST_F(UnansweredAccountListTest, ThePiggyBankOfAMeTabOpenedBeforeTheAccountsIsAskedForWhenTheyArrive) {
    launchWithTheAccountListHeld(broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail));
    const auto rtvc = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    ASSERT_NE(rtvc, nullptr);
    rtvc->selectWithTabItemTag(PXMRTVC::kTagMe);
    advance(kSettleMs);
    core::RunLoop::main().drain();
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_FALSE(isShown("$0")) << ::testing::PrintToString(shownTexts());

    // The list arrives: a later answer, the tab staying on screen.
    failing_ = false;
    PXMMetaTraderACTManager::shardManager().getMTAccountList(nullptr);
    waitFor([] { return requestsTo("/piggyBank/piggyBankInfo") > 0; });
    const std::string balance = std::string("$") + TestBrokerPiggyBank::kBalance;
    waitFor([&balance] {
        CommonKit::keyWindow()->layoutIfNeeded();
        return isShown(balance);
    });
    EXPECT_TRUE(showsWhole(balance)) << ::testing::PrintToString(shownTexts());
    EXPECT_FALSE(isShown("$0"));
}

}  // namespace
