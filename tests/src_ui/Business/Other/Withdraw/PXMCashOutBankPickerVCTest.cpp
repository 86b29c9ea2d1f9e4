/*
 * Tests the searchable bank picker: its full list, its recent banks at the top and its search. A
 * subclass replaces the network and the storage of recent ids, so the list answers at once and the
 * ids can be read and preset as plain text. The fixture owns that text, and each opening pushes a
 * new picker that reads what earlier ones stored. A pick is made by calling the table's row
 * handler with a section and row.
 */
#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Withdraw/DTO/PXMBankListDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutBankPickerVC.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/SearchController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A picker whose list answers at once with the given banks, and whose
// recent ids live in a text of the test's.
class BankPickerTestVC : public PXMCashOutBankPickerVC {
public:
    // The stored text is taken by reference and captured by the source, so it must live as long as
    // the picker uses it. The fixture's member meets this within a test.
    BankPickerTestVC(Json banks, std::optional<std::string>& stored)
        : PXMCashOutBankPickerVC(sourceOf(std::move(banks), stored)) {}

    // Ids of the banks handed to didPick, in order.
    std::vector<std::string> picked;

protected:
    void didPick(const Record& record) override {
        // The reference cast throws if the record is of another type, so a wrongly mapped answer
        // cannot pass unnoticed. A bank without an id is noted as an empty text.
        picked.push_back(dynamic_cast<const PXMBankListDTO&>(*record).bankId.value_or(""));
    }

private:
    // Static because it runs while the base class is still being constructed, before this object's
    // own members exist.
    static Source sourceOf(Json banks, std::optional<std::string>& stored) {
        Source source;
        // Keeps its own copy of the banks and completes within the call, so the test needs no
        // waiting for an answer.
        source.request = [banks](PXMBaseNetwork::Completion completion) {
            // The banks are written out as text and parsed again, so the records pass through the
            // same mapping as a server's answer.
            auto result = PXMResponseResult::responseResultWithOCResponseObject(
                Json{{"code", 200}, {"msg", "success"}, {"data", banks}}.dump(), std::nullopt);
            result.mapResponseData(PXMResponseResult::modelClass<PXMBankListDTO>());
            completion(result);
        };
        const auto bank = [](const PXMBaseDTO& record) { return dynamic_cast<const PXMBankListDTO*>(&record); };
        source.bankIdOf = [bank](const PXMBaseDTO& record) { return bank(record)->bankId; };
        source.nameOf = [bank](const PXMBaseDTO& record) { return bank(record)->bankName; };
        // Reads the text at the time of the call, not when the source is made, so a change to the
        // text is seen by later reads.
        source.recentIds = [&stored] { return stored; };
        source.storeRecentIds = [&stored](const std::string& ids) { stored = ids; };
        return source;
    }
};

class PXMCashOutBankPickerVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        navigation_ = std::make_shared<PXMNAVC>();
        // A controller below the picker gives it a screen to go back to after a pick.
        navigation_->setViewControllers({std::make_shared<ui::ViewController>()}, false);
        window->setRootViewController(navigation_);
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    static Json bank(const std::string& id, std::optional<std::string> name) {
        Json entry = {{"bankId", id}, {"locationId", "L" + id}};
        // Without a name the key is left out altogether, which is different from sending an empty
        // name.
        if (name) entry["bankName"] = *name;
        return entry;
    }
    std::shared_ptr<BankPickerTestVC> open(const Json& banks) {
        auto picker = std::make_shared<BankPickerTestVC>(banks, stored_);
        navigation_->pushViewController(picker, false);
        // The push is not animated, but the clock still moves on before the layout, so that
        // pending work is done and the table is filled.
        advance(1000);
        picker->view()->layoutIfNeeded();
        return picker;
    }
    static std::vector<std::string> ids(const std::vector<const PXMCashOutBankPickerVC::Bank*>& banks) {
        std::vector<std::string> found;
        for (const auto* each : banks) found.push_back(each->bankId);
        return found;
    }

    std::shared_ptr<PXMNAVC> navigation_;
    // Comma-separated ids, newest first. It starts without a value in each test, as the framework
    // makes a new fixture object for each.
    std::optional<std::string> stored_;
};

