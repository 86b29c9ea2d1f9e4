// The Markets tab with the broker's categories: the category pager inside
// the markets page hands a sideways swipe past its first or last category
// to the tab's own pager, which then shows the neighbouring page.
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps one window for the whole test and puts a new screen in it for each case, so that no case
// starts from the page positions the last one left.
class MarketsTabSwipeIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        auto& markets = PXMMarketManager::sharedInstance();
        markets.config();
        // The test reads the number of categories from the manager, so the lists have to be there
        // before a screen is built.
        waitFor([&markets] { return markets.categorySymbolList().has_value() && markets.isWatchListLoaded(); });
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
    }
    void TearDown() override {
        // The driver was made from the window's touch dispatcher, so it goes first; the screen and
        // its navigation go before the window that shows them.
        driver.reset();
        screen.reset();
        navigation.reset();
        window.reset();
        // The condition is never true, so the loop runs for its whole limit and work left by the
        // released screen ends inside this test.
        core::runUntil([] { return false; }, 50);
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    void show() {
        screen = std::make_shared<PXMQuotationViewController>();
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        settle();
    }
    // Queued work runs first, then the clock moves on so that animations can end, and layout comes
    // last, so that the pages are read at rest.
    void settle() {
        core::runUntil([] { return false; }, 50);
        advance(1000);
        window->layoutIfNeeded();
    }
    // Both page getters need show() to have run, as screen is null before it.
    int outerPage() const { return screen->pager()->listContainerView()->currentIndex(); }
    int innerPage() const { return screen->markets()->pager()->listContainerView()->currentIndex(); }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<PXMNAVC> navigation;
    std::shared_ptr<PXMQuotationViewController> screen;
};

TEST_F(MarketsTabSwipeIntegrationTest, TheCategoryPagerHandsASwipePastItsEdgeToTheTabPager) {
    const int categories = static_cast<int>(PXMMarketManager::sharedInstance().categorySymbolList()->size());
    // With three or more, category 1 has a neighbour on either side.
    ASSERT_GE(categories, 3);
    const int last = categories - 1;
    struct Case {
        const char* name;
        int innerStart;
        double fingerDx;
        int outerAfter;
        int innerAfter;
    };
    // The tab's pager moves only when the inner one has no page left that way. With 7 categories
    // last is 6: a swipe by -220 there takes the outer pager from 1 to 2 and leaves the inner at
    // 6, while from category 1 the same swipe only moves the inner pager to 2.
    const std::vector<Case> cases = {
        {"last category, swipe on: the tracking page", last, -220, 2, last},
        {"middle category, swipe on: the next category", 1, -220, 1, 2},
        {"first category, swipe back: the watchlist", 0, 220, 0, 0},
        {"middle category, swipe back: the category before", 1, 220, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        screen->selectTab(1);
        settle();
        ASSERT_EQ(outerPage(), 1);
        screen->markets()->selectTab(c.innerStart);
        settle();
        ASSERT_EQ(innerPage(), c.innerStart);

        // A drag to the left runs from 300 to 80 and one to the right from 75 to 295, so both stay
        // on the page.
        const ui::Point from{c.fingerDx < 0 ? 300.0 : 75.0, 500};
        driver->drag(from, {from.x + c.fingerDx, from.y});
        settle();
        EXPECT_EQ(outerPage(), c.outerAfter);
        EXPECT_EQ(screen->categoryView()->selectedIndex(), c.outerAfter);
        EXPECT_EQ(innerPage(), c.innerAfter);
        EXPECT_EQ(screen->markets()->categoryView()->selectedIndex(), c.innerAfter);
    }
}

}  // namespace
