/*
 * These tests put small screens into a real navigation controller inside a window and read back
 * what the base screen did to the bar, the title and the page. StyledScreen answers the bar hooks
 * from its constructor arguments, so a test picks a style without writing a new subclass. Most
 * tests install the screen through showInNavigation and then check the standard appearance of the
 * shared navigation bar. Animated pushes and pops need the clock moved on by kTransitionMs before
 * anything is read. The last test wraps the navigation controller in a recording tab controller to
 * see which tab selections reach it.
 */
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/PXMRootTabSelecting.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/View/PXMCommonCustomTitleVW.h"
#include "Extension/UIImage+ColorAtPixel.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/TabBarController.h"
#include "ui/controls/Label.h"
#include "ui/kit/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The cast drops any fraction of a millisecond, and the extra 50 ms carry the clock safely past
// the end of the animation.
constexpr int64_t kTransitionMs = static_cast<int64_t>(ui::NavigationController::kTransitionDuration * 1000) + 50;
// Returned by every StyledScreen, but it should reach the bar only under the custom style. The
// checks rely on it differing from the theme's navigation and dark colours.
const ui::Color kCustomBarColor = ui::Color::rgb255(20, 40, 200);

// A screen that answers the bar hooks as told.
class StyledScreen : public PXMBaseVC {
public:
    // The defaults describe a screen with no shadow line and a centred title, so tests name only
    // what they change.
    explicit StyledScreen(PXMNavigationBarStyle style, bool shadowHidden = true, bool titleInLeft = false)
        : style_(style), shadowHidden_(shadowHidden), titleInLeft_(titleInLeft) {}

    PXMNavigationBarStyle pxm_navigationBarStyle() const override { return style_; }
    bool pxm_navigationShadowImageHidden() const override { return shadowHidden_; }
    ui::Color pxm_navigationBarBackgroundColor() const override { return kCustomBarColor; }
    bool pxm_isTitleInLeft() const override { return titleInLeft_; }

private:
    PXMNavigationBarStyle style_;
    bool shadowHidden_;
    bool titleInLeft_;
};

// The root tab controller as far as screens see it.
class RecordingRootTabs : public ui::TabBarController, public PXMRootTabSelecting {
public:
    // Keeps each tag in call order, so a test sees repeated or unwanted calls as well as the last
    // one.
    void selectWithTabItemTag(int tag) override { selectedTags.push_back(tag); }
    std::vector<int> selectedTags;
};

class PXMBaseVCTest : public KeyWindowTest {
protected:
    // The root is set without animation and the window is laid out at once, so callers can read
    // the bar without advancing the clock. Each call replaces the window's root with a new
    // navigation controller, so no bar colour carries over from an earlier case.
    std::shared_ptr<PXMNAVC> showInNavigation(const std::shared_ptr<ui::ViewController>& root) {
        auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({root}, false);
        window->setRootViewController(navigation);
        window->view()->layoutIfNeeded();
        return navigation;
    }
    // Stays optional so that a bar with no background colour fails the comparison with an expected
    // colour instead of being dereferenced.
    static std::optional<ui::Color> barColor(PXMNAVC& navigation) {
        return navigation.navigationBar()->standardAppearance().backgroundColor;
    }
    // The push is animated, so the wait is part of the helper: on return the new screen has
    // finished appearing and the bar holds its final colour.
    void push(PXMNAVC& navigation, const std::shared_ptr<ui::ViewController>& screen) {
        navigation.pushViewController(screen, true);
        advance(kTransitionMs);
    }

    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
};

TEST_F(PXMBaseVCTest, BarTakesTheColourOfTheScreenStyle) {
    struct Case {
        std::string name;
        PXMNavigationBarStyle style;
        ui::Color expected;
    };
    const std::vector<Case> cases{
        {"navigation", PXMNavigationBarStyle::navigation, theme.navigationBackgroundColor},
        {"dark", PXMNavigationBarStyle::dark, theme.darkBackgroundColor},
        {"custom", PXMNavigationBarStyle::custom, kCustomBarColor},
    };
    // The colour must arrive in four places: the appearance's background colour and tint, the bar
    // view's own background, and the background image, which is sampled one pixel in from the
    // corner.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto navigation = showInNavigation(std::make_shared<StyledScreen>(c.style));
        const auto& bar = navigation->navigationBar();
        EXPECT_EQ(barColor(*navigation), c.expected);
        EXPECT_EQ(bar->standardAppearance().barTintColor, c.expected);
        EXPECT_EQ(bar->backgroundColor(), c.expected);
        const auto& image = bar->standardAppearance().backgroundImage;
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(colorAtPixel(*image, {1, 1}), c.expected);
    }
}

