/*
 * Opens the market settings screen inside a navigation controller and works it by taps, checking
 * what is stored and when. List style, flash, positions and colour scheme are held as a working
 * copy on the screen until Save is tapped, whereas the custom column switches are stored at once.
 * The tests read both sides, the screen's controls and the shared managers, and count change
 * notifications to tell the two paths apart. Settings are reset before the screen is built,
 * because it takes its opening state from them.
 */
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingCustomStyleSettingCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingPriceShiningCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingRiseFallCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingStyleCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleSwitchHeader.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/ShownTexts.h"
#include "support/TemporaryFolder.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Screen = PXMMarketPreferencesVC;

// Puts the screen on top of a plain root controller, so that leaving it or saving has somewhere to
// pop to. The helpers look cells up afresh on each call and lay the window out after each tap, so
// a test reads the state the tap led to.
class PXMMarketPreferencesVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // This has to come before the screen is made, since the screen opens on whatever the
        // shared settings hold at that moment.
        resetSettings();
        root = std::make_shared<PXMBaseVC>();
        screen = std::make_shared<Screen>();
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({root, screen}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        navigation.reset();
        screen.reset();
        resetSettings();
        KeyWindowTest::TearDown();
    }
    static void resetSettings() {
        // Removing the entry before restore() brings back the defaults. The colour scheme is kept
        // by PXMThemeManager and is not reset here; the tests tap scheme cards but do not save
        // one, so its index stays 0.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
    }

public:
    // For the case tables' actions too.
    template <typename Cell>
    std::shared_ptr<Cell> cell(Screen::SectionKind section, int item = 0) {
        // A collection view hands out cells for the part it shows, so the item is scrolled to and
        // laid out before the lookup. The result is null if there is no cell there or it is of
        // another type, which the cast turns into null too.
        auto& collection = *screen->collection();
        const auto path = ui::IndexPath::forItem(item, section);
        collection.scrollToItem(path, ui::CollectionView::ScrollPosition::none, false);
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(collection.cellForItemAtIndexPath(path));
    }
    std::shared_ptr<PXMQuotationSettingTitleSwitchHeader> positionHeader() {
        auto& collection = *screen->collection();
        // A section header is addressed by an index path just as a cell is, and item 0 stands for
        // the section here.
        const auto path = ui::IndexPath::forItem(0, Screen::position);
        collection.scrollToItem(path, ui::CollectionView::ScrollPosition::none, false);
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMQuotationSettingTitleSwitchHeader>(collection.supplementaryViewForElementKind(
            ui::CollectionViewFlowLayout::kElementKindSectionHeader, path));
    }
    void tapCard(Screen::SectionKind section, int item) {
        const auto card = cell<ui::CollectionViewCell>(section, item);
        // A failed ASSERT leaves this helper but not the test that called it. The calling test
        // goes on, so one missing card can show up as several failures.
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(driver->tap(*card));
        window->layoutIfNeeded();
    }
    void flip(const std::shared_ptr<ui::Switch>& control) {
        ASSERT_NE(control, nullptr);
        // The switch is tapped rather than set, so the change takes the same route as a user's and
        // reaches whatever listens to the control.
        ASSERT_TRUE(driver->tap(*control));
        window->layoutIfNeeded();
    }
    // The cell is looked up on each flip instead of being kept, so a second flip acts on the cell
    // that is in place after the first one's layout.
    void flipFlash() { flip(cell<PXMQuotationSettingPriceShiningCell>(Screen::shining)->aSwitch()); }
    void flipPositions() { flip(positionHeader()->aSwitch()); }
    // The column switches sit in a table nested inside one collection cell, so two lookups are
    // needed. The column type doubles as the row number in section 0. Null comes back if either
    // the outer cell or the row is not there.
    std::shared_ptr<PXMItemSwitchTVCL> columnRow(int type) {
        const auto custom = cell<PXMQuotationSettingCustomStyleSettingCell>(Screen::customStyle);
        if (!custom) return nullptr;
        return std::dynamic_pointer_cast<PXMItemSwitchTVCL>(
            custom->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(type, 0)));
    }

    std::shared_ptr<PXMBaseVC> root;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<PXMNAVC> navigation;
};

