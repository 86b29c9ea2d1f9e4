/*
 * Tests the account form and the summary screens of the withdrawal flow: which rows a region gets,
 * how a record is prefilled, and how the edit button leads from summary to form. The region, the
 * opening information and the language are process-wide, so the fixture sets them per test and
 * puts them back in TearDown. The row tests call the screens' own building steps directly and
 * compare the sections. The navigation tests put the screens in a real navigation stack and
 * advance the clock after each transition.
 */
#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Account/PXMMetaTraderOpenACTInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutInfoHeadVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "src_ui/KeyWindowTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using RowType = PXMCashOutAuthInputRowType;

class PXMCashOutAuthScreensTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // Kept before a test changes it, because setRegion writes to the shared manager that other
        // tests use too.
        savedRegion_ = PXMRunInfo::sharedManager().regionModel();
    }
    void TearDown() override {
        PXMRunInfo::sharedManager().setRegionModel(savedRegion_);
        // Clears the opening information whether or not the test set any, so that no later form is
        // prefilled from it.
        PXMMetaTraderACTManagerTestAccess::setOpenInfo(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    static void setRegion(const std::string& code) {
        // Just the code is filled in; the other fields of the region keep their defaults.
        PXMRegionDTO region;
        region.code = code;
        PXMRunInfo::sharedManager().setRegionModel(region);
    }
    // A row's type and its title as the form shows it, "Type:Title".
    static std::vector<std::string> described(const std::vector<PXMCashOutAuthInputVC::Row>& rows) {
        std::vector<std::string> found;
        for (const auto& row : rows) {
            // Type 13 with the title "E-mail" gives "13:E-mail", while a row without a title gives
            // the bare number, such as "3". The numbers are the enum's values, so renumbering the
            // row types breaks the expected lists below.
            found.push_back(std::to_string(static_cast<int>(row->rowType())) +
                            (row->placeholder.empty() ? "" : ":" + row->placeholder));
        }
        return found;
    }
    static std::vector<std::string> titles(const std::vector<PXMCashOutAuthInfoVC::Row>& rows) {
        std::vector<std::string> found;
        for (const auto& row : rows) found.push_back(row.first);
        return found;
    }

    // The region found at the start of the test, restored at its end.
    PXMRegionDTO savedRegion_;
};

// The rows of each region, in order, with the titles of the rows that have
// one; "SWIFT Code" and "IBAN" stand as they are.
TEST_F(PXMCashOutAuthScreensTest, TheFormBuildsTheRowsOfTheUsersRegion) {
    // The number is the row type and the text its title, and one type can carry different titles:
    // type 8 is "Bank account number" here but "CBU" in AR and "IBAN" in CH.
    const std::string id = "0:Document type", number = "1:Document number", dates = "3", names = "4",
                      middle = "5:Middle name (optional)", tip = "6", bank = "7:Bank", phone = "12",
                      account = "8:Bank account number", type = "9:Account type";
    const std::vector<std::string> contact = {"13:E-mail", "17:City of residence", "15:Address", "18:Date of birth",
                                              "19"};
    struct Case {
        const char* region;
        std::vector<std::string> basic;
        std::vector<std::string> other;
    };
    // Differences worth noting: IN has no dates row, BR has a CPF row between the document number
    // and the dates, and AU adds State and Postcode among the contact rows.
    const Case cases[] = {
        {"AR", {id, number, dates, names, middle, tip, bank, "8:CBU", type, phone}, contact},
        {"AU",
         {id, number, dates, names, middle, tip, bank, "11:BSB code", account, phone},
         {"13:E-mail", "14:State", "17:City of residence", "15:Address", "16:Postcode", "18:Date of birth", "19"}},
        {"BR", {id, number, "2:CPF", dates, names, middle, tip, bank, "11:Branch code", account, type, phone}, contact},
        {"CH", {id, number, dates, names, middle, tip, bank, "11:SWIFT Code", "8:IBAN", phone}, contact},
        {"IN", {id, number, names, middle, tip, bank, "11:IFSC code", account, phone}, contact},
        {"JP", {id, number, dates, names, middle, tip, bank, "10:Branch", account, phone}, contact},
        {"SG", {id, number, dates, names, middle, tip, bank, account, phone}, contact},
    };
    for (const Case& test : cases) {
        // The region has to be in place before the rows are built, and each region gets a new form
        // so that no rows are left from the previous one.
        setRegion(test.region);
        auto form = std::make_shared<PXMCashOutAuthInputVC>();
        // p_handleInfoModel is not called in this test, so the form is handed an empty record to
        // build its rows on.
        form->setDrawInfoModel(std::make_shared<PXMCashOutInfoDTO>());
        form->p_handleDataSource();
        // Stops here on a wrong count, because the three sections are indexed right below.
        ASSERT_EQ(form->sections().size(), 3u);
        EXPECT_EQ(described(form->sections()[0]), test.basic) << test.region;
        EXPECT_EQ(described(form->sections()[1]), test.other) << test.region;
        // The last section is the same single untitled row in each region listed.
        EXPECT_EQ(described(form->sections()[2]), std::vector<std::string>{"20"});
    }
}

// A new record is prefilled from the opening information, its document type
// by name (the code itself when the list lacks it); a handed-over one is
// left as it is.
TEST_F(PXMCashOutAuthScreensTest, ANewRecordIsPrefilledAndAHandedOverOneKept) {
    setRegion("SG");
    PXMMetaTraderOpenACTInfoDTO open;
    open.documentType = "PASSPORT";
    open.documentNo = "P1234567";
    open.email = "ana@example.test";
    // Set before the form prepares its record, since that is when the prefilling takes place.
    PXMMetaTraderACTManagerTestAccess::setOpenInfo(open);

    auto fresh = std::make_shared<PXMCashOutAuthInputVC>();
    // No record was set on this form, so this step has to create one and copy the opening
    // information into it.
    fresh->p_handleInfoModel();
    ASSERT_NE(fresh->drawInfoModel(), nullptr);
    EXPECT_EQ(fresh->drawInfoModel()->idType, "PASSPORT") << "no list: the code";
    EXPECT_EQ(fresh->drawInfoModel()->idNumber, "P1234567");
    EXPECT_EQ(fresh->drawInfoModel()->email, "ana@example.test");
    // The opening information above sets no gender, and the new record still gets one. The first
    // name, also not set, stays without a value.
    EXPECT_EQ(fresh->drawInfoModel()->gender, "FEMALE");
    EXPECT_EQ(fresh->drawInfoModel()->firstname, std::nullopt);
    // The prefilled values must reach the row's model as well as the record, because the row shows
    // the model's content.
    EXPECT_EQ(fresh->p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeIDNumber)->content, "P1234567");
    // The document type row is not open to editing.
    EXPECT_FALSE(fresh->p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeIDType)->enabled);

    auto kept = std::make_shared<PXMCashOutInfoDTO>();
    // The empty text is deliberate: it differs from a missing value, and neither it nor the
    // missing e-mail may be filled in, although the opening information set above still holds
    // both.
    kept->idType = "";
    kept->gender = "MALE";
    auto update = std::make_shared<PXMCashOutAuthInputVC>();
    // Handing the record over before p_handleInfoModel is what keeps the form from making a new
    // one.
    update->setDrawInfoModel(kept);
    update->p_handleInfoModel();
    EXPECT_EQ(update->drawInfoModel(), kept) << "the same object";
    EXPECT_EQ(kept->idType, "");
    EXPECT_EQ(kept->email, std::nullopt);
    EXPECT_EQ(kept->gender, "MALE");

    // A row's edit reaches the record and the row's model.
    const auto city = update->p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeCity);
    // Calling the row's block stands for an edit. It must update two places, the record that is
    // kept and the content that the row shows when it is drawn again.
    city->block("Lisbon");
    EXPECT_EQ(kept->city, "Lisbon");
    EXPECT_EQ(city->content, "Lisbon");
    // SG has no CPF row, so the lookup gives null.
    EXPECT_EQ(update->p_getModelFromDataSource(RowType::PXMCashOutAuthInputRowTypeCPF), nullptr);
    // A missing type gives the index {0, 0}, which is also the place of the first row. The index
    // alone therefore does not tell whether a type is there; the null model does.
    EXPECT_EQ(update->p_getIndexWithType(RowType::PXMCashOutAuthInputRowTypeCPF), (ui::IndexPath{0, 0}));
    // Section and row are part of the identifier, so the same cell class gets a different one at
    // each position.
    EXPECT_EQ(PXMCashOutAuthInputVC::p_cellID("PXMCashOutAuthInputNormalCL", {1, 4}),
              "PXMCashOutAuthInputNormalCL_SECTION_1_ROW_4");
}