TEST_F(PXMBaseVCTest, ScreenWithoutStyleKeepsTheBarTheScreenBeforeLeft) {
    const auto navigation = showInNavigation(std::make_shared<StyledScreen>(PXMNavigationBarStyle::dark));
    // A screen with style none must not touch the bar, so the dark colour set by the root remains.
    push(*navigation, std::make_shared<StyledScreen>(PXMNavigationBarStyle::none));
    EXPECT_EQ(barColor(*navigation), theme.darkBackgroundColor);

    push(*navigation, std::make_shared<StyledScreen>(PXMNavigationBarStyle::custom));
    EXPECT_EQ(barColor(*navigation), kCustomBarColor);
    // The stack is dark, none, custom, and the pop goes straight to the dark root. The bar is
    // still in the custom colour at that point, so the expected dark colour can only come from the
    // root applying its style again on reappearing.
    navigation->popToRootViewController(true);
    advance(kTransitionMs);
    EXPECT_EQ(barColor(*navigation), theme.darkBackgroundColor) << "going back restores the screen's own colour";
}

TEST_F(PXMBaseVCTest, ChildScreenInsideAContainerLeavesTheBarAlone) {
    const auto container = std::make_shared<StyledScreen>(PXMNavigationBarStyle::dark);
    const auto child = std::make_shared<StyledScreen>(PXMNavigationBarStyle::custom);
    // The child is fully attached before the container is shown, so that it receives its
    // appearance together with the container.
    container->addChildViewController(child);
    container->view()->addSubview(child->view());
    child->didMoveToParentViewController(container.get());

    const auto navigation = showInNavigation(container);
    // Without this check the test could pass for the wrong reason: a child that never appeared
    // would not have tried to colour the bar either.
    EXPECT_EQ(child->appearanceState(), ui::AppearanceState::appeared) << "the child went through its appearance";
    EXPECT_EQ(barColor(*navigation), theme.darkBackgroundColor);
}

TEST_F(PXMBaseVCTest, ShadowLineShowsOnlyWhenTheScreenAsksForIt) {
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        const auto navigation =
            showInNavigation(std::make_shared<StyledScreen>(PXMNavigationBarStyle::custom, hidden));
        const auto& shadow = navigation->navigationBar()->standardAppearance().shadowImage;
        ASSERT_NE(shadow, nullptr);
        const double scale = shadow->scale();
        // Pixel rows count from zero, so the last row is the height in pixels minus one. An image
        // 3 points high at scale 2 has 6 rows, and the bottom one is row 5.
        const double bottomRow = shadow->size().height * scale - 1;
        const std::optional<ui::Color> bottom = colorAtPixel(*shadow, {1, bottomRow});
        ASSERT_TRUE(bottom.has_value());
        // The image exists in both cases; hiding the line means painting its bottom row like the
        // bar. When the line shows, only the bottom row differs, and row 0 still has the bar's
        // colour.
        if (hidden) {
            EXPECT_EQ(*bottom, kCustomBarColor) << "the bar's own colour: no visible line";
        } else {
            EXPECT_DOUBLE_EQ(shadow->size().height, 3);
            EXPECT_DOUBLE_EQ(shadow->size().width, 375);
            EXPECT_NEAR(bottom->alpha, 0.1, 0.01) << "a line of black at 10 %";
            EXPECT_NEAR(bottom->red, 0, 0.01);
            EXPECT_EQ(colorAtPixel(*shadow, {1, 0}), kCustomBarColor);
        }
    }
}

TEST_F(PXMBaseVCTest, LeftAlignedTitleFollowsTheScreensTitle) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation, true, true);
    // Set before the view loads, when there is no title view to pass it to yet. The title view has
    // to pick it up when it is created.
    screen->setTitle("Markets");
    showInNavigation(screen);

    const auto& titleView = screen->customTitleView();
    ASSERT_NE(titleView, nullptr);
    EXPECT_EQ(screen->navigationItem()->titleView(), titleView);
    EXPECT_EQ(titleView->titleLabel()->text(), "Markets") << "a title set before loading shows too";

    screen->setTitle("Watchlist");
    EXPECT_EQ(titleView->string(), "Watchlist");
    EXPECT_EQ(titleView->titleLabel()->text(), "Watchlist");
    // An absent title is not passed on to the label, so code that wants to blank the title view
    // cannot do it by clearing the optional.
    screen->setTitle(std::nullopt);
    EXPECT_EQ(titleView->titleLabel()->text(), "Watchlist") << "a cleared title leaves the old text";
    screen->setTitle("");
    EXPECT_EQ(titleView->titleLabel()->text(), "");

    const auto badge = std::make_shared<ui::View>(ui::Rect(0, 0, 8, 8));
    screen->setViewBehindTitle(badge);
    EXPECT_EQ(titleView->viewBehindTitle(), badge);
}

