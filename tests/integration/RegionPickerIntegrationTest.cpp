/*
 * Plays the region picker through the real screens: the phone box's button pushes the list, the
 * list fills from the broker, and a tapped row closes it and leaves its mark on the phone box and
 * on the stored recent codes. The fixture builds a window, a navigation stack and a phone box, and
 * starts from Japan with nothing picked. Language, user defaults and the shared PXMRunInfo outlive
 * a test, so they are set up before it and put back or cleared after it. A test opens the picker
 * first, then picks or searches in it, and must open it again after a pick.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/Region/PXMCountrySelectVC.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMRegionDTO.h"
#include "Info/PXMRunInfo.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kRecentKey = "kRegionCommonSelectCodeCache";
constexpr const char* kListPath = "/common/region/code";
// Passed to advance() after a tap, so that the push or pop has ended before the top controller is
// read.
constexpr int64_t kTransitionMs = 1000;

// A phone box on a screen of a navigation stack, as the sign-in screens hold
// it; its region button opens the picker over the broker's region list
// (Japan 81, United Kingdom 44, India 91).
class RegionPickerIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        core::UserDefaults::standard().removeObjectForKey(kRecentKey);
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        // Must be read before the line that puts Japan in place, or TearDown would restore Japan
        // instead of the earlier region.
        savedRegion_ = PXMRunInfo::sharedManager().regionModel();
        PXMRegionDTO japan;
        japan.code = "JP";
        japan.desc = "Japan";
        japan.phoneCode = "81";
        PXMRunInfo::sharedManager().setRegionModel(japan);

        window_->makeKeyAndVisible();
        window_->setRootViewController(navigation_);
        navigation_->setViewControllers({screen_}, false);
        window_->view()->layoutIfNeeded();
        phoneBox_ = PXMPhoneTextFieldVW::initWithFrame({20, 120, 335, 46});
        screen_->view()->addSubview(phoneBox_);
        // The phone box joined after the first layout, so a second pass is needed for it.
        window_->view()->layoutIfNeeded();
        driver_ = std::make_unique<ui::EventDriver>(window_->touchDispatcher());
    }
    void TearDown() override {
        // The driver was built on the window's touch dispatcher, so it goes before the window
        // does.
        driver_.reset();
        navigation_->setViewControllers({}, false);
        window_.reset();
        core::UserDefaults::standard().removeObjectForKey(kRecentKey);
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        PXMRunInfo::sharedManager().setRegionModel(savedRegion_);
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // Taps the box's region button and waits for the list.
    std::shared_ptr<PXMCountrySelectVC> openPicker() {
        // Counted before the tap: a count taken later could already include the picker's request,
        // and the wait below would look for one more.
        const std::size_t before = broker().requests().size();
        phoneBox_->regionButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kTransitionMs);
        auto picker = std::dynamic_pointer_cast<PXMCountrySelectVC>(navigation_->topViewController());
        // Null tells the caller that no picker came to the top; the tests assert on it before
        // going on.
        if (!picker) return nullptr;
        // A recorded request only shows that the broker was asked. The second condition waits
        // until the picker has taken in the answer, so this helper suits only answers that hold at
        // least one region.
        waitFor([&] { return broker().requests().size() > before && !picker->regions().empty(); });
        window_->view()->layoutIfNeeded();
        return picker;
    }
    // The rows of a section as "name +code".
    static std::vector<std::string> rows(ui::TableView& table, int section) {
        std::vector<std::string> shown;
        for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
            // Asks the data source rather than the table, so rows scrolled out of view are listed
            // too.
            const auto cell = table.dataSource()->cellForRowAtIndexPath(table, {section, row});
            shown.push_back(cell->textLabel()->text() + " " + cell->detailTextLabel()->text());
        }
        return shown;
    }
    // Taps a row as a person would and lets the picker go.
    void pick(ui::TableView& table, int section, int row) {
        // The tap needs the cell the table itself holds at that row, so the row is brought into
        // view and laid out before the cell is looked up.
        table.scrollToRowAtIndexPath({section, row}, ui::TableViewScrollPosition::middle, false);
        window_->view()->layoutIfNeeded();
        const auto cell = table.cellForRowAtIndexPath({section, row});
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_NE(cell, nullptr);
        driver_->tap(*cell);
        advance(kTransitionMs);
    }
    void search(PXMCountrySelectVC& picker, const std::string& text) {
        // insertText adds to what the field holds. Without the reset, searching "+44" and then "+"
        // would look for "+44+".
        picker.searchField()->setText("");
        picker.searchField()->insertText(text);
        window_->view()->layoutIfNeeded();
    }
    // The stored codes as one comma-separated string, newest pick first, such as "GB,JP".
    static std::optional<std::string> recent() { return PXMGeneralConfigPreferences::localSelectCacheRegion(); }

    std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation_ = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMBaseVC> screen_ = std::make_shared<PXMBaseVC>();
    std::shared_ptr<PXMPhoneTextFieldVW> phoneBox_;
    std::unique_ptr<ui::EventDriver> driver_;
    // The shared manager's region from before the test, held until TearDown gives it back.
    PXMRegionDTO savedRegion_;
};

// Section 0 holds the recent regions and section 1 the full list in the broker's order. The picks
// build on each other, so their order matters: the stored codes grow from nothing to "GB,JP" and
// then to "IN,GB,JP".
TEST_F(RegionPickerIntegrationTest, APickPutsTheRegionFirstAmongTheRecentOnesAndIntoThePhoneBox) {
    auto picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->hidesBottomBarWhenPushed());
    ui::TableView& table = *picker->tableView();
    EXPECT_EQ(rows(table, 0), std::vector<std::string>{"Japan +81"}) << "never picked: the current region";
    EXPECT_EQ(rows(table, 1), (std::vector<std::string>{"Japan +81", "United Kingdom +44", "India +91"}));

    pick(table, 1, 1);
    EXPECT_EQ(navigation_->topViewController(), screen_) << "the picker closes itself";
    EXPECT_EQ(phoneBox_->region(), "44");
    EXPECT_EQ(phoneBox_->regionButton()->currentTitle(), "+44");
    EXPECT_EQ(recent(), "GB,JP") << "the current region shown at first counts as a recent pick";

    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(rows(*picker->tableView(), 0), (std::vector<std::string>{"United Kingdom +44", "Japan +81"}));
    // Row 2 of the full list is India; its code goes in front of the two already stored.
    pick(*picker->tableView(), 1, 2);
    EXPECT_EQ(phoneBox_->region(), "91");
    EXPECT_EQ(recent(), "IN,GB,JP");

    // A region already among the recent ones neither repeats nor moves, from either section.
    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Section 0 now reads India, United Kingdom, Japan, so row 1 is the United Kingdom and the box
    // goes from 91 back to 44.
    pick(*picker->tableView(), 0, 1);
    EXPECT_EQ(phoneBox_->region(), "44");
    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The same region again, this time from the full list; the stored order is checked after both
    // picks.
    pick(*picker->tableView(), 1, 1);
    EXPECT_EQ(recent(), "IN,GB,JP");
}

TEST_F(RegionPickerIntegrationTest, StoredCodesTheServerNoLongerListsAreSkipped) {
    // Stored before the picker opens. XX and ZZ match nothing in the broker's list, and the other
    // two keep their stored order, although the full list has Japan first.
    PXMGeneralConfigPreferences::updateLocalSelectRegion("XX,GB,ZZ,JP");
    const auto picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(rows(*picker->tableView(), 0), (std::vector<std::string>{"United Kingdom +44", "Japan +81"}));
}

TEST_F(RegionPickerIntegrationTest, TheSearchListsMatchesOverTheSectionsAndClearingItShowsThemAgain) {
    auto picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Search results have a table of their own, so the two sections are covered rather than
    // changed.
    ui::TableView& results = *picker->resultTableView();
    EXPECT_TRUE(results.isHidden());

    search(*picker, "+44");
    EXPECT_FALSE(results.isHidden());
    EXPECT_EQ(rows(results, 0), std::vector<std::string>{"United Kingdom +44"});

    // A lone plus sign matches nothing, even though the rows are shown with one before their
    // dialling code.
    search(*picker, "+");
    EXPECT_EQ(rows(results, 0), std::vector<std::string>{});

    // The field holds just "+", so one deletion empties it and ends the search.
    picker->searchField()->deleteBackward();
    EXPECT_TRUE(results.isHidden());

    // Lower case finds "India", so the match does not depend on case.
    search(*picker, "india");
    pick(results, 0, 0);
    EXPECT_EQ(phoneBox_->region(), "91");
    EXPECT_EQ(recent(), "IN,JP") << "a search pick joins the recent ones, after the current region";
}

TEST_F(RegionPickerIntegrationTest, AFailedListSaysWhyAndLeavesBothSectionsEmpty) {
    // Replaces the broker's usual list, so it has to be in place before the button is tapped. The
    // failure is the 501 inside the envelope.
    broker().on("GET", kListPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(501, "Regions are not available");
    });
    // The steps of openPicker() are repeated here because that helper waits for regions, and none
    // arrive in this case.
    phoneBox_->regionButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    const auto picker = std::dynamic_pointer_cast<PXMCountrySelectVC>(navigation_->topViewController());
    ASSERT_NE(picker, nullptr);
    // There may be no HUD yet, or one in another mode, so the wait ends only once one shows text.
    waitFor([&] {
        const auto hud = ui::ProgressHUD::HUDForView(*picker->view());
        return hud && hud->mode() == ui::ProgressHUD::Mode::text;
    });
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*picker->view())->label()->text(), "Regions are not available");
    // The recent section has no rows either: the current region, Japan, does not stand in when the
    // list fails.
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(1), 0);
}

}  // namespace
