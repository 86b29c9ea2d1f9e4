/*
 * Puts a tab bar root into a window of its own and checks its tabs, its look, the swapping of tab
 * roots and the red dots on the bar. Tests change the shared user, account and unread managers,
 * which the root listens to, and then look at the tabs or the bar. Account and counter changes
 * need deliver() before their effect is checked, while sign-in and the unread flag for closed
 * deals are checked straight after the call. Tabs are looked up by tag, which differs from their
 * position on the bar.
 */
#include "src_ui/App/AppStartFixture.h"

#include "Info/PXMRTVC.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarAppearance.h"
#include "ui/graphics/Image.h"
#include "ui/controller/TabBarButton.h"
#include "ui/controller/TabBarItem.h"
#include "ui/view/Layer.h"
#include "ui/controller/ViewController.h"
#include "ui/window/Window.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Built during static initialisation, before any fixture exists, so it cannot depend on anything
// SetUp() prepares.
const PXMMetaTraderAccountModel kLiveAccount = PXMMetaTraderACTManagerTestAccess::account("10086", "group-a");

class PXMRTVCTest : public AppStartFixture {
protected:
    // The base fixture comes first, so the root is created in a started app; it then goes into a
    // visible window, as layout and safe areas depend on one.
    void SetUp() override {
        AppStartFixture::SetUp();
        window = std::make_shared<ui::Window>();
        root = PXMRTVC::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // The window holds the root too, so both references are dropped, and before the base fixture
    // takes down what the root was built on.
    void TearDown() override {
        window.reset();
        root.reset();
        AppStartFixture::TearDown();
    }

    // The bottom of the tab's stack, whatever is pushed over it. The lookup is used unchecked, so
    // the tag must belong to a tab.
    std::shared_ptr<ui::ViewController> rootOfTab(int tag) const {
        return root->navigationControllerWithTag(tag)->viewControllers().front();
    }
    const std::shared_ptr<ui::TabBarItem>& item(int tag) const {
        return root->navigationControllerWithTag(tag)->tabBarItem();
    }
    // Runs what is waiting on the main run loop. Without it a test would still see the state from
    // before an account or counter change.
    static void deliver() { core::RunLoop::main().drain(); }
    // The tab's dot view on the bar, if it was ever shown.
    std::shared_ptr<ui::View> dot(int tag) const { return root->tabBar()->viewWithTag(tag + PXMRTVC::kBadgeTagOffset); }
    // False both for a dot that was never created and for one that is hidden; use dot() to tell
    // these apart.
    bool dotShows(int tag) const {
        const auto view = dot(tag);
        return view && !view->isHidden();
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<PXMRTVC> root;
};

TEST_F(PXMRTVCTest, FiveTabsInDisplayOrderNamedByTagsWithHomeSelected) {
    const auto& tabs = root->viewControllers();
    ASSERT_EQ(tabs.size(), 5u);
    // Tags do not follow the display order: Home has tag 103 at index 0, and Me has tag 102 at
    // index 4.
    const std::vector<int> tags = {103, 100, 101, 104, 102};
    // The spaces around the titles are part of the expected text.
    const std::vector<std::string> titles = {" Home ", " Markets ", " Trade ", " Community ", " Me "};
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(tabs[index]);
        ASSERT_NE(navigation, nullptr) << "tab " << index;
        EXPECT_EQ(navigation->tabBarItem()->tag(), tags[index]);
        EXPECT_EQ(navigation->tabBarItem()->title(), titles[index]);
        ASSERT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_NE(navigation->tabBarItem()->image(), nullptr) << "tab " << index;
    }
    EXPECT_EQ(root->selectedIndex(), 0u);
    EXPECT_FALSE(root->shouldAutorotate());
    EXPECT_EQ(root->supportedInterfaceOrientations(), ui::maskOf(ui::InterfaceOrientation::portrait));
}

// The root is built before it goes into the window, where the status bar
// takes the top of the screen: the tab's bar must move below it.
TEST_F(PXMRTVCTest, TheTabsNavigationBarSitsBelowTheStatusBar) {
    window->layoutIfNeeded();
    const auto navigation = root->navigationControllerWithTag(103);
    const double statusBar = window->safeAreaInsets().top;
    // With a status bar of height 0 the checks below would hold even if the bar never moved.
    ASSERT_GT(statusBar, 0);
    EXPECT_EQ(navigation->navigationBar()->frame().minY(), statusBar);
    const auto screen = rootOfTab(103);
    // Adds the view's own top and its safe area, so the sum is the same whether the view starts
    // under the bar or below it.
    EXPECT_EQ(screen->view()->frame().minY() + screen->safeAreaInsets().top, statusBar + ui::NavigationBar::kHeight)
        << "the screen's content starts below the bar";
}

TEST_F(PXMRTVCTest, TheTabBarIsWhiteWithAGreyLineAndTheThemesTitleColours) {
    const auto& bar = root->tabBar();
    EXPECT_EQ(bar->backgroundColor(), ui::Color::white());
    const ui::TabBarAppearance& look = bar->standardAppearance();
    EXPECT_EQ(look.backgroundColor, *ui::Color::fromHex("ffffff"));
    EXPECT_EQ(look.titleColor, ui::Color::fromHex("9CA3AF"));
    EXPECT_EQ(look.selectedTitleColor, ui::Color::fromHex("E51B1D"));
    ASSERT_NE(look.shadowImage, nullptr);
    // The image is the line itself, so its height of 1 is the line's thickness.
    EXPECT_EQ(look.shadowImage->size(), (ui::Size{375, 1})) << "as wide as the shorter screen side, 1 pt high";
    EXPECT_EQ(look.shadowImage->colorAtPixel(0, 0), ui::Color::fromHex("E9EAEC"));
}

// An image in alwaysOriginal mode keeps its own colours; in the other modes the bar's tint may
// recolour it. Tag 104 is Community.
TEST_F(PXMRTVCTest, OnlyTheCommunityTabsSelectedImageIsTintedByTheBar) {
    for (const int tag : {103, 100, 101, 102}) {
        EXPECT_EQ(item(tag)->selectedImage()->renderingMode(), ui::RenderingMode::alwaysOriginal) << tag;
    }
    EXPECT_NE(item(104)->selectedImage()->renderingMode(), ui::RenderingMode::alwaysOriginal);
}

// A tag to select and the tab index expected afterwards.
struct SelectCase {
    int tag;
    std::size_t index;
};

// Makes a failing case show its tag instead of raw bytes.
void PrintTo(const SelectCase& c, std::ostream* out) { *out << "tag " << c.tag; }

class SelectByTagTest : public PXMRTVCTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectByTagTest, SelectsTheTabOfTheTagAndIgnoresUnknownTags) {
    // Selecting tag 100 moves to index 1. An ignored tag therefore ends at 1, which a fallback to
    // the first tab, index 0, would not.
    root->selectWithTabItemTag(100);  // start away from the first tab
    root->selectWithTabItemTag(GetParam().tag);
    EXPECT_EQ(root->selectedIndex(), GetParam().index);
}

