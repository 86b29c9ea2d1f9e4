/*
 * Checks the input cells of the withdrawal form and its account type sheet one at a time, without
 * the form around them. The fixture fixes the language and gives the window a root controller; a
 * test then builds a cell, feeds it through its setters and collects what its change block reports
 * in a local vector. Typing, wheel turns and row picks are simulated by calling the block or
 * handler directly, so the clock is advanced just for the sheet, which comes and goes with a
 * transition.
 */
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputBottomTextCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputDateCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputGenderCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeSTVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/controller/ViewController.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using RowType = PXMCashOutAuthInputRowType;

class PXMCashOutAuthInputRowsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The language is global state, so TearDown resets it to nullopt; otherwise the choice
        // would carry over into tests that run later in the same process.
        BundleEx::setLanguage("en");
        window->setRootViewController(std::make_shared<ui::ViewController>());
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    template <class Cell>
    static std::shared_ptr<Cell> makeCell() {
        return PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "row");
    }
    // What a person typing into the field does.
    static void typeInto(PXMTextFieldAnimationVW& view, const std::string& text) {
        // The text is set first, so a block that reads the field finds the new value. The block is
        // then called by hand, and a view without one just gets its text changed.
        view.textField()->setText(text);
        if (view.valueChangedBlock) view.valueChangedBlock(text);
    }
};

// The expiry wheels start at today (which can be picked) and report every
// turn at once; the issue wheels have no bound.
TEST_F(PXMCashOutAuthInputRowsTest, TheExpiryWheelsStopAtTodayAndReportEachTurn) {
    auto row = makeCell<PXMCashOutAuthInputDateCL>();
    std::vector<std::string> expiries;
    // The block holds a reference to the local vector, so the row must not report after the test
    // body ends.
    row->expiredChangedBlock = [&expiries](const std::string& text) { expiries.push_back(text); };
    // February 2020 has 29 days, so the issue text names no real day: the field keeps the text
    // while issureDate() stays empty. The expiry text is a real day and does preselect.
    row->updateIssureDate("2020-02-30", "2031-05-01");
    EXPECT_EQ(row->issureDateView()->textField()->text(), "2020-02-30") << "an unparsable date is shown as it is";
    EXPECT_EQ(row->issureDate(), std::nullopt) << "and preselects nothing";
    // An ASSERT, because the optional is dereferenced further down.
    ASSERT_TRUE(row->expireDate().has_value());

    row->p_handleExpireDataGesture();
    auto picker = row->pickerView();
    ASSERT_NE(picker, nullptr);
    // The bound is the start of the day and not the current time, so today itself can still be
    // picked.
    const int64_t today = PXMBirthdayAgeRule::startOfDayMs(PXMBirthdayAgeRule::today());
    EXPECT_EQ(picker->datePicker()->minimumDate(), today);
    EXPECT_EQ(picker->selectDate(), *row->expireDate());
    ASSERT_TRUE(picker->resultBlock);
    // Stands for one turn of the wheels. It uses the lowest day allowed, and both the block and
    // the field must have it while the picker is still open.
    picker->resultBlock(today, PXMBirthdayAgeRule::textFromDay(PXMBirthdayAgeRule::today()));
    EXPECT_EQ(expiries, std::vector<std::string>{PXMBirthdayAgeRule::textFromDay(PXMBirthdayAgeRule::today())});
    EXPECT_EQ(row->expireDateView()->textField()->text(), expiries.back());
    // Dismissed before the issue wheels open, as pickerView() is then read again and has to give
    // the second picker.
    picker->dismiss();

    row->p_handleCardIssureGesture();
    EXPECT_EQ(row->pickerView()->datePicker()->minimumDate(), std::nullopt);
    row->pickerView()->dismiss();

    // Clearing has to empty the text and the stored date alike, including the expiry that was just
    // picked.
    row->updateIssureDate(std::nullopt, std::nullopt);
    EXPECT_EQ(row->expireDateView()->textField()->text(), "");
    EXPECT_EQ(row->expireDate(), std::nullopt);
}

// Every setGender and every tap reports the value shown; anything but MALE shows as female.
TEST_F(PXMCashOutAuthInputRowsTest, TheGenderRowReportsEveryChoice) {
    auto row = makeCell<PXMCashOutAuthInputGenderCL>();
    std::vector<std::string> told;
    row->genderChangedBlock = [&told](const std::string& gender) { told.push_back(gender); };
    struct Case {
        std::optional<std::string> given;
        bool male;
    };
    // The last case shows that the comparison is case-sensitive: "male" selects the female button
    // and is reported as "FEMALE".
    const Case cases[] = {{"MALE", true}, {"FEMALE", false}, {std::nullopt, false}, {"male", false}};
    for (const Case& test : cases) {
        row->setGender(test.given);
        EXPECT_EQ(row->mealButton()->isSelected(), test.male) << test.given.value_or("none");
        EXPECT_EQ(row->femalButton()->isSelected(), !test.male);
        EXPECT_EQ(told.back(), test.male ? "MALE" : "FEMALE");
    }
    row->femalButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // Four setGender calls and this tap make five reports. The last case left the female button
    // selected, so the tap changes nothing on screen and is still reported.
    EXPECT_EQ(told.size(), 5u) << "the chosen button reports again";
    row->mealButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(told.back(), "MALE");
}

