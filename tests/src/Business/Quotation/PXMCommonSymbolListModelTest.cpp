/*
 * Checks two values a symbol record derives: its effective leverage and whether it is a stock. The
 * leverage depends on the record's own leverage text and type, and for two of the types also on
 * the current account, which lives in the shared account manager. Tests therefore set the accounts
 * first, then build a record and ask it. The fixture resets the manager afterwards.
 */
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"

#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Access = PXMMetaTraderACTManagerTestAccess;
using Text = std::optional<std::string>;

// The account manager outlives a single test, so teardown resets it. The main loop is drained
// next, while the base fixture is still up, so that blocks already queued run here and not during
// a later test.
class PXMCommonSymbolListModelTest : public ManualClockTest {
protected:
    void TearDown() override {
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
        ManualClockTest::TearDown();
    }

    // A current account with a group leverage of 100 and an own one of 50.
    static void holdAccount() {
        auto account = Access::account("8001", "g1");
        account.groupLeverage = 100;
        account.leverage = 50;
        Access::setAccounts(account, std::nullopt);
    }

    // Builds a record with just the fields the leverage calculation is tested on; either may be
    // absent.
    static PXMCommonSymbolListModel record(Text leverageType, Text leverage) {
        PXMCommonSymbolListModel model;
        model.symbolCode = "EURUSD";
        model.leverageType = std::move(leverageType);
        model.leverage = std::move(leverage);
        return model;
    }
};

// The same type and leverage give two expected results, one while an account is current and one
// without any.
struct LeverageCase {
    Text type, leverage;
    std::string withAccount, withoutAccount;
};

TEST_F(PXMCommonSymbolListModelTest, LeverageIsReadByItsTypeFromTheCurrentAccount) {
    // With the account from holdAccount(), GROUP multiplies by 100, so "2" gives 200 and "0.5"
    // gives 50, and ACCOUNT multiplies by 50, so "2" gives 100. Without an account both give "0".
    // Any other type, a lower-case "group" included, takes the leverage as it stands.
    const LeverageCase cases[] = {
        {"GROUP", "2", "200", "0"},
        {"ACCOUNT", "2", "100", "0"},
        {"FIXED", "2", "2", "2"},
        {std::nullopt, "2", "2", "2"},
        {"group", "2", "2", "2"},
        {"GROUP", "0.5", "50", "0"},
        // No leverage is none, whatever the type.
        {"GROUP", std::nullopt, "0", "0"},
        {"ACCOUNT", std::nullopt, "0", "0"},
        {"FIXED", std::nullopt, "0", "0"},
        {"FIXED", "", "0", "0"},
    };
    // The account is changed between the two passes while the cases stay the same, so a difference
    // in the result can only come from the account.
    for (const bool withAccount : {true, false}) {
        if (withAccount) holdAccount();
        else Access::setAccounts(std::nullopt, std::nullopt);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.type.value_or("(none)") + " " + c.leverage.value_or("(none)") +
                         (withAccount ? " with account" : " without account"));
            EXPECT_EQ(record(c.type, c.leverage).u_leverage(), withAccount ? c.withAccount : c.withoutAccount);
        }
    }
}

TEST_F(PXMCommonSymbolListModelTest, ALeverageFromTheServerNeverStandsForTheDerivedOne) {
    holdAccount();
    // The JSON carries a value under the derived name. The result must still be worked out as 2 *
    // 100 = 200, not read as 999.
    const auto model = PXMBaseDTO::modelWithJSONString<PXMCommonSymbolListModel>(
        R"({"symbolCode":"XAUUSD","leverageType":"GROUP","leverage":"2","u_leverage":"999"})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->u_leverage(), "200");
}

TEST_F(PXMCommonSymbolListModelTest, OnlyExactShareCategoriesAreStocks) {
    // Case matters for both categories: neither "share" nor "Share_HK" counts, and a record
    // without a category is no stock.
    const std::pair<Text, bool> cases[] = {{"SHARE", true},  {"SHARE_HK", true}, {"share", false},
                                           {"Share_HK", false}, {"FOREX", false},  {std::nullopt, false}};
    for (const auto& [category, stock] : cases) {
        PXMCommonSymbolListModel model;
        model.categoryCode = category;
        EXPECT_EQ(model.isStock(), stock) << category.value_or("(none)");
    }
}

}  // namespace
