/*
 * Checks that a page can grow out of a floating window's disc onto a navigation stack and shrink
 * back into it. The fixture puts a tab bar controller with one navigation stack into the key
 * window and gives the manager a single floating window that holds a second page. A test starts a
 * push, a pop or a tap, moves on with advance to chosen points of the 350 ms run, and reads the
 * page's mask, the window's alpha and the tab bar's parent there. The checks after the run show
 * that what the transition borrowed, the tab bar above all, is handed back.
 */
#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowTransition.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kDurationMs = 350;

// A page of the tab bar's navigation stack and a floating window holding a
// second page, which the window's transitions push and pop.
class PXMHoverWindowTransitionTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The key is cleared before the manager is created and again once it is released, so
        // nothing stored under it passes from one test to the next.
        core::UserDefaults::standard().removeObjectForKey("kFloatingWindowCacheKey_UNLOGIN");
        manager = PXMHoverWindowManager::create(window);
        navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({std::make_shared<PXMBaseVC>()}, false);
        tabs = std::make_shared<ui::TabBarController>();
        tabs->setViewControllers({navigation});
        window->setRootViewController(tabs);
        page = std::make_shared<PXMBaseVC>();
        page->setHidesBottomBarWhenPushed(true);
        PXMSymbolDTO symbol;
        symbol.symbolCode = "EURUSD";
        symbol.bid = "1.1";
        manager->addFloatingWindow(symbol, page);
        floating = manager->floatingWindowViewWithSymbolCode("EURUSD");
        manager->setCurrentFloatingWindowView(floating);
        // Gives whatever adding the window started time to finish, so that a test measures the
        // disc on a settled screen.
        advance(1000);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        manager.reset();
        core::UserDefaults::standard().removeObjectForKey("kFloatingWindowCacheKey_UNLOGIN");
        KeyWindowTest::TearDown();
    }
    // The page's mask path as it shows now.
    ui::Rect maskBounds(ui::ViewController& controller) const {
        const auto mask = controller.view()->layer()->mask();
        if (!mask) return {};
        // The presentation layer gives the path partway through an animation, where the mask
        // itself would give its model value. No mask, a mask of another layer type and a mask
        // without a path all come back as an empty rect.
        const auto shown = std::dynamic_pointer_cast<ui::ShapeLayer>(mask->presentation());
        return shown && shown->path() ? shown->path()->bounds() : ui::Rect{};
    }
    // The window's frame is in its superview's coordinates and the mask's path in the page's, so
    // the two can be compared only after this conversion.
    ui::Rect discIn(ui::ViewController& controller) const {
        return controller.view()->convertRectFrom(floating->frame(), floating->superview().get());
    }
    std::ptrdiff_t tabBarIndex() const {
        // The place is counted in the bar's present parent, so it means something only together
        // with that parent. The bar must have one, as the pointer is not checked.
        const auto& subviews = tabs->tabBar()->superview()->subviews();
        return std::find(subviews.begin(), subviews.end(), tabs->tabBar()) - subviews.begin();
    }

    std::shared_ptr<PXMHoverWindowManager> manager;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::TabBarController> tabs;
    std::shared_ptr<PXMBaseVC> page;
    std::shared_ptr<PXMHoverWindowVW> floating;
};

TEST_F(PXMHoverWindowTransitionTest, SpreadGrowsThePageOutOfTheDiscAndGivesEverythingBack) {
    const auto barParent = tabs->tabBar()->superview();
    const auto barIndex = tabBarIndex();
    manager->pushAnimation(*navigation, page);
    // The delegate is dropped once the push is under way; the checks below expect the running
    // transition to finish without it.
    navigation->setDelegate(nullptr);
    const ui::Rect disc = discIn(*page);
    expectRectNear(maskBounds(*page), disc);
    EXPECT_EQ(floating->alpha(), 0);
    EXPECT_FALSE(page->view()->isUserInteractionEnabled());
    EXPECT_EQ(tabs->tabBar()->superview(), navigation->view());
    // 280 of the 350 ms: the mask already covers the whole page but is still in place. The next
    // step adds 70 ms and 20 to spare, 370 in all.
    advance(kDurationMs * 8 / 10);
    expectRectNear(maskBounds(*page), page->view()->bounds());
    advance(kDurationMs * 2 / 10 + 20);
    EXPECT_EQ(page->view()->layer()->mask(), nullptr);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(navigation->view()->subviews().back(), page->view());
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
    EXPECT_EQ(tabs->tabBar()->superview(), barParent);
    // The right parent is not enough: at another index the bar would be stacked differently
    // against its siblings.
    EXPECT_EQ(tabBarIndex(), barIndex);
    // Carried out to the right while the page came in.
    EXPECT_EQ(tabs->tabBar()->frame().x(), window->bounds().width());
    EXPECT_EQ(floating->alpha(), 0);
}

TEST_F(PXMHoverWindowTransitionTest, ShrinkRoundsThePageIntoTheDiscThenFadesTheWindowIn) {
    manager->pushAnimation(*navigation, page);
    navigation->setDelegate(nullptr);
    advance(1000);
    manager->popAnimation(*navigation);
    navigation->setDelegate(nullptr);
    expectRectNear(maskBounds(*page), page->view()->bounds());
    EXPECT_FALSE(page->view()->isUserInteractionEnabled());
    // The shrink splits its time the other way round: 70 ms with the mask still at the full page,
    // then 280 ms closing to the disc.
    advance(kDurationMs * 2 / 10);
    expectRectNear(maskBounds(*page), page->view()->bounds());
    advance(kDurationMs * 8 / 10);
    expectRectNear(maskBounds(*page), discIn(*page));
    // The window fades in over a further 0.2 s before the pop completes.
    EXPECT_NE(navigation->topViewController(), nullptr);
    // The 350 ms are used up, so this is halfway through the fade. With 120 more the clock stands
    // at 570 ms, 20 past the end at 550.
    advance(100);
    EXPECT_GT(floating->alpha(), 0);
    advance(120);
    EXPECT_EQ(floating->alpha(), 1);
    EXPECT_EQ(page->view()->superview(), nullptr);
    EXPECT_EQ(page->view()->alpha(), 1);
    EXPECT_EQ(page->view()->layer()->mask(), nullptr);
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(tabs->tabBar()->alpha(), 1);
    EXPECT_NE(tabs->tabBar()->superview(), navigation->view());
}

TEST_F(PXMHoverWindowTransitionTest, TapOnTheWindowSpreadsItsPageAndRunsTheEndOnce) {
    driver->tap(*floating);
    advance(1000);
    EXPECT_EQ(navigation->topViewController(), page);
    // Nothing in this test clears the delegate, so null here shows that the tap's own path does
    // it.
    EXPECT_EQ(navigation->delegate(), nullptr);
    EXPECT_EQ(floating->alpha(), 0);
    // Another screen on top brings the window back.
    navigation->pushViewController(std::make_shared<PXMBaseVC>(), false);
    manager->showAllHiddenFloatingWindowViews();
    EXPECT_EQ(floating->alpha(), 1);

    // This transition is only created, never run, so it must not count as completed. Its duration
    // is in seconds: 0.35 is the 350 ms used above.
    auto transition = PXMHoverWindowTransition::spreadTransitionWithFloatingWindowView(floating, manager);
    EXPECT_FALSE(transition->isTransitionCompletion());
    EXPECT_EQ(transition->transitionDuration(), 0.35);
}

}  // namespace
