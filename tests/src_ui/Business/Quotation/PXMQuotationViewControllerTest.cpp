/*
 * Tests the quotation tab as a user meets it: a bar of titles over three sideways pages, with
 * search and settings buttons that give way to a complete button while the watchlist is edited.
 * SetUp shows a fresh screen through the pager fixture, and the helpers turn bar items and swipes
 * into touches on it. Paging and pushing are animated, so an action is followed by settle() before
 * its result is read. Some tests build further screens, and from then on the helpers act on the
 * newest one, as they read the shared screen member.
 */
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/Quotation/VC/tracking/PXMMarketTrackingVC.h"
#include "Business/Quotation/VC/watch/PXMWatchListVC.h"
#include "Info/BundleEx.h"
#include "core/NotificationCenter.h"
#include "src_ui/Business/Base/PagerScreenFixture.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class PXMQuotationViewControllerTest : public PagerScreenTest {
protected:
    void SetUp() override {
        PagerScreenTest::SetUp();
        screen = std::make_shared<PXMQuotationViewController>();
        show({screen});
    }

public:
    // For the case tables' actions.
    void tapTitle(int index) { driver->tapAt(titleCenter(index)); }
    int selectedPage() const { return screen->categoryView()->selectedIndex(); }
    // The centre of the bar's item at index, in window coordinates.
    ui::Point titleCenter(int index) const {
        // The item must have a cell on show, because the cell is dereferenced as it comes. The
        // three titles fit the bar without scrolling, so indexes 0 to 2 meet this.
        const auto& collection = *screen->categoryView()->collectionView();
        const auto cell = collection.cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0));
        return centerOf(*cell);
    }

    void swipeLeft() {
        // Twelve moves of 20 points take the finger from x = 300 to x = 60, well over half of a
        // 375-point page, in small steps as a real drag would send them.
        press({300, 500});
        for (int step = 0; step < 12; ++step) moveBy(-20, 0);
        lift();
    }

protected:
    std::shared_ptr<PXMQuotationViewController> screen;
};

TEST_F(PXMQuotationViewControllerTest, ThreePagesInOrderUnderTheirTitlesTheWatchlistFirst) {
    const std::vector<std::string> titles = {BundleEx::localized("Market_WatchList"),
                                             BundleEx::localized("Tab_Markets"),
                                             BundleEx::localized("Symbol_AI_Tracking")};
    EXPECT_EQ(screen->titleArray(), titles);
    EXPECT_EQ(screen->categoryView()->titles(), titles);
    // An assertion that ends the test, since the lines below index the array up to 2.
    ASSERT_EQ(screen->childArray().size(), 3u);
    // A cast to the wrong class gives null, so each comparison covers the page's class as well as
    // its being the very object the accessor returns.
    EXPECT_EQ(std::dynamic_pointer_cast<PXMWatchListVC>(screen->childArray()[0]), screen->watchList());
    EXPECT_EQ(std::dynamic_pointer_cast<PXMMarketViewController>(screen->childArray()[1]), screen->markets());
    EXPECT_EQ(std::dynamic_pointer_cast<PXMMarketTrackingVC>(screen->childArray()[2]), screen->tracking());
    // The pages are made once.
    EXPECT_EQ(screen->markets(), screen->markets());
    // A page refers to its parent weakly, hence the lock(); an owning pointer both ways would keep
    // the screen and its pages alive for good.
    EXPECT_EQ(screen->tracking()->parent().lock(), screen);
    EXPECT_EQ(screen->markets()->parent().lock(), screen);
    // Every page names the tab's sideways scroll view, so that its own
    // scrolling never moves the pages as well.
    ASSERT_TRUE(screen->pageContainerScrollView());
    for (const auto& page : screen->childArray()) {
        EXPECT_EQ(page->nestContentScrollView(), screen->pageContainerScrollView());
    }
    EXPECT_EQ(selectedPage(), 0);
    EXPECT_TRUE(screen->navigationController()->isNavigationBarHidden());
}

