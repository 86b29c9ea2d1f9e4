/*
 * Drives the own-account withdrawal screens of the launched client against a test broker, from
 * form to summary to withdrawal, and checks both what the screens show and what the broker has
 * stored. A test first calls signIn, which fixes the region and the navigation stack, and then
 * openForm; the other helpers work on the form that returns. Input goes through the rows' own
 * controls and callbacks, so the form's record changes the way it does for a person. Time moves
 * when a test advances it, so settle or waitFor stands between an action and the check of its
 * result. The defaults store outlives a test, which is why the keys used here are removed before
 * and after it.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Account/PXMMetaTraderOpenACTInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMOldCashOutAuthSelectBankVC.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputArrowCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputDateCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputGenderCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputBottomTextCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNameCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputPhoneCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/User/Login/Input/PXMPhoneInputVW.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Info/PXMRunInfo.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBrokerOwnAccount.h"
#include "support/TestBrokerWithdrawal.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/SearchController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using RowType = PXMCashOutAuthInputRowType;
using Json = nlohmann::ordered_json;

// The time settle() moves the clock on so that a push, pop or sheet animation has ended before the
// next check.
constexpr int64_t kOwnAccountTransitionMs = 1000;
constexpr const char* kOwnAccountAddPath = "/pay/withdraw/user/add";
constexpr const char* kOwnAccountUpdatePath = "/pay/withdraw/user/update";
constexpr const char* kOwnAccountSendCodePath = "/user/vcode/send";
constexpr const char* kOwnAccountRegionKey = "KCurrentRegion";
// This is a prefix: the stored key adds "_" and the user's id, so the recent banks are kept per
// user, while the region key above has no user in it.
constexpr const char* kOwnAccountRecentKey = "kOldBankCommonSelectIdCache";

// The client signed in as the sample user in the region a test gives the
// broker; the form and the summary are pushed on the screen on top, as the
// amount screen's account check opens them.
class OwnWithdrawalAccountIntegrationTest : public LaunchedAppTest {
protected:
    // The language and the emptied defaults come before the launch, so the client starts up with
    // them. English is needed because the tests compare visible texts such as "Send" and "Branch
    // code".
    void SetUp() override {
        LaunchedAppTest::SetUp();
        BundleEx::setLanguage("en");
        forgetStoredChoices();
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    // What the test stored is removed here as well, so the next suite in the same process doesn't
    // inherit a region or recent banks. The base class is torn down last.
    void TearDown() override {
        forgetStoredChoices();
        BundleEx::setLanguage(std::nullopt);
        LaunchedAppTest::TearDown();
    }
    // Clears the recent banks of both users the tests sign in, as the picker test uses the second
    // one too.
    static void forgetStoredChoices() {
        auto& defaults = core::UserDefaults::standard();
        defaults.removeObjectForKey(kOwnAccountRegionKey);
        for (const char* user : {TestBrokerUsers::kSampleUserId, TestBrokerUsers::kOtherUserId}) {
            defaults.removeObjectForKey(std::string(kOwnAccountRecentKey) + "_" + user);
        }
    }
    // Signs the user in and readies the rest of the fixture. The broker learns the region before
    // the token is handed over, because the wait below ends only when the client has both a user
    // and that region. It returns void because gtest's ASSERT macros need that; a failed one
    // leaves this helper, not the test that called it.
    void signIn(const std::string& region, const std::string& userId = TestBrokerUsers::kSampleUserId) {
        broker().ownAccount().setRegion(userId, region);
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] { return session().user() != nullptr && PXMRunInfo::is(region); });
        // The form fills itself from this opening information: the type "PASSPORT" shows as
        // "Passport", and the number comes back as the record's idNumber, also after a clear.
        PXMMetaTraderOpenACTInfoDTO open;
        open.documentType = "PASSPORT";
        open.documentNo = "P1234567";
        open.email = "sample@vexlin.test";
        PXMMetaTraderACTManagerTestAccess::setOpenInfo(open);
        navigation_ = CommonKit::currentNavigationViewController();
        ASSERT_NE(navigation_, nullptr);
    }
    static std::shared_ptr<const PXMCashOutChannelDTO> epayChannel() {
        auto channel = std::make_shared<PXMCashOutChannelDTO>();
        channel->id = TestBrokerWithdrawal::kEpayChannelId;
        channel->type = "EPAY";
        return channel;
    }
    // The stack the screens go on: that of the tab on show at sign-in, also
    // while a pop-up's presenter is on top of it.
    const std::shared_ptr<ui::NavigationController>& navigation() const { return navigation_; }
    // Gives null when there is no stack or when the last screen is of another type, so a wait can
    // poll it until the expected screen arrives. The stack must hold at least one screen.
    template <class Screen>
    std::shared_ptr<Screen> top() const {
        const auto stack = navigation();
        return stack ? std::dynamic_pointer_cast<Screen>(stack->viewControllers().back()) : nullptr;
    }
    // Searches the whole stack, not just its last screen, so it also finds a screen that lies
    // covered under another. Needs signIn to have set the stack.
    template <class Screen>
    bool inStack() const {
        for (const auto& screen : navigation()->viewControllers()) {
            if (std::dynamic_pointer_cast<Screen>(screen)) return true;
        }
        return false;
    }
    // Ends a transition in three steps: the clock passes the animation, the main loop runs the
    // work queued by it, and the layout gives the table its visible cells. Without the last step a
    // row lookup could still see the old table.
    void settle() {
        advance(kOwnAccountTransitionMs);
        core::RunLoop::main().drain();
        if (const auto stack = navigation()) stack->view()->layoutIfNeeded();
    }
    // A new form pushed and loaded.
    std::shared_ptr<PXMCashOutAuthInputVC> openForm() {
        auto form = std::make_shared<PXMCashOutAuthInputVC>();
        // This amount travels with the flow: the summary shows "100" and the withdrawal at the
        // broker is for "100".
        form->setAmount("100");
        form->setChannelModel(epayChannel());
        navigation()->pushViewController(form, true);
        settle();
        // The push ends before the form's lists have arrived. Three sections are the sign that the
        // rows are built; the second settle then lays them out.
        waitFor([&] { return form->sections().size() == 3; });
        settle();
        return form;
    }
    // The row's cell, scrolled onto the screen.
    template <class Cell>
    static std::shared_ptr<Cell> cellOf(PXMCashOutAuthInputVC& form, RowType rowType) {
        // The scroll comes first because a table has cells just for the rows near the screen. The
        // result is null when the region has no such row or when its cell is of another type, and
        // fillForm relies on that for the dates.
        form.p_scrollToIndexPathWithType(rowType);
        form.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(form.p_getCellWithType(rowType));
    }
    // What a person typing does: the text, then the field's change.
    static void type(PXMTextFieldAnimationVW& view, const std::string& text) {
        // Setting the text from code isn't an edit, so the field's event is sent by hand, and then
        // the view's callback is run if one is set.
        view.textField()->setText(text);
        view.textField()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        if (view.valueChangedBlock) view.valueChangedBlock(text);
    }
    static void typeRow(PXMCashOutAuthInputVC& form, RowType rowType, const std::string& text) {
        // A row the region doesn't ask for is skipped without a failure, so fillForm can name the
        // rows of all regions; the CPF is typed for BR and passed over for IN.
        if (!form.p_getModelFromDataSource(rowType)) return;
        const auto cell = cellOf<PXMCashOutAuthInputNormalCL>(form, rowType);
        ASSERT_NE(cell, nullptr) << static_cast<int>(rowType);
        type(*cell->animationView(), text);
    }
    // Picks the first bank whose name holds the search text, through the picker.
    void pickBank(PXMCashOutAuthInputVC& form, const std::string& search) {
        cellOf<PXMCashOutAuthInputArrowCL>(form, RowType::PXMCashOutAuthInputRowTypeBank)->tapBlock();
        settle();
        const auto picker = top<PXMOldCashOutAuthSelectBankVC>();
        ASSERT_NE(picker, nullptr);
        // The list comes from the broker after the picker is on screen, and a search before that
        // would have nothing to look through.
        waitFor([&] { return !picker->banks().empty(); });
        settle();
        const auto& bar = picker->searchController()->searchBar();
        // The search field takes focus before the text is set, which puts the picker in search
        // mode; the index path {0, 0} below then means the first match and not the first bank of
        // the full list.
        bar->searchTextField()->becomeFirstResponder();
        bar->setText(search);
        ASSERT_FALSE(picker->resultArray().empty());
        picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 0});
        settle();
    }
    // Asks for a code with the row's button and types the one the broker mailed. The button goes
    // disabled once the send is accepted, so that is what the wait looks for. Callers that send
    // twice must let the broker's resend time pass in between.
    void sendAndTypeCode(PXMCashOutAuthInputVC& form) {
        const auto code = cellOf<PXMCashOutZotaFillCodeTVCL>(form, RowType::PXMCashOutAuthInputRowTypeCode);
        ASSERT_NE(code, nullptr);
        // Requests add up over the whole test, so the check compares with the count before the tap
        // instead of with 1.
        const int sendsBefore = requestsTo(kOwnAccountSendCodePath);
        code->sendButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return !code->sendButton()->isEnabled(); });
        EXPECT_EQ(requestsTo(kOwnAccountSendCodePath), sendsBefore + 1);
        const auto sent = broker().users().sentCode(TestBrokerUsers::kSampleEmail);
        ASSERT_TRUE(sent);
        code->field()->setText(*sent);
        code->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
    // Everything the region asks for, as a person fills it in.
    void fillForm(PXMCashOutAuthInputVC& form) {
        typeRow(form, RowType::PXMCashOutAuthInputRowTypeCPF, "12345678909");
        // The dates are handed to the cell's callbacks directly, without opening a date picker. IN
        // has no such row, so the cell is null there and the step is left out.
        if (const auto dates = cellOf<PXMCashOutAuthInputDateCL>(form, RowType::PXMCashOutAuthInputRowTypeIDDates)) {
            dates->issureDateChangedBlock("2020-01-02");
            dates->expiredChangedBlock("2031-01-02");
        }
        const auto names = cellOf<PXMCashOutAuthInputNameCL>(form, RowType::PXMCashOutAuthInputRowTypeName);
        type(*names->firstNameView(), "Ana");
        type(*names->lastNameView(), "Silva");
        // Two blanks, capitals and an accent in the search text: it must still find "Banco Crédito
        // Mineiro", the bank with id 205.
        pickBank(form, "banco  CRÉD");
        typeRow(form, RowType::PXMCashOutAuthInputRowTypeBranchCode, "0001");
        typeRow(form, RowType::PXMCashOutAuthInputRowTypeAccountNumber, "062000123456789");
        if (form.p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeAccountType)) {
            form.p_showBankAccountType();
            settle();
            const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(form.presentedViewController());
            ASSERT_NE(sheet, nullptr);
            ASSERT_EQ(sheet->actions().size(), 3u) << "two types and cancel";
            EXPECT_EQ(sheet->actions()[2]->title(), BundleEx::localized("Btn_Cancel"));
            // The action is run from code and not by a tap, so the sheet is dismissed by hand
            // first; the form is then free to go on when the second type is chosen.
            form.dismissViewController(false);
            sheet->actions()[1]->perform();
            settle();
        }
        // The region code and the number are joined by a dash, and the broker must store exactly
        // this string. It replaces the code the row started with, so the account has a Brazilian
        // number in the IN and CH cases too.
        cellOf<PXMCashOutAuthInputPhoneCL>(form, RowType::PXMCashOutAuthInputRowTypePhone)
            ->phoneInputView()
            ->setRegionPhone("55-11987654321");
        typeRow(form, RowType::PXMCashOutAuthInputRowTypeCity, "Sao Paulo");
        typeRow(form, RowType::PXMCashOutAuthInputRowTypeAddress, "Rua Augusta, 1500");
        // The birthday goes straight through the row model's callback, so no cell has to be on
        // screen for it.
        form.p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeBirthday)->block("1990-05-01");
        // The code comes last, when the other rows are filled, and the form is then ready for its
        // confirm button.
        sendAndTypeCode(form);
    }

    // The bar's clear, confirmed in the alert it asks with.
    void clearAndConfirm(PXMCashOutAuthInputVC& form) {
        // The clear doesn't empty anything yet; it puts up an alert, and the form is reset when
        // that alert's last button is tapped.
        form.p_onClearAction();
        settle();
        std::shared_ptr<PXMAlertVW> alert;
        // The alert is not on the navigation stack but in the shared group of pop-ups. Should
        // several match, the loop keeps the last in the list.
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto found = std::dynamic_pointer_cast<PXMAlertVW>(task)) alert = found;
        }
        ASSERT_NE(alert, nullptr);
        alert->buttons().back()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        settle();
    }

    // Null until signIn has run. openForm and inStack use it without a check, so signIn has to
    // come first.
    std::shared_ptr<ui::NavigationController> navigation_;
};

// A new account in each region: the form loads its lists, is filled, sent
// with the code the broker mailed, and gives way to the summary; edit opens
// it again in update mode, and confirm leads through the quote and the
// sheet to a withdrawal, after which the summary is gone.
TEST_F(OwnWithdrawalAccountIntegrationTest, ANewAccountIsAddedShownUpdatedAndWithdrawnTo) {
    // What differs by region: the hint of the bank code row, whether the form offers account
    // types, and the dialling code the phone row starts with.
    struct Case {
        const char* region;
        const char* bankCodeTitle;
        bool accountTypes;
        const char* dialling;
    };
    const Case cases[] = {{"BR", "Branch code", true, "+55"},
                          {"IN", "IFSC code", false, "+91"},
                          {"CH", "SWIFT Code", false, "+41"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.region);
        // The later checks wait for exactly one update and for a first withdrawal, so the records
        // of the previous region must be gone or those waits would end too early or never.
        broker().ownAccount().reset();
        broker().withdrawal().reset();
        // A minute on since the last row's code, so the broker mails a new one.
        advance(TestBrokerUsers::kResendWaitMs);
        const int addsBefore = requestsTo(kOwnAccountAddPath);
        // The code last picked on this device, for a Japanese number.
        core::UserDefaults::standard().setString("81", PXMPhoneInputVW::kRegionKey);
        signIn(test.region);
        const auto form = openForm();
        // With no phone saved, the phone row starts at the user's own region's code.
        EXPECT_EQ(cellOf<PXMCashOutAuthInputPhoneCL>(*form, RowType::PXMCashOutAuthInputRowTypePhone)
                      ->phoneInputView()
                      ->regionLabel()
                      ->text(),
                  test.dialling);
        EXPECT_EQ(form->documentTypes().size(), 3u);
        // The account types are an optional: it holds a value for BR and is empty for IN and CH,
        // where the form has no such row.
        EXPECT_EQ(form->accountTypes().has_value(), test.accountTypes);
        EXPECT_EQ(form->drawInfoModel()->idType, "Passport") << "the opening's document type by name";
        EXPECT_EQ(form->p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeBranchCode)->placeholder,
                  test.bankCodeTitle);

        fillForm(*form);
        EXPECT_EQ(form->drawInfoModel()->cardBank, "Banco Crédito Mineiro");
        form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The form counts as submitting as soon as the tap is handled, with no wait. The second
        // tap below falls into that time, and the count of add requests must still rise by just
        // one.
        EXPECT_TRUE(form->isSubmitting());
        EXPECT_FALSE(form->confirmButton()->isEnabled()) << "one tap, one request";
        form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return top<PXMCashOutAuthInfoVC>() != nullptr; });
        settle();
        EXPECT_EQ(requestsTo(kOwnAccountAddPath), addsBefore + 1);
        EXPECT_FALSE(inStack<PXMCashOutAuthInputVC>()) << "back from the summary skips the form";
        // The broker's copy shows what was really sent: the location belongs to bank 205, and
        // fields of rows the region lacks are absent, such as the CPF outside BR and the issue
        // date in IN.
        const auto stored = broker().ownAccount().account(TestBrokerUsers::kSampleUserId);
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)["bankId"], "205");
        EXPECT_EQ((*stored)["locationId"], "LOC-205");
        // fillForm never touches the gender, so this is the value the form started with.
        EXPECT_EQ((*stored)["gender"], "FEMALE");
        EXPECT_EQ((*stored)["phone"], "55-11987654321");
        EXPECT_EQ(stored->contains("cpf"), std::string(test.region) == "BR");
        EXPECT_EQ(stored->contains("accountType"), test.accountTypes);
        EXPECT_FALSE(stored->contains("idNumber")) << "the document is shown, not sent";
        EXPECT_EQ(stored->contains("issueDate"), std::string(test.region) != "IN");

        const auto summary = top<PXMCashOutAuthInfoVC>();
        EXPECT_EQ(summary->amount(), "100");
        // Editing opens a second form on top of the summary. It changes the city and types a new
        // code, and the values it doesn't touch come from the stored account.
        summary->p_gotoAuthInputController();
        settle();
        const auto edit = top<PXMCashOutAuthInputVC>();
        ASSERT_NE(edit, nullptr);
        waitFor([&] { return edit->sections().size() == 3; });
        settle();
        EXPECT_TRUE(edit->isUpdate());
        typeRow(*edit, RowType::PXMCashOutAuthInputRowTypeCity, "Campinas");
        // The first code was mailed a moment ago on this clock; without the wait the broker
        // wouldn't mail another.
        advance(TestBrokerUsers::kResendWaitMs);
        sendAndTypeCode(*edit);
        edit->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The broker has stored the update before the client has handled the reply, so the wait
        // needs both sides before the stack is checked.
        waitFor([&] { return broker().ownAccount().updates(TestBrokerUsers::kSampleUserId) == 1 && !edit->isSubmitting(); });
        settle();
        // The pointers are compared, so a new summary with the same content would fail: the
        // existing one must come back and show the new city.
        EXPECT_EQ(top<PXMCashOutAuthInfoVC>(), summary) << "back to the summary it came from";
        EXPECT_EQ((*broker().ownAccount().account(TestBrokerUsers::kSampleUserId))["city"], "Campinas");
        const auto& other = summary->sections()[1];
        EXPECT_NE(std::find(other.begin(), other.end(), PXMCashOutAuthInfoVC::Row{"WithDraw_Auth_Other_LivingCity", "Campinas"}),
                  other.end());

        summary->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        std::shared_ptr<PXMCashOutConfirmVW> sheet;
        // The sheet appears once the quote has been answered, so each turn of the wait looks
        // through the pop-ups again and keeps the one it finds for the steps below.
        waitFor([&] {
            for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
                if (auto found = std::dynamic_pointer_cast<PXMCashOutConfirmVW>(task)) sheet = found;
            }
            return sheet != nullptr;
        });
        settle();
        sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The withdrawal reaches the broker before the client replaces its screens; waiting for
        // both avoids looking at the stack halfway.
        waitFor([&] { return !broker().withdrawal().withdrawals().empty() && !inStack<PXMCashOutAuthInfoVC>(); });
        EXPECT_EQ(broker().withdrawal().withdrawals().back().money, "100");
        settle();
        const auto progress = top<PXMCashOutAuditResultVC>();
        ASSERT_NE(progress, nullptr) << "the withdrawal's progress screen replaces the summary";
        EXPECT_EQ(progress->orderNo(), broker().withdrawal().withdrawals().back().withdrawNo);
        // Back to a signed-out client with no pop-ups for the next region. A user left in the
        // session would meet half of signIn's wait at once, and an old sheet could be found in
        // place of the new one.
        navigation()->popToRootViewController(false);
        removeAlerts();
        session().logout();
        core::RunLoop::main().drain();
    }
}

// A wrong code is refused with the server's message; the form keeps every value and takes the next tap.
TEST_F(OwnWithdrawalAccountIntegrationTest, ARefusedSaveShowsTheMessageAndKeepsTheForm) {
    signIn("SG");
    const auto form = openForm();
    // The form is still empty here, so its own checks end the tap before a request is made.
    form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(form->isSubmitting()) << "the checks stop it first";
    fillForm(*form);
    // fillForm has already typed the valid code; overwriting it makes the code the one thing the
    // server can refuse.
    cellOf<PXMCashOutZotaFillCodeTVCL>(*form, RowType::PXMCashOutAuthInputRowTypeCode)->field()->setText("000000");
    cellOf<PXMCashOutZotaFillCodeTVCL>(*form, RowType::PXMCashOutAuthInputRowTypeCode)
        ->field()
        ->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !form->isSubmitting(); });
    const auto hud = ui::ProgressHUD::HUDForView(*form->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "The verification code is not valid");
    EXPECT_EQ(top<PXMCashOutAuthInputVC>(), form);
    EXPECT_TRUE(form->confirmButton()->isEnabled());
    EXPECT_EQ(form->drawInfoModel()->city, "Sao Paulo");
    // Nothing may be stored by a refused save, although every other value was acceptable.
    EXPECT_FALSE(broker().ownAccount().account(TestBrokerUsers::kSampleUserId));

    // Clear, confirmed: a new record from the opening information, every row
    // showing it again (the gender too), the code row and the mode kept.
    auto gender = cellOf<PXMCashOutAuthInputGenderCL>(*form, RowType::PXMCashOutAuthInputRowTypeGender);
    // The gender is changed to MALE first, so that FEMALE after the clear proves a reset and not
    // just an untouched value.
    gender->mealButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(form->drawInfoModel()->gender, "MALE");
    clearAndConfirm(*form);
    // The two kinds of field part here: the typed city becomes empty, while the document number is
    // filled in again from the opening information.
    EXPECT_EQ(form->drawInfoModel()->city, std::nullopt);
    EXPECT_EQ(form->drawInfoModel()->idNumber, "P1234567");
    EXPECT_EQ(form->drawInfoModel()->gender, "FEMALE");
    EXPECT_FALSE(form->isUpdate());
    gender = cellOf<PXMCashOutAuthInputGenderCL>(*form, RowType::PXMCashOutAuthInputRowTypeGender);
    EXPECT_TRUE(gender->femalButton()->isSelected());
    EXPECT_FALSE(gender->mealButton()->isSelected());
    EXPECT_EQ(cellOf<PXMCashOutAuthInputNormalCL>(*form, RowType::PXMCashOutAuthInputRowTypeCity)
                  ->animationView()
                  ->textField()
                  ->text(),
              "");
    // The code row is left out of the clear and still holds the refused code typed above.
    EXPECT_EQ(form->codeCell()->code(), "000000");
}

// Clear empties the rows and takes away the marks of the last check with
// them, also from a marked row scrolled away meanwhile.
TEST_F(OwnWithdrawalAccountIntegrationTest, ClearTakesAwayTheMarksOfTheLastCheck) {
    signIn("SG");
    const auto form = openForm();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto lineOf = [](PXMTextFieldAnimationVW& view) { return view.bottomLineView()->backgroundColor(); };
    // The colour of an untouched row's line serves as the unmarked state, so the test doesn't
    // depend on a particular colour value.
    const auto plainLine =
        lineOf(*cellOf<PXMCashOutAuthInputNormalCL>(*form, RowType::PXMCashOutAuthInputRowTypeCity)->animationView());
    auto names = cellOf<PXMCashOutAuthInputNameCL>(*form, RowType::PXMCashOutAuthInputRowTypeName);
    // The digit in the first name is what the check marks; it also turns the names' rule under the
    // middle name red.
    type(*names->firstNameView(), "Liv2");
    type(*names->lastNameView(), "Live");
    form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    names = cellOf<PXMCashOutAuthInputNameCL>(*form, RowType::PXMCashOutAuthInputRowTypeName);
    ASSERT_NE(lineOf(*names->firstNameView()), plainLine) << "the first name is marked";
    auto middle = cellOf<PXMCashOutAuthInputBottomTextCL>(*form, RowType::PXMCashOutAuthInputRowTypeMiddleName);
    ASSERT_EQ(middle->bottomTextL()->textColor(), theme.errorTipColor) << "and the names' rule turns red";
    // The marked rows go off the screen before the clear.
    cellOf<PXMCashOutZotaFillCodeTVCL>(*form, RowType::PXMCashOutAuthInputRowTypeCode);

    clearAndConfirm(*form);
    // Looking the row up scrolls it back on screen. The cell must then take its look from the
    // emptied form and not keep the red line it had when it left.
    names = cellOf<PXMCashOutAuthInputNameCL>(*form, RowType::PXMCashOutAuthInputRowTypeName);
    EXPECT_EQ(names->firstNameView()->textField()->text(), "");
    EXPECT_EQ(lineOf(*names->firstNameView()), plainLine) << "no mark on the emptied first name";
    EXPECT_EQ(lineOf(*names->lastNameView()), plainLine);
    EXPECT_FALSE(names->firstNameView()->isTitleSmallState()) << "the emptied name rests as on a fresh form";
    EXPECT_FALSE(names->lastNameView()->isTitleSmallState());
    middle = cellOf<PXMCashOutAuthInputBottomTextCL>(*form, RowType::PXMCashOutAuthInputRowTypeMiddleName);
    EXPECT_EQ(middle->bottomTextL()->textColor(), theme.subtitleColor) << "the rule is grey again";

    // The next check marks again.
    form->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The clear removed the marks but not the check itself: the now empty first name fails it and
    // is marked once more.
    names = cellOf<PXMCashOutAuthInputNameCL>(*form, RowType::PXMCashOutAuthInputRowTypeName);
    EXPECT_NE(lineOf(*names->firstNameView()), plainLine) << "an empty first name is marked";
}

// The send button counts down on the manual clock, 59 at once, through a
// scroll, to "Resend"; a refused send says why; a freed row stops its timer.
TEST_F(OwnWithdrawalAccountIntegrationTest, TheCodeRowCountsDownAMinute) {
    signIn("SG");
    auto form = openForm();
    auto code = cellOf<PXMCashOutZotaFillCodeTVCL>(*form, RowType::PXMCashOutAuthInputRowTypeCode);
    ASSERT_NE(code, nullptr);
    // Reads the button through the variable code at each call, so it must not be used after code
    // is reset further down.
    const auto title = [&code] { return code->sendButton()->currentTitle().value_or(""); };
    EXPECT_EQ(title(), "Send");
    code->sendButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !code->sendButton()->isEnabled(); });
    EXPECT_EQ(title(), "59 s");
    form->tableView()->setContentOffset({0, 0});
    // The clock runs on while the table is scrolled away and back: 59 less 30 less 29 gives "0 s",
    // and one more second, the sixtieth, gives "Resend".
    advance(30'000);
    form->tableView()->setContentOffset({0, 200});
    advance(29'000);
    EXPECT_EQ(title(), "0 s");
    advance(1000);
    EXPECT_EQ(title(), "Resend");
    EXPECT_TRUE(code->sendButton()->isEnabled());

    // Once it offers to resend, a send starts a new minute.
    advance(1000);
    code->sendButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !code->sendButton()->isEnabled(); });
    EXPECT_EQ(title(), "59 s");
    EXPECT_EQ(code->count(), 59);
    // The weak pointer watches the row without keeping it alive. The test's own pointers to the
    // row and to the form must both go, or the row would live on whatever the form does.
    const std::weak_ptr<PXMCashOutZotaFillCodeTVCL> weak = code;
    code.reset();
    navigation()->popViewController(false);
    form.reset();
    settle();
    EXPECT_TRUE(weak.expired()) << "the row goes with its form";
    // A whole countdown passes after the row is gone, so a timer left running would fire here on a
    // freed row.
    advance(60'000);

    // A refused send says the server's message and leaves the button as it was.
    broker().on("POST", kOwnAccountSendCodePath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Mail is busy, try again"); });
    const auto again = openForm();
    const auto fresh = cellOf<PXMCashOutZotaFillCodeTVCL>(*again, RowType::PXMCashOutAuthInputRowTypeCode);
    EXPECT_EQ(fresh->sendButton()->currentTitle(), "Send") << "a new form starts ready";
    fresh->sendButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The button doesn't change on a refused send, so the message on screen is the sign that the
    // reply has come.
    waitFor([&] { return ui::ProgressHUD::HUDForView(*again->view()) != nullptr; });
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*again->view())->label()->text(), "Mail is busy, try again");
    EXPECT_EQ(fresh->sendButton()->currentTitle(), "Send");
    EXPECT_TRUE(fresh->sendButton()->isEnabled());
}

// The picker lists the broker's banks, searches them with the typed text
// highlighted, and offers each user the three banks that user picked last.
TEST_F(OwnWithdrawalAccountIntegrationTest, TheBankPickerSearchesAndRemembersEachUsersBanks) {
    signIn("SG");
    const auto form = openForm();
    // Opens the picker through the form's own call and returns it once the broker's list is in, so
    // callers can select rows straight away.
    const auto openPicker = [&] {
        form->p_getBankList();
        settle();
        const auto picker = top<PXMOldCashOutAuthSelectBankVC>();
        waitFor([&] { return !picker->banks().empty(); });
        settle();
        return picker;
    };
    // Four picks for a memory of three: 205 is the oldest and drops out, and the rest come newest
    // first as 226, 201, 210.
    const std::vector<std::string> picks = {"205", "210", "201", "226"};
    for (const std::string& id : picks) {
        const auto picker = openPicker();
        EXPECT_EQ(picker->banks().size(), TestBrokerOwnAccount::kSampleBankCount);
        // The full list is the last section. It is the single section before the first pick and
        // the second one afterwards, when the recent banks stand above it.
        const int section = picker->numberOfSectionsInTableView(*picker->tableView()) - 1;
        // The sample banks are numbered from 201 in list order, so 205 is row 4 and 226 is row 25.
        const int row = std::stoi(id) - 201;
        picker->didSelectRowAtIndexPath(*picker->tableView(), {section, row});
        settle();
        EXPECT_EQ(form->drawInfoModel()->bankId, id);
    }
    auto picker = openPicker();
    std::vector<std::string> recent;
    for (const auto* bank : picker->cacheSelectArray()) recent.push_back(bank->bankId);
    EXPECT_EQ(recent, (std::vector<std::string>{"226", "201", "210"}));
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 2);

    // Mid-search: one section of matches, the typed text highlighted in each.
    const auto& bar = picker->searchController()->searchBar();
    bar->searchTextField()->becomeFirstResponder();
    EXPECT_EQ(picker->numberOfRowsInSection(*picker->tableView(), 0), 0) << "focused without text: nothing";
    // Typed in capitals on purpose: the match ignores case, while the titles keep the bank's own
    // spelling, which is why "Savings" is looked up below.
    bar->setText("SAVINGS");
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 1);
    ASSERT_EQ(picker->resultArray().size(), 9u);
    for (const auto* bank : picker->resultArray()) {
        const auto title = picker->rowTitle(*bank);
        const auto range = title.rangeOf("Savings");
        ASSERT_TRUE(range) << bank->name;
        // The colour is read at the first character of the match, which must be in the theme's
        // main colour.
        EXPECT_EQ(title.attributesAt(range->location).foregroundColor, PXMThemeManager::sharedManager().mainColor);
    }
    // With no match the result is an empty list and not the full one; cancelling the search brings
    // back the recent banks and the full list.
    bar->setText("nowhere bank");
    EXPECT_TRUE(picker->resultArray().empty());
    bar->cancelButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 2) << "cancel shows the sections again";
    navigation()->popViewController(false);
    settle();

    // The next user on the device starts without the first one's banks.
    navigation()->popToRootViewController(false);
    session().logout();
    core::RunLoop::main().drain();
    // The first user's three banks are still in the defaults at this point. The new user sees none
    // because the key carries the user's id, so the picker has just the full list as its one
    // section.
    signIn("SG", TestBrokerUsers::kOtherUserId);
    const auto otherForm = openForm();
    otherForm->p_getBankList();
    settle();
    const auto otherPicker = top<PXMOldCashOutAuthSelectBankVC>();
    waitFor([&] { return !otherPicker->banks().empty(); });
    EXPECT_TRUE(otherPicker->cacheSelectArray().empty());
    EXPECT_EQ(otherPicker->numberOfSectionsInTableView(*otherPicker->tableView()), 1);
}

}  // namespace
