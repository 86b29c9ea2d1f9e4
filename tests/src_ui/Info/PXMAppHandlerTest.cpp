/*
 * Starts the app as a launch would, triggers a settings change through PXMAppHandler and checks
 * what the window, the shared managers and the stored defaults hold afterwards. A change drops
 * cached state at once but swaps the root controller after a delay, so the tests step time with
 * advance() and read the root from the window again. User, language and market state lives in
 * shared instances that outlast a test body, which is why several tests put it back at their end.
 * The last two tests follow the idle timer through app activations instead.
 */
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "src_ui/App/AppStartFixture.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Info/PXMAppHandler.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "support/PXMMarketManagerTestAccess.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRTVC.h"
#include "Request/PXMNetWorkConfig.h"
#include "SceneDelegate.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

namespace {

// The "locale" the next request's device header carries.
std::string headerLocale() {
    // GeneralParam is a string that itself holds JSON, so it needs a second parse before the
    // locale can be read.
    const auto header = PXMNetWorkConfig::requestGeneralDeviceInfoHeaderFiled();
    return nlohmann::json::parse(header["GeneralParam"].get<std::string>())["locale"].get<std::string>();
}

class PXMAppHandlerTest : public AppStartFixture {
protected:
    void SetUp() override {
        // The order matters: the base fixture provides appDelegate, launching comes next, and the
        // scene connects last, as currentRoot() needs the window it brings.
        AppStartFixture::SetUp();
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
    }

    // Reads the window anew on each call, so after a rebuild it gives the new root; a root of
    // another type comes back as null.
    std::shared_ptr<PXMRTVC> currentRoot() const {
        return std::dynamic_pointer_cast<PXMRTVC>(scene.window()->rootViewController());
    }

    // As a member it outlives TearDown and is destroyed before the base fixture is.
    SceneDelegate scene;
};

// One origin of the change, with the tab index and the screen expected after the rebuild.
struct RebuildCase {
    const char* name;
    bool fromMarkets;
    std::size_t selectedIndex;
    bool showsPreferences;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const RebuildCase& c, std::ostream* out) { *out << c.name; }

class ColourSchemeRebuildTest : public PXMAppHandlerTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(ColourSchemeRebuildTest, RebuildsTheRootASecondLaterOnTheTabOfTheChange) {
    const RebuildCase& c = GetParam();
    // Holding the old root keeps its address in use, so the later inequality cannot be upset by a
    // new root allocated at the same place.
    const auto oldRoot = currentRoot();

    PXMAppHandler::onChangeAppRiseFallColor(c.fromMarkets);
    // Stops 1 ms short of the delay; the advance(1) further down crosses it, which pins the moment
    // of the swap from both sides.
    advance(PXMAppHandler::kRebuildDelayMs - 1);
    EXPECT_EQ(currentRoot(), oldRoot) << "the old root stays for a second";

    advance(1);
    const auto root = currentRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root, oldRoot);
    EXPECT_EQ(root->selectedIndex(), c.selectedIndex);
    const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<PXMPreferencesVC>(navigation->topViewController()) != nullptr,
              c.showsPreferences);
    // From elsewhere the stack is the tab's root plus the preferences, so 2; from the markets it
    // is the root alone, so 1.
    EXPECT_EQ(navigation->viewControllers().size(), c.showsPreferences ? 2u : 1u) << "over the tab's own root";
}

// Index 1 is the Markets tab and 4 is Me. The names become test name suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tabs, ColourSchemeRebuildTest,
                         ::testing::Values(RebuildCase{"fromMarkets", true, 1, false},
                                           RebuildCase{"fromElsewhere", false, 4, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PXMAppHandlerTest, ALanguageChangeRebuildsOnMeAndTheNextHeaderCarriesTheNewLocale) {
    PXMLocalized::sharedInstance().setLanguage("en");
    ASSERT_EQ(headerLocale(), "en");

    // Changing the language alone leaves the built header as it was; onChangeAppLanguage() is what
    // makes the next one be built anew.
    PXMLocalized::sharedInstance().setLanguage("ja");
    ASSERT_EQ(headerLocale(), "en") << "the header is kept until the reset";
    PXMAppHandler::onChangeAppLanguage();
    advance(PXMAppHandler::kRebuildDelayMs);

    EXPECT_EQ(currentRoot()->selectedIndex(), 4u);
    EXPECT_EQ(headerLocale(), "ja");
    // The language belongs to a shared instance, so later tests would otherwise start in Japanese.
    PXMLocalized::sharedInstance().setLanguage("en");
}

// A reset drops the symbol lists built in the old language (and their
// cached copy), so that the rebuilt root shows lists fetched anew.
TEST_F(PXMAppHandlerTest, AResetForgetsTheMarketListsAndTheirCachedCopy) {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    auto category = std::make_shared<PXMCategorySymbolDTO>();
    category->categoryCode = "FOREX";
    category->symbolList.push_back(*symbol);
    // Fills the categories, the watch list and the stored copy first, so that finding them empty
    // after the reset proves something.
    PXMMarketManagerTestAccess::setCategories(PXMMarketManager::CategoryList{category});
    PXMMarketManagerTestAccess::setWatchList(PXMMarketManager::SymbolList{symbol});
    core::UserDefaults::standard().setString("[]", PXMMarketManager::kCategorySymbolListKey);

    PXMAppHandler::reset();

    auto& market = PXMMarketManager::sharedInstance();
    EXPECT_FALSE(market.categorySymbolList().has_value());
    EXPECT_FALSE(market.isWatchListLoaded());
    EXPECT_FALSE(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey));
    PXMMarketManagerTestAccess::forget();
}

