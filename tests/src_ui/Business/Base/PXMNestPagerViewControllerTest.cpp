/*
 * Runs the nested pager screens, and the common ones for comparison, through styling, dragging and
 * back swipes. A screen is made, shown through the fixture, moved by simulated touches, and then
 * judged by the scroll offsets of the main table, the list container, the list and its nested
 * pager. Tables of factories put the plain and refresh variants through the same steps, so that a
 * row states only what differs. Settings such as nestedPagerIndex are made before the screen is
 * shown, and slides are given time to settle before page offsets are read.
 */
#include "Business/Base/PXMCommonPagerListRefreshViewController.h"
#include "Business/Base/PXMCommonPagerVC.h"
#include "Business/Base/PXMNestPagerListRefreshViewController.h"
#include "Business/Base/PXMNestPagerViewController.h"
#include "Extension/UIScrollView+PXMRecognizer.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/Business/Base/PagerScreenFixture.h"
#include "ui/collection/CollectionView.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/PagerListRefreshView.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using NestScreen = PagerScreen<PXMNestPagerViewController>;
using NestRefreshScreen = PagerScreen<PXMNestPagerListRefreshViewController>;

// A nested pager screen that chooses the dot bar by its hook, whatever its style says.
class DotHookScreen : public NestScreen {
public:
    bool isDotStyle() const override { return true; }
};

// The touch and timing helpers used below (show, press, moveBy, lift, settle) come from
// PagerScreenTest; nothing is added here.
class PXMNestPagerViewControllerTest : public PagerScreenTest {};

TEST_F(PXMNestPagerViewControllerTest, BarTitlesAreSemiboldHereAndBoldInTheCommonPager) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        // A factory and not a ready screen, so each screen is built inside its own loop pass. The
        // base class pointer lets unrelated screen types share one table.
        std::function<std::shared_ptr<PXMPagerBaseVC>()> make;
        ui::FontWeight weight;
    };
    const std::vector<Case> cases = {
        {"nested pager", [] { return std::make_shared<NestScreen>(); }, ui::FontWeight::semibold},
        {"nested pager, refresh", [] { return std::make_shared<NestRefreshScreen>(); }, ui::FontWeight::semibold},
        {"common pager", [] { return std::make_shared<PagerScreen<PXMCommonPagerVC>>(); }, ui::FontWeight::bold},
        {"common pager, refresh",
         [] { return std::make_shared<PagerScreen<PXMCommonPagerListRefreshViewController>>(); },
         ui::FontWeight::bold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto screen = c.make();
        show({screen});
        const auto& bar = *screen->categoryView();
        // Normal and selected titles have the same size and weight, and zoom is off, so selection
        // shows by colour and indicator and not by a change of title size.
        EXPECT_EQ(bar.titleFont(), ui::Font::system(16, c.weight));
        EXPECT_EQ(bar.titleSelectedFont(), ui::Font::system(16, c.weight));
        EXPECT_EQ(bar.titleColor(), theme.lightTitleColor);
        EXPECT_EQ(bar.titleSelectedColor(), theme.mainColor);
        EXPECT_FALSE(bar.isTitleLabelZoomEnabled());
        EXPECT_EQ(bar.frame().size, (ui::Size{375, 40}));
        EXPECT_EQ(bar.backgroundColor(), theme.backgroundColor);
        ASSERT_EQ(bar.indicators().size(), 1U);
        const auto& indicator = *bar.indicators()[0];
        EXPECT_EQ(indicator.frame().size, (ui::Size{22, 3}));
        EXPECT_EQ(indicator.indicatorColor(), theme.mainColor);
        // The separator runs along the bar's bottom edge.
        EXPECT_EQ(screen->line()->frame(),
                  (ui::Rect{{0, 40 - theme.separatorHeight}, {375, theme.separatorHeight}}));
        EXPECT_EQ(screen->line()->backgroundColor(), theme.separatorColor);
    }
}

TEST_F(PXMNestPagerViewControllerTest, DotHookChoosesTheDotBarWhateverTheStyle) {
    auto screen = std::make_shared<DotHookScreen>();
    show({screen});
    // The style still says title, which proves that the dot bar came from the overridden hook.
    EXPECT_EQ(screen->categoryViewStyle(), PXMCategoryViewStyle::title);
    // The cast succeeds only if the screen really built a dot bar; the dot colour and states can
    // be read only through that type.
    const auto bar = std::dynamic_pointer_cast<ui::CategoryDotView>(screen->categoryView());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->dotColor(), PXMThemeManager::sharedManager().redColor);
    // One flag per tab, in tab order: here only the second tab gets a dot.
    screen->updateDotStates({false, true, false});
    EXPECT_EQ(bar->dotStates(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(screen->isSupportSideBack());
}

// A sideways drag on a list's own pager pages that pager only.
TEST_F(PXMNestPagerViewControllerTest, SidewaysDragOnANestedPagerPagesOnlyThatPager) {
    auto screen = std::make_shared<NestScreen>();
    // Gives the first list a sideways pager of its own. Set before show, so that it is known when
    // the lists are built.
    screen->nestedPagerIndex = 0;
    show({screen});
    const auto& nested = *screen->lists[0]->nested;
    const ui::Point middle = centerOf(nested);
    // Moves 240 points to the left, centred on the nested pager, which is well over half of a page
    // 375 wide. It comes to rest one page on, at offset 375.
    driver->drag({middle.x + 120, middle.y}, {middle.x - 120, middle.y}, 10, 200);
    settle(1500);
    EXPECT_EQ(nested.contentOffset().x, 375);
    // The outer pager, the header and the selected tab must not have taken any share of the drag.
    EXPECT_EQ(screen->pager()->listContainerView()->scrollView()->contentOffset().x, 0);
    EXPECT_EQ(screen->pager()->mainTableView()->contentOffset().y, 0);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 0);

    // Beside the nested pager the same drag pages the lists.
    const ui::Point below = at(*screen->lists[0]->tableView(), {187, PagerRowsList::kNestedHeight + 100});
    driver->drag({below.x + 120, below.y}, {below.x - 120, below.y}, 10, 200);
    settle(1500);
    EXPECT_EQ(screen->pager()->listContainerView()->scrollView()->contentOffset().x, 375);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 1);
}

