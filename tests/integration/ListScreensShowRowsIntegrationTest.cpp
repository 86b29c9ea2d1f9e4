/*
 * Opens the client's list screens one after another in a single launched app and compares each
 * table with the records behind it. A case opens its screen by a router link or by pushing a
 * screen it has built, and hands back the screen with a function that counts its records. The loop
 * in the test then checks that the count is above zero, that the table has that many rows and that
 * cells are visible. All cases share one window and one session, so each goes back to the root
 * screen before the next begins.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"
#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"
#include "Business/Other/Quel/VC/History/PXMRechargeHistoryVC.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListCell.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListVC.h"
#include "Business/Quotation/VC/other/PXMSymbolInfoVC.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Time given to advance() after a screen is opened and again after the pop, so a case does not
// begin in the middle of the transition before it.
constexpr int64_t kListScreensTransitionMs = 1000;

// The base list screen answers no sections, so a list screen that gives its
// rows but not its count shows an empty table while its records are full.
// Each of the app's list screens here is opened as the running client opens
// it, fed by the broker (or by its own records where it has no request), and
// must show the rows its records make: the table's own rows, and cells on
// screen.
class ListScreensShowRowsIntegrationTest : public LaunchedAppTest {
protected:
    // The order matters: the client is launched and its main loop drained before the token is
    // given. The waits then hold until the user, the bonus info and the positions are there. The
    // position detail case dereferences positionArray() with no check of its own, so that wait has
    // to come before any case runs.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
        waitFor([] { return PXMMetaTraderACTManager::shardManager().positionArray().has_value(); });
        ui::Application::shared().clearOpenedURLs();
        // No first-deposit offer: the deposit route opens the channel list.
        broker().on("GET", "/activity/deposit/info",
                    [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    }

    // A list screen opened, and the number of rows its records make.
    struct Opened {
        // Null when no screen of the wanted type is on show.
        std::shared_ptr<PXMBaseTBVC> screen;
        // Called again on each poll, so it has to read the live count and not a number taken at
        // opening. The functions built below capture the screen's shared pointer and so keep it
        // alive.
        std::function<std::size_t()> records;
    };

    // The first screen of the type in the window's tree of screens whose view is on show.
    template <class Screen>
    static std::shared_ptr<Screen> shown() {
        // A stack takes the place of recursion, and the controller pushed last is looked at first.
        // A presented screen therefore comes before the children of its presenter, and later
        // children come before earlier ones. Null entries are skipped, a missing root included.
        std::vector<std::shared_ptr<ui::ViewController>> pending{CommonKit::keyWindow()->rootViewController()};
        while (!pending.empty()) {
            const auto controller = pending.back();
            pending.pop_back();
            if (!controller) continue;
            // The type alone is not enough: a controller of the right type that has no window is
            // passed over, and the search goes on into its children.
            if (auto screen = std::dynamic_pointer_cast<Screen>(controller); screen && controller->window()) {
                return screen;
            }
            for (const auto& child : controller->childViewControllers()) pending.push_back(child);
            if (const auto presented = controller->presentedViewController()) pending.push_back(presented);
        }
        return nullptr;
    }
    // Opens a link and looks the screen up afresh on each poll, because the screen may not exist
    // yet when polling begins. The find function must therefore cope with finding nothing, and the
    // value returned comes from one last lookup after the wait.
    Opened route(const std::string& link, const std::function<Opened()>& find) {
        EXPECT_TRUE(PXMRouter::openURLString(link));
        advance(kListScreensTransitionMs);
        waitFor([&] {
            const Opened opened = find();
            return opened.screen && opened.records() > 0;
        });
        return find();
    }
    // Here the caller already holds the screen, so only the record count is polled. The wait uses
    // records by reference, so it may be moved out only in the return.
    Opened push(const std::shared_ptr<PXMBaseTBVC>& screen, std::function<std::size_t()> records) {
        screen->setHidesBottomBarWhenPushed(true);
        CommonKit::currentNavigationViewController()->pushViewController(screen, false);
        advance(kListScreensTransitionMs);
        waitFor([&] { return records() > 0; });
        return {screen, std::move(records)};
    }
    // For screens that keep their records in dataSourceArray(). With no screen found the count is
    // 0, which keeps route() polling.
    template <class Screen>
    static Opened listed() {
        const auto screen = shown<Screen>();
        return {screen, [screen] { return screen ? screen->dataSourceArray().size() : 0; }};
    }
    // The rows of every section, as the table has them.
    static std::size_t tableRows(ui::TableView& table) {
        // Sums over the sections: two sections of 3 and 2 rows give 5, and a table without
        // sections gives 0.
        std::size_t rows = 0;
        for (int section = 0; section < table.numberOfSections(); ++section) {
            rows += static_cast<std::size_t>(table.numberOfRowsInSection(section));
        }
        return rows;
    }
};

TEST_F(ListScreensShowRowsIntegrationTest, EveryListScreenShowsTheRowsOfItsRecords) {
    struct Case {
        const char* name;
        std::function<Opened()> open;
    };
    const Case cases[] = {
        {"deposit channels",
         [this] {
             // This screen is counted by channels(), so it has its own lookup in place of
             // listed().
             return route("vexlin://qzr/account/recharge", [] {
                 const auto screen = shown<PXMChannelListVC>();
                 return Opened{screen, [screen] { return screen ? screen->channels().size() : 0; }};
             });
         }},
        {"position detail",
         [this] {
             const auto& positions = *PXMMetaTraderACTManager::shardManager().positionArray();
             const auto screen = std::make_shared<PXMPositionDetailVC>(*positions.front());
             return push(screen, [screen] {
                 // The detail screen has a fixed number of rows, so its count is kRows once the
                 // position model is set and 0 until then.
                 return screen->positionModel() ? std::size_t(PXMPositionDetailVC::kRows) : 0;
             });
         }},
        {"contract specification",
         [this] {
             const auto screen = std::make_shared<PXMSymbolInfoVC>("EURUSD");
             return push(screen, [screen] { return screen->items().size(); });
         }},
        {"request timings",
         [this] {
             // These two records are handed over in the constructor, so the table is expected to
             // have two rows.
             const auto screen = std::make_shared<PXMAPITimingListVC>(std::vector<PXMAPITimingRecord>{
                 {"first", "/a", 120, 1}, {"second", "/b", 600, 2}});
             return push(screen, [screen] { return screen->records().size(); });
         }},
        {"saved cards", [this] { return route("vexlin://qzr/account/card", listed<PXMCardListVC>); }},
        {"deposit history", [this] { return route("vexlin://qzr/account/history", listed<PXMRechargeHistoryVC>); }},
        {"withdrawal history",
         [this] { return route("vexlin://qzr/account/history?type=withdraw", listed<PXMCashOutHistroyVC>); }},
        {"closed deals",
         [this] { return route("vexlin://qzr/app/main?tab=trade&type=history", listed<PXMClosePositionVC>); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Opened opened = test.open();
        // A fatal check in the loop ends the whole test, so the cases after a failing one do not
        // run.
        ASSERT_TRUE(opened.screen);
        const std::size_t records = opened.records();
        // Without this an empty table over empty records would pass the comparison below as 0 ==
        // 0.
        ASSERT_GT(records, 0u) << "the broker's data came";
        CommonKit::keyWindow()->layoutIfNeeded();
        ui::TableView& table = *opened.screen->tableView();
        // The table is laid out before its visible cells are asked for.
        table.layoutIfNeeded();
        EXPECT_EQ(tableRows(table), records);
        const auto cells = table.visibleCells();
        EXPECT_FALSE(cells.empty()) << "no row on screen";
        for (const auto& cell : cells) {
            EXPECT_FALSE(cell->isHidden());
            // A cell of no height would be in the list of visible cells and still show nothing.
            EXPECT_GT(cell->frame().height(), 0);
        }
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        advance(kListScreensTransitionMs);
    }
}

}  // namespace
