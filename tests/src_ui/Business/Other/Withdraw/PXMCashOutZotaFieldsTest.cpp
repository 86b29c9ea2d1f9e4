/*
 * Checks the bank details row, whose inputs depend on the region in force when the row is made,
 * and the single text input it is built from. Rows come from rowFor, which holds the region while
 * it creates, measures and lays out the row. The name shown comes from the signed-in user, which
 * is shared state, so tests that depend on it set it before they build a row. The rest follows
 * values into the inputs by typing, by code and from a saved record, and counts which of these
 * reach the change block.
 */
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillBankCardInfoTVCL.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaTextFieldVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "support/PXMUserManagerTestAccess.h"
#include "support/ScopedRegion.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PXMCashOutZotaFieldsTest : public KeyWindowTest {
protected:
    // The signed-in user outlives the fixture, so it is cleared here; otherwise a name set by one
    // test would show up in the rows of the next.
    void TearDown() override {
        PXMUserManagerTestAccess::setUser(nullptr);
        KeyWindowTest::TearDown();
    }
    static void signInAs(const std::string& name) {
        auto user = std::make_shared<PXMUserDTO>();
        user->name = name;
        PXMUserManagerTestAccess::setUser(user);
    }
    // The details row of the region, laid out in the window at the form's width.
    std::shared_ptr<PXMCashOutZotaFillBankCardInfoTVCL> rowFor(const std::string& regionCode) {
        // The guard lives until rowFor returns, so both the choice of inputs and the layout happen
        // under this region. Tests use the row after that, when it must keep the inputs it was
        // built with.
        const ScopedRegion region(regionCode);
        auto row = PXMBaseTVCL::create<PXMCashOutZotaFillBankCardInfoTVCL>(ui::TableViewCellStyle::standard, "info");
        const double height = ui::constrainedContentSize(*row->contentView(), {345, 0}, ui::LayoutPriority::required,
                                                             ui::LayoutPriority::fittingSizeLevel)
                                  ->height;
        row->setFrame({0, 0, 345, height});
        window->view()->addSubview(row);
        window->layoutIfNeeded();
        return row;
    }
    // Stands in for the keyboard: the text is put into the field and the editing event is sent by
    // hand. Setting the field's text does not report by itself, or the two calls in the typing
    // test would give more than two reports.
    static void type(PXMCashOutZotaTextFieldVW& input, const std::string& text) {
        input.field()->setText(text);
        input.field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
};

