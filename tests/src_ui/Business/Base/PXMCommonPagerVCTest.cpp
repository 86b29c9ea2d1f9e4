/*
 * These tests run a pager screen that stacks a header, a category bar and sideways pages of lists,
 * and drive it with touches, direct offsets and tab selections. The fixture's Screen supplies
 * three titles and lists and a 200-point header, and showScreen puts it into a navigation
 * controller. Three offsets describe the state: the page offset sideways, the main table's offset,
 * which moves the header, and each list's own offset. Touches, animations and the retries of
 * selectTab all depend on time, so the tests call settle before they read the result.
 */
#include "Business/Base/PXMCommonPagerVC.h"
#include "Business/Base/PXMCustomCategoryTitleImageView.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/Business/Base/PagerScreenFixture.h"
#include "support/TableViewTestAccess.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/kit/CategoryDotCell.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Screen = PagerScreen<PXMCommonPagerVC>;

class PXMCommonPagerVCTest : public PagerScreenTest {
protected:
    // The style has to be set before the screen is shown, since it decides which kind of category
    // bar the screen creates.
    std::shared_ptr<Screen> showScreen(PXMCategoryViewStyle style = PXMCategoryViewStyle::title) {
        auto screen = std::make_shared<Screen>();
        screen->style = style;
        show({screen});
        return screen;
    }
    // Pages are 375 points wide, so page 1 is at 375 and page 2 at 750.
    static double pageOffset(const Screen& screen) {
        return screen.pager()->listContainerView()->scrollView()->contentOffset().x;
    }
    static double mainOffset(const Screen& screen) { return screen.pager()->mainTableView()->contentOffset().y; }
    // Uses at(), so a wrong index throws instead of reading past the lists.
    static double listOffset(const Screen& screen, int index) {
        return screen.lists.at(static_cast<std::size_t>(index))->tableView()->contentOffset().y;
    }
    // Cells exist only after layout, hence the layout first. The result is null when there is no
    // cell at the index or it is not a title cell.
    std::shared_ptr<ui::CategoryTitleCell> titleCell(const Screen& screen, int index) {
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<ui::CategoryTitleCell>(
            screen.categoryView()->collectionView()->cellForItemAtIndexPath({0, index}));
    }
    // Gives the screen two more titles and lists, as a subclass whose titles
    // arrive later does.
    static void growToFiveTabs(Screen& screen) {
        screen.titles = {"Forex", "Metals", "Indices", "Crypto", "Shares"};
        // The three existing lists are kept and the new ones appended, so lists already made keep
        // their index.
        auto children = screen.childArray();
        for (int i = 0; i < 2; ++i) {
            screen.lists.push_back(std::make_shared<PagerRowsList>(40, false));
            children.push_back(screen.lists.back());
        }
        screen.setChildArray(children);
        screen.setTitleArray(screen.titles);
        // The screen's arrays are filled first, then the bar gets its titles, and both bar and
        // pager reload last, so that neither reloads with fewer entries than the other.
        screen.categoryView()->setTitles(screen.titles);
        screen.categoryView()->reloadData();
        screen.pager()->reloadData();
    }
};

TEST_F(PXMCommonPagerVCTest, DefaultHooksShowAnEmptyBarAndNoLists) {
    auto screen = std::make_shared<PXMCommonPagerVC>();
    show({screen});
    EXPECT_TRUE(screen->titleArray().empty());
    EXPECT_TRUE(screen->childArray().empty());
    // The base screen's header is as wide as the screen but has no height, so there is nothing to
    // scroll away and the largest main offset is 0.
    EXPECT_EQ(screen->header()->frame(), (ui::Rect{{0, 0}, {375, 0}}));
    EXPECT_TRUE(screen->categoryView()->cellModels().empty());
    EXPECT_TRUE(screen->pager()->validListDict().empty());
    EXPECT_EQ(screen->pager()->mainTableViewMaxContentOffsetY(), 0);
    // The bar sits at the very top of the pager, which fills the screen's view.
    EXPECT_EQ(screen->pager()->frame(), screen->view()->bounds());
    const ui::Rect bar = screen->categoryView()->convertRectTo(screen->categoryView()->bounds(), screen->pager().get());
    EXPECT_EQ(bar, (ui::Rect{{0, 0}, {375, 40}}));
}