// A bank without a name is listed empty and found by no search; of banks
// sharing an id the first stays; stored ids the list lacks are skipped.
TEST_F(PXMCashOutBankPickerVCTest, OddBanksAndStoredIdsAreHandledWithoutLosingAny) {
    // Id 9 is not in the list and the third entry is empty, so just 2 and 4 are left, in their
    // stored order.
    stored_ = "9,2,,4";
    const Json banks = Json::array({bank("1", "Harbour Bank"), bank("2", std::nullopt), bank("1", "Copy Bank"),
                                    bank("3", "Coastal Bank"), bank("4", "Pacific Bank")});
    const auto picker = open(banks);
    EXPECT_EQ(ids(picker->cacheSelectArray()),
              (std::vector<std::string>{"2", "4"}));
    // Five banks go in and four remain, because the second one with id 1 is dropped.
    ASSERT_EQ(picker->banks().size(), 4u);
    EXPECT_EQ(picker->banks()[0].name, "Harbour Bank") << "the first of one id";
    EXPECT_EQ(picker->banks()[1].name, "");
    // One section for the recent banks and one for the full list.
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->tableView()), 2);

    const auto& bar = picker->searchController()->searchBar();
    // The field takes the focus before any text is set, as it would when a user starts a search.
    bar->searchTextField()->becomeFirstResponder();
    bar->setText("   ");
    EXPECT_EQ(ids(picker->resultArray()), (std::vector<std::string>{"1", "3", "4"})) << "blanks list all named banks";
    // The words may come in another order and another case than in "Coastal Bank", but both must
    // occur: the other named banks contain "bank" too and are not found.
    bar->setText("bank coastal");
    EXPECT_EQ(ids(picker->resultArray()), std::vector<std::string>{"3"});
}

// Four picks from the full list store four ids, newest first; the next
// opening shows three. A recent bank picked again changes nothing.
TEST_F(PXMCashOutBankPickerVCTest, TheNewestThreePicksComeFirst) {
    Json banks = Json::array();
    for (int id = 1; id <= 6; ++id) banks.push_back(bank(std::to_string(id), "Bank " + std::to_string(id)));
    for (const int row : {0, 1, 2, 3}) {
        const auto picker = open(banks);
        // The full list is the last section: index 0 at the first opening, when nothing is recent
        // yet, and 1 after that.
        const int all = picker->numberOfSectionsInTableView(*picker->tableView()) - 1;
        picker->didSelectRowAtIndexPath(*picker->tableView(), {all, row});
        advance(1000);
        // Row 1 is still bank 2 once bank 1 is recent, so recent banks also keep their place in
        // the full list.
        EXPECT_EQ(picker->picked.back(), std::to_string(row + 1));
    }
    EXPECT_EQ(stored_, "4,3,2,1");
    auto picker = open(banks);
    // The limit of three is applied when showing and not when storing: id 1 stays in the text but
    // is not among the recent banks.
    EXPECT_EQ(ids(picker->cacheSelectArray()), (std::vector<std::string>{"4", "3", "2"}));
    // Section 1 is the full list, where row 1 is bank 2.
    picker->didSelectRowAtIndexPath(*picker->tableView(), {1, 1});
    advance(1000);
    EXPECT_EQ(stored_, "4,3,2,1") << "bank 2 is recent already";
    picker = open(banks);
    // The same bank from the recent section, where it is third. The pick is reported as usual, but
    // the bank does not move to the front.
    picker->didSelectRowAtIndexPath(*picker->tableView(), {0, 2});
    advance(1000);
    EXPECT_EQ(picker->picked, std::vector<std::string>{"2"});
    EXPECT_EQ(stored_, "4,3,2,1");
}

}  // namespace
