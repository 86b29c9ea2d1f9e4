#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBroker.h"
#include "support/TestBrokerAccountCards.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

namespace {

// The broker's account-card users signed in one after another, each header
// card built from what the trading-account service loaded for them.
class AccountCardsIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        core::UserDefaults::standard().removeObjectForKey(PXMMetaTraderDemoACTCDVW::kAmountSecurityKey);
        // The application makes the service at start, so that it follows sign-ins.
        service();
    }
    void TearDown() override {
        if (session().isLogin()) session().logout();
        service().reset();
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    // Signs the user of the e-mail in and waits until the accounts, the
    // identity status and the capital have landed.
    void signIn(const std::string& email) {
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        const std::string userId = broker().users().userIdFor(email);
        ASSERT_FALSE(userId.empty()) << email;
        const int listsBefore = requestsTo("/trade/account/list");
        const int kycBefore = requestsTo("/user/info/identity/status");
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] {
            return session().user() && session().user()->userId == userId &&
                   requestsTo("/trade/account/list") > listsBefore &&
                   requestsTo("/user/info/identity/status") > kycBefore && service().kycInfo();
        });
        bool listed = false;
        service().getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
};

TEST_F(AccountCardsIntegrationTest, EachSampleUserGetsTheCardOfTheirAccount) {
    struct Case {
        const char* email;
        std::type_index card;
        int64_t openInfoStatus;
    };
    const Case cases[] = {
        {TestBrokerAccountCards::kNoAccountEmail, typeid(PXMMetaTraderNoneACTCDVW), 0},
        {TestBrokerAccountCards::kDemoDaysEmail, typeid(PXMMetaTraderDemoACTCDVW), 0},
        {TestBrokerAccountCards::kDemoHoursEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 1},
        {TestBrokerAccountCards::kDemoResetEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 2},
        {TestBrokerAccountCards::kDemoEndedEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 2},
        {TestBrokerAccountCards::kLiveEmail, typeid(PXMMetaTraderLiveACTCDVW), 3},
        {TestBrokerAccountCards::kLiveExpiringEmail, typeid(PXMMetaTraderLiveAccountExpiredCard), 3},
        {TestBrokerAccountCards::kLiveInReviewEmail, typeid(PXMMetaTraderLiveACTCDVW), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        signIn(c.email);
        EXPECT_EQ(service().openInfoStatus(), c.openInfoStatus);
        const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
        ASSERT_NE(container->contentView(), nullptr);
        const ui::View& card = *container->contentView();
        EXPECT_EQ(std::type_index(typeid(card)), c.card);
    }
}

TEST_F(AccountCardsIntegrationTest, TheLiveCardShowsTheLoadedCapitalWithItsCashBonus) {
    signIn(TestBrokerAccountCards::kLiveEmail);
    const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
    const auto card = std::dynamic_pointer_cast<PXMMetaTraderLiveACTCDVW>(container->contentView());
    ASSERT_NE(card, nullptr);
    bool loaded = false;
    service().getMTAccountCapitalOnCompletionBlock([&](bool) { loaded = true; });
    waitFor([&] { return loaded; });
    core::RunLoop::main().drain();
    // Balance 25,840.60, credit 500 and 1,045 of floating profit over 2,260 of margin.
    EXPECT_EQ(card->totalEquityLabel()->text(), "$27,385.60");
    EXPECT_EQ(card->profitView()->valueLabel()->text(), "$1,045.00");
    EXPECT_EQ(card->levelView()->valueLabel()->text(), "1211.75%");
    EXPECT_FALSE(card->cashBonusView()->isHidden());
    EXPECT_EQ(card->cashBonusView()->valueLabel()->text(), "$150.00");
}

TEST_F(AccountCardsIntegrationTest, ALiveAccountInReviewNeverShowsTheDemoMoney) {
    signIn(TestBrokerAccountCards::kLiveInReviewEmail);
    const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
    const auto card = std::dynamic_pointer_cast<PXMMetaTraderLiveACTCDVW>(container->contentView());
    ASSERT_NE(card, nullptr);
    bool loaded = false;
    service().getMTAccountCapitalOnCompletionBlock([&](bool) { loaded = true; });
    waitFor([&] { return loaded; });
    core::RunLoop::main().drain();
    ASSERT_NE(service().capitalModel(), nullptr) << "the demo account's capital is loaded";
    EXPECT_EQ(card->totalEquityLabel()->text(), "--");
    EXPECT_EQ(card->profitView()->valueLabel()->text(), "--");
    EXPECT_EQ(card->levelView()->valueLabel()->text(), "--");
    EXPECT_TRUE(card->cashBonusView()->isHidden());
}

}  // namespace
