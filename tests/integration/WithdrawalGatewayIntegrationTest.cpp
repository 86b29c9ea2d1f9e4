/*
 * Drives a withdrawal through the gateway channel in the launched app, from the amount screen to
 * the account form or the summary, against the test broker. Each test opens the amount screen,
 * types an amount and passes the bonus warning; the broker's answer to the account check then
 * decides whether the form, the summary or nothing follows. Results are read both from the screens
 * and from the requests and withdrawals the broker recorded. Broker answers arrive on the run loop
 * while pushes and button animations run on the manual clock, so the steps alternate waitFor with
 * advance.
 */
#include "integration/WithdrawalAppTest.h"

#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthSelectBankVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeSTVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillBankCardInfoTVCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaTextFieldVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "support/ScopedRegion.h"
#include "support/TestBrokerGatewayAccount.h"
#include "support/TestBrokerUsers.h"
#include "support/TestBrokerWithdrawal.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kGatewayCheckPath = "/pay/withdraw/zota/account/check";
constexpr const char* kGatewayAddPath = "/pay/withdraw/zota/account/add";
constexpr const char* kGatewayUpdatePath = "/pay/withdraw/zota/account/update";
// Zero-based, so this is the second channel of the list. gatewayAmountScreen compares the chosen
// channel's id with the gateway's, so a change in the broker's order shows up there.
constexpr int kGatewayChannelIndex = 1;
// The success ending of the submit button, then the half second before the summary.
constexpr int64_t kGatewaySummaryMs = 2000;

// The sample user withdrawing through the gateway channel.
class WithdrawalGatewayIntegrationTest : public WithdrawalAppTest {
protected:
    void SetUp() override {
        // Goes first: it signs in and waits for the account's capital, and fundForWithdrawals
        // needs a current account to put the balance on.
        WithdrawalAppTest::SetUp();
        // No recent banks: the picker lists the banks in one section.
        PXMGeneralConfigPreferences::updateLocalSelectBank("");
        fundForWithdrawals();
    }

    // The amount screen of the gateway channel, its cash-bonus rules closed.
    std::shared_ptr<PXMCashOutVC> gatewayAmountScreen() {
        const auto list = openList();
        // The selection comes before confirmOn, which taps Next for whatever channel is selected
        // at that moment.
        list->setSelectIndex(kGatewayChannelIndex);
        const auto screen = confirmOn(*list);
        // confirmOn has already recorded a failure when it returns null; passing the null on lets
        // the caller's ASSERT_NE end the test before the screen is used.
        if (!screen) return nullptr;
        // The rules notice and the later deduction warning are the same popup class, and
        // nextThroughWarning insists on exactly one. A notice left open here would be counted with
        // the warning.
        closeNotice();
        EXPECT_EQ(screen->channelModel()->id, TestBrokerWithdrawal::kZotaChannelId);
        return screen;
    }
    // Declaring this name hides the base class's type for the amount screen, so the tests below
    // enter amounts with typeOnKeypad and use this one for the form's fields.
    static void type(PXMCashOutZotaTextFieldVW& input, const std::string& text) {
        input.field()->setText(text);
        input.field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
};

// Japan without a saved account: the form asks for everything Japan needs,
// adds the account with the e-mailed code and opens the summary, whose
// Confirm quotes and submits exactly the amount validated on the amount
// screen; the form turns to updating the saved account.
TEST_F(WithdrawalGatewayIntegrationTest, AJapaneseUserAddsTheAccountAndWithdrawsTheValidatedAmount) {
    // A named object, so it lives until the test body ends; an unnamed temporary would be
    // destroyed at the semicolon, before a screen is opened.
    const ScopedRegion japan("JP");
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "250");
    nextThroughWarning(*screen);

    const auto form = waitForTop<PXMCashOutZotaBankCardVC>();
    EXPECT_FALSE(form->isUpdate()) << "the check answered 200 without an account";
    EXPECT_EQ(form->amount(), "250");
    // The account types come with an answer of their own, after the form is already on top, so
    // they are waited for before the cells are used.
    waitFor([&] { return !form->accoutTypes().empty(); });
    const auto info = form->infoCell();
    const auto codeRow = form->codeCell();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(codeRow, nullptr);
    EXPECT_EQ(info->nameView()->fieldText(), TestBrokerGatewayAccount::kSampleHolder);
    ASSERT_NE(info->jpKanakataView(), nullptr);
    // The holder's name is filled in already, but that alone must not enable the button.
    EXPECT_FALSE(form->submitButton()->isEnabled());

