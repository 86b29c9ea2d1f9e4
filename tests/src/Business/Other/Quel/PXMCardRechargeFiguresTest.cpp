#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct CardRate {
    const char* rate;
    int64_t digits;
    const char* currency;
};

std::optional<PXMChannelRateDTO> cardRateRecord(std::optional<CardRate> rate) {
    if (!rate) return std::nullopt;
    PXMChannelRateDTO record;
    record.rate = rate->rate;
    record.digits = rate->digits;
    record.currency = rate->currency;
    return record;
}

TEST(PXMCardRechargeFiguresTest, TheFeeTotalAndLocalAmountAreWorkedOutInExactDecimals) {
    struct Case {
        const char* amount;
        std::optional<std::string> commission;
        std::optional<CardRate> rate;
        const char* shownAmount;
        const char* fee;
        const char* total;
        const char* local;  // "" when the row is hidden
    };
    const Case cases[] = {
        {"100", "2.5", CardRate{"7.1234", 2, "CNY"}, "$100.00", "2.50USD", "102.50USD", "102.50USD=730.15CNY"},
        {"33.33", "2.75", CardRate{"1", 2, "EUR"}, "$33.33", "0.92USD", "34.25USD", "34.25USD=34.25EUR"},
        {"10", "3", CardRate{"15.5", 0, "THB"}, "$10.00", "0.30USD", "10.30USD", "10.30USD=160THB"},
        {"100", "0.1249996", CardRate{"1", 2, "EUR"}, "$100.00", "0.13USD", "100.13USD", "100.13USD=100.13EUR"},
        {"100", "2.5", std::nullopt, "$100.00", "2.50USD", "102.50USD", "102.50USD=0.00"},
        {"100", "2.5", CardRate{"1", 2, "USD"}, "$100.00", "2.50USD", "102.50USD", ""},
        {"100", std::nullopt, CardRate{"7.1234", 2, "CNY"}, "$100.00", "0.00USD", "100.00USD", "100.00USD=712.34CNY"},
        {"100", "null", std::nullopt, "$100.00", "0.00USD", "100.00USD", "100.00USD=0.00"},
        {"1000", "1", CardRate{"7.1234", 2, "CNY"}, "$1,000.00", "10.00USD", "1010.00USD", "1010.00USD=7194.63CNY"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.amount) + " at " + test.commission.value_or("<none>"));
        PXMChannelDTO channel;
        channel.commission = test.commission;
        PXMCardDTO card;
        card.issuingAuthority = "VISA";
        const auto figures = PXMCardRechargeConfirmVW::figuresWith(channel, card, test.amount, cardRateRecord(test.rate));
        EXPECT_EQ(figures.amount, test.shownAmount);
        EXPECT_EQ(figures.issuer, "VISA");
        EXPECT_EQ(figures.fee, test.fee);
        EXPECT_EQ(figures.total, test.total) << "the deposit amount row gives the amount with the fee";
        EXPECT_EQ(figures.rate, test.local);
        EXPECT_EQ(figures.showsRate, std::string(test.local) != "");
        EXPECT_EQ(figures.feeTitle,
                  BundleEx::localized("Remit_Fee") + "(" + test.commission.value_or("") + "%)");
    }
}

}  // namespace