TEST_F(PXMBaseVCTest, CentredTitleScreenHasNoTitleView) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    screen->setTitle("Trade");
    showInNavigation(screen);
    EXPECT_EQ(screen->customTitleView(), nullptr);
    EXPECT_EQ(screen->navigationItem()->titleView(), nullptr);
    // With a centred title there is no title view to hold the extra view. The call must be
    // harmless and must not create a title view as a side effect.
    screen->setViewBehindTitle(std::make_shared<ui::View>());
    EXPECT_EQ(screen->customTitleView(), nullptr);
}

TEST_F(PXMBaseVCTest, LoadingPreparesPageBackgroundAndBareBackArrow) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    // The page number starts at 0 and becomes 1 when the view loads, so paging code that reads it
    // earlier sees 0.
    EXPECT_EQ(screen->pageNo(), 0u);
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->pageNo(), 1u);
    EXPECT_EQ(screen->view()->backgroundColor(), theme.backgroundColor);
    const auto& back = screen->navigationItem()->backBarButtonItem();
    ASSERT_NE(back, nullptr);
    // The back item exists but has neither text nor image, which leaves the bare arrow for the
    // screen pushed on top of this one.
    EXPECT_EQ(back->title(), std::nullopt);
    EXPECT_EQ(back->image(), nullptr);

    EXPECT_FALSE(screen->shouldAutorotate());
    EXPECT_EQ(screen->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::portrait);
}

TEST_F(PXMBaseVCTest, SkeletonFallsBackToTheLoadingStateWithoutLists) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    showInNavigation(screen);
    // A plain subview does not count as a list, so the skeleton request has to fall back to the
    // overlay over the whole page.
    screen->view()->addSubview(std::make_shared<ui::View>(ui::Rect(0, 0, 100, 100)));
    EXPECT_TRUE(screen->skeletons().empty());

    screen->showSkeleton();
    // The test keeps its own reference to the overlay, so it can still ask for the superview after
    // the screen has dropped it.
    const auto overlay = pageLoadView(*screen->view());
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->config(), nullptr);
    EXPECT_TRUE(overlay->config()->isLoading);
    EXPECT_EQ(overlay->superview(), screen->view());

    screen->hiddenSkeleton();
    EXPECT_EQ(pageLoadView(*screen->view()), nullptr);
    EXPECT_EQ(overlay->superview(), nullptr);
}

TEST_F(PXMBaseVCTest, SkeletonShowsOnTheScreensListsInSubviewOrder) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    showInNavigation(screen);
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 375, 200),
                                                           std::make_shared<ui::CollectionViewFlowLayout>());
    auto scroller = std::make_shared<ui::ScrollView>(ui::Rect(0, 200, 375, 400));
    screen->view()->addSubview(collection);
    screen->view()->addSubview(std::make_shared<ui::View>());
    screen->view()->addSubview(scroller);

    const auto lists = screen->skeletons();
    // Of the three subviews only the collection view qualifies. The scroller is added as well to
    // show that being scrollable is not enough.
    ASSERT_EQ(lists.size(), 1u) << "a plain scroll view is no list";
    EXPECT_EQ(lists[0], collection);

    screen->showSkeleton();
    EXPECT_NE(ui::SkeletonView::skeletonOf(*collection), nullptr);
    // The two placeholders exclude each other: once a list carries a skeleton, the page overlay is
    // not put up.
    EXPECT_EQ(pageLoadView(*screen->view()), nullptr) << "lists show their own placeholder";
    screen->hiddenSkeleton();
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*collection), nullptr);
}

TEST_F(PXMBaseVCTest, SelectingATabReachesOnlyTheRootTabController) {
    const auto screen = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({screen}, false);
    auto tabs = std::make_shared<RecordingRootTabs>();
    // Screen, navigation controller and tab controller are nested as in a running app, so the
    // selection has to find its way up through the navigation controller.
    tabs->setViewControllers({navigation});
    window->setRootViewController(tabs);
    window->view()->layoutIfNeeded();

    screen->selectRootTabBarWithItemTag(101);
    EXPECT_EQ(tabs->selectedTags, std::vector<int>{101});

    const auto presented = std::make_shared<StyledScreen>(PXMNavigationBarStyle::navigation);
    screen->presentViewController(presented, false);
    // The second tag differs from the first, so a selection that leaked through from the presented
    // screen would show up as a second entry, 102.
    presented->selectRootTabBarWithItemTag(102);
    EXPECT_EQ(tabs->selectedTags, std::vector<int>{101}) << "a presented screen is outside the tabs";
}

}  // namespace
