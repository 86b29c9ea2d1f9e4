/*
 * Checks the indicator settings picker by typing into its first cell and calling its Confirm,
 * Cancel or Default action. Typed text lands at once in an item's tmpValue, and the action decides
 * what becomes of it: Confirm commits it if it is within bounds, Cancel drops it, Default replaces
 * it with the default. The tests read the outcome from the shared store, from the counter that the
 * picker's block raises, and from whether the picker still has a superview. The parsing rules for
 * a cell's text are checked first, without a window.
 */
#include "Business/Quotation/VW/detail/PXMHorizonIndicatorItemCell.h"
#include "Business/Quotation/VW/detail/PXMHorizonIndicatorPreferencesVW.h"
#include "Info/BundleEx.h"
#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "core/NotificationCenter.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Cell = PXMHorizonIndicatorItemCell;

TEST(PXMHorizonIndicatorItemCellTest, OnlyWholeNumbersOrNothingGoIn) {
    struct Case {
        const char* text;
        bool accepted;
        int64_t value;
    };
    // Empty text counts as whole and reads as 0. Spaces around a number are ignored but a space
    // inside one is refused, and a sign needs a digit after it. Twenty nines are too many for an
    // int64_t, yet the text is accepted and its value stops at the largest one.
    const Case cases[] = {
        {"", true, 0},       {"12", true, 12},   {"-5", true, -5}, {"+7", true, 7}, {" 30 ", true, 30},
        {"1.5", false, 0},   {"1,5", false, 0},  {"-", false, 0},  {"ab", false, 0}, {"1 2", false, 0},
        {"99999999999999999999", true, std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Cell::isWholeNumberText(c.text), c.accepted);
        // A refused text has no value worth pinning, so the 0 in those rows is only a filler.
        if (c.accepted) {
            EXPECT_EQ(Cell::valueOfText(c.text), c.value);
        }
    }
}

// The picker over a landscape parent, on the shared setting store, whose
// values go back to the defaults after each test.
class PXMHorizonIndicatorPreferencesVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // Resetting here as well as in TearDown keeps values saved by earlier tests out of the
        // picker, which is built on this store just below.
        resetStore();
        parent = std::make_shared<ui::View>(window->bounds());
        window->view()->addSubview(parent);
        picker = PXMHorizonIndicatorPreferencesVW::showHorizonIndicatorSettingOnView(parent, [this] { ++updates; });
        advance(300);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        resetStore();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    static void resetStore() {
        for (const auto& indicator : KLineSettingManager::sharedManager().indicatorsArray()) indicator->resetAllItems();
    }
    // Lays the collection view out first so that its cells exist. The result is null if no cell
    // comes back or it is of another class, and type() needs one that is there.
    std::shared_ptr<Cell> cell(int item) {
        picker->collectionView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(
            picker->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
    }
    void type(int item, const std::string& text) {
        const auto field = cell(item)->textField();
        field->becomeFirstResponder();
        // One deletion per byte of the old text, which is one per character as long as the field
        // holds only digits and a sign. Without it the new digits would join the old ones.
        driver->deleteBackward(static_cast<int>(field->text().size()));
        driver->typeText(text);
    }
    // Looked up again on each call, so it follows the current selection; it needs a selected
    // indicator with at least one item.
    KLineIndicatorsItems& first() { return picker->selectIndicator()->items.at(0); }

    std::shared_ptr<ui::View> parent;
    std::shared_ptr<PXMHorizonIndicatorPreferencesVW> picker;
    int updates = 0;
};

TEST_F(PXMHorizonIndicatorPreferencesVWTest, ConfirmRefusesAnOutOfBoundsEntryAndKeepsThePanelOpen) {
    ASSERT_NE(picker->selectIndicator(), nullptr);
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(0)->textField()->text(), std::to_string(first().value()));
    int announced = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        KLineSettingManager::kChangedNotification, nullptr, [&](const core::Notification&) { ++announced; });
    type(0, "9999");
    EXPECT_EQ(first().tmpValue, 9999) << "typed values are working values at once";
    picker->p_onConfirmButtonAction();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_NE(picker->superview(), nullptr);
    const auto hud = ui::ProgressHUD::HUDForView(*picker);
    ASSERT_NE(hud, nullptr);
    // The bounds in the message come from the item itself, so the test holds whatever limits the
    // first item has.
    EXPECT_EQ(hud->label()->text(), picker->selectIndicator()->code + ": " + BundleEx::localized(first().name) +
                                        " must be between " + std::to_string(first().minValue) + " and " +
                                        std::to_string(first().maxValue));
    EXPECT_EQ(hud->label()->text().find(first().name), std::string::npos) << "the item's name is shown, not its key";
}

TEST_F(PXMHorizonIndicatorPreferencesVWTest, ConfirmCommitsTheSelectedIndicatorAndCloses) {
    type(0, "8");
    picker->p_onConfirmButtonAction();
    EXPECT_EQ(first().value(), 8);
    EXPECT_EQ(updates, 1);
    // The value and the block are checked as soon as the action returns, but the panel is only
    // expected to be gone once the clock has moved on.
    advance(300);
    EXPECT_EQ(picker->superview(), nullptr);
}

TEST_F(PXMHorizonIndicatorPreferencesVWTest, CancelPutsTheWorkingValuesBackToTheSavedOnes) {
    const int64_t saved = first().value();
    type(0, "9999");
    picker->p_onCancelButtonAction();
    EXPECT_EQ(first().tmpValue, saved) << "nothing typed here waits for another screen's commit";
    EXPECT_EQ(first().value(), saved);
    EXPECT_EQ(updates, 0);
    advance(300);
    EXPECT_EQ(picker->superview(), nullptr);
}

TEST_F(PXMHorizonIndicatorPreferencesVWTest, DefaultCommitsTheDefaultsEvenOverBadEntries) {
    // Saves 77 first, so that merely dropping the typed -3 would leave 77 behind and fail the
    // checks below.
    first().tmpValue = 77;
    first().setValue(77);
    type(0, "-3");
    picker->p_onDefaultButtonAction();
    EXPECT_EQ(first().value(), first().defaultValue);
    EXPECT_EQ(first().tmpValue, first().defaultValue);
    // Unlike Confirm, Default saves without having run the update block.
    EXPECT_EQ(updates, 0);
}

}  // namespace