TEST_F(PXMMarketPreferencesVCTest, OpensOnTheStoredSettingsWithSaveDisabled) {
    EXPECT_EQ(screen->riseFallIndex(), 0);
    // List style 0, the custom columns, is the last card.
    EXPECT_EQ(screen->styleIndex(), 3);
    // Two cards of each kind are checked, the chosen one and another, so a mark drawn on all cards
    // would fail as well as a missing one.
    EXPECT_TRUE(cell<PXMQuotationSettingRiseFallCell>(Screen::riseFall, 0)->selectedFlag());
    EXPECT_FALSE(cell<PXMQuotationSettingRiseFallCell>(Screen::riseFall, 1)->selectedFlag());
    EXPECT_TRUE(cell<PXMQuotationSettingStyleCell>(Screen::style, 3)->selectedFlag());
    EXPECT_FALSE(cell<PXMQuotationSettingStyleCell>(Screen::style, 0)->selectedFlag());
    EXPECT_TRUE(cell<PXMQuotationSettingPriceShiningCell>(Screen::shining)->aSwitch()->isOn());
    EXPECT_TRUE(positionHeader()->aSwitch()->isOn());
    EXPECT_TRUE(cell<PXMQuotationSettingCustomStyleSettingCell>(Screen::customStyle)->isUserInteractionEnabled());
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    // The cards come from the theme manager's list, one for each scheme, so a scheme added there
    // needs no new number here.
    EXPECT_EQ(screen->collection()->numberOfItemsInSection(Screen::riseFall),
              static_cast<int>(PXMThemeManager::sharedManager().riseFallArray().size()));
}