TEST_F(PXMCommonPagerVCTest, ListsAreMadeWhenTheirPageFirstShowsAndKeptAfterwards) {
    auto screen = showScreen();
    const auto& lists = screen->lists;
    // Only the page on show has a loaded view. The other list controllers exist already, but must
    // not load until their page is reached.
    EXPECT_TRUE(lists[0]->isViewLoaded());
    EXPECT_FALSE(lists[1]->isViewLoaded());
    EXPECT_FALSE(lists[2]->isViewLoaded());
    EXPECT_EQ(lists[0]->appearances, 1);
    EXPECT_EQ(lists[0]->parentViewController(), screen);
    EXPECT_EQ(screen->pager()->validListDict().size(), 1U);

    // A tap on the third title pages straight there: the second list is never made.
    ASSERT_TRUE(driver->tap(*titleCell(*screen, 2)));
    settle(500);
    // The third page starts at 2 * 375 = 750. Passing over the second page on the way must not
    // load its list.
    EXPECT_EQ(pageOffset(*screen), 750);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 2);
    EXPECT_TRUE(lists[2]->isViewLoaded());
    EXPECT_FALSE(lists[1]->isViewLoaded());
    EXPECT_EQ(lists[2]->appearances, 1);

    // Back to the first: the same list and view, told again that it appears.
    const auto firstView = lists[0]->view();
    ASSERT_TRUE(driver->tap(*titleCell(*screen, 0)));
    settle(500);
    EXPECT_EQ(pageOffset(*screen), 0);
    EXPECT_EQ(screen->pager()->validListDict().at(0), lists[0]);
    EXPECT_EQ(lists[0]->view(), firstView);
    EXPECT_EQ(lists[0]->appearances, 2);
    // Lists 0 and 2 have been made and stay in the dictionary; returning to a page adds no entry.
    EXPECT_EQ(screen->pager()->validListDict().size(), 2U);
}

TEST_F(PXMCommonPagerVCTest, SwipingSidewaysPagesTheListsAndTheBarFollows) {
    auto screen = showScreen();
    const auto& container = *screen->pager()->listContainerView();
    const ui::Point middle = centerOf(container);
    // The finger travels 240 points to the left, well over half of the 375-point page, so the
    // pager should settle on the next page and not spring back.
    driver->drag({middle.x + 120, middle.y}, {middle.x - 120, middle.y}, 10, 200);
    settle(1500);
    EXPECT_EQ(pageOffset(*screen), 375);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 1);
    EXPECT_EQ(screen->lists[1]->appearances, 1);
    // The line stands under the second title, in the selected colour.
    const auto indicator = screen->categoryView()->indicators().at(0);
    const auto cell = titleCell(*screen, 1);
    EXPECT_NEAR(indicator->frame().midX(), cell->frame().midX(), 0.5);
    EXPECT_EQ(cell->titleLabel()->textColor(), PXMThemeManager::sharedManager().mainColor);
    EXPECT_EQ(titleCell(*screen, 0)->titleLabel()->textColor(), PXMThemeManager::sharedManager().lightTitleColor);
}