// The first five are the tabs' own tags in display order; 105 and 0 belong to no tab, so index 1
// stays selected.
INSTANTIATE_TEST_SUITE_P(Tags, SelectByTagTest,
                         ::testing::Values(SelectCase{103, 0}, SelectCase{100, 1}, SelectCase{101, 2},
                                           SelectCase{104, 3}, SelectCase{102, 4}, SelectCase{105, 1},
                                           SelectCase{0, 1}));

TEST_F(PXMRTVCTest, SignInChangeReplacesTheTradeAndMeRootsAndKeepsPushedScreens) {
    // The old roots are held here so that their addresses stay taken and comparing pointers shows
    // a real replacement.
    const auto oldMeRoot = rootOfTab(PXMRTVC::kTagMe);
    const auto oldTradeRoot = rootOfTab(PXMRTVC::kTagTrade);
    const auto pushed = std::make_shared<ui::ViewController>();
    // The stack is now the old root and the pushed screen; after sign-in it must be a new root
    // with the same pushed screen on top.
    root->navigationControllerWithTag(PXMRTVC::kTagMe)->pushViewController(pushed, false);

    PXMUserManager::sharedManager().updateToken("session");

    const auto me = root->navigationControllerWithTag(PXMRTVC::kTagMe);
    ASSERT_EQ(me->viewControllers().size(), 2u);
    EXPECT_NE(me->viewControllers().front(), oldMeRoot);
    EXPECT_EQ(me->topViewController(), pushed);
    EXPECT_NE(rootOfTab(PXMRTVC::kTagTrade), oldTradeRoot);
    EXPECT_TRUE(root->showsAccountTradeRoot()) << "accounts not told yet: the account screen, whose pages say so";
    // An empty list is an answer, unlike no list yet: the user is known to have no account, so the
    // account screen gives way.
    PXMMetaTraderACTManagerTestAccess::setAccountList({});
    deliver();
    EXPECT_FALSE(root->showsAccountTradeRoot()) << "signed in without an account";

    // Signing out replaces the Me root once more, again beneath the pushed screen.
    const auto signedInMeRoot = me->viewControllers().front();
    PXMUserManager::sharedManager().logout();
    EXPECT_NE(me->viewControllers().front(), signedInMeRoot);
    EXPECT_EQ(me->topViewController(), pushed);
    // Popping reveals the root that was swapped in while it was covered.
    me->popViewController(false);
    EXPECT_EQ(me->topViewController(), me->viewControllers().front());
}