// A hint marked red turns grey at the next edit, before the model hears of
// it; a new model takes the edits from the old one.
TEST_F(PXMCashOutAuthInputRowsTest, AnEditClearsTheRedHintAndGoesToTheCurrentModel) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto row = makeCell<PXMCashOutAuthInputBottomTextCL>();
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The model starts without content and enabled; its block is the place where edits of this row
    // arrive.
    auto model = std::make_shared<PXMCashOutAuthInputCellDTO>(
        std::nullopt, "City", RowType::PXMCashOutAuthInputRowTypeCity, 0, true,
        [&first](const std::string& text) { first.push_back(text); });
    row->setModel(model);
    row->setBottomText(model->bottomText());
    // The hint is made red before the edit, so the grey checked afterwards can come only from the
    // edit.
    row->showRedText();
    EXPECT_EQ(row->bottomTextL()->textColor(), theme.errorTipColor);
    typeInto(*row->animationView(), "Lisbon");
    EXPECT_EQ(row->bottomTextL()->textColor(), theme.subtitleColor);
    EXPECT_EQ(first, std::vector<std::string>{"Lisbon"});

    auto other = std::make_shared<PXMCashOutAuthInputCellDTO>(
        "Porto", "City", RowType::PXMCashOutAuthInputRowTypeCity, 0, false,
        [&second](const std::string& text) { second.push_back(text); });
    row->setModel(other);
    EXPECT_EQ(row->animationView()->textField()->text(), "Porto");
    EXPECT_FALSE(row->animationView()->textField()->isEnabled());
    // typeInto calls the block itself, so it works although the field is disabled. The first list
    // must stay at one entry: setModel replaces the receiver and does not add a second one.
    typeInto(*row->animationView(), "Faro");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, std::vector<std::string>{"Faro"});

    const double oneLine = PXMCashOutAuthInputBottomTextCL::calculateRowHeightWithBottomText("short");
    // 400 wide letters cannot fit on one line, so the computed height has to grow with the wrapped
    // text.
    const double longer = PXMCashOutAuthInputBottomTextCL::calculateRowHeightWithBottomText(std::string(400, 'w'));
    EXPECT_GT(oneLine, 58);
    EXPECT_GT(longer, oneLine);
}

// The current code shows on its pill; a pick hands the record over and closes the sheet.
TEST_F(PXMCashOutAuthInputRowsTest, TheAccountTypeSheetMarksTheCurrentTypeAndHandsThePickOver) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto sheet = PXMBaseAlertSTVW::create<PXMCashOutZotaACTTypeSTVW>();
    std::vector<std::optional<std::string>> picked;
    sheet->accountTypeBlock = [&picked](const PXMCashOutZotaACTTypeDTO& type) { picked.push_back(type.accountType); };
    PXMCashOutZotaACTTypeDTO checking;
    checking.accountType = "1";
    checking.accountTypeDesc = "Checking";
    PXMCashOutZotaACTTypeDTO savings;
    savings.accountType = "2";
    savings.accountTypeDesc = "Savings";
    // The second argument is the code of the current type and not its position: "2" belongs to
    // Savings, which is row 1.
    sheet->handle({checking, savings}, "2");
    sheet->showSheetViewStyleOnParentController(window->rootViewController());
    // Lets the sheet finish appearing; the layout pass after it gives the table its cells, which
    // the lookups below depend on.
    advance(1000);
    sheet->layoutIfNeeded();
    // Looks the cell up anew on each call. The cast gives null for a missing cell or one of
    // another class, which the ASSERT below turns into a clear failure for row 1.
    const auto rowAt = [&sheet](int index) {
        return std::dynamic_pointer_cast<PXMCashOutZotaACTTypeTVCL>(sheet->table()->cellForRowAtIndexPath({0, index}));
    };
    ASSERT_NE(rowAt(1), nullptr);
    EXPECT_FALSE(rowAt(1)->bgView()->isHidden());
    EXPECT_EQ(rowAt(1)->textLable()->textColor(), theme.titleColor);
    EXPECT_TRUE(rowAt(0)->bgView()->isHidden());
    EXPECT_EQ(rowAt(0)->textLable()->text(), "Checking");

    // Row 0 is not the current type, so the "1" that arrives comes from the pick and not from the
    // preselected code "2".
    sheet->didSelectRowAtIndexPath(*sheet->table(), {0, 0});
    advance(1000);
    EXPECT_EQ(picked, std::vector<std::optional<std::string>>{"1"});
    // Without a presenter the sheet counts as gone, which holds once the transition time has
    // passed.
    EXPECT_EQ(sheet->alertPresenter(), nullptr);
}

}  // namespace