// One finger moves the header away first and then the list, and on the way
// back the list first and then the header, without a jump where the two hand over.
TEST_F(PXMCommonPagerVCTest, HeaderAndListShareOneDrag) {
    auto screen = showScreen();
    const double pinned = screen->pager()->mainTableViewMaxContentOffsetY();
    // The expectations below are built on a 200-point header, so another height ends the test
    // here.
    ASSERT_EQ(pinned, 200);
    press(centerOf(*screen->lists[0]->tableView()));
    // Each step moves the finger and then holds it for a frame, so that
    // both scroll views have taken the move.
    const auto step = [&](double dy) {
        moveBy(0, dy);
        moveBy(0, 0);
        return std::pair{mainOffset(*screen), listOffset(*screen, 0)};
    };

    double travelled = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("up, step " + std::to_string(i));
        const auto [main, list] = step(-10);
        // Once the pan has begun, the two together follow the finger exactly.
        if (travelled > 0) {
            EXPECT_NEAR(main + list - travelled, 10, 0.01);
        }
        // Until the header is fully away the list must not move. Otherwise both would scroll at
        // once and the content would run ahead of the finger.
        if (main < pinned) {
            EXPECT_EQ(list, 0);
        }
        travelled = main + list;
    }
    EXPECT_EQ(mainOffset(*screen), pinned);
    EXPECT_GT(listOffset(*screen, 0), 150);

    // The same touch goes on downwards. The way up was at most 400 points, 200 of them for the
    // header, so the list is at most 200 down. These 250 points bring it back to its top and leave
    // at least some for the header.
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE("down, step " + std::to_string(i));
        const auto [main, list] = step(10);
        EXPECT_NEAR(travelled - (main + list), 10, 0.01);
        // On the way back the roles are reversed: the header stays away for as long as the list
        // still has an offset.
        if (list > 0) {
            EXPECT_EQ(main, pinned);
        }
        travelled = main + list;
    }
    EXPECT_LT(mainOffset(*screen), pinned);
    EXPECT_EQ(listOffset(*screen, 0), 0);
    lift();
}

TEST_F(PXMCommonPagerVCTest, WhileTheHeaderShowsEveryListRestsAtItsTop) {
    auto screen = showScreen();
    press(centerOf(*screen->lists[0]->tableView()));
    // Up to 350 points of travel: 200 take the header away, and the rest, less what the pan needs
    // to begin, scrolls the list.
    for (int step = 0; step < 35; ++step) moveBy(0, -10);
    lift();
    ASSERT_EQ(mainOffset(*screen), 200);
    ASSERT_GT(listOffset(*screen, 0), 50);

    // The list scrolled, the bar stays pinned however the main table is moved.
    screen->pager()->mainTableView()->setContentOffset({0, 80});
    EXPECT_EQ(mainOffset(*screen), 200);

    // Another list at its top: the header may come back, and the scrolled
    // list goes back to its top with it.
    ASSERT_TRUE(driver->tap(*titleCell(*screen, 1)));
    settle(500);
    screen->pager()->mainTableView()->setContentOffset({0, 80});
    EXPECT_EQ(mainOffset(*screen), 80);
    // List 0 is off screen here and is still reset. If it kept its offset, going back to it would
    // show a scrolled list under a visible header.
    EXPECT_EQ(listOffset(*screen, 0), 0);
    EXPECT_EQ(listOffset(*screen, 1), 0);
}

TEST_F(PXMCommonPagerVCTest, MainTableSharesOnlyPansAndNeverWithANestedPager) {
    auto screen = std::make_shared<Screen>();
    // Set before the screen is shown, so that the third list is built with a sideways scroll view
    // of its own.
    screen->nestedPagerIndex = 2;
    show({screen});
    const auto mainPan = screen->pager()->mainTableView()->panGestureRecognizer();
    const auto listPan = screen->lists[0]->tableView()->panGestureRecognizer();
    const auto listTap = ui::TableViewTestAccess::selectionGestureRecognizer(*screen->lists[0]->tableView());
    ASSERT_TRUE(mainPan && listPan && listTap);
    EXPECT_TRUE(screen->shouldRecognizeSimultaneouslyWith(*mainPan, *listPan));
    // The list's selection tap must not run together with the main table's pan, or a drag could
    // also select a row.
    EXPECT_FALSE(screen->shouldRecognizeSimultaneouslyWith(*mainPan, *listTap));

    // The third list's nested pager counts only once that list has been made.
    screen->lists[2]->loadViewIfNeeded();
    const auto nestedPan = screen->lists[2]->nested->panGestureRecognizer();
    EXPECT_FALSE(screen->checkIsNestContentScrollView(screen->lists[2]->nested.get()));
    EXPECT_TRUE(screen->shouldRecognizeSimultaneouslyWith(*mainPan, *nestedPan));
    screen->selectTab(2);
    settle();
    EXPECT_TRUE(screen->checkIsNestContentScrollView(screen->lists[2]->nested.get()));
    EXPECT_FALSE(screen->checkIsNestContentScrollView(screen->lists[2]->tableView().get()));
    EXPECT_FALSE(screen->shouldRecognizeSimultaneouslyWith(*mainPan, *nestedPan));
    // The answer must be the same in either order, because either recognizer may be the one that
    // asks.
    EXPECT_FALSE(screen->shouldRecognizeSimultaneouslyWith(*nestedPan, *mainPan));
}