    type(*info->jpKanakataView(), "サム サンプル");
    type(*info->jpBranchView(), "Ginza");
    type(*info->bankAccountNumberView(), "1234567");
    enterCode(*codeRow);
    EXPECT_FALSE(form->submitButton()->isEnabled()) << "bank and account type still missing";

    info->bankView()->tapAction();
    const auto picker = waitForTop<PXMCashOutAuthSelectBankVC>();
    waitFor([&] { return picker->banks().size() == TestBrokerGatewayAccount::kBankCount; });
    // Section 0, row 2 is the third bank. With the recent banks cleared in SetUp there is no other
    // section to shift it, and its id is the 7003 expected in the add request.
    picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 2});
    advance(kWithdrawalTransitionMs);
    // The picker must return to the same form object, otherwise the info and codeRow pointers
    // taken earlier would no longer belong to the form on show.
    EXPECT_EQ(top<PXMCashOutZotaBankCardVC>(), form);
    EXPECT_EQ(info->bankView()->fieldText(), "Hikari Bank");

    info->jpBankAccountTypeView()->tapAction();
    advance(kWithdrawalTransitionMs);
    const auto sheets = popups<PXMCashOutZotaACTTypeSTVW>();
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0]->datasource().size(), 3u);
    // The last of three rows. Its label, its row and the value sent all differ: row 2 reads
    // "Savings" and goes to the broker as "4".
    sheets[0]->didSelectRowAtIndexPath(*sheets[0]->table(), {0, 2});
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(info->jpBankAccountTypeView()->fieldText(), "Savings");
    EXPECT_EQ(form->accountType(), "4");
    EXPECT_TRUE(form->submitButton()->isEnabled());

    tap(form->submitButton());
    // The form began with isUpdate false, so the change to true marks the add as accepted, and the
    // request can be inspected.
    waitFor([&] { return form->isUpdate(); });
    const auto* added = broker().lastRequest(kGatewayAddPath);
    EXPECT_EQ(added->parameter("bankId"), "7003");
    EXPECT_EQ(added->parameter("bankAccountType"), "4");
    EXPECT_EQ(added->parameter("bankBranch"), "Ginza");
    EXPECT_EQ(added->parameter("nameInKatakana"), "サム サンプル");
    // The routing number is the parameter that carries the IFSC code in the Indian test, so Japan
    // must not send it. The holder's name is shown on the form but not sent either.
    EXPECT_FALSE(added->parameters.contains("bankRoutingNumber"));
    EXPECT_FALSE(added->parameters.contains("name"));
    // The summary's push is due on the manual clock, which waitForTop moves only after its wait;
    // the time has to be advanced first.
    advance(kGatewaySummaryMs);
    const auto summary = waitForTop<PXMCashOutZotaInfoVC>();
    EXPECT_TRUE(inStack(*form)) << "the form stays beneath its summary";
    waitFor([&] { return !summary->rows().empty(); });
    ASSERT_EQ(summary->rows().size(), 6u);
    // Rows count from zero: of the six, index 3 is the fourth and index 5 the last.
    EXPECT_EQ(summary->rows()[3].value, "Hikari Bank");
    EXPECT_EQ(summary->rows()[5].value, "1234567");

    confirmWithdrawal(*summary);
    const auto& withdrawals = broker().withdrawal().withdrawals();
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals[0].money, "250");
    EXPECT_EQ(withdrawals[0].channelId, TestBrokerWithdrawal::kZotaChannelId);
    EXPECT_EQ(broker().lastRequest(kWithdrawalQuotePath)->parameter("money"), "250");
    EXPECT_FALSE(inStack(*summary)) << "the summary leaves after the withdrawal";
}

