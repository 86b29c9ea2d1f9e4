/*
 * Tests the screen on which indicator parameters are edited, from typed text and slider moves to
 * an open chart that redraws. An edit first goes to an item's tmpValue, and value() changes only
 * on a reset or when the screen is left. The tests drive the fields, the slider and the buttons
 * and then compare both values in the shared store. Since the store outlives a test, it is reset
 * before the screen is made and again afterwards.
 */
#include "Business/Base/PXMNAVC.h"
#include "Business/Quotation/VC/other/PXMMarketIndicatorPreferencesVC.h"
#include "Business/Quotation/VW/indicator/PXMMarketIndicatorCL.h"
#include "Business/Quotation/VW/indicator/PXMMarketIndicatorPreferencesCL.h"
#include "Info/BundleEx.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "core/NotificationCenter.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/controls/Button.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int64_t kTransitionMs = 1000;

// The settings screen presented in its navigation controller over a root
// screen, on the shared setting store, whose values go back to the
// defaults after each test.
class PXMMarketIndicatorPreferencesVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        resetStore();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        screen = std::make_shared<PXMMarketIndicatorPreferencesVC>();
        // Set before the screen is presented. It only counts calls, which lets a test tell that
        // leaving saved exactly once.
        screen->saveBlock = [this] { ++saved; };
        auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({screen}, false);
        navigation->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        root->presentViewController(navigation, false);
        advance(kTransitionMs);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        resetStore();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Goes through all indicators, not just the edited one, because leaving the screen commits
    // each of them.
    static void resetStore() {
        for (const auto& indicator : KLineSettingManager::sharedManager().indicatorsArray()) indicator->resetAllItems();
    }
    static std::shared_ptr<KLineIndicators> indicator(const std::string& code) {
        return KLineSettingManager::sharedManager().indicatrorsWithCode(code);
    }
    std::shared_ptr<PXMMarketIndicatorPreferencesCL> parameterRow(int row) {
        // Layout runs first so that the table has made its cells. The result is null if the row
        // has no cell or one of another type, so tests that go on to use it should check it.
        screen->rightTable()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMMarketIndicatorPreferencesCL>(
            screen->rightTable()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
    }
    // The left table lists the indicators in the order of this array, so the index is also the
    // row. The selection callback is called directly, and an unknown code selects nothing without
    // any failure.
    void selectIndicator(const std::string& code) {
        const auto& all = KLineSettingManager::sharedManager().indicatorsArray();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->code == code) {
                screen->didSelectRowAtIndexPath(*screen->leftTable(), ui::IndexPath::indexPathForRow(static_cast<int>(i), 0));
            }
        }
        window->layoutIfNeeded();
    }
    // Replaces the field's text as a person does: select all, type.
    void enter(PXMMarketIndicatorPreferencesCL& row, const std::string& text) {
        row.textfield()->becomeFirstResponder();
        // size() counts bytes, which matches the number of deletions needed as long as the field
        // holds plain digits. With an empty new text, these deletions are the whole edit.
        driver->deleteBackward(static_cast<int>(row.textfield()->text().size()));
        if (!text.empty()) driver->typeText(text);
    }

    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<PXMMarketIndicatorPreferencesVC> screen;
    int saved = 0;
};