TEST_F(PXMRTVCTest, AUsableAccountMakesTheTradeRootTheAccountScreenWithoutANewSignIn) {
    PXMUserManager::sharedManager().updateToken("session");
    // Starts from signed in and known to have no account, so the switch below can come from the
    // account change alone.
    PXMMetaTraderACTManagerTestAccess::setAccountList({});
    deliver();
    ASSERT_FALSE(root->showsAccountTradeRoot());

    PXMMetaTraderACTManagerTestAccess::setAccounts(kLiveAccount, std::nullopt);
    deliver();
    EXPECT_TRUE(root->showsAccountTradeRoot());

    const auto accountRoot = rootOfTab(PXMRTVC::kTagTrade);
    // Sends the same account again: a notification without a change of situation must not rebuild
    // the screen and lose what it shows.
    PXMMetaTraderACTManagerTestAccess::setAccounts(kLiveAccount, std::nullopt);
    deliver();
    EXPECT_EQ(rootOfTab(PXMRTVC::kTagTrade), accountRoot) << "the same situation keeps the screen";

    // Same account number and group; only the last argument differs, and it marks the account as
    // under review.
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("10086", "group-a", true),
                                                  std::nullopt);
    deliver();
    EXPECT_FALSE(root->showsAccountTradeRoot()) << "an account under review is not usable";
}

// An account alone is not enough: the account screen also needs a session, and none is started
// here.
TEST_F(PXMRTVCTest, AnAccountChangeWhileSignedOutKeepsTheSignedOutTradeRoot) {
    PXMMetaTraderACTManagerTestAccess::setAccounts(kLiveAccount, std::nullopt);
    deliver();
    EXPECT_FALSE(root->showsAccountTradeRoot());
}

TEST_F(PXMRTVCTest, TheMeDotShowsWhileAnyCounterIsAboveZero) {
    using Counters = PXMUserManager::UnreadCounters;
    // Sets one counter at a time, so a counter left out of the sum would fail its round; the 2 and
    // the 5 show that the test is above zero, not equal to one.
    const std::vector<Counters> oneCounterEach = {{1, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 1, 0, 0},
                                                  {0, 0, 0, 1, 0}, {0, 0, 0, 0, 5}};
    for (const Counters& counters : oneCounterEach) {
        PXMUserManager::sharedManager().updateCounters(counters);
        deliver();
        EXPECT_TRUE(dotShows(PXMRTVC::kTagMe));

        // Clears the counters, so the next round starts with the dot hidden and its appearing is
        // due to that round's counter.
        PXMUserManager::sharedManager().updateCounters({});
        deliver();
        EXPECT_FALSE(dotShows(PXMRTVC::kTagMe));
    }
    // The user's counters belong to Me and must not light the Trade dot.
    EXPECT_FALSE(dotShows(PXMRTVC::kTagTrade));
}

TEST_F(PXMRTVCTest, TheTradeDotFollowsUnreadClosedDeals) {
    // No deliver() here: the dot follows this flag within the call.
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    EXPECT_TRUE(dotShows(PXMRTVC::kTagTrade));
    EXPECT_FALSE(dotShows(PXMRTVC::kTagMe));

    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
    EXPECT_FALSE(dotShows(PXMRTVC::kTagTrade));
    EXPECT_NE(dot(PXMRTVC::kTagTrade), nullptr) << "a dot is hidden, never removed";
}

// The dot is the signed-in user's: signed out, or with no account current
// (another user without one), it goes, and no late answer brings it back.
TEST_F(PXMRTVCTest, TheTradeDotGoesWhenNoAccountIsCurrent) {
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    PXMClosePositionUnreadManager::sharedManager().setLastReadId(42);
    ASSERT_TRUE(dotShows(PXMRTVC::kTagTrade));
    // Calls the listener method directly, with no account set up, instead of going through an
    // account change.
    PXMClosePositionUnreadManager::sharedManager().onMTAccountManagerCurrentAccountChanged();
    EXPECT_FALSE(dotShows(PXMRTVC::kTagTrade));
    // The last read id goes back to 0 as well, so the 42 of the former account is not carried over
    // to the next one.
    EXPECT_EQ(PXMClosePositionUnreadManager::sharedManager().lastReadId(), 0);
}

