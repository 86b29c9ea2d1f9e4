/*
 * Drives the add-card form cell and the saved-card cell inside a key window and reads back what
 * their inputs show. The fixture gives the window a root controller, and makeCell hangs a laid-out
 * cell in that controller's view, so focus, keys and taps reach real fields. Tests then write
 * text, type or tap, move the test clock past the picker's animation with advance, and compare
 * field text, marks and value reports. The saved-card test fills its cell from JSON instead and
 * expects it to refuse input.
 */
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/VW/Card/PXMCardAddTVCL.h"
#include "Business/Other/Quel/VW/Card/PXMCardInfoTableViewCell.h"
#include "Info/PXMThemeManager.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/kit/PopupController.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kCardFormCellWidth = 375;
// Test time given to the picker after the tap that opens it and again after done, before its state
// is read.
constexpr int64_t kCardFormSheetMs = 600;

class PXMCardAddTVCLTest : public KeyWindowTest {
protected:
    // The base SetUp runs first because the window used here comes from it.
    void SetUp() override {
        KeyWindowTest::SetUp();
        screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
    }

    // Builds the add form unless a test names another cell type. The layout pass at the end gives
    // the inputs their frames, which a tap by the driver needs.
    template <class Cell = PXMCardAddTVCL>
    std::shared_ptr<Cell> makeCell() {
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "card");
        cell->setFrame({0, 100, kCardFormCellWidth, 400});
        screen->view()->addSubview(cell);
        window->layoutIfNeeded();
        return cell;
    }
    // Types text into input as a person does: focus, then keys one by one.
    void type(PXMTextFieldAnimationVW& input, const std::string& text) {
        // A failed ASSERT returns from this helper only, so the calling test goes on and its own
        // checks must notice the missing text.
        ASSERT_TRUE(input.textField()->becomeFirstResponder());
        ASSERT_TRUE(driver->typeText(text));
    }
    // An input counts as marked when its bottom line has a colour other than the resting one, the
    // title colour at 0.1 alpha. The error colour itself is not pinned, but a new resting colour
    // must be copied here or untouched inputs read as marked.
    static bool isMarked(const PXMTextFieldAnimationVW& input) {
        return input.bottomLineView()->backgroundColor() != PXMThemeManager::sharedManager().titleColor.withAlpha(0.1);
    }

    std::shared_ptr<ui::ViewController> screen;
};

// Inputs in screen order: first, last, number, issuer, expiry, code.
TEST_F(PXMCardAddTVCLTest, TheCheckMarksOnlyTheFirstMissingInputInScreenOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;  // "" leaves an input empty
        bool valid;
        int marked;  // index of the one marked input, -1 for none
    };
    // The check stops at the first gap: "no number" also lacks issuer, expiry and code, yet only
    // input 2 is marked. Names and number need just one character, a space included, while the
    // code needs at least three.
    const Case cases[] = {
        {"all empty", {"", "", "", "", "", ""}, false, 0},
        {"no last name", {"Ann", "", "4111", "Visa", "2030-05", "123"}, false, 1},
        {"no number", {"Ann", "Lee", "", "", "", ""}, false, 2},
        {"no issuer", {"Ann", "Lee", "4111", "", "2030-05", "123"}, false, 3},
        {"no expiry", {"Ann", "Lee", "4111", "Visa", "", "123"}, false, 4},
        {"two-digit code", {"Ann", "Lee", "4111", "Visa", "2030-05", "12"}, false, 5},
        {"one-digit number and spaces pass", {" ", "Lee", "4", "Visa", "2030-05", "123"}, true, -1},
        {"four-digit code", {"Ann", "Lee", "4111", "Visa", "2030-05", "1234"}, true, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh cell for each case keeps the marks of one case out of the next.
        const auto cell = makeCell();
        const std::vector<std::shared_ptr<PXMTextFieldAnimationVW>> inputs = {
            cell->firstNameView(), cell->lastNameView(),   cell->cardNumView(),
            cell->cardIssuerView(), cell->expireTimeView(), cell->cvv2View()};
        for (std::size_t at = 0; at < inputs.size(); ++at) inputs[at]->updateTextFildText(test.texts[at]);
        EXPECT_EQ(cell->checkInputValueValid(), test.valid);
        for (std::size_t at = 0; at < inputs.size(); ++at) {
            // With marked at -1 no index matches, so the valid cases expect each input to be
            // unmarked.
            EXPECT_EQ(isMarked(*inputs[at]), static_cast<int>(at) == test.marked) << "input " << at;
        }
        cell->removeFromSuperview();
    }
}