// The summary's rows by region, as the record holds them; an empty field
// shows an empty value, a middle name only when there is one.
TEST_F(PXMCashOutAuthScreensTest, TheSummaryShowsTheAccountByRegion) {
    const std::vector<std::string> contact = {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity",
                                              "WithDraw_Auth_Other_ContractAddress", "WithDraw_Auth_Other_BirthDay",
                                              "WithDraw_Auth_Other_Gender"};
    const std::vector<std::string> head = {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber"};
    const std::vector<std::string> docDates = {"WithDraw_Auth_Basic_IDIssureDate", "WithDraw_Auth_Basic_IDExpireDate"};
    const std::vector<std::string> namesBank = {"WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName",
                                                "WithDraw_Auth_Basic_BankName"};
    // Joins the parts in the order given, which matters because the lists are compared row by row.
    const auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* region;
        std::vector<std::string> basic;
        std::vector<std::string> other;
    };
    // The titles are compared as the rows hold them, by key, except "SWIFT Code" and "IBAN". The
    // names part has no middle name, since the record below carries an empty one and empty counts
    // as none.
    const Case cases[] = {
        {"AR",
         join({head, docDates, namesBank,
               {"Withdraw_Auth_CBU", "Withdrawal_Bank_Account_Type_Title", "Input_Phone_Title"}}),
         contact},
        {"AU", join({head, docDates, namesBank, {"Withdraw_Auth_BSBCode", "WithDraw_Auth_Basic_BankAccountNo",
                                                 "Input_Phone_Title"}}),
         {"WithDraw_Auth_Other_Email", "Withdraw_Auth_State", "WithDraw_Auth_Other_LivingCity",
          "WithDraw_Auth_Other_ContractAddress", "Withdraw_Auth_Postcode", "WithDraw_Auth_Other_BirthDay",
          "WithDraw_Auth_Other_Gender"}},
        {"BR",
         join({head, {"Withdraw_Auth_CPF"}, docDates, namesBank,
               {"Withdraw_Auth_BranchCode", "WithDraw_Auth_Basic_BankAccountNo", "Withdrawal_Bank_Account_Type_Title",
                "Input_Phone_Title"}}),
         contact},
        {"SK", join({head, docDates, namesBank, {"SWIFT Code", "IBAN", "Input_Phone_Title"}}), contact},
        {"IN",
         join({head, namesBank,
               {"WithDraw_Auth_Basic_IFSCCode", "WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"}}),
         contact},
        {"JP",
         join({head, docDates, namesBank,
               {"WithDraw_Auth_Basic_BranchName", "WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"}}),
         contact},
        {"US", join({head, docDates, namesBank, {"WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"}}), contact},
    };
    auto info = std::make_shared<PXMCashOutInfoDTO>();
    info->firstname = "Ana";
    info->middlename = "";
    // Lower case on purpose: this spelling is not recognised, so the gender row has to be there
    // with an empty value.
    info->gender = "male";
    for (const Case& test : cases) {
        setRegion(test.region);
        PXMCashOutAuthInfoVC summary(info, "100", nullptr);
        // Builds the sections directly, without showing the screen.
        summary.setupDataSource();
        ASSERT_EQ(summary.sections().size(), 2u);
        EXPECT_EQ(titles(summary.sections()[0]), test.basic) << test.region;
        EXPECT_EQ(titles(summary.sections()[1]), test.other) << test.region;
        const auto& basic = summary.sections()[0];
        // Found by key and not by index, because its place shifts with the region: index 4 in AR,
        // 5 in BR after the CPF row and 2 in IN without dates.
        const auto first = std::find_if(basic.begin(), basic.end(),
                                        [](const auto& row) { return row.first == "WithDraw_Auth_Basic_FirstName"; });
        ASSERT_NE(first, basic.end());
        EXPECT_EQ(first->second, "Ana");
        // The first row is the document type, which the record leaves unset.
        EXPECT_EQ(summary.sections()[0][0].second, "") << "a missing field shows empty";
        EXPECT_EQ(summary.sections()[1].back().second, "") << "an unknown gender shows empty";
    }
    setRegion("US");
    // The record is shared with the summaries made above, but the new value is read by the new
    // summary built after this change.
    info->middlename = "Maria";
    PXMCashOutAuthInfoVC summary(info, "100", nullptr);
    summary.setupDataSource();
    // Two document rows, two date rows, first name and last name take the indexes 0 to 5, so the
    // middle name comes at 6, right before the bank.
    EXPECT_EQ(summary.sections()[0][6], (PXMCashOutAuthInfoVC::Row{"WithDraw_Auth_Basic_MiddleName", "Maria"}));
}