TEST_F(PXMCashOutZotaFieldsTest, TheRowStacksTheInputsOfTheRegionUnderTheReadOnlyName) {
    signInAs("Sam Sample");
    struct Case {
        const char* region;
        // Localization keys in the order the inputs are stacked, top to bottom.
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"JP",
         {"Withdrawal_Zota_Katakana", "Withdrawal_Bank_Account_Type_Title", "WithDraw_Auth_Basic_BankName",
          "WithDraw_Auth_Basic_BranchName", "WithDraw_Bank_Card_Number"}},
        {"IN", {"WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number", "WithDraw_Auth_Basic_IFSCCode"}},
        {"GB", {"WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.region);
        const auto row = rowFor(test.region);
        EXPECT_EQ(row->nameView()->fieldText(), "Sam Sample");
        EXPECT_FALSE(row->nameView()->field()->isEnabled()) << "the name comes from the user's record";
        std::vector<std::string> titles;
        // The lower edge of what has been seen so far. It starts under the description and moves
        // down with each input, so two inputs that overlap or are listed out of order fail at the
        // input concerned.
        double bottom = row->descriptionLabel()->frame().maxY();
        for (const auto& input : row->stackedInputs()) {
            titles.push_back(input->title());
            EXPECT_GE(input->frame().y(), bottom) << input->title();
            EXPECT_DOUBLE_EQ(input->frame().height(), PXMCashOutZotaTextFieldVW::kHeight);
            bottom = input->frame().maxY();
        }
        std::vector<std::string> expected;
        // The keys are looked up the same way as in the row, so the comparison does not depend on
        // the language the tests run in.
        for (const auto& key : test.titles) expected.push_back(BundleEx::localized(key));
        EXPECT_EQ(titles, expected);
        // An input the region does not have is a null pointer and not a hidden view, so code using
        // these three accessors must check before it follows them.
        EXPECT_EQ(row->inIFSCCodeView() != nullptr, std::string(test.region) == "IN");
        EXPECT_EQ(row->jpKanakataView() != nullptr, std::string(test.region) == "JP");
        EXPECT_EQ(row->jpBranchView() != nullptr, std::string(test.region) == "JP");
        EXPECT_NEAR(row->frame().height(), bottom + 8, 1e-6) << "the row ends 8 under its last input";
        // The window is shared by all the cases; the row is taken out so that the next region's
        // row does not lie on top of it.
        row->removeFromSuperview();
    }
}

TEST_F(PXMCashOutZotaFieldsTest, WithoutANameTheNameInputIsEmptyAndReadOnly) {
    // A user with an empty name and no user at all are two different cases, and both must end in
    // an empty name that cannot be edited.
    signInAs("");
    EXPECT_EQ(rowFor("GB")->nameView()->fieldText(), "");
    PXMUserManagerTestAccess::setUser(nullptr);
    const auto signedOut = rowFor("GB");
    EXPECT_EQ(signedOut->nameView()->fieldText(), "");
    EXPECT_FALSE(signedOut->nameView()->field()->isEnabled());
}

TEST_F(PXMCashOutZotaFieldsTest, TypingReportsEachChangeAndValuesSetFromCodeDoNot) {
    const auto input = PXMCashOutZotaTextFieldVW::viewWithTitle("Branch", "Your branch", "");
    int reports = 0;
    input->setValueChangeBlock([&] { ++reports; });
    type(*input, "G");
    type(*input, "Gi");
    EXPECT_EQ(input->fieldText(), "Gi");
    EXPECT_EQ(reports, 2);
    // The value set from code must reach the visible field as well as fieldText, while the count
    // stays at 2. Prefilling a form would otherwise look like the user's own typing.
    input->setFieldText("Ginza");
    EXPECT_EQ(input->field()->text(), "Ginza");
    EXPECT_EQ(input->fieldText(), "Ginza");
    EXPECT_EQ(reports, 2) << "a value set from code is not reported";
    const std::string longNumber(200, '7');
    type(*input, longNumber);
    EXPECT_EQ(input->fieldText(), longNumber) << "no limit";
}

// A tap anywhere on a tap row runs its block once, also after the form wired
// the row again; a read-only input takes no tap.
TEST_F(PXMCashOutZotaFieldsTest, ATapRowRunsItsBlockOncePerTapAndAReadOnlyInputIgnoresTaps) {
    const auto row = rowFor("JP");
    int bankTaps = 0;
    row->bankView()->disabledAndSetTapBlock([&] { ++bankTaps; });
    // The second call must replace the first block. If it added another one, the three taps below
    // would count 6.
    row->bankView()->disabledAndSetTapBlock([&] { ++bankTaps; });
    EXPECT_FALSE(row->bankView()->arrowImageView()->isHidden());
    EXPECT_FALSE(row->bankView()->field()->isEnabled());
    driver->tap(*row->bankView()->arrowImageView());
    driver->tap(*row->bankView()->titleLabel());
    // The field is disabled for typing, yet a tap on it still has to reach the row, as do taps on
    // the arrow and the title.
    driver->tap(*row->bankView()->field());
    EXPECT_EQ(bankTaps, 3);
    int nameTaps = 0;
    row->nameView()->setValueChangeBlock([&] { ++nameTaps; });
    driver->tap(*row->nameView()->field());
    EXPECT_EQ(nameTaps, 0);
    EXPECT_TRUE(row->nameView()->arrowImageView()->isHidden());
}

TEST_F(PXMCashOutZotaFieldsTest, PrefillingFillsOnlyTheInputsTheRowHas) {
    signInAs("Sam Sample");
    // One record holds a value for every input of both regions. Japan has no input for the routing
    // number, and India has none for the branch, the account type or the katakana name, so
    // setInfoModel has to pass over the inputs that are null.
    auto account = std::make_shared<PXMCashOutZotaInfoDTO>();
    account->name = "Someone Else";
    account->bankName = "Sakura Bank";
    account->bankAccountNumber = "1234567";
    account->bankAccountTypeDesc = "Ordinary";
    account->bankBranch = "Ginza";
    account->nameInKatakana = "サム";
    account->bankRoutingNumber = "HDFC0001234";
    int reports = 0;

    const auto japan = rowFor("JP");
    // The block is set before the prefill, so a report caused by the prefill would be counted.
    japan->bankView()->setValueChangeBlock([&] { ++reports; });
    japan->setInfoModel(account);
    EXPECT_EQ(japan->nameView()->fieldText(), "Sam Sample") << "never the record's name";
    EXPECT_EQ(japan->bankView()->fieldText(), "Sakura Bank");
    EXPECT_EQ(japan->bankAccountNumberView()->fieldText(), "1234567");
    EXPECT_EQ(japan->jpBankAccountTypeView()->fieldText(), "Ordinary");
    EXPECT_EQ(japan->jpBranchView()->fieldText(), "Ginza");
    EXPECT_EQ(japan->jpKanakataView()->fieldText(), "サム");
    EXPECT_EQ(reports, 0);

    const auto india = rowFor("IN");
    india->setInfoModel(account);
    // The record has no field named after the IFSC code; its routing number is what fills that
    // input.
    EXPECT_EQ(india->inIFSCCodeView()->fieldText(), "HDFC0001234");
    // A copy, so that the full record keeps its bank name. The same row already shows "Sakura
    // Bank" from the first prefill, which makes the empty bank below a real change and not just
    // the starting state.
    auto noBank = std::make_shared<PXMCashOutZotaInfoDTO>(*account);
    noBank->bankName.reset();
    india->setInfoModel(noBank);
    EXPECT_EQ(india->bankView()->fieldText(), "") << "a missing bank name empties the bank";
}

}  // namespace