// Save follows a comparison of values, not the fact that something was touched: choosing scheme 2
// and then 0 again ends where it began, so the button goes back to disabled. The same holds for a
// style or the flash switch.
TEST_F(PXMMarketPreferencesVCTest, SaveIsEnabledWhileTheWorkingCopyDiffersFromTheStoredValues) {
    struct Case {
        const char* name;
        // The action gets the fixture by reference to its base type. A test body belongs to a
        // class derived from the fixture and could not reach protected members that way, which is
        // why the helpers are public.
        std::function<void(PXMMarketPreferencesVCTest&)> act;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"another scheme", [](auto& t) { t.tapCard(Screen::riseFall, 2); }, true},
        {"another scheme and back", [](auto& t) {
             t.tapCard(Screen::riseFall, 2);
             t.tapCard(Screen::riseFall, 0);
         }, false},
        {"another style", [](auto& t) { t.tapCard(Screen::style, 1); }, true},
        {"another style and back", [](auto& t) {
             t.tapCard(Screen::style, 1);
             t.tapCard(Screen::style, 3);
         }, false},
        {"flash off", [](auto& t) { t.flipFlash(); }, true},
        {"flash off and on", [](auto& t) {
             t.flipFlash();
             t.flipFlash();
         }, false},
        {"positions off", [](auto& t) { t.flipPositions(); }, true},
        {"a tap on the flash card itself", [](auto& t) { t.tapCard(Screen::shining, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case starts from the stored values, so the unsaved edits of the
        // case before are dropped with the old screen.
        screen = std::make_shared<Screen>();
        navigation->setViewControllers({root, screen}, false);
        window->layoutIfNeeded();
        c.act(*this);
        EXPECT_EQ(screen->saveButton()->isEnabled(), c.enabled);
        // Nothing is written before Save.
        EXPECT_EQ(PXMMarketPreferencesManager::shared().listStyle, 0);
        EXPECT_TRUE(PXMMarketPreferencesManager::shared().shining);
        EXPECT_TRUE(PXMMarketPreferencesManager::shared().showPosition);
        EXPECT_EQ(PXMThemeManager::sharedManager().selectIndex(), 0u);
    }
}

TEST_F(PXMMarketPreferencesVCTest, TheFlashSampleFollowsTheSchemeTappedLastAndHidesWhenOff) {
    tapCard(Screen::riseFall, 2);
    const auto flash = cell<PXMQuotationSettingPriceShiningCell>(Screen::shining);
    // The sample takes its colour from the scheme at index 2 although that scheme has only been
    // tapped, not saved. The flash cell therefore depends on the working copy and not on the theme
    // in force.
    EXPECT_EQ(flash->increaseColor(), PXMThemeManager::sharedManager().riseFallArray()[2].increasePriceColor);
    flipFlash();
    // The cell is fetched again after the flip, because the one held above need not be the one now
    // shown.
    EXPECT_TRUE(cell<PXMQuotationSettingPriceShiningCell>(Screen::shining)->gradientLayer()->isHidden());
    EXPECT_FALSE(screen->isShining());
}

TEST_F(PXMMarketPreferencesVCTest, AnotherStyleCardGreysTheCustomColumnsWithoutChangingThem) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    struct Case {
        int card;
        bool enabled;
        ui::Color tint;
        ui::Color text;
    };
    // Both cases run on the same screen in this order: card 0 greys the columns, then card 3 has
    // to bring them back to full colour and make them respond again.
    const std::vector<Case> cases = {
        {0, false, *ui::Color::fromHex("E5E5E5"), theme.lightTitleColor},
        {3, true, theme.mainColor, theme.titleColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        tapCard(Screen::style, c.card);
        const auto custom = cell<PXMQuotationSettingCustomStyleSettingCell>(Screen::customStyle);
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->isUserInteractionEnabled(), c.enabled);
        EXPECT_EQ(custom->titleLabel()->textColor(), c.enabled ? theme.titleColor : theme.lightTitleColor);
        const auto spread = columnRow(PXMQuotationSettingCustomStyleSettingCell::spread);
        ASSERT_NE(spread, nullptr);
        EXPECT_EQ(spread->aSwitch()->onTintColor(), c.tint);
        EXPECT_EQ(spread->textLabel()->textColor(), c.text);
        // The switch stays on in both cases. Greying changes colours and interaction but leaves
        // the column's value alone, so coming back to the custom card shows the same columns as
        // before.
        EXPECT_TRUE(spread->aSwitch()->isOn());
    }
}

TEST_F(PXMMarketPreferencesVCTest, DescriptionAndUpdateTimeExcludeEachOtherAndAreSavedAtOnce) {
    using Cell = PXMQuotationSettingCustomStyleSettingCell;
    struct Case {
        const char* name;
        int type;
        bool descAfter, updateTimeAfter;
    };
    // From the defaults: update time on, description off.
    const std::vector<Case> cases = {
        {"description on turns update time off", Cell::desc, true, false},
        {"update time on turns description off", Cell::updateTime, false, true},
        {"update time off leaves both off", Cell::updateTime, false, false},
        {"spread off touches neither", Cell::spread, false, false},
    };
    // The observer writes to this counter by reference. Being declared before the token, the
    // counter is destroyed after it.
    int posts = 0;
    auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    // The cases build on one another. Starting with description off and time on, the first tap
    // gives on and off, the second off and on, the third off and off, and the spread tap leaves
    // that as it is. Changing their order would change the expected values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = posts;
        flip(columnRow(c.type)->aSwitch());
        // Turning description on also turns update time off, yet the two changes go out as one
        // notification, so listeners do not see a state with both on.
        EXPECT_EQ(posts, before + 1);
        // Stored, not only held in memory.
        PXMMarketPreferencesManager::shared().restore();
        EXPECT_EQ(PXMMarketPreferencesManager::shared().showDesc, c.descAfter);
        EXPECT_EQ(PXMMarketPreferencesManager::shared().showUpdateTime, c.updateTimeAfter);
        EXPECT_EQ(columnRow(Cell::desc)->aSwitch()->isOn(), c.descAfter);
        EXPECT_EQ(columnRow(Cell::updateTime)->aSwitch()->isOn(), c.updateTimeAfter);
    }
    EXPECT_FALSE(PXMMarketPreferencesManager::shared().showSpread);
    // Column changes are already stored when the tap ends, so they leave nothing for Save to do
    // and the button stays disabled.
    EXPECT_FALSE(screen->saveButton()->isEnabled());
}

