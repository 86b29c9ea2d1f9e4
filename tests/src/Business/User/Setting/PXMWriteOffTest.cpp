#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/User/Setting/VC/PXMAboutUsVC.h"
#include "Business/User/Setting/VC/PXMWriteOff.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Step = PXMWriteOff::BalanceStep;

struct MoneyCase {
    const char* balance;
    const char* freeMargin;
    const char* credit;
    std::optional<std::string> risk;
    std::optional<std::string> amount;  // none: unreadable, the deletion stops
    std::optional<Step> step;
};

// The money left is the smaller of balance - risk and (free margin - credit)
// - risk, never below 0, worked in decimals; more than 25 must be withdrawn,
// up to 25 is a warning, nothing goes straight on. An amount that cannot be
// read never counts as nothing left.
TEST(PXMWriteOffTest, TheMoneyLeftDecidesTheBalanceStep) {
    const MoneyCase cases[] = {
        {"100", "50", "30", "10", "10", Step::continueTip},
        {"100", "80", "30", "10", "40", Step::withdrawalTip},
        {"35", "35", "0", "10", "25", Step::continueTip},
        {"35.01", "35.01", "0", "10", "25.01", Step::withdrawalTip},
        {"10", "10", "0", "10", "0", Step::confirm},
        {"10", "10", "0", "50", "0", Step::confirm},
        {"0.1", "0.1", "0", "0.09", "0.01", Step::continueTip},
        // 0.1 + 0.2 in binary floating point is above 0.3: decimals are exact.
        {"0.3", "0.3", "0", "0.3", "0", Step::confirm},
        {"100000000000000000000.01", "100000000000000000000.01", "0", "100000000000000000000", "0.01",
         Step::continueTip},
        {"", "", "", "0", "0", Step::confirm},
        {"100", "50", "30", "", std::nullopt, std::nullopt},
        {"100", "50", "30", std::nullopt, std::nullopt, std::nullopt},
        {"100", "50", "30", "ten", std::nullopt, std::nullopt},
        {"100", "50", "30", "1e3", std::nullopt, std::nullopt},
        {"lots", "50", "30", "10", std::nullopt, std::nullopt},
        {"100", "50", "much", "10", std::nullopt, std::nullopt},
    };
    for (const MoneyCase& c : cases) {
        PXMMetaTraderCapitalDTO capital;
        capital.balance = c.balance;
        capital.freeMargin = c.freeMargin;
        capital.creadit = c.credit;
        const auto amount = PXMWriteOff::p_calcuteAvaiableAmount(c.risk, &capital);
        EXPECT_EQ(amount, c.amount) << c.balance << " " << c.freeMargin << " " << c.credit << " risk "
                                    << c.risk.value_or("none");
        if (amount && c.step) EXPECT_EQ(PXMWriteOff::balanceStepFor(*amount), *c.step) << *amount;
    }
    EXPECT_EQ(PXMWriteOff::p_calcuteAvaiableAmount("0", nullptr), std::nullopt) << "no capital held";
}

// Anyone with a live account record is checked and reviewed; only users
// without one are deleted at once with a code.
TEST(PXMWriteOffTest, TheAccountStatusChoosesTheRoad) {
    struct Case {
        int64_t status;
        bool checksFirst;
        PXMWriteOff::Ending ending;
    };
    const Case cases[] = {
        {PXMMetaTraderACTManager::kStatusNone, false, PXMWriteOff::Ending::demoCode},
        {PXMMetaTraderACTManager::kStatusDemoOnly, false, PXMWriteOff::Ending::demoCode},
        {PXMMetaTraderACTManager::kStatusLive, true, PXMWriteOff::Ending::identityForm},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PXMWriteOff::asksStatusFirst(c.status), c.checksFirst) << c.status;
        EXPECT_EQ(PXMWriteOff::endingFor(c.status), c.ending) << c.status;
    }
}

// The review address is the store host of the settings, the "/app/id" path
// and the write-review query; without a host or an id there is none.
TEST(PXMAboutUsVCTest, TheReviewAddressAndTheVersionLine) {
    EXPECT_EQ(PXMAboutUsVC::reviewAddress("apps.store.example", "0000000001"),
              "itms-apps://apps.store.example/app/id0000000001?mt=8&action=write-review");
    EXPECT_EQ(PXMAboutUsVC::reviewAddress("", "0000000001"), std::nullopt);
    EXPECT_EQ(PXMAboutUsVC::reviewAddress("apps.store.example", ""), std::nullopt);
    EXPECT_EQ(PXMAboutUsVC::versionText("1.4.0", "57"), "Version:1.4.0 Build:57");
}

}  // namespace