// The own and the gateway account's summaries show the header card whole
// above the rows, so that its edit button can be reached, its title at its
// own size: a tap on it opens the form to correct the account.
TEST_F(PXMCashOutAuthScreensTest, TheSummaryCardShowsWholeAndItsEditButtonOpensTheForm) {
    setRegion("US");
    // The two screens are handled through their common controller type, so each case brings its
    // own way to make the screen and to reach its card. The static cast holds because make and
    // card of one case name the same class.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::ViewController>()> make;
        std::function<std::shared_ptr<PXMCashOutInfoHeadVW>(ui::ViewController&)> card;
    };
    const Case cases[] = {
        {"own account",
         [] { return std::make_shared<PXMCashOutAuthInfoVC>(std::make_shared<PXMCashOutInfoDTO>(), "100", nullptr); },
         [](ui::ViewController& screen) { return static_cast<PXMCashOutAuthInfoVC&>(screen).headView(); }},
        {"gateway account",
         [] {
             auto summary = std::make_shared<PXMCashOutZotaInfoVC>();
             // The model is set before the screen goes into the navigation stack, so it is there
             // when the view is built.
             summary->setInfoModel(std::make_shared<PXMCashOutZotaInfoDTO>());
             return summary;
         },
         [](ui::ViewController& screen) { return static_cast<PXMCashOutZotaInfoVC&>(screen).headView(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto navigation = std::make_shared<PXMNAVC>();
        const auto summary = c.make();
        // A plain controller lies below the summary and no form is in the stack, so the tap has to
        // open a new one.
        navigation->setViewControllers({std::make_shared<ui::ViewController>(), summary}, false);
        window->setRootViewController(navigation);
        advance(1000);
        const auto card = c.card(*summary);
        ASSERT_NE(card, nullptr);
        EXPECT_DOUBLE_EQ(card->frame().height(), 137) << "10 + title 15 + 28 + hint 16 + 10 + button 28 + 10 + 20";
        // Converted out of the button's own coordinates so that it can be compared with the
        // window's bounds. A card cut off or pushed off screen would fail the checks on this
        // rectangle.
        const ui::Rect button = card->editButton()->convertRectTo(card->editButton()->bounds(), nullptr);
        EXPECT_DOUBLE_EQ(button.height(), 28);
        EXPECT_GT(button.width(), 0);
        EXPECT_TRUE(window->bounds().contains(button.center()));
        const ui::Label& title = *card->editButton()->titleLabel();
        EXPECT_DOUBLE_EQ(title.font().pointSize(), 12);
        // A scale below 1 would mean that the label shrank its text to fit a button that is too
        // narrow; the point size alone would not show that.
        EXPECT_DOUBLE_EQ(title.currentFontScale(), 1) << "the title reads at its 12 points, not shrunk to fit";

        // A tap through the driver, unlike a direct call of the action, and it has to report
        // success before the stack is looked at.
        ASSERT_TRUE(driver->tap(*card->editButton()));
        advance(1000);
        EXPECT_NE(navigation->viewControllers().back(), summary) << "the form is on top";
    }
}

// Edit goes back to the form already in the stack instead of opening a second one.
TEST_F(PXMCashOutAuthScreensTest, EditReturnsToTheFormBelowTheSummary) {
    setRegion("US");
    auto navigation = std::make_shared<PXMNAVC>();
    auto root = std::make_shared<ui::ViewController>();
    auto form = std::make_shared<PXMCashOutAuthInputVC>();
    auto info = std::make_shared<PXMCashOutInfoDTO>();
    auto summary = std::make_shared<PXMCashOutAuthInfoVC>(info, "100", nullptr);
    // The form lies directly below the summary, as it does after the user has filled it in and
    // moved on.
    navigation->setViewControllers({root, form, summary}, false);
    window->setRootViewController(navigation);
    advance(1000);
    summary->p_gotoAuthInputController();
    advance(1000);
    // Going back removes the summary, so root and form remain. Opening a second form would give
    // four controllers, and replacing the summary three.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->viewControllers().back(), form);

    // Without a form below, edit opens one in update mode on the same record.
    navigation->setViewControllers({root, summary}, false);
    advance(1000);
    summary->p_gotoAuthInputController();
    advance(1000);
    // The cast gives null when the top screen is not a form, and the ASSERT then stops the test
    // before it is used.
    auto opened = std::dynamic_pointer_cast<PXMCashOutAuthInputVC>(navigation->viewControllers().back());
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, form);
    EXPECT_TRUE(opened->isUpdate());
    // The same object and not a copy, so edits made in the form land in the record that the
    // summary holds.
    EXPECT_EQ(opened->drawInfoModel(), info);
    EXPECT_EQ(opened->amount(), "100");
}

}  // namespace
