// A saved rise/fall scheme, from the Markets tab's settings button through
// the running application: the root is rebuilt in the new colours on the
// tab the change was made from, and the change is logged.
#include "src_ui/App/AppStartFixture.h"

#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Info/PXMAppHandler.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "SceneDelegate.h"
#include "core/UserDefaults.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The save goes by touch through the running scene, and what it caused is read from the current
// root, the theme and the recorded calls.
class QuotationSchemeSaveTest : public AppStartFixture {
protected:
    void SetUp() override {
        AppStartFixture::SetUp();
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        // The driver works on the window's touch dispatcher, so it is made after the scene has
        // connected and dropped first in TearDown.
        driver = std::make_unique<ui::EventDriver>(scene.window()->touchDispatcher());
    }
    void TearDown() override {
        driver.reset();
        // A saved scheme would outlast the test, so scheme 0 is saved again.
        PXMThemeManager::sharedManager().updateAndSaveRiseFallSelectIndex(0);
        AppStartFixture::TearDown();
    }
    // Looked up anew on every call, since a rebuild replaces the root; null when the root is of
    // another class.
    std::shared_ptr<PXMRTVC> currentRoot() const {
        return std::dynamic_pointer_cast<PXMRTVC>(scene.window()->rootViewController());
    }
    void settle(int64_t ms = 0) {
        if (ms > 0) advance(ms);
        scene.window()->layoutIfNeeded();
    }
    // Picks the scheme on the settings screen on top of the tab and saves.
    void saveScheme(const std::shared_ptr<ui::NavigationController>& navigation, int scheme) {
        // The settings screen must already be on top of the given navigation. A failed ASSERT here
        // ends this helper only, and the calling test goes on.
        const auto settings = std::dynamic_pointer_cast<PXMMarketPreferencesVC>(navigation->topViewController());
        ASSERT_NE(settings, nullptr);
        const auto card = settings->collection()->cellForItemAtIndexPath(
            ui::IndexPath::forItem(scheme, PXMMarketPreferencesVC::riseFall));
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(driver->tap(*card));
        settle();
        // The callers pick scheme 2 or 1 while 0 is in use, so there is a real change to save by
        // now.
        ASSERT_TRUE(settings->saveButton()->isEnabled());
        ASSERT_TRUE(driver->tap(*settings->saveButton()));
    }
    static bool logged(const std::string& call) {
        return std::find(calls().begin(), calls().end(), call) != calls().end();
    }

    SceneDelegate scene;
    std::unique_ptr<ui::EventDriver> driver;
};

TEST_F(QuotationSchemeSaveTest, FromTheMarketsTabTheRootIsRebuiltOnMarketsInTheNewColours) {
    // Holding the old root also keeps its address taken, so the comparison after the rebuild
    // cannot match a new root by chance.
    const auto oldRoot = currentRoot();
    ASSERT_NE(oldRoot, nullptr);
    oldRoot->selectWithTabItemTag(PXMRTVC::kTagMarkets);
    settle();
    const auto navigation = oldRoot->navigationControllerWithTag(PXMRTVC::kTagMarkets);
    const auto markets = std::dynamic_pointer_cast<PXMQuotationViewController>(navigation->viewControllers().front());
    ASSERT_NE(markets, nullptr);
    ASSERT_TRUE(driver->tap(*markets->settingButton()));
    // Gives the settings screen time to come in before saveScheme looks for it on top of the
    // navigation.
    settle(1000);

    saveScheme(navigation, 2);
    EXPECT_EQ(PXMThemeManager::sharedManager().selectIndex(), 2u);
    EXPECT_EQ(PXMThemeManager::sharedManager().increasePriceColor,
              PXMThemeManager::sharedManager().riseFallArray()[2].increasePriceColor);
    EXPECT_TRUE(logged("Analytics.logEvent switchRiseFallColor {\"index\":2}"));
    // The theme and the log are checked right after the save, but the root follows only after this
    // delay, so the clock moves on before it is read again.
    settle(PXMAppHandler::kRebuildDelayMs);
    const auto root = currentRoot();
    ASSERT_NE(root, oldRoot);
    EXPECT_EQ(root->selectedIndex(), 1u);
    // The rebuilt tab starts over: the Markets screen is on top and the settings screen is no
    // longer above it.
    const auto newMarkets = root->navigationControllerWithTag(PXMRTVC::kTagMarkets);
    EXPECT_NE(std::dynamic_pointer_cast<PXMQuotationViewController>(newMarkets->topViewController()), nullptr);
}

TEST_F(QuotationSchemeSaveTest, FromAnotherTabTheRootIsRebuiltOnMe) {
    const auto oldRoot = currentRoot();
    oldRoot->selectWithTabItemTag(PXMRTVC::kTagHome);
    settle();
    const auto navigation = oldRoot->navigationControllerWithTag(PXMRTVC::kTagHome);
    // Pushed without animation, so the settle after it needs no time to pass.
    navigation->pushViewController(std::make_shared<PXMMarketPreferencesVC>(), false);
    settle();
    saveScheme(navigation, 1);
    EXPECT_TRUE(logged("Analytics.logEvent switchRiseFallColor {\"index\":1}"));
    settle(PXMAppHandler::kRebuildDelayMs);
    const auto root = currentRoot();
    ASSERT_NE(root, oldRoot);
    // The change was made on Home, yet the new root opens on the tab at index 4 and not on Home,
    // unlike a save from Markets, which comes back to its own tab.
    EXPECT_EQ(root->selectedIndex(), 4u);
}

}  // namespace