// An upward drag that starts on a list's own sideways pager is shared by the
// main table and the list: the header goes first, then the list scrolls, and
// the nested pager stays on its page.
TEST_F(PXMNestPagerViewControllerTest, UpwardDragOnANestedPagerMovesHeaderThenList) {
    auto screen = std::make_shared<NestScreen>();
    screen->nestedPagerIndex = 0;
    show({screen});
    const auto& main = *screen->pager()->mainTableView();
    const auto& list = *screen->lists[0]->tableView();
    const auto& nested = *screen->lists[0]->nested;
    // The finger stays down until lift at the end, so header and list have to share a single
    // gesture without a new touch.
    press(centerOf(nested));
    double travelled = 0;
    // Thirty steps of 10 points make 300 of travel: up to 200 go to the header and the rest to the
    // list.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        moveBy(0, -10);
        moveBy(0, 0);
        // The sum of both offsets shows how far the content moved, whichever of the two took the
        // step. At the handover it may go from 200 + 0 to 200 + 10, but must not jump or stall.
        const double sum = main.contentOffset().y + list.contentOffset().y;
        // Steps before the content first moves are skipped, as there is no earlier movement to
        // measure the 10 points from.
        if (travelled > 0) {
            EXPECT_NEAR(sum - travelled, 10, 0.01);
        }
        // The list has to wait at its top until the header has gone its full 200.
        if (main.contentOffset().y < 200) {
            EXPECT_EQ(list.contentOffset().y, 0);
        }
        travelled = sum;
    }
    EXPECT_EQ(main.contentOffset().y, 200);
    // A lower bound and not an exact offset, since some travel may pass before the pan starts to
    // scroll.
    EXPECT_GT(list.contentOffset().y, 50);
    EXPECT_EQ(nested.contentOffset().x, 0);
    lift();
}

// At the first list a rightward swipe from the left edge goes back, unless
// the lists' pan does not wait for the back swipe (the refresh variant);
// the app's pan-back rule for lists at their left edge lets it go back there too.
TEST_F(PXMNestPagerViewControllerTest, BackSwipeIsDecidedFirstExceptInTheRefreshVariant) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<PXMPagerBaseVC>()> make;
        // Whether the app's own rule for simultaneous gestures is installed for this row; it turns
        // the refresh variant's result from staying to going back.
        bool panBackRule;
        bool goesBack;
    };
    const std::vector<Case> cases = {
        {"nested pager", [] { return std::make_shared<NestScreen>(); }, false, true},
        {"nested pager, refresh", [] { return std::make_shared<NestRefreshScreen>(); }, false, false},
        {"nested pager, refresh, the app's rule", [] { return std::make_shared<NestRefreshScreen>(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.panBackRule) installPanBackRule();
        auto root = std::make_shared<PXMBaseVC>();
        auto screen = c.make();
        // The plain root lies beneath the screen, so that a back swipe has somewhere to go.
        show({root, screen});
        ASSERT_EQ(navigation->topViewController(), screen);
        // Five points from the left edge, where a back swipe may begin, and 300 down within the
        // lists.
        const ui::Point start = at(*screen->pager()->listContainerView(), {5, 300});
        driver->drag(start, {start.x + 300, start.y}, 10, 200);
        settle(1000);
        EXPECT_EQ(navigation->topViewController() == root, c.goesBack);
        // The rule is static and so shared by scroll views across tests. Clearing it after each
        // row keeps an installed rule from changing the results of later ones.
        ui::ScrollView::setSimultaneousRecognitionRule({});
    }
}

// At the very top, pulling a list down moves it past its own top only in
// the refresh variant (where its own pull-to-refresh lives).
TEST_F(PXMNestPagerViewControllerTest, OnlyTheRefreshVariantLetsAListBePulledDown) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<PXMPagerBaseVC>()> make;
        bool pulls;
    };
    const std::vector<Case> cases = {
        {"nested pager", [] { return std::make_shared<NestScreen>(); }, false},
        {"nested pager, refresh", [] { return std::make_shared<NestRefreshScreen>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = c.make();
        show({screen});
        // The factory returns the base class, so the first list is reached through childArray and
        // cast to the type that has a table.
        const auto list = std::dynamic_pointer_cast<PXMCommonPagerChildViewController>(screen->childArray()[0]);
        ASSERT_TRUE(list);
        const auto table = list->tableView();
        press(centerOf(*table));
        // Eight steps of 10 pull the finger down 80 points. The limit of -20 below leaves room for
        // the resistance of an overscrolled list.
        for (int step = 0; step < 8; ++step) moveBy(0, 10);
        EXPECT_EQ(screen->pager()->mainTableView()->contentOffset().y, 0);
        // Together these two checks leave no middle ground: an offset of -5 fails both variants,
        // since a pulled list must be past -20 and a held one exactly at 0.
        EXPECT_EQ(table->contentOffset().y < -20, c.pulls);
        EXPECT_EQ(table->contentOffset().y == 0, !c.pulls);
        lift();
        // After release the list is back at its top, whether it was pulled or not.
        EXPECT_EQ(table->contentOffset().y, 0);
    }
}

}  // namespace
