/*
 * Checks what a symbol info record decoded from JSON works out for itself: the volume step,
 * presets and minimum for the accounts held, the stop level as a price distance, and the profit
 * rates after a quote. The volume suite first puts a session and accounts in place with hold(),
 * then decodes a record and reads its u_ methods. Session, accounts and keychain are shared by the
 * whole process, so the fixture has to undo them after each case.
 */
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using SymbolInfoAccountsAccess = PXMMetaTraderACTManagerTestAccess;

using Text = std::optional<std::string>;

// NoAccount is signed in with a token but holds neither kind of account, which differs from
// SignedOut, where there is no token either.
enum class Holder { SignedOut, NoAccount, DemoOnly, LiveAndDemo, LiveInReviewAndDemo };

struct VolumeCase {
    const char* name;
    Holder holder;
    const char* json;
    Text size, interval, minimum;
};

// There is no demo minimum in the JSON: a demo-only user gets the first demo preset, 0.1, although
// minVolume says 0.01.
constexpr const char* kBothRules = R"({"volumeSize":"0.01","demoVolumeSize":"0.1","volumeInterval":"0.01,0.1,1",
    "demoVolumeInterval":"0.1,0.5,1","minVolume":"0.01"})";
// Each value falls back by itself: without demoVolumeSize the step is the plain 0.01, while
// presets and minimum still come from the demo list.
constexpr const char* kNoDemoStep = R"({"volumeSize":"0.01","volumeInterval":"0.01,0.1,1",
    "demoVolumeInterval":"0.1,0.5,1","minVolume":"0.01"})";
// Without demo presets the minimum is minVolume, 0.02, and not the first plain preset, 0.01; the
// two differ here to tell them apart.
constexpr const char* kNoDemoPresets = R"({"volumeSize":"0.01","demoVolumeSize":"0.1","volumeInterval":"0.01,1",
    "minVolume":"0.02"})";
constexpr const char* kEmptyDemoPresets = R"({"volumeSize":"0.01","volumeInterval":"0.01,1","demoVolumeInterval":"",
    "minVolume":"0.02"})";

class PXMMetaTraderSymbolInfoDTOVolumeTest : public ManualClockTest, public ::testing::WithParamInterface<VolumeCase> {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    }
    // Runs against the order of the setup: accounts, session, main loop, keychain, clock. The loop
    // is drained before the keychain goes, so that work left on it by the logout still finds one.
    void TearDown() override {
        SymbolInfoAccountsAccess::setAccounts(std::nullopt, std::nullopt);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
        core::Keychain::setShared(nullptr);
        ManualClockTest::TearDown();
    }

    // SignedOut returns before the token is set. NoAccount gets the token and then matches neither
    // condition below, so the accounts built here are not handed over.
    static void hold(Holder holder) {
        if (holder == Holder::SignedOut) return;
        PXMUserManager::sharedManager().updateToken("session");
        const auto demo = SymbolInfoAccountsAccess::account("D-1", "demo-group");
        // The last argument is true for LiveInReviewAndDemo alone; it is the one difference from
        // LiveAndDemo.
        const auto live = SymbolInfoAccountsAccess::account("L-1", "live-group", holder == Holder::LiveInReviewAndDemo);
        if (holder == Holder::DemoOnly) SymbolInfoAccountsAccess::setAccounts(std::nullopt, demo);
        if (holder == Holder::LiveAndDemo || holder == Holder::LiveInReviewAndDemo) SymbolInfoAccountsAccess::setAccounts(live, demo);
    }
};

TEST_P(PXMMetaTraderSymbolInfoDTOVolumeTest, DemoRuleOnlyForDemoOnlyUsers) {
    // The JSON does not say whose rule applies, so the same text must give different answers for
    // different holders.
    const VolumeCase& c = GetParam();
    hold(c.holder);
    const auto info = PXMBaseDTO::modelWithJSONString<PXMMetaTraderSymbolInfoDTO>(c.json);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->u_volumeSize(), c.size);
    EXPECT_EQ(info->u_volumeInterval(), c.interval);
    EXPECT_EQ(info->u_minVolume(), c.minimum);
}