// Each parameter card of an indicator is titled apart, so that the four
// periods of MA are not four cards all called "Period".
TEST_F(PXMMarketIndicatorPreferencesVCTest, EveryParameterOfAnIndicatorHasATitleOfItsOwn) {
    for (const auto& each : KLineSettingManager::sharedManager().indicatorsArray()) {
        SCOPED_TRACE(each->code);
        selectIndicator(each->code);
        std::set<std::string> titles;
        for (std::size_t row = 0; row < each->items.size(); ++row) {
            const auto card = parameterRow(static_cast<int>(row));
            ASSERT_NE(card, nullptr);
            const std::string title = card->titleL()->text();
            EXPECT_NE(title, each->items[row].name) << "a key with no text in the table";
            EXPECT_TRUE(titles.insert(title).second) << "\"" << title << "\" titles two cards";
        }
    }
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, EntriesAreBroughtToTheBoundsOrTheDefault) {
    struct Case {
        const char* name;
        int64_t min, max, defaultValue;
        const char* typed;
        int64_t working;
        const char* shownAfterEditing;
    };
    // On leaving the field, its text is replaced only where it does not read as the working value.
    // "500" becomes "200", while "007" already means 7 and stays. Empty text counts as 0, so it
    // stays with a minimum of 0 but becomes "2" with a minimum of 2.
    const Case cases[] = {
        {"above the maximum", 1, 200, 14, "500", 200, "200"},
        {"leading zeros stay typed", 1, 200, 14, "007", 7, "007"},
        {"emptied with a minimum above 0", 2, 200, 14, "", 2, "2"},
        {"emptied with a minimum of 0", 0, 200, 14, "", 0, ""},
        {"digits beyond any number", 1, 200, 14, "99999999999999999999999", 200, "200"},
    };
    // A reference into the shared store, so new bounds apply to the item that the screen edits.
    KLineIndicatorsItems& item = indicator("MA")->items.at(0);
    const int64_t bounds[] = {item.minValue, item.maxValue, item.defaultValue};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item.minValue = c.min;
        item.maxValue = c.max;
        item.defaultValue = c.defaultValue;
        // The bounds changed without the screen knowing, so the table is reloaded to bind them.
        // The row is fetched only afterwards, because a reload may hand out another cell.
        screen->rightTable()->reloadData();
        const auto row = parameterRow(0);
        ASSERT_NE(row, nullptr);
        enter(*row, c.typed);
        EXPECT_EQ(item.tmpValue, c.working);
        EXPECT_EQ(static_cast<int64_t>(row->slider()->value()), c.working);
        EXPECT_EQ(row->textfield()->text(), c.typed) << "the field keeps what was typed while editing";
        // 5 is the committed period from the reset in SetUp. Neither the changed defaultValue of
        // 14 nor the typed text may touch it.
        EXPECT_EQ(item.value(), 5) << "nothing is committed while editing";
        // Takes the focus away from the field, which ends the edit and brings the text into line
        // with the working value.
        ui::FirstResponder::endEditing(*screen->view(), true);
        EXPECT_EQ(row->textfield()->text(), c.shownAfterEditing);
    }
    // The store is shared: its bounds go back before the defaults are restored.
    item.minValue = bounds[0];
    item.maxValue = bounds[1];
    item.defaultValue = bounds[2];
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, PastedTextThatIsNoWholeNumberFallsBackToTheDefault) {
    // "1.5" and "1e2" start with a valid digit. Reading only the leading digits would give 1,
    // while the expected result is the default of 5.
    for (const char* pasted : {"-5", "1.5", "ab", "1e2"}) {
        SCOPED_TRACE(pasted);
        const auto row = parameterRow(0);
        ASSERT_NE(row, nullptr);
        // The text is put in as a whole and announced with one editing event, as a paste would be,
        // instead of going through single key presses.
        row->textfield()->setText(pasted);
        row->textfield()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        EXPECT_EQ(indicator("MA")->items.at(0).tmpValue, 5);
        // Called directly because the field never had the focus here, so there is no edit to end
        // in the usual way.
        row->didEndEditing(*row->textfield());
        EXPECT_EQ(row->textfield()->text(), "5");
    }
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, TheSliderWritesWholeNumbers) {
    const auto row = parameterRow(1);
    ASSERT_NE(row, nullptr);
    // 14.7 tells cutting from rounding: the fraction is dropped and gives 14, where rounding would
    // give 15.
    row->slider()->setValue(14.7);
    row->slider()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    EXPECT_EQ(row->textfield()->text(), "14");
    EXPECT_EQ(indicator("MA")->items.at(1).tmpValue, 14);
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, EditsOfAnotherIndicatorSurviveSwitchingBack) {
    enter(*parameterRow(0), "9");
    // The right table now shows another indicator, while the 9 typed for MA has to wait in its
    // item. The expected text is read from the pending value of MACD, so no default is spelled out
    // here.
    selectIndicator("MACD");
    EXPECT_EQ(parameterRow(0)->textfield()->text(), std::to_string(indicator("MACD")->items.at(0).tmpValue));
    selectIndicator("MA");
    EXPECT_EQ(parameterRow(0)->textfield()->text(), "9");
    // The row found is the first on the left, which is MA. Its mark must return together with its
    // values.
    const auto marked = std::dynamic_pointer_cast<PXMMarketIndicatorCL>(
        screen->leftTable()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0)));
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->selectFlag());
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, ResetCommitsOnlyTheSelectedIndicatorsDefaults) {
    int announced = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        KLineSettingManager::kChangedNotification, nullptr, [&](const core::Notification&) { ++announced; });
    // Written straight into the item, as an edit made before switching would leave it. The reset
    // below must neither drop nor commit it.
    indicator("MACD")->items.at(0).tmpValue = 20;  // pending elsewhere
    enter(*parameterRow(0), "9");
    screen->resetButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // One notice for the one indicator that was reset. Leaving the screen instead announces each
    // indicator.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(indicator("MA")->items.at(0).value(), 5);
    EXPECT_EQ(indicator("MA")->items.at(0).tmpValue, 5);
    EXPECT_EQ(parameterRow(0)->textfield()->text(), "5");
    EXPECT_EQ(indicator("MACD")->items.at(0).tmpValue, 20) << "still pending";
    EXPECT_NE(indicator("MACD")->items.at(0).value(), 20);
    EXPECT_FALSE(screen->isBeingDismissed());
}

TEST_F(PXMMarketIndicatorPreferencesVCTest, LeavingCommitsEveryIndicatorAndAnOpenChartRedraws) {
    // The chart lies on the root screen below the presented settings, so it is alive during the
    // edit and has to redraw through the notification, without being made anew.
    const auto chart = KLineChart::create(ui::Rect(0, 100, 375, 300));
    root->view()->addSubview(chart);
    const auto bars = chart_test::candles(60);
    chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()), 0);
    chart->updateChart(true);
    // Fetches the titles anew at each call, since a redraw may replace them. A missing or empty
    // list gives "none", so a failure shows up as a readable comparison and not as a bad access.
    const auto firstTitle = [&] {
        const auto titles = chart->kLineIndexLayer()->titles();
        return titles && !titles->empty() ? titles->front() : std::string("none");
    };
    ASSERT_EQ(firstTitle(), "MA5");

    int announced = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        KLineSettingManager::kChangedNotification, nullptr, [&](const core::Notification&) { ++announced; });
    enter(*parameterRow(0), "7");
    EXPECT_EQ(firstTitle(), "MA5") << "pending until leaving";
    screen->backButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);

    // Each indicator is announced once whether it was edited or not: only MA changed here, yet the
    // count equals the number of indicators.
    EXPECT_EQ(announced, static_cast<int>(KLineSettingManager::sharedManager().indicatorsArray().size()));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(indicator("MA")->items.at(0).value(), 7);
    EXPECT_EQ(firstTitle(), "MA7") << "the layer ran the script with the new period";
    // Holds only after the wait above, since the dismissal needs its transition time.
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
