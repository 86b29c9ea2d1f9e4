// A signed-in start with nothing cached whose account list the broker does
// not answer: until it does, no tab claims that the trader has no account.
#include "support/LaunchedAppTest.h"
#include "src_ui/ShownTexts.h"
#include "support/WindowPicture.h"

#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRTVC.h"
#include "Info/KeyChainManager.h"
#include "Util/CommonKit.h"
#include "net/HttpTask.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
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
    void failTheAccountList(const std::function<TestAnswer()>& answer) {
        const auto sample = broker().handler("GET", kAccountListPath);
        ASSERT_TRUE(sample);
        broker().on("GET", kAccountListPath, [this, sample, answer](const TestBrokerRequest& request) {
            return failing_ ? answer() : sample(request);
        });
    }
    // The sample trader starts signed in from the stored session, nothing cached.
    void launchSignedIn() {
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMMetaTraderAccountModel>(),
                                                    PXMCacheTypeTradeAccountList);
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        KeyChainManager::save(PXMUserManager::kUserToken, broker().users().issueToken());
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

}  // namespace
