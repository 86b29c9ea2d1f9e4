/*
 * Shows the ranking header in a real window and checks the podium, the week and month buttons and
 * the link to the full leaderboard. The podium is fed through the shared cache, which has to be
 * filled before the header is created, as the test hands the header no ranking itself. Taps go
 * through the window's driver, so they exercise hit testing and navigation as well as the header's
 * own state.
 */
#include "Business/Community/VW/Follow/PXMNeighborhoodRankHeaderView.h"
#include "Business/Community/VW/Follow/PXMNeighborhoodRankView.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMRouter.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class PXMNeighborhoodRankHeaderViewTest : public KeyWindowTest {
protected:
    void TearDown() override {
        // The cache manager is shared, so a ranking left in it would fill the header of the next
        // test.
        PXMCacheManager::sharedManager().setDiscoverGeniusModel(nullptr);
        KeyWindowTest::TearDown();
    }

    static PXMMasterRankDTO ranking(const Json& entries) {
        // The period runs 604,799,999 ms, one millisecond short of seven days, so it ends just
        // before the next week starts.
        return *PXMBaseDTO::modelWithJSON<PXMMasterRankDTO>(
            Json{{"startTime", 1765670400000}, {"endTime", 1766275199999}, {"rankingList", entries}});
    }
    static const Json& twoMasters() {
        static const Json entries = Json::array(
            {{{"userId", "M-1"}, {"nickname", "Momentum Max"}, {"profitPercent", "72.5"}},
             {{"userId", "M-2"}, {"nickname", "Aurora Trades"}, {"profitPercent", "61.80"}}});
        return entries;
    }

    // The header on a navigation stack's root, laid out in the window.
    std::shared_ptr<PXMNeighborhoodRankHeaderView> shown() {
        // Kept in fixture members so that a test can compare the top of the stack with the root
        // after a tap.
        root = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({root}, false);
        window->setRootViewController(navigation);
        auto header = PXMNeighborhoodRankHeaderView::create();
        root->view()->addSubview(header);
        window->layoutIfNeeded();
        return header;
    }
    void tap(const ui::View& view) {
        // Converting to null gives window coordinates, which the driver expects. A failed ASSERT
        // here leaves this helper, not the calling test.
        ASSERT_TRUE(driver->tapAt(view.convertPointTo(view.bounds().center(), nullptr)));
        // Gives a push time to finish before the stack is examined.
        advance(1000);
    }

    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(PXMNeighborhoodRankHeaderViewTest, TheCachedRankingFillsThePodiumAndAMissingPlaceShowsDashes) {
    PXMMasterRankDTO cached = ranking(twoMasters());
    PXMCacheManager::sharedManager().setDiscoverGeniusModel(&cached);
    const auto header = shown();
    // Values are formatted as percentages with trailing zeros dropped, so 61.80 reads 61.8%. Two
    // entries leave place 3 without a master, and it shows dashes for both name and value.
    const struct {
        int place;
        const char* name;
        const char* value;
    } cases[] = {{1, "Momentum Max", "72.5%"}, {2, "Aurora Trades", "61.8%"}, {3, "--", "--"}};
    for (const auto& c : cases) {
        EXPECT_EQ(header->rankView(c.place)->nameLabel()->text(), c.name) << c.place;
        EXPECT_EQ(header->rankView(c.place)->profitValueLabel()->text(), c.value) << c.place;
    }
    // Place 1 on the left, 2 in the middle, 3 on the right.
    EXPECT_LT(header->rankView(1)->frame().maxX(), header->rankView(2)->frame().minX());
    EXPECT_LT(header->rankView(2)->frame().maxX(), header->rankView(3)->frame().minX());
    // The middle of a 375-point width, 187.5.
    EXPECT_DOUBLE_EQ(header->rankView(2)->frame().midX(), 375.0 / 2);

    // The empty place opens nothing; a filled one that master's profile.
    tap(*header->rankView(3));
    // A tap on the empty place must not push a profile without a user.
    EXPECT_EQ(navigation->topViewController(), root);
    // The tap lands on the name label inside the place, so the label must not keep the touch from
    // the view around it.
    tap(*header->rankView(2)->nameLabel());
    const auto profile = std::dynamic_pointer_cast<PXMMasterInfoVC>(navigation->topViewController());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->geniusId(), "M-2");
}

TEST_F(PXMNeighborhoodRankHeaderViewTest, OnlyAChangedPeriodAsksAgain) {
    const auto header = shown();
    std::vector<bool> asked;
    // Records the period as it stands when the block runs, so the new choice has to be stored
    // before the call. The header is captured by reference, which keeps it from owning itself
    // through its own block.
    header->setBlock([&] { asked.push_back(header->isMonth()); });
    tap(*header->weekButton());
    EXPECT_TRUE(asked.empty()) << "the week is chosen already";
    tap(*header->monthButton());
    tap(*header->monthButton());
    tap(*header->weekButton());
    // Four taps give two requests: week is already chosen, month asks with true, the second month
    // tap changes nothing, and week asks with false.
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_TRUE(header->weekButton()->isSelected());
    EXPECT_FALSE(header->monthButton()->isSelected());
}

TEST_F(PXMNeighborhoodRankHeaderViewTest, AllRankingsIsOfferedOnceTheLeaderboardsRouteIsThere) {
    // The routes are registered before the header is built, so its ranking link can be opened by
    // the time the button's visibility is looked at.
    PXMRouter::doRegisterAllDefaultConfigRouters();
    ASSERT_TRUE(PXMRouter::canOpenURLString(PXMNeighborhoodRankHeaderView::kRankingLink));
    const auto header = shown();
    EXPECT_FALSE(header->viewAllButton()->isHidden());
    EXPECT_EQ(header->viewAllButton()->currentAttributedTitle().value_or(ui::AttributedString()).string(),
              BundleEx::localized("Community_All_Rankings"));
}

}  // namespace
