/*
 * Puts a share list header in a real window, taps it as a person would and checks what it reports,
 * shows and asks of the test broker. The fixture builds the window, driver and root controller;
 * showHeader then adds the header, whose blocks append to sortKeys and industries. Tests tap,
 * settle, and compare those vectors, the button states and the number of industry requests. A test
 * that scripts the broker's answer does so before showHeader, because set-up already sends a
 * request. The alert group and market preferences are shared singletons, so TearDown empties or
 * restores them.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Base/PXMBottomSheetSelectModel.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSectionShareHeader.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kIndustryPath = "/market/symbol/industry";

class SymbolListShareHeaderIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The header goes first, since its blocks hold this fixture. The driver was built on the
        // window's touch dispatcher, so it goes before the window.
        header.reset();
        driver.reset();
        window.reset();
        root.reset();
        // A sheet left open by a test would otherwise be found by shownSheet in the next one. The
        // front is read afresh each round because removal changes the list.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        // The grid test changes the shared manager, which outlives the fixture; without this the
        // next test would start in grid style.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
        IntegrationBrokerTest::TearDown();
    }

    // A header on screen, with the industries of its set-up answered.
    void showHeader() {
        // Counted before the header is created, so that a request sent during creation still
        // counts as new to the wait below.
        const std::size_t before = requestsTo(kIndustryPath);
        header = PXMBaseTableViewHFVW::create<PXMSymbolListSectionShareHeader>("share");
        header->setFrame({0, 0, 375, PXMSymbolListSectionShareHeader::tableViewHeaderFooterViewHeight()});
        root->view()->addSubview(header);
        window->layoutIfNeeded();
        header->setFilterBlock([this](const std::string& key) { sortKeys.push_back(key); });
        header->setIndustryBlock([this](const std::string& code) { industries.push_back(code); });
        // This proves only that the request was recorded; settle gives its answer time to arrive.
        waitFor([&] { return requestsTo(kIndustryPath) > before; });
        settle();
    }
    // Lets every answer already on its way arrive.
    void settle() {
        // The condition is never true, so the loop runs for its full limit instead of stopping
        // early.
        core::runUntil([] { return false; }, 100);
        advance(500);
        window->layoutIfNeeded();
    }
    // Chooses a row of the sheet the way a person does.
    void choose(const PXMBottomSTVW& sheet, int row) {
        // Row 0 is the entry for all industries when the list was loaded, so industries start at
        // row 1. A failed ASSERT leaves only this helper; the calling test carries on.
        const auto cell = sheet.tableView()->cellForRowAtIndexPath({0, row});
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver->tap(*cell));
        settle();
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        // The comparison adds 1 or 0. Requests answered with a failure count too, and the path
        // must match exactly.
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    // Gives the first bottom sheet in the group, passing over other alerts, or null when none is
    // there.
    static std::shared_ptr<PXMBottomSTVW> shownSheet() {
        for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
            if (auto sheet = std::dynamic_pointer_cast<PXMBottomSTVW>(entry)) return sheet;
        }
        return nullptr;
    }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<PXMSymbolListSectionShareHeader> header;
    // The sort test clears this before each tap, whereas industries keeps growing, so its
    // expectations list all choices so far.
    std::vector<std::string> sortKeys;
    std::vector<std::string> industries;
};

TEST_F(SymbolListShareHeaderIntegrationTest, SortButtonsHandOverTheirKeys) {
    showHeader();
    struct Step {
        const char* button;
        std::string key;
        bool chgSelected;
        int64_t sort;
    };
    // The rows are one continuous sequence. The change button cycles through sort 1, 2 and 0, and
    // choosing volume or amount resets it, so the next change tap starts again at 1. A second
    // volume tap keeps volume selected and reports its key again.
    const Step steps[] = {
        {"chg", "RISE_FALL_DESC", true, 1}, {"chg", "RISE_FALL_ASC", true, 2}, {"chg", "", false, 0},
        {"chg", "RISE_FALL_DESC", true, 1}, {"volume", "VOLUME", false, 0},   {"volume", "VOLUME", false, 0},
        {"chg", "RISE_FALL_DESC", true, 1}, {"amount", "AMOUNT", false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.button << " -> " << step.key);
        const std::string name = step.button;
        const auto& button = name == "chg" ? header->chgButton()
                             : name == "volume" ? header->volumeButton()
                                                : header->amountButton();
        // With the vector emptied, equality with a single key also proves that the tap reported
        // exactly once.
        sortKeys.clear();
        ASSERT_TRUE(driver->tap(*button));
        EXPECT_EQ(sortKeys, std::vector<std::string>{step.key});
        EXPECT_EQ(header->chgButton()->isSelected(), step.chgSelected);
        EXPECT_EQ(header->volumeButton()->isSelected(), name == "volume");
        EXPECT_EQ(header->amountButton()->isSelected(), name == "amount");
        EXPECT_EQ(header->sort(), step.sort);
    }
    // The change button shows the image of its state.
    ASSERT_TRUE(driver->tap(*header->chgButton()));
    // The last step left sort at 0, so this tap makes it 1 and the next 2; the sort value is the
    // index of the image.
    EXPECT_EQ(header->chgButton()->imageForState(ui::ControlState::selected), header->sortImages()[1]);
    ASSERT_TRUE(driver->tap(*header->chgButton()));
    EXPECT_EQ(header->chgButton()->imageForState(ui::ControlState::selected), header->sortImages()[2]);
}

TEST_F(SymbolListShareHeaderIntegrationTest, FailedIndustriesAreAskedForAgainOnTheFilterTap) {
    int failures = 1;
    broker().on("GET", kIndustryPath, [&failures](const TestBrokerRequest&) {
        // The first request sees 1, fails and leaves 0; the second sees 0 and gets the list.
        if (failures-- > 0) return TestBroker::envelope(500, "busy");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back({{"industryCode", "TECH"}, {"industryName", "Technology"}});
        list.push_back({{"industryCode", "BANK"}, {"industryName", "Banks"}});
        return TestBroker::envelope(200, "success", std::move(list));
    });
    showHeader();
    // No value means the industries are not held, which is different from an empty list. A failure
    // during set-up opens no sheet.
    EXPECT_FALSE(header->industryDatas().has_value());
    EXPECT_EQ(shownSheet(), nullptr);

    ASSERT_TRUE(driver->tap(*header->filterButton()));
    // One request from set-up and one from the tap.
    waitFor([&] { return requestsTo(kIndustryPath) == 2; });
    settle();
    const auto sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    std::vector<std::string> titles;
    for (const auto& action : sheet->actions()) {
        titles.push_back(action->title());
        const auto select = std::dynamic_pointer_cast<PXMBottomSheetSelectModel>(action);
        ASSERT_NE(select, nullptr);
        // The title was pushed just above, so the size is 1 only for the first action: with
        // nothing chosen yet, the entry for all is the selected one.
        EXPECT_EQ(select->selected(), titles.size() == 1);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{BundleEx::localized("Home_Genius_Filter_All"), "Technology", "Banks"}));

    choose(*sheet, 1);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(industries, std::vector<std::string>{"TECH"});
    EXPECT_EQ(header->currentIndusty(), "TECH");
    EXPECT_EQ(header->allButton()->text(), "Technology");
    EXPECT_EQ(header->allButton()->textColor(), theme.mainColor);
    EXPECT_TRUE(header->filterButton()->isSelected());

    // The industries are held now: the next tap asks for nothing.
    ASSERT_TRUE(driver->tap(*header->allButton()));
    settle();
    EXPECT_EQ(requestsTo(kIndustryPath), 2u);
    const auto again = shownSheet();
    ASSERT_NE(again, nullptr);
    choose(*again, 0);
    // Choosing the entry for all reports an empty code, added after the earlier TECH.
    EXPECT_EQ(industries, (std::vector<std::string>{"TECH", ""}));
    EXPECT_EQ(header->allButton()->textColor(), theme.subtitleColor);
    EXPECT_FALSE(header->filterButton()->isSelected());
}

TEST_F(SymbolListShareHeaderIntegrationTest, AFailedSheetRequestStillOpensTheSheetEmpty) {
    broker().on("GET", kIndustryPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    showHeader();
    ASSERT_TRUE(driver->tap(*header->filterButton()));
    waitFor([&] { return requestsTo(kIndustryPath) == 2; });
    settle();
    const auto sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    // Not even the entry for all is present, unlike after a successful answer.
    EXPECT_TRUE(sheet->actions().empty());
    // The failure is not stored as an empty list.
    EXPECT_FALSE(header->industryDatas().has_value());
}

TEST_F(SymbolListShareHeaderIntegrationTest, GridStyleDropsTheBarButtonBackground) {
    showHeader();
    const ui::Color bar = *ui::Color::fromHex("F6F8FA");
    const ui::Color background = PXMThemeManager::sharedManager().backgroundColor;
    EXPECT_FALSE(header->isGirdStyle());
    EXPECT_EQ(header->volumeButton()->backgroundColor(), bar);
    EXPECT_EQ(header->allButton()->backgroundColor(), bar);

    // Set before the post, because the notification is sent with its name only and the new style
    // has to be read from the manager.
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleGrid;
    // Announced as a save would, without writing the defaults other test processes read.
    core::NotificationCenter::defaultCenter().post(PXMMarketPreferencesManager::kQuotationSettingChangedNotification);
    // Nothing is settled in between, so the header must have restyled itself by the time the post
    // returns.
    EXPECT_TRUE(header->isGirdStyle());
    EXPECT_EQ(header->chgButton()->backgroundColor(), background);
    EXPECT_EQ(header->allButton()->backgroundColor(), background);
    EXPECT_EQ(header->container()->backgroundColor(), background);
}

}  // namespace
