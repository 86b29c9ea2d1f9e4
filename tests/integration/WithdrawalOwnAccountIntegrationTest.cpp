/*
 * Drives withdrawals through the own-account channel from the amount screen on, against the test
 * broker, which answers the requests and keeps them for the assertions. Pressing next sends a
 * check request, and the code of its answer chooses what follows: the form, the summary or staying
 * on the amount screen. The fixture funds the user and leads to the amount screen. One test
 * follows the path of a new account to the recorded withdrawal, the other swaps the broker's check
 * answer three times on one amount screen.
 */
#include "integration/WithdrawalAppTest.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "support/ScopedRegion.h"
#include "support/TestBrokerOwnAccount.h"
#include "support/TestBrokerWithdrawal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOwnCheckPath = "/pay/withdraw/user/check";
constexpr const char* kOwnAddPath = "/pay/withdraw/user/add";

// The sample user withdrawing through the own-account ("EPAY") channel.
class WithdrawalOwnAccountIntegrationTest : public WithdrawalAppTest {
protected:
    void SetUp() override {
        WithdrawalAppTest::SetUp();
        fundForWithdrawals();
    }
    // An assertion that ends the test cannot stand in a function returning a value, so a failed
    // opening is handed back as null and each caller must check it before use.
    std::shared_ptr<PXMCashOutVC> ownAmountScreen() {
        const auto screen = confirmOn(*openList());
        if (!screen) return nullptr;
        closeNotice();
        EXPECT_EQ(screen->channelModel()->id, TestBrokerWithdrawal::kEpayChannelId);
        return screen;
    }
    // What the rows write into the form's record, for a region of the
    // general group.
    static void fillAccount(PXMCashOutInfoDTO& info) {
        // The values go straight into the record and not through the rows, so the record must
        // exist already. The card number is the one looked for later in the add request.
        info.firstname = "Sam";
        info.lastname = "Sample";
        info.issueDate = "2020-01-01";
        info.expireDate = "2030-01-01";
        info.cardBank = "Harbour Savings Bank";
        info.bankId = "201";
        info.locationId = "LOC-201";
        info.cardNumber = "0620001234567";
        info.phone = "65-81234567";
        info.email = TestBrokerUsers::kSampleEmail;
        info.city = "Singapore";
        info.address = "1 Harbour Road";
        info.birthdayDate = "1990-05-01";
    }
};

// No account yet (1001): the form, the e-mailed code, the add, then the
// summary, the quote, the sheet and one withdrawal of the validated amount.
TEST_F(WithdrawalOwnAccountIntegrationTest, AnOwnAccountChannelAddsTheAccountAndWithdrawsTheValidatedAmount) {
    const ScopedRegion singapore("SG");
    const auto screen = ownAmountScreen();
    ASSERT_NE(screen, nullptr);
    // Two amounts are typed so that a stale one would show: the form, the summary, the quote and
    // the withdrawal must all carry 1500 and not the earlier 150.
    typeOnKeypad(*screen, "150");
    leaveField(*screen);
    typeOnKeypad(*screen, "1500");
    nextThroughWarning(*screen);
    waitFor([] { return requestsTo(kOwnCheckPath) == 1; });

    const auto form = waitForTop<PXMCashOutAuthInputVC>();
    EXPECT_FALSE(form->isUpdate()) << "the check answered 1001";
    EXPECT_EQ(form->amount(), "1500");
    // Both are awaited because the next steps dereference the record and scroll to a row within
    // the sections.
    waitFor([&] { return form->drawInfoModel() != nullptr && !form->sections().empty(); });
    fillAccount(*form->drawInfoModel());
    // The code row is the last card's, below the screen's fold.
    form->p_scrollToIndexPathWithType(PXMCashOutAuthInputRowType::PXMCashOutAuthInputRowTypeCode);
    // Time for the scroll and then a layout must pass before the row has a cell; entering the code
    // would otherwise dereference null.
    advance(kWithdrawalTransitionMs);
    form->view()->layoutIfNeeded();
    ASSERT_NE(form->codeCell(), nullptr);
    enterCode(*form->codeCell());
    form->p_onConfirmAction();
    waitFor([] { return requestsTo(kOwnAddPath) == 1; });
    EXPECT_EQ(broker().lastRequest(kOwnAddPath)->parameter("cardNumber"), "0620001234567");

    const auto summary = waitForTop<PXMCashOutAuthInfoVC>();
    EXPECT_EQ(summary->amount(), "1500");
    confirmWithdrawal(*summary);
    const auto& withdrawals = broker().withdrawal().withdrawals();
    // Exactly one withdrawal may be recorded, and the size is asserted first because the lines
    // below index the list.
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals[0].money, "1500");
    EXPECT_EQ(withdrawals[0].channelId, TestBrokerWithdrawal::kEpayChannelId);
    EXPECT_EQ(broker().lastRequest(kWithdrawalQuotePath)->parameter("money"), "1500");
}

// A saved account opens its summary at once; one the server wants
// corrected (1002 with the account) opens the form changing it; a refusal
// shows the server's message on the amount screen.
TEST_F(WithdrawalOwnAccountIntegrationTest, TheCheckOpensTheSummaryTheFormToCorrectOrTheMessage) {
    // The handlers capture this by value, as they run later, when the broker is asked.
    const Json saved{{"firstname", "Sam"}, {"lastname", "Sample"}, {"cardBank", "Harbour Savings Bank"},
                     {"cardNumber", "0620001234567"}, {"idField", 1}};
    broker().on("GET", kOwnCheckPath,
                [saved](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", saved); });
    const auto screen = ownAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "100");
    nextThroughWarning(*screen);
    const auto summary = waitForTop<PXMCashOutAuthInfoVC>();
    ASSERT_NE(summary->infoModel(), nullptr);
    EXPECT_EQ(summary->infoModel()->cardNumber, "0620001234567");
    EXPECT_EQ(summary->amount(), "100");

    // Going back uncovers the same amount screen, so the next press sends a new check without the
    // amount being typed again.
    summary->navigationController()->popViewController(false);
    broker().on("GET", kOwnCheckPath, [saved](const TestBrokerRequest&) {
        return TestBroker::envelope(TestBrokerOwnAccount::kCodeRejected, "Please correct your account", saved);
    });
    nextThroughWarning(*screen);
    const auto form = waitForTop<PXMCashOutAuthInputVC>();
    EXPECT_TRUE(form->isUpdate());
    ASSERT_NE(form->drawInfoModel(), nullptr);
    EXPECT_EQ(form->drawInfoModel()->cardNumber, "0620001234567");

    form->navigationController()->popViewController(false);
    broker().on("GET", kOwnCheckPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(400, "Withdrawals are paused"); });
    // Two checks have gone out by now, so the wait is for a count above this one and not for a
    // fixed number.
    const int checks = requestsTo(kOwnCheckPath);
    nextThroughWarning(*screen);
    waitFor([&] { return requestsTo(kOwnCheckPath) > checks; });
    // A screen opened by mistake would need this long to arrive, so only after it does the amount
    // screen still on top prove that nothing opened.
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(top<PXMCashOutVC>(), screen);
}

}  // namespace
