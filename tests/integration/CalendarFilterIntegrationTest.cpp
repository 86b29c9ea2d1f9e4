/*
 * Runs the economic calendar's filter from the header button to the request it causes, in a
 * launched, signed-out client talking to the test broker. A test pushes the page, opens the sheet,
 * marks tiles, leaves by one of the sheet's buttons and then compares three things: how many list
 * requests went out, which codes they carried, and what the page and the header button show. The
 * page lives in the fixture, so a sheet opened a second time in one test belongs to the same page
 * and shows what the first one left behind.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterSTVW.h"
#include "Business/Community/Calendar/VW/PXMFinancialCalendarFilterCell.h"
#include "Business/Common/View/PXMLabel.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "support/TestBroker.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr const char* kFilterListPath = "/calendar/economic/list";
constexpr const char* kFilterCategoryPath = "/calendar/filter/category";

class CalendarFilterIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
    }

    // Returns once the first answer has filled the list, so a test may take the size of events()
    // right away as the size of the unfiltered day. A handler that must shape the first answers
    // has to be installed before this call.
    void pushPage() {
        page_ = std::make_shared<PXMEconomicCalendarVC>();
        CommonKit::currentNavigationViewController()->pushViewController(page_, false);
        page_->view()->layoutIfNeeded();
        waitFor([&] { return !page_->events().empty(); });
    }

    std::shared_ptr<PXMEconomicCalendarFilterSTVW> openSheet() {
        page_->filterHeader()->filterButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        std::shared_ptr<PXMEconomicCalendarFilterSTVW> sheet;
        // The assignment sits inside the condition on purpose: the popup is looked up anew on each
        // pass, and the pointer kept is the one that was found presented. The two layouts after it
        // build the grid's tiles, which the lookup by name reads from the visible cells.
        advanceUntil([&] { return (sheet = popup<PXMEconomicCalendarFilterSTVW>()) && sheet->isPresented(); });
        sheet->layoutIfNeeded();
        sheet->collection()->layoutIfNeeded();
        return sheet;
    }

    // The tile showing name, as a person finds it on the sheet: among the
    // tiles shown, else after scrolling the grid to its end.
    static std::shared_ptr<PXMFinancialCalendarFilterCell> tileNamed(PXMEconomicCalendarFilterSTVW& sheet,
                                                                     const std::string& name, int section) {
        ui::CollectionView& grid = *sheet.collection();
        // Starting from the top makes the result independent of where an earlier lookup left the
        // grid, since a search that went to the end leaves it scrolled there.
        grid.setContentOffset({0, 0});
        grid.layoutIfNeeded();
        if (auto tile = shownTileNamed(sheet, name, section)) return tile;
        // The offset of the last screenful, held at zero for short content: 800 high in bounds of
        // 500 gives 300, while 300 in 500 would give -200 and becomes 0.
        grid.setContentOffset({0, std::max(0.0, grid.contentSize().height - grid.bounds().height())});
        grid.layoutIfNeeded();
        return shownTileNamed(sheet, name, section);
    }

    static std::shared_ptr<PXMFinancialCalendarFilterCell> shownTileNamed(PXMEconomicCalendarFilterSTVW& sheet,
                                                                          const std::string& name, int section) {
        for (const auto& cell : sheet.collection()->visibleCells()) {
            auto tile = std::dynamic_pointer_cast<PXMFinancialCalendarFilterCell>(cell);
            if (!tile || tile->label()->text() != name) continue;
            const auto path = sheet.collection()->indexPathForCell(*tile);
            // The name alone does not decide. A tile with the right text in another section is
            // passed over and the search goes on.
            if (path && path->section == section) return tile;
        }
        return nullptr;
    }

    static void tapTile(PXMEconomicCalendarFilterSTVW& sheet, const std::string& name, int section) {
        const auto tile = tileNamed(sheet, name, section);
        ASSERT_NE(tile, nullptr) << name << " shows no tile";
        // The selection is handed to the sheet directly instead of through a touch. Reading the
        // index path without a check holds because the lookup returns a tile only after finding
        // its path, and leaves the grid scrolled to where that tile shows.
        sheet.didSelectItemAtIndexPath(*sheet.collection(), *sheet.collection()->indexPathForCell(*tile));
    }

    std::shared_ptr<PXMEconomicCalendarVC> page_;
};

TEST_F(CalendarFilterIntegrationTest, TwoCountriesAndALevelNarrowTheDayAndResetShowsItWhole) {
    pushPage();
    const size_t wholeDay = page_->events().size();
    const auto sheet = openSheet();
    // Japan is tapped before the United States: the codes go in list order.
    tapTile(*sheet, "Japan", 0);
    tapTile(*sheet, "United States", 0);
    tapTile(*sheet, "3 stars", 1);
    EXPECT_TRUE(tileNamed(*sheet, "Japan", 0)->model()->u_selected);
    // Taken just before Confirm, so the later checks count from here: one more request for the
    // filter, two more after the reset.
    const int requests = requestsTo(kFilterListPath);
    sheet->sureButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return requestsTo(kFilterListPath) == requests + 1; });
    // The request is counted when it reaches the broker, which may be before the page has its
    // answer. This second wait is for the shorter list itself; without it the loop below could
    // check the unfiltered rows.
    waitFor([&] { return !page_->events().empty() && page_->events().size() < wholeDay; });
    const auto request = broker().lastRequest(kFilterListPath);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->parameter("countryCategoryCodeList"), "US,JP");
    EXPECT_EQ(request->parameter("levelCategoryCodeList"), "3");
    advanceUntil([&] { return !sheet->isPresented(); });
    EXPECT_TRUE(page_->filterHeader()->filterButton()->isSelected());

    ui::TableView& table = *page_->tableView();
    table.layoutIfNeeded();
    for (const auto& event : page_->events()) {
        EXPECT_TRUE(event->countryCode == "US" || event->countryCode == "JP") << event->countryCode.value_or("");
        EXPECT_EQ(event->level, 3);
    }

    // The marks outlast the sheet; a reset clears them and shows the whole day.
    const auto again = openSheet();
    EXPECT_TRUE(tileNamed(*again, "United States", 0)->model()->u_selected);
    again->resetButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([&] { return !again->isPresented(); });
    waitFor([&] { return requestsTo(kFilterListPath) == requests + 2; });
    EXPECT_FALSE(broker().lastRequest(kFilterListPath)->parameters.contains("countryCategoryCodeList"));
    EXPECT_FALSE(broker().lastRequest(kFilterListPath)->parameters.contains("levelCategoryCodeList"));
    // The reset is complete when the list is back to its first size, 20 events again if the day
    // began with 20, and not merely when its request has left.
    waitFor([&] { return page_->events().size() == wholeDay; });
    EXPECT_FALSE(page_->filterHeader()->filterButton()->isSelected());
}

TEST_F(CalendarFilterIntegrationTest, CancelKeepsTheMarksAndSendsNothing) {
    pushPage();
    const auto sheet = openSheet();
    tapTile(*sheet, "Euro area", 0);
    // Counted after the tap on the tile, so the equality below covers the cancel and the closing
    // of the sheet.
    const int requests = requestsTo(kFilterListPath);
    sheet->cancelButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([&] { return !sheet->isPresented(); });
    EXPECT_EQ(requestsTo(kFilterListPath), requests);
    EXPECT_FALSE(page_->filterHeader()->filterButton()->isSelected());
    const auto again = openSheet();
    // The mark on the tile and the header button's selected state are separate: after a cancel the
    // tile keeps its mark while the button stays unselected, because no filter was sent.
    EXPECT_TRUE(tileNamed(*again, "Euro area", 0)->model()->u_selected);
    EXPECT_FALSE(tileNamed(*again, "United States", 0)->model()->u_selected);
}

TEST_F(CalendarFilterIntegrationTest, AFilterButtonTapAfterAFailedCategoryRequestAsksAgain) {
    // Installed before the page is pushed, because the page asks for the categories by itself and
    // that first request is the one that has to fail.
    broker().on("GET", kFilterCategoryPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    pushPage();
    waitFor([&] { return requestsTo(kFilterCategoryPath) == 1; });
    // The condition is never true, so the loop runs for its full limit. That leaves the refusal
    // time to be handled before the filter data is checked to be still null.
    core::RunLoop::main().runUntil([&] { return false; }, 100);
    EXPECT_EQ(page_->filterHeader()->filterData(), nullptr);
    // Ends the refusals and sets the counts back, so the single category request found below can
    // only come from the tap on the filter button.
    broker().reset();
    const auto sheet = openSheet();
    EXPECT_EQ(requestsTo(kFilterCategoryPath), 1) << "the reset broker counts afresh";
    EXPECT_NE(tileNamed(*sheet, "United Kingdom", 0), nullptr);
}

}  // namespace