TEST_F(PXMCommonPagerVCTest, SelectTabShowsTheListAndTheTitle) {
    auto screen = showScreen();
    screen->selectTab(2);
    // Read without settling: when the tab exists already, the selection takes effect at once and
    // without an animation.
    EXPECT_EQ(pageOffset(*screen), 750);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 2);
    EXPECT_EQ(screen->lists[2]->appearances, 1);
}

// A route selects a tab right after pushing the screen, before its view has loaded.
TEST_F(PXMCommonPagerVCTest, SelectTabWaitsForTheTitles) {
    auto screen = std::make_shared<Screen>();
    screen->selectTab(1);
    // Selecting must not load the view early. The wish is only remembered and tried again later.
    EXPECT_FALSE(screen->isViewLoaded());
    show({screen});
    // Still the first tab right after showing. The change to tab 1 comes from a later retry, which
    // the wait below lets run.
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 0);
    settle(500);
    EXPECT_EQ(screen->categoryView()->selectedIndex(), 1);
    EXPECT_EQ(pageOffset(*screen), 375);
}

TEST_F(PXMCommonPagerVCTest, SelectTabGivesUpAfterItsLastTry) {
    // The time of the last retry is attempts times delay. Taking it from the screen's constants
    // keeps both cases on the right side of the limit if those change.
    constexpr int64_t lastTry = PXMCommonPagerVC::kSelectTabMaxAttempts * PXMCommonPagerVC::kSelectTabRetryDelayMs;
    struct Case {
        const char* name;
        int64_t titlesArriveAfterMs;
        bool selected;
    };
    const std::vector<Case> cases = {
        {"titles before the last try", lastTry - 250, true},
        {"titles after the last try", lastTry + 250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = showScreen();
        // With three titles index 4 does not exist, so each retry fails until growToFiveTabs
        // supplies five.
        screen->selectTab(4);
        settle(c.titlesArriveAfterMs);
        EXPECT_EQ(screen->categoryView()->selectedIndex(), 0);
        growToFiveTabs(*screen);
        settle(2000);
        // The late case must stay on tab 0 even though tab 4 exists by now: after the last try the
        // request is dropped. In the early case the page offset is 4 * 375 = 1500.
        EXPECT_EQ(screen->categoryView()->selectedIndex() == 4, c.selected);
        EXPECT_EQ(pageOffset(*screen) == 4 * 375, c.selected);
    }
}

TEST_F(PXMCommonPagerVCTest, ReleasedScreenEndsTheRetries) {
    // Never shown.
    auto unshown = std::make_shared<Screen>();
    // With three titles index 3 never becomes valid, so a retry is still pending when the screen
    // is released.
    unshown->selectTab(3);
    std::weak_ptr<Screen> weakUnshown = unshown;
    unshown.reset();
    // The screen must go as soon as its last owner lets go, so a waiting retry may not hold a
    // strong reference to it.
    EXPECT_TRUE(weakUnshown.expired());

    // Shown, then taken off the window while it waits.
    auto shown = showScreen();
    shown->selectTab(7);
    std::weak_ptr<Screen> weakShown = shown;
    shown.reset();
    window->setRootViewController(nullptr);
    // The window and the fixture's navigation member both keep the screen alive, so both have to
    // let go before the weak pointer can expire.
    navigation.reset();
    EXPECT_TRUE(weakShown.expired());
    // Runs the clock past every possible retry, so that a callback still waiting fires now, with
    // the screen gone, and must do nothing.
    settle(PXMCommonPagerVC::kSelectTabMaxAttempts * PXMCommonPagerVC::kSelectTabRetryDelayMs + 1000);
}

// What a person sees: the header, below it the bar with the line under the
// selected title, and once the header has scrolled away the bar at the top.
TEST_F(PXMCommonPagerVCTest, DrawsHeaderBarAndLineInPlace) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Color headerColor = ui::Color::rgb255(30, 120, 60);
    auto screen = std::make_shared<Screen>();
    show({screen});
    // The app's bars are opaque: screens start below them.
    navigation->navigationBar()->setTranslucent(false);
    screen->header()->setBackgroundColor(headerColor);
    window->layoutIfNeeded();
    const auto pixelAt = [&](ui::Point point) {
        // A new snapshot for each call, so it shows the state after the last layout. At scale 1
        // points and pixels are the same, and the cast drops the fraction.
        return *window->snapshot(1)->colorAtPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const auto indicator = screen->categoryView()->indicators().at(0);
    const ui::Point line = centerOf(*indicator);
    const ui::Point headerMiddle = centerOf(*screen->header());
    EXPECT_EQ(pixelAt(headerMiddle), headerColor);
    EXPECT_EQ(pixelAt(line), theme.mainColor);
    // The bar is 40 points high below the 200-point header, and the line's centre lies 1.5 points
    // above its lower edge, at 238.5 from the top of the pager.
    EXPECT_NEAR(line.y, at(*screen->pager(), {0, 200 + 40 - 1.5}).y, 0.01);

    // Scrolls the header away completely. The bar is then pinned to the top and the line's centre
    // moves to 38.5.
    screen->pager()->mainTableView()->setContentOffset({0, 200});
    window->layoutIfNeeded();
    const ui::Point pinnedLine = centerOf(*indicator);
    EXPECT_NEAR(pinnedLine.y, at(*screen->pager(), {0, 40 - 1.5}).y, 0.01);
    EXPECT_EQ(pixelAt(pinnedLine), theme.mainColor);
    // The point was measured before scrolling, so it is where the header used to be; the header
    // must no longer be drawn there.
    EXPECT_NE(pixelAt(headerMiddle), headerColor);
}

TEST_F(PXMCommonPagerVCTest, DotsShowOnlyInTheDotStyle) {
    struct Case {
        PXMCategoryViewStyle style;
        bool dots;
    };
    const std::vector<Case> cases = {
        {PXMCategoryViewStyle::title, false},
        {PXMCategoryViewStyle::dot, true},
        {PXMCategoryViewStyle::titleImage, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto screen = showScreen(c.style);
        const auto& bar = *screen->categoryView();
        EXPECT_EQ(dynamic_cast<const PXMCustomCategoryTitleImageView*>(&bar) != nullptr,
                  c.style == PXMCategoryViewStyle::titleImage);
        // Called for every style: on a bar without dots it must simply have no effect.
        screen->updateDotStates({true, false, true});
        window->layoutIfNeeded();
        const auto dotBar = std::dynamic_pointer_cast<ui::CategoryDotView>(screen->categoryView());
        // The cast succeeds for the dot style only, so the bar's class is checked here before its
        // dots are read.
        ASSERT_EQ(dotBar != nullptr, c.dots);
        if (!c.dots) {
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(std::dynamic_pointer_cast<ui::CategoryDotCell>(titleCell(*screen, i)));
            continue;
        }
        EXPECT_EQ(dotBar->dotStates(), (std::vector<bool>{true, false, true}));
        const auto first = std::dynamic_pointer_cast<ui::CategoryDotCell>(titleCell(*screen, 0));
        const auto second = std::dynamic_pointer_cast<ui::CategoryDotCell>(titleCell(*screen, 1));
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->dotView()->isHidden());
        EXPECT_TRUE(second->dotView()->isHidden());
        // A 6-point red dot, its centre 5 points after the title, level with its top.
        const ui::Rect title = first->titleLabel()->frame();
        EXPECT_EQ(first->dotView()->frame().size, (ui::Size{6, 6}));
        EXPECT_NEAR(first->dotView()->center().x, title.maxX() + 5, 0.01);
        EXPECT_NEAR(first->dotView()->center().y, title.minY(), 0.01);
        EXPECT_EQ(first->dotView()->backgroundColor(), PXMThemeManager::sharedManager().redColor);
    }
}

}  // namespace