TEST_F(PXMRTVCTest, ADotIsOneSmallRedViewOnTheBarBesideItsTabsButton) {
    window->layoutIfNeeded();
    // Toggles off and on twice, so a root that added a view per showing would leave two.
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    const auto& bar = root->tabBar();
    int dots = 0;
    // 10101 is Trade's tag 101 plus the badge offset; the comparison adds 1 for each match.
    for (const auto& child : bar->subviews()) dots += child->tag() == 10101;
    EXPECT_EQ(dots, 1) << "showing twice makes one dot";
    const auto view = dot(PXMRTVC::kTagTrade);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame().size, (ui::Size{8, 8}));
    EXPECT_EQ(view->backgroundColor(), ui::Color::rgb255(255, 59, 48));
    // Half of the 8 pt side, which makes the square a circle.
    EXPECT_DOUBLE_EQ(view->layer()->cornerRadius(), 4);
    EXPECT_TRUE(view->clipsToBounds());
    // Keeps the dot above the tab buttons, which are siblings on the same bar.
    EXPECT_DOUBLE_EQ(view->layer()->zPosition(), 9999);

    const ui::Rect button = bar->buttons()[2]->frame();  // Trade is the third tab
    ASSERT_FALSE(button.isEmpty());
    // The centre lies 18 pt right of the button's middle and 10 pt below its top.
    EXPECT_EQ(view->center(), (ui::Point{button.midX() + 18, button.minY() + 10}));
}

TEST_F(PXMRTVCTest, ADotShownBeforeTheBarIsLaidOutMovesToItsButtonAfterLayout) {
    const auto fresh = PXMRTVC::create();
    const auto& bar = fresh->tabBar();
    bar->setFrame(ui::Rect(0, 0, 375, 49));
    // Empties the button frames to put the bar back to how it is before layout; the dot's place
    // must then be worked out from the bar's width of 375.
    for (const auto& button : bar->buttons()) button->setFrame({});
    PXMUserManager::sharedManager().updateCounters({1, 0, 0, 0, 0});
    deliver();
    // Me is the fifth button, so the dot's centre is expected at x = 21 + 4 × 64.9 + 36.7 + 18 =
    // 335.3.
    const auto view = bar->viewWithTag(PXMRTVC::kTagMe + PXMRTVC::kBadgeTagOffset);
    ASSERT_NE(view, nullptr);
    // Five buttons of (375 - 42 + 4 × 8.5) / 5 = 73.4 pt from 21 pt in, each overlapping the next by 8.5 pt.
    EXPECT_NEAR(view->center().x, 21 + 4 * (73.4 - 8.5) + 73.4 / 2 + 18, 1e-9);
    EXPECT_DOUBLE_EQ(view->center().y, 10);

    // A window of its own gives this second root a real layout, which sets the button frames that
    // the dot must then follow.
    const auto other = std::make_shared<ui::Window>();
    other->setRootViewController(fresh);
    other->makeKeyAndVisible();
    other->layoutIfNeeded();
    const ui::Rect button = bar->buttons()[4]->frame();
    ASSERT_FALSE(button.isEmpty());
    EXPECT_EQ(view->center(), (ui::Point{button.midX() + 18, button.minY() + 10})) << "placed again after layout";
    // The counters are shared, so they are cleared before the next test.
    PXMUserManager::sharedManager().updateCounters({});
    deliver();
}

TEST_F(PXMRTVCTest, AReleasedRootNoLongerListensAndItsSuccessorDoes) {
    const std::weak_ptr<PXMRTVC> released = root;
    // Held on its own so that the bar can still be inspected once its root is gone.
    const std::shared_ptr<ui::TabBar> oldBar = root->tabBar();
    const auto successor = PXMRTVC::create();
    // The window must let go of the old root first; the reset below then drops the last strong
    // reference.
    window->setRootViewController(successor);
    root.reset();
    ASSERT_TRUE(released.expired()) << "the registrations must not keep the root alive";

    // Session and account come before the unread flag, since the flag is dropped when no account
    // is current.
    PXMUserManager::sharedManager().updateToken("session");
    // Unread closed deals are an account's.
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("L-1"), std::nullopt);
    deliver();
    PXMUserManager::sharedManager().updateCounters({1, 0, 0, 0, 0});
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    deliver();

    // The helpers read root, so from here they look at the successor, and TearDown() releases it.
    root = successor;
    EXPECT_TRUE(dotShows(PXMRTVC::kTagMe));
    EXPECT_TRUE(dotShows(PXMRTVC::kTagTrade));
    // Dots are created when first shown and never removed, so a missing view means the old bar was
    // never told, not that its dot is hidden.
    EXPECT_EQ(oldBar->viewWithTag(PXMRTVC::kTagMe + PXMRTVC::kBadgeTagOffset), nullptr)
        << "nothing reached the released root's tabs";
}

}  // namespace