TEST_F(PXMQuotationViewControllerTest, TheBarFloatsAtTheSafeAreaTopWithTheButtonsAtItsRight) {
    struct Case {
        const char* name;
        ui::EdgeInsets insets;
        double barTop;
    };
    const std::vector<Case> cases = {
        {"phone with a sensor housing", {44, 0, 34, 0}, 44},
        {"phone without a safe area", {20, 0, 0, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The insets are set before the window and the screen are made, so both take their first
        // layout from them. Reusing the window from SetUp would test a change of insets instead.
        ui::Screen::main().setPortraitSafeAreaInsets(c.insets);
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        screen = std::make_shared<PXMQuotationViewController>();
        show({screen});
        const auto& bar = *screen->categoryView();
        // Converted to window coordinates, because a frame is relative to the superview and would
        // not show the distance from the top of the screen.
        const ui::Rect barFrame = bar.convertRectTo(bar.bounds(), window->view().get());
        EXPECT_NEAR(barFrame.y(), c.barTop, 1e-6);
        EXPECT_NEAR(barFrame.height(), 40, 1e-6);
        EXPECT_NEAR(barFrame.x(), 0, 1e-6);
        // 15 points before the 104-point button container at the right edge.
        EXPECT_NEAR(barFrame.maxX(), 375 - 104 - 15, 1e-6);
        // These two origins are relative to the buttons' own superview, unlike the bar's frame
        // above.
        const ui::Rect search = screen->searchButton()->frame();
        EXPECT_EQ(search.origin, (ui::Point{20, 12}));
        EXPECT_EQ(screen->settingButton()->frame().origin, (ui::Point{60, 12}));
        EXPECT_EQ(bar.titleFont(), ui::Font::system(15, ui::FontWeight::bold));
        EXPECT_EQ(bar.titleSelectedFont(), ui::Font::system(20, ui::FontWeight::bold));
        EXPECT_TRUE(bar.indicators().empty());
    }
}

// On a 375-point phone the bar is 256 points wide; the three titles, the
// selected one in 20 pt, all show in it without scrolling.
TEST_F(PXMQuotationViewControllerTest, AllThreeTitlesShowInTheBarWhicheverIsSelected) {
    // The list starts with a tap on the title already selected and ends with the way back from the
    // last title to the first, as the larger selected font shifts the widths each time.
    for (int selected : {0, 1, 2, 0}) {
        SCOPED_TRACE(selected);
        tapTitle(selected);
        settle(1000);
        // Checked first, since a tap that selected nothing would leave the layout checks below
        // measuring the previous state.
        ASSERT_EQ(selectedPage(), selected);
        const auto& bar = *screen->categoryView();
        const auto& collection = *bar.collectionView();
        // An offset of 0 means the bar has not scrolled to bring the selected title into view.
        EXPECT_NEAR(collection.contentOffset().x, 0, 1e-6);
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const auto cell = collection.cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0));
            ASSERT_NE(cell, nullptr);
            const ui::Rect inBar = cell->convertRectTo(cell->bounds(), &bar);
            EXPECT_GE(inBar.minX(), 0);
            EXPECT_LE(inBar.maxX(), bar.bounds().width());
        }
    }
}

TEST_F(PXMQuotationViewControllerTest, EditStateSwapsTheButtonsAndLocksThePages) {
    struct Case {
        const char* name;
        bool editing;
        // The action gets the fixture by reference. The test body belongs to a class derived from
        // it, and through a reference to the base it can reach public members only, which is why
        // the helpers are public.
        std::function<void(PXMQuotationViewControllerTest&)> act;
        int pageAfter;
    };
    // Each gesture runs in both states. The normal rows prove that the tap and the swipe do page,
    // without which staying on page 0 in the editing rows would prove nothing.
    const std::vector<Case> cases = {
        {"normal: a title tap pages", false, [](auto& t) { t.tapTitle(1); }, 1},
        {"editing: a title tap does nothing", true, [](auto& t) { t.tapTitle(1); }, 0},
        {"normal: a swipe pages", false, [](auto& t) { t.swipeLeft(); }, 1},
        {"editing: a swipe does nothing", true, [](auto& t) { t.swipeLeft(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so that each starts on page 0 whatever the case before it
        // did.
        screen = std::make_shared<PXMQuotationViewController>();
        show({screen});
        screen->handleWatchList(c.editing);
        settle();
        EXPECT_EQ(screen->completeButton()->isHidden(), !c.editing);
        EXPECT_EQ(screen->searchButton()->isHidden(), c.editing);
        EXPECT_EQ(screen->settingButton()->isHidden(), c.editing);
        c.act(*this);
        settle(1000);
        EXPECT_EQ(selectedPage(), c.pageAfter);
    }
}

TEST_F(PXMQuotationViewControllerTest, CompleteIsTheWayBackToTheNormalState) {
    screen->handleWatchList(true);
    settle();
    ASSERT_TRUE(screen->isEditing());
    ASSERT_TRUE(driver->tap(*screen->completeButton()));
    settle();
    EXPECT_FALSE(screen->isEditing());
    EXPECT_TRUE(screen->completeButton()->isHidden());
    EXPECT_FALSE(screen->searchButton()->isHidden());
    EXPECT_FALSE(screen->settingButton()->isHidden());
    // Paging must work again too: the buttons alone could be back while the pages stayed locked.
    tapTitle(1);
    settle(1000);
    EXPECT_EQ(selectedPage(), 1);
}

TEST_F(PXMQuotationViewControllerTest, TheFluctuationNoticesDotOnlyTheTrackingTitle) {
    auto& center = core::NotificationCenter::defaultCenter();
    // The dots belong to the derived bar class, so the cast also checks which kind of bar the
    // screen made.
    const auto bar = std::dynamic_pointer_cast<ui::CategoryDotView>(screen->categoryView());
    ASSERT_NE(bar, nullptr);
    // No settle() follows the posts, so the dots must change while the notice is being delivered.
    center.post(PXMQuotationViewController::kMarketFluctuationShowNotification, nullptr);
    EXPECT_EQ(bar->dotStates(), (std::vector<bool>{false, false, true}));
    center.post(PXMQuotationViewController::kMarketFluctuationHideNotification, nullptr);
    EXPECT_EQ(bar->dotStates(), (std::vector<bool>{false, false, false}));
}

TEST_F(PXMQuotationViewControllerTest, TheSettingsButtonPushesTheQuotationSettingsWithoutTheTabBar) {
    ASSERT_TRUE(driver->tap(*screen->settingButton()));
    settle(1000);
    const auto pushed = std::dynamic_pointer_cast<PXMMarketPreferencesVC>(navigation->topViewController());
    ASSERT_NE(pushed, nullptr);
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
    // The root and the settings screen: one tap must push once.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // The settings screen has the navigation bar; back on the root it hides again.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    // Popped without animation, so a short settle is enough before the bar is read.
    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
}

}  // namespace