// kBothRules is run for all five holders, and only DemoOnly may read 0.1 from it. The case name
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Holders, PXMMetaTraderSymbolInfoDTOVolumeTest,
    ::testing::Values(
        VolumeCase{"DemoOnly", Holder::DemoOnly, kBothRules, "0.1", "0.1,0.5,1", "0.1"},
        VolumeCase{"LiveAccount", Holder::LiveAndDemo, kBothRules, "0.01", "0.01,0.1,1", "0.01"},
        // A live account under review already counts as a live account.
        VolumeCase{"LiveInReview", Holder::LiveInReviewAndDemo, kBothRules, "0.01", "0.01,0.1,1", "0.01"},
        VolumeCase{"SignedOut", Holder::SignedOut, kBothRules, "0.01", "0.01,0.1,1", "0.01"},
        VolumeCase{"SignedInWithoutAccount", Holder::NoAccount, kBothRules, "0.01", "0.01,0.1,1", "0.01"},
        VolumeCase{"DemoWithoutDemoStep", Holder::DemoOnly, kNoDemoStep, "0.01", "0.1,0.5,1", "0.1"},
        VolumeCase{"DemoWithoutDemoPresets", Holder::DemoOnly, kNoDemoPresets, "0.1", "0.01,1", "0.02"},
        VolumeCase{"DemoWithEmptyPresets", Holder::DemoOnly, kEmptyDemoPresets, "0.01", "", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct LimitCase {
    const char* json;
    std::string price;
};

class PXMMetaTraderSymbolInfoDTOLimitTest : public ::testing::TestWithParam<LimitCase> {};

// The distance is limitLevel times tickSize, ready as a field once the record is decoded: 30 x
// 0.001 is "0.03", and 2 x 0.5 is "1". Without a tick size it is "0", even for level 50.
TEST_P(PXMMetaTraderSymbolInfoDTOLimitTest, StopLevelAsPriceDistance) {
    const auto info = PXMBaseDTO::modelWithJSONString<PXMMetaTraderSymbolInfoDTO>(GetParam().json);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->u_limitLevelPrice, GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Levels, PXMMetaTraderSymbolInfoDTOLimitTest,
                         ::testing::Values(LimitCase{R"({"limitLevel":30,"tickSize":"0.001"})", "0.03"},
                                           LimitCase{R"({"limitLevel":0,"tickSize":"0.001"})", "0"},
                                           LimitCase{R"({"limitLevel":50})", "0"},
                                           // The server's own value is not believed.
                                           LimitCase{R"({"limitLevel":2,"tickSize":"0.5","u_limitLevelPrice":"9"})",
                                                     "1"}));

TEST(PXMMetaTraderSymbolInfoDTOTest, ExchangeRateQuoteChangesOnlyTheProfitRates) {
    auto info = *PXMBaseDTO::modelWithJSONString<PXMMetaTraderSymbolInfoDTO>(
        R"({"profitCurrency":"JPY","profitAskExchangeRate":"0.0067","profitBidExchangeRate":"0.0066",
            "marginAskExchangeRate":"1.08","marginBidExchangeRate":"1.07","contractSize":"100000"})");
    // A copy, not a reference, so it keeps the old rates while info changes.
    const auto before = info;
    info.syncProfitRateWithAskRate("0.0068", "0.0067");
    EXPECT_EQ(info.profitAskExchangeRate, "0.0068");
    EXPECT_EQ(info.profitBidExchangeRate, "0.0067");
    // Putting the two old rates back must make the whole JSON equal again; a margin rate or
    // contract size changed by the first call would show up here.
    info.syncProfitRateWithAskRate(before.profitAskExchangeRate, before.profitBidExchangeRate);
    EXPECT_EQ(info.toJSONObject(), before.toJSONObject());
}

}  // namespace
