/*
 * Checks the withdrawal figures worked out by two classes: how much can be withdrawn, the text
 * that withdraw-all fills in, and the lines of the confirmation sheet. Amounts go as decimal text
 * from the account's capital and the quote into static functions and come back as text, so the
 * expected strings pin trailing zeros and currency signs as well as values. Each test walks a
 * table of cases.
 */
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Sets just the three figures the available amount is worked out from; the other fields keep their
// defaults. The result is a shared pointer to const, so a null pointer can stand for capital that
// has not arrived.
std::shared_ptr<const PXMMetaTraderCapitalDTO> figuresCapitalOf(std::string balance, std::string freeMargin,
                                                         std::string credit) {
    auto capital = std::make_shared<PXMMetaTraderCapitalDTO>();
    capital->balance = std::move(balance);
    capital->freeMargin = std::move(freeMargin);
    capital->creadit = std::move(credit);
    return capital;
}

// The smaller of balance - risk and free margin - credit - risk, never below 0.
TEST(PXMCashOutFiguresTest, TheAvailableAmountIsTheSmallerRoomNeverBelowZero) {
    struct Case {
        const char* name;
        std::shared_ptr<const PXMMetaTraderCapitalDTO> capital;
        std::optional<std::string> risk;
        std::string available;
    };
    // In the first row the balance leaves 1000 - 100 = 900 and the margin 900 - 50 - 100 = 750, so
    // 750 wins. The credit is taken off the margin side alone: with a balance of 600 the other
    // side is smaller, at 500. An absent risk counts as 0, and 120 - 50 - 100 = -30 becomes "0".
    // The cents row expects "850.1", as a trailing zero is not kept.
    const Case cases[] = {
        {"margin side smaller", figuresCapitalOf("1000", "900", "50"), "100", "750"},
        {"no risk", figuresCapitalOf("1000", "900", "50"), std::nullopt, "850"},
        {"balance side smaller", figuresCapitalOf("600", "900", "50"), "100", "500"},
        {"exact cents", figuresCapitalOf("1000.10", "900.35", "50.20"), "0.05", "850.1"},
        {"free margin below credit and risk", figuresCapitalOf("1000", "120", "50"), "100", "0"},
        {"no capital yet", nullptr, "100", "0"},
        {"no capital and no risk", nullptr, std::nullopt, "0"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMCashOutAmountTVCL::availableAmount(test.capital, test.risk), test.available) << test.name;
    }
}

// Withdraw-all never fills in more than can be withdrawn: cents are cut, not rounded up.
TEST(PXMCashOutFiguresTest, WithdrawAllCutsTheAvailableAmountToCents) {
    struct Case {
        std::string available;
        std::string filled;
    };
    // The result has two decimals whatever the input had: "750" gains them, while "0.009" is cut
    // to "0.00". Rounding 750.999 would give 751.00, more than is available.
    for (const Case& test : {Case{"750", "750.00"}, Case{"750.005", "750.00"}, Case{"750.999", "750.99"},
                             Case{"0", "0.00"}, Case{"0.009", "0.00"}}) {
        EXPECT_EQ(PXMCashOutAmountTVCL::allWithdrawalText(test.available), test.filled) << test.available;
    }
}

TEST(PXMCashOutFiguresTest, TheSheetShowsTheQuoteAsSentWithTheAccountsTail) {
    struct Case {
        const char* name;
        std::optional<std::string> cardBank;
        std::optional<std::string> cardNo;
        std::optional<std::string> fee;
        std::string account;
        std::string feeText;
        bool showsFee;
    };
    // Bank and number are joined by a line break only when both are there. The fee text is the
    // sent text plus "USD", with "0" for an absent fee, but showsFee needs a number above 0, so
    // "0.00", "-1" and "abc" give a text that is not flagged for showing.
    const Case cases[] = {
        {"long number", "Harbour Bank", "062000123456789", "3.5", "Harbour Bank\n(6789)", "3.5USD", true},
        {"four characters shown whole", "Harbour Bank", "6789", "0.5", "Harbour Bank\n(6789)", "0.5USD", true},
        {"five characters", "Harbour Bank", "56789", "0.00", "Harbour Bank\n(6789)", "0.00USD", false},
        {"no number", "Harbour Bank", std::nullopt, "0", "Harbour Bank", "0USD", false},
        {"no bank", std::nullopt, "062000123456789", "-1", "(6789)", "-1USD", false},
        {"no fee at all", std::nullopt, std::nullopt, std::nullopt, "", "0USD", false},
        {"a fee that is no number", "B", "1", "abc", "B\n(1)", "abcUSD", false},
    };
    for (const Case& test : cases) {
        PXMCashOutCalcuteDTO quote;
        quote.cardBank = test.cardBank;
        quote.cardNo = test.cardNo;
        quote.fee = test.fee;
        quote.withdrawActualMoney = "996.5";
        quote.receiveMoney = "1494.75";
        quote.receiveCurrency = "AUD";
        // Differs from the 1000 passed below, so an amount taken from the quote would show up as a
        // mismatch.
        quote.withdrawMoney = "999";
        const auto figures = PXMCashOutConfirmVW::figuresWith(quote, "1000");
        EXPECT_EQ(figures.account, test.account) << test.name;
        EXPECT_EQ(figures.fee, test.feeText) << test.name;
        EXPECT_EQ(figures.showsFee, test.showsFee) << test.name;
        EXPECT_EQ(figures.amount, "$1,000.00") << "the amount entered, not the quote's";
        EXPECT_EQ(figures.rate, "996.5USD=1494.75AUD");
        EXPECT_EQ(figures.received, "1494.75 AUD");
    }
    // With no amount entered the text is a bare "0.00", without the dollar sign that an entered
    // amount gets.
    EXPECT_EQ(PXMCashOutConfirmVW::figuresWith(PXMCashOutCalcuteDTO{}, std::nullopt).amount, "0.00");
}

}  // namespace
