#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PXMDepositReportFormCLTest, AnAmountSentIsDigitsWithAtMostOnePointAndAboveZero) {
    struct Case {
        std::string text;
        bool decimal;
    };
    const Case cases[] = {
        {"100", true},   {"0.01", true},   {"12.5", true},  {".5", true},    {"5.", true},
        {"00100", true}, {"0", false},     {"0.00", false}, {".0", false},   {"000.", false},
        {"", false},     {".", false},     {"1.2.3", false}, {"-5", false},  {"+5", false},
        {"1,5", false},  {" 5", false},    {"5 ", false},   {"1e3", false},  {"\xd9\xa5", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PXMDepositReportFormCL::isDecimalAmount(each.text), each.decimal) << '"' << each.text << '"';
    }
}

}  // namespace