// Cached symbols carry prices coloured in the old scheme: a new scheme drops
// them, so the rebuilt lists show their prices in the new colours.
TEST_F(PXMAppHandlerTest, ANewRiseFallSchemeForgetsTheMarketListsToo) {
    for (const bool fromMarkets : {true, false}) {
        SCOPED_TRACE(fromMarkets);
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "EURUSD";
        auto category = std::make_shared<PXMCategorySymbolDTO>();
        category->categoryCode = "FOREX";
        category->symbolList.push_back(*symbol);
        PXMMarketManagerTestAccess::setCategories(PXMMarketManager::CategoryList{category});
        PXMMarketManagerTestAccess::setWatchList(PXMMarketManager::SymbolList{symbol});

        PXMAppHandler::onChangeAppRiseFallColor(fromMarkets);

        // Checked before time advances: the lists go with the call itself, not with the delayed
        // rebuild.
        const auto& market = PXMMarketManager::sharedInstance();
        EXPECT_FALSE(market.categorySymbolList().has_value());
        EXPECT_FALSE(market.isWatchListLoaded());
        // Lets the pending rebuild run, so that it does not fall into the next round.
        advance(PXMAppHandler::kRebuildDelayMs);
    }
    PXMMarketManagerTestAccess::forget();
}

// A rebuild replaces the screens only: the token and the started services must come through it.
TEST_F(PXMAppHandlerTest, TheSessionSurvivesARebuild) {
    PXMUserManager::sharedManager().updateToken("session");
    PXMAppHandler::onChangeAppRiseFallColor(true);
    advance(PXMAppHandler::kRebuildDelayMs);
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    EXPECT_TRUE(appDelegate->servicesStarted());
}

TEST_F(PXMAppHandlerTest, KeepScreenOnIsOnFromTheFirstActivation) {
    auto& application = ui::Application::shared();
    // With nothing stored the setting still reads as on, so the default is on; after the
    // activation it is stored explicitly as ENABLE.
    ASSERT_FALSE(core::UserDefaults::standard().stringForKey("k_Setting_ScreenBright"));
    EXPECT_TRUE(PXMGeneralConfigPreferences::enableScreenBright());

    appDelegate->applicationDidBecomeActive(application);

    EXPECT_TRUE(application.isIdleTimerDisabled());
    EXPECT_EQ(core::UserDefaults::standard().stringForKey("k_Setting_ScreenBright"), "ENABLE");
    // Other code letting the screen dim is overruled while the setting is on.
    application.setIdleTimerDisabled(false);
    EXPECT_TRUE(application.isIdleTimerDisabled());
}

TEST_F(PXMAppHandlerTest, SwitchingKeepScreenOnOffAfterSeveralActivationsLetsTheScreenDim) {
    auto& application = ui::Application::shared();
    // Activates three times so that a guard added per activation, rather than once, would leave
    // some behind after the switch-off.
    for (int activation = 0; activation < 3; ++activation) appDelegate->applicationDidBecomeActive(application);

    PXMGeneralConfigPreferences::updateScreenBright(false);

    EXPECT_FALSE(application.isIdleTimerDisabled());
    EXPECT_FALSE(PXMGeneralConfigPreferences::enableScreenBright());
    EXPECT_EQ(core::UserDefaults::standard().stringForKey("k_Setting_ScreenBright"), "DISABLE");
    // Going to true and back to false provokes a leftover guard, which would turn the timer off
    // again.
    application.setIdleTimerDisabled(true);
    application.setIdleTimerDisabled(false);
    EXPECT_FALSE(application.isIdleTimerDisabled()) << "a guard was left behind";

    appDelegate->applicationDidBecomeActive(application);
    EXPECT_FALSE(application.isIdleTimerDisabled()) << "an activation keeps the choice";
}

}  // namespace