TEST_F(PXMMarketPreferencesVCTest, SavingListSettingsWritesThemTogetherPostsOnceAndPopsToTheRoot) {
    int posts = 0;
    auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    // Two settings are changed before Save, so that a notification sent per setting would make the
    // count below 2 instead of 1.
    tapCard(Screen::style, 1);
    flipFlash();
    ASSERT_TRUE(driver->tap(*screen->saveButton()));
    advance(1000);
    window->layoutIfNeeded();
    EXPECT_EQ(posts, 1);
    // Reading the settings back from storage replaces what the manager holds in memory, so the
    // checks below are about what Save wrote.
    PXMMarketPreferencesManager::shared().restore();
    // Card 1 stands for list style 2 by the mapping tested further down, so the grid constant has
    // to agree with that number.
    EXPECT_EQ(PXMMarketPreferencesManager::shared().listStyle, PXMMarketPreferencesManager::kListStyleGrid);
    EXPECT_FALSE(PXMMarketPreferencesManager::shared().shining);
    // Positions were not touched, so writing the group together must carry their old value along
    // and not reset it.
    EXPECT_TRUE(PXMMarketPreferencesManager::shared().showPosition);
    EXPECT_EQ(PXMThemeManager::sharedManager().selectIndex(), 0u);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(PXMMarketPreferencesVCTest, LeavingWithoutSavingWritesNothing) {
    int posts = 0;
    auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    tapCard(Screen::style, 2);
    tapCard(Screen::riseFall, 1);
    // Leaves by popping the screen while a style and a scheme are both waiting unsaved. Each is
    // kept by a different manager, so both are checked afterwards.
    navigation->popViewController(false);
    window->layoutIfNeeded();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(PXMMarketPreferencesManager::shared().listStyle, 0);
    EXPECT_EQ(PXMThemeManager::sharedManager().selectIndex(), 0u);
}

// Cards and stored numbers are one step apart, with the custom columns wrapping round: card 0 is
// style 1, card 2 is style 3, and card 3 is style 0. Both directions are checked on each pair, so
// changing one function without the other fails here.
TEST_F(PXMMarketPreferencesVCTest, CardAndListStyleMapping) {
    struct Case {
        int64_t card, listStyle;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Screen::listStyleForCard(c.card), c.listStyle);
        EXPECT_EQ(Screen::cardForListStyle(c.listStyle), c.card);
    }
}

TEST_F(PXMMarketPreferencesVCTest, SnapshotOfTheScreen) {
    // Choosing scheme 1 first moves the mark off the card it opened on. The count of two at the
    // end then also shows that the old card lost its mark.
    tapCard(Screen::riseFall, 1);
    advance(1000);
    window->layoutIfNeeded();
    const TemporaryFolder folder;
    const auto file = folder.path() / "quotation_settings.png";
    ASSERT_TRUE(window->writePng(file));
    // The title and Save, every section's title and the four list styles,
    // whole, and one mark for each choice: the colours and the style.
    expectShownWhole({"Quotation settings", "Save", "Rise and fall colours", "Show my positions in lists",
                      "Flash prices on change", "List style", "Change", "Grid", "Trend line", "Custom columns"});
    host::FlowSelector mark;
    mark.image = "icon_quotation_setting_selected";
    EXPECT_EQ(shownElements(mark).size(), 2u);
}

}  // namespace