// Back from the summary to the form that added the account, a second save
// updates that account instead of adding another.
TEST_F(WithdrawalGatewayIntegrationTest, SavingAgainAfterAnAddUpdatesTheSavedAccount) {
    const ScopedRegion britain("GB");
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "100");
    nextThroughWarning(*screen);
    const auto form = waitForTop<PXMCashOutZotaBankCardVC>();
    const auto info = form->infoCell();
    // The fields for Japan and India are not created at all for Britain, so their views are null
    // rather than hidden.
    EXPECT_EQ(info->jpKanakataView(), nullptr);
    EXPECT_EQ(info->inIFSCCodeView(), nullptr);
    type(*info->bankAccountNumberView(), "GB-555");
    enterCode(*form->codeCell());
    info->bankView()->tapAction();
    const auto picker = waitForTop<PXMCashOutAuthSelectBankVC>();
    waitFor([&] { return !picker->banks().empty(); });
    picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 0});
    advance(kWithdrawalTransitionMs);
    tap(form->submitButton());
    waitFor([&] { return form->isUpdate(); });
    // Turned into a JSON object, the parameters are counted by key; a field of another country
    // slipping in would make it more than four.
    EXPECT_EQ(Json(broker().lastRequest(kGatewayAddPath)->parameters).size(), 4u);
    advance(kGatewaySummaryMs);
    const auto summary = waitForTop<PXMCashOutZotaInfoVC>();
    EXPECT_TRUE(form->isUpdate());

    summary->p_gotoAuthInputController();
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(top<PXMCashOutZotaBankCardVC>(), form) << "back to the form below, not a second one";
    EXPECT_EQ(info->bankAccountNumberView()->fieldText(), "GB-555");
    type(*info->bankAccountNumberView(), "GB-556");
    // Only the account number was changed: the test neither asks for another code nor picks the
    // bank again before this save.
    tap(form->submitButton());
    waitFor([&] { return requestsTo(kGatewayUpdatePath) == 1; });
    // Still the one add from the first save, which together with the single update shows that no
    // second account was requested.
    EXPECT_EQ(requestsTo(kGatewayAddPath), 1);
    EXPECT_EQ(broker().withdrawal().gateway().account(TestBrokerUsers::kSampleUserId)["bankAccountNumber"], "GB-556");
}

// A wrong code is refused with the server's message and keeps every value.
TEST_F(WithdrawalGatewayIntegrationTest, AWrongCodeIsRefusedAndTheFormKeepsItsValues) {
    const ScopedRegion india("IN");
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "100");
    nextThroughWarning(*screen);
    const auto form = waitForTop<PXMCashOutZotaBankCardVC>();
    const auto info = form->infoCell();
    ASSERT_NE(info->inIFSCCodeView(), nullptr);
    type(*info->bankAccountNumberView(), "9876543210");
    // Typed straight into the field instead of through enterCode, so the test never taps the send
    // button. The form enables its submit button with this code, leaving the verdict to the
    // server.
    form->codeCell()->field()->setText("000000");
    form->codeCell()->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    info->bankView()->tapAction();
    const auto picker = waitForTop<PXMCashOutAuthSelectBankVC>();
    waitFor([&] { return !picker->banks().empty(); });
    picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 1});
    advance(kWithdrawalTransitionMs);
    EXPECT_FALSE(form->submitButton()->isEnabled()) << "India needs the IFSC code";
    type(*info->inIFSCCodeView(), "HDFC0001234");
    ASSERT_TRUE(form->submitButton()->isEnabled());

    tap(form->submitButton());
    // The refusal shows once the button has shaken: the answer comes on the
    // loop, the shake on the manual clock.
    waitFor([&] { return form->submitButton()->layer()->animationForKey(PXMTransitionButton::kPositionKey) != nullptr; });
    advance(kWithdrawalTransitionMs);
    const auto hud = ui::ProgressHUD::HUDForView(*form->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "Incorrect verification code");
    // One add request went out, so the refusal came from the broker's answer and not from a check
    // in the form.
    EXPECT_EQ(requestsTo(kGatewayAddPath), 1);
    EXPECT_EQ(broker().lastRequest(kGatewayAddPath)->parameter("bankRoutingNumber"), "HDFC0001234");
    EXPECT_EQ(top<PXMCashOutZotaBankCardVC>(), form);
    EXPECT_TRUE(broker().withdrawal().gateway().account(TestBrokerUsers::kSampleUserId).is_null());
    EXPECT_EQ(info->inIFSCCodeView()->fieldText(), "HDFC0001234");
    EXPECT_EQ(form->codeCell()->code(), "000000");
    EXPECT_TRUE(form->submitButton()->isEnabled()) << "the user may correct and send again";
}

