#include "Util/Router/PXMFirstDepositInterceptor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using FirstDepositNext = PXMFirstDepositInterceptor::NextScreen;

// The offer opens only for a user who can deposit into a live account
// already; a failed offer request still lets the user deposit.
TEST(PXMFirstDepositInterceptorTest, TheAnswerTheEmailAndTheAgreementsPickTheNextScreen) {
    struct Case {
        const char* name;
        int64_t code;
        std::optional<std::string> email;
        bool accepted;
        FirstDepositNext next;
    };
    const Case cases[] = {
        {"ready for the offer", 200, "a@b.test", true, FirstDepositNext::offer},
        {"agreements not accepted", 200, "a@b.test", false, FirstDepositNext::liveAccountOpening},
        {"no e-mail", 200, std::nullopt, true, FirstDepositNext::liveAccountOpening},
        {"empty e-mail", 200, "", true, FirstDepositNext::liveAccountOpening},
        {"server busy", 500, "a@b.test", true, FirstDepositNext::channelList},
        {"signed out meanwhile", 402, std::nullopt, false, FirstDepositNext::channelList},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMFirstDepositInterceptor::nextScreenFor(test.code, test.email, test.accepted), test.next)
            << test.name;
    }
}

}  // namespace