TEST_F(PXMCardAddTVCLTest, TheSecurityCodeNeverGrowsPastFourCharactersTypedOrPasted) {
    struct Case {
        const char* name;
        std::vector<std::string> edits;  // each one insertion, as typing or a paste delivers it
        const char* code;
    };
    // An insertion that would pass four characters is refused whole, not cut to fit: "12" followed
    // by "345" would make five, so the field stays at "12", and "123456" leaves it empty.
    const Case cases[] = {
        {"typed four", {"1", "2", "3", "4"}, "1234"},
        {"a fifth typed key", {"1", "2", "3", "4", "5"}, "1234"},
        {"a paste of six", {"123456"}, ""},
        {"a paste that would make five", {"12", "345"}, "12"},
        {"a paste of four", {"9876"}, "9876"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto cell = makeCell();
        std::vector<std::string> reported;
        cell->setOnValueChangeBlock([&reported](const std::string&, const std::string&, const std::string&,
                                                const std::string&, std::optional<int64_t>,
                                                const std::string& cvv2) { reported.push_back(cvv2); });
        ASSERT_TRUE(cell->cvv2View()->textField()->becomeFirstResponder());
        for (const auto& edit : test.edits) cell->cvv2View()->textField()->insertText(edit);
        EXPECT_EQ(cell->cvv2View()->textField()->text(), test.code);
        // A refused insertion need not be reported, so an empty list is accepted; if there are
        // reports, the last must match what the field shows.
        if (!reported.empty()) {
            EXPECT_EQ(reported.back(), test.code);
        }
        cell->removeFromSuperview();
    }
    // Other inputs take any length.
    const auto cell = makeCell();
    // Sixteen digits typed key by key show that the limit belongs to the code field and not to the
    // shared input view.
    type(*cell->cardNumView(), "4111111111111111");
    EXPECT_EQ(cell->cardNumView()->textField()->text(), "4111111111111111");
}

TEST_F(PXMCardAddTVCLTest, TheRevealToggleShowsAndMasksTheCode) {
    const auto cell = makeCell();
    const auto& field = *cell->cvv2View()->textField();
    EXPECT_TRUE(field.isSecureTextEntry());
    // The action is sent straight to the button, so this covers the toggle's effect and not
    // whether a finger can reach it.
    cell->visableButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(field.isSecureTextEntry());
    cell->visableButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(field.isSecureTextEntry());
}

TEST_F(PXMCardAddTVCLTest, TheExpiryPickerStartsAtTheCurrentMonthAndReportsTheChoice) {
    const auto cell = makeCell();
    std::optional<int64_t> reportedDate;
    int reports = 0;
    cell->setOnValueChangeBlock([&](const std::string&, const std::string&, const std::string&, const std::string&,
                                    std::optional<int64_t> expireDate, const std::string&) {
        reportedDate = expireDate;
        ++reports;
    });
    // Read before the tap, this is the lower bound for the picker's minimum date; the clock read
    // after the sheet has opened is the upper bound.
    const int64_t tappedAt = core::RunLoop::main().clock().wallMs();
    ASSERT_TRUE(driver->tap(*cell->expireTimeView()));
    advance(kCardFormSheetMs);
    const auto picker = cell->pickerView();
    ASSERT_NE(picker, nullptr) << "a tap on the expiry opens the picker";
    EXPECT_EQ(picker->pickerMode(), ui::DatePickerView::Mode::yearMonth);
    // The earliest choice is the moment of the tap (the finger's lift, within the tap).
    const auto earliest = picker->datePicker()->minimumDate();
    ASSERT_TRUE(earliest.has_value());
    EXPECT_GE(*earliest, tappedAt);
    EXPECT_LE(*earliest, core::RunLoop::main().clock().wallMs());
    // The expected month is fixed, so it holds only while the fixture's clock stands in January
    // 2026.
    EXPECT_EQ(picker->selectedText(), "2026-01");

    // Noon in the middle of the month stays in May in every time zone, so the expected "2030-05"
    // does not depend on the local one.
    const int64_t may2030 = 1905076800000;  // 2030-05-15 12:00 UTC
    picker->datePicker()->setDate(may2030);
    picker->doneButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kCardFormSheetMs);
    EXPECT_EQ(ui::PopupController::presenterOf(*picker), nullptr) << "done closes the picker";
    EXPECT_EQ(cell->expireTimeView()->textField()->text(), "2030-05");
    // The cell keeps the full millisecond value although its field shows only year and month.
    EXPECT_EQ(cell->expireDate(), may2030);
    EXPECT_EQ(reportedDate, may2030);
    EXPECT_GE(reports, 1);

    // Cleared so that the count below covers only the issuer written by code.
    reports = 0;
    cell->updateCardIssure("Visa");
    EXPECT_EQ(cell->cardIssuerView()->textField()->text(), "Visa");
    EXPECT_EQ(reports, 0) << "an issuer written by the screen is no edit";
}

TEST_F(PXMCardAddTVCLTest, ASavedCardShowsMaskedReadOnlyDataAndNeverItsCode) {
    // The JSON carries a code on purpose, so the empty code field below shows that the cell drops
    // it and not that it was absent.
    const auto card = PXMBaseDTO::modelWithJSONString<PXMCardDTO>(
        R"({"id":4,"cardNo":"4539148803436467","issuingAuthority":"VISA",)"
        R"("privacyInfo":{"firstName":"Ann","lastName":"Lee","expiryMonth":"3","expiryYear":"2029","cvv2":"987"}})");
    ASSERT_TRUE(card.has_value());
    const auto cell = makeCell<PXMCardInfoTableViewCell>();
    cell->setCardModel(*card);
    // makeCell laid the cell out before it had a card, so a second pass is needed before the frame
    // heights are read.
    window->layoutIfNeeded();
    EXPECT_EQ(cell->firstNameView()->textField()->text(), "Ann");
    EXPECT_EQ(cell->lastNameView()->textField()->text(), "Lee");
    EXPECT_EQ(cell->cardNumView()->textField()->text(), "**** 6467");
    EXPECT_EQ(cell->cardIssuerView()->textField()->text(), "VISA");
    // The month is shown as the server sent it, without a leading zero, unlike the picker's
    // "2030-05".
    EXPECT_EQ(cell->expireTimeView()->textField()->text(), "2029-3");
    EXPECT_EQ(cell->cvv2View()->textField()->text(), "") << "the server's code reaches no view";
    EXPECT_TRUE(cell->cvv2View()->isHidden());
    EXPECT_EQ(cell->cvv2View()->frame().height(), 0);
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    // Passes when the tap is not delivered or when it opens nothing; the picker is looked at only
    // if the tap went through.
    EXPECT_FALSE(driver->tap(*cell->expireTimeView()) && cell->pickerView()) << "no picker opens";
}

}  // namespace