// What Next hands on is the tile's text when pressed, checked then: typed
// with the keypad still open, 1000 goes to the quote and the submission,
// not the 100 of the edit before; an amount above the limits goes nowhere.
TEST_F(WithdrawalGatewayIntegrationTest, NextHandsOnExactlyTheAmountValidatedWhenPressed) {
    // Replaces the broker's answer before the amount screen opens. A 200 that carries an account
    // leads Next straight to the summary, without the form.
    broker().on("GET", kGatewayCheckPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    Json{{"bankId", 7001}, {"bankName", "Sakura Bank"},
                                         {"bankAccountNumber", "1234567"}, {"name", "Sam Sample"}});
    });
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);

    // Far above the 25000 that fundForWithdrawals puts on the account.
    typeOnKeypad(*screen, "99999");
    EXPECT_FALSE(screen->nexButton()->isEnabled());
    // The action is called directly although the button is disabled, so the handler itself has to
    // reject the amount.
    screen->p_onNextButtonAction();
    advance(kWithdrawalTransitionMs);
    EXPECT_TRUE(popups<PXMCashOutRewardDeductAT>().empty()) << "no warning";
    EXPECT_EQ(requestsTo(kGatewayCheckPath), 0) << "no account check";

    typeOnKeypad(*screen, "100");
    // Ending the edit makes 100 the screen's amount. That is the stale value that would turn up in
    // the summary if Next used the last finished edit instead of the text on the tile.
    leaveField(*screen);
    EXPECT_EQ(screen->amount(), "100");
    typeOnKeypad(*screen, "1000");
    ASSERT_TRUE(screen->amoutCell()->input()->inputView()->isFirstResponder()) << "the keypad is still open";
    nextThroughWarning(*screen);
    const auto summary = waitForTop<PXMCashOutZotaInfoVC>();
    EXPECT_EQ(summary->amount(), "1000");
    confirmWithdrawal(*summary);
    EXPECT_EQ(broker().lastRequest(kWithdrawalQuotePath)->parameter("money"), "1000");
    ASSERT_EQ(broker().withdrawal().withdrawals().size(), 1u);
    EXPECT_EQ(broker().withdrawal().withdrawals()[0].money, "1000");
}

// A summary opened by the amount screen edits the account in a new form on
// top, in update mode with the saved values.
TEST_F(WithdrawalGatewayIntegrationTest, EditFromASummaryOfTheAmountScreenOpensAnUpdateForm) {
    const ScopedRegion britain("GB");
    broker().on("GET", kGatewayCheckPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    Json{{"bankId", 7001}, {"bankName", "Sakura Bank"},
                                         {"bankAccountNumber", "1234567"}, {"name", "Sam Sample"}});
    });
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "100");
    nextThroughWarning(*screen);
    const auto summary = waitForTop<PXMCashOutZotaInfoVC>();
    ASSERT_EQ(summary->rows().size(), 3u);
    // The same call went back to an existing form in the earlier test; here the summary came
    // directly from the amount screen, so there is none beneath and a new one is pushed.
    summary->p_gotoAuthInputController();
    const auto form = waitForTop<PXMCashOutZotaBankCardVC>();
    EXPECT_TRUE(form->isUpdate());
    // The answer holds the bank's id as a number, while the form's model keeps it as text.
    EXPECT_EQ(form->bankModel()->id, "7001");
    EXPECT_EQ(form->infoCell()->bankView()->fieldText(), "Sakura Bank");
    EXPECT_EQ(form->infoCell()->bankAccountNumberView()->fieldText(), "1234567");
    // The amount is not part of the account answer, so it must have been handed on from the
    // summary.
    EXPECT_EQ(form->amount(), "100");
}

// A check the app cannot act on leaves the amount screen as it was, silently.
TEST_F(WithdrawalGatewayIntegrationTest, ACheckAnsweringAnotherCodeOpensNothing) {
    broker().on("GET", kGatewayCheckPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(400, "Please try again later"); });
    const auto screen = gatewayAmountScreen();
    ASSERT_NE(screen, nullptr);
    typeOnKeypad(*screen, "100");
    nextThroughWarning(*screen);
    // Without this wait the last expectation could pass merely because the check had not been
    // asked yet. The advance after it gives a wrongly started push time to finish and be seen.
    waitFor([] { return requestsTo(kGatewayCheckPath) == 1; });
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(top<PXMCashOutVC>(), screen);
}

}  // namespace
