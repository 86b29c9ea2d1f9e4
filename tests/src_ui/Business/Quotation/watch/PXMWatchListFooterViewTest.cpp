/*
 * Checks the layout of the watch list footer, a strip with an add and an edit button, and the
 * block that each button runs. The fixture creates the footer in English, puts it in the window
 * and lays it out, so the tests can compare frames and tap at once.
 */
#include "Business/Quotation/VW/watchList/PXMWatchListFooterView.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

class PXMWatchListFooterViewTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        footer = PXMWatchListFooterView::create();
        window->view()->addSubview(footer);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // A frame is relative to the parent view; this gives the place within the footer, so the strip
    // and its buttons are measured from one origin.
    ui::Rect inFooter(const ui::View& view) const { return view.convertRectTo(view.bounds(), footer.get()); }

    std::shared_ptr<PXMWatchListFooterView> footer;
};

TEST_F(PXMWatchListFooterViewTest, OnA375PointScreenTheStripIsCentredWithTwoHalves) {
    expectRectNear(footer->frame(), {0, 0, 375, 66});
    // 375 - 2 × 28 = 319 wide, and 16 + 34 + 16 makes the footer's height of 66.
    expectRectNear(inFooter(*footer->container()), {28, 16, 319, 34});
    expectRectNear(inFooter(*footer->addButton()), {28, 16, 159.5, 34});
    expectRectNear(inFooter(*footer->editButton()), {28 + 159.5, 16, 159.5, 34});
    // The line covers 187 to 188, around the seam of the halves at 187.5, and stays 10 points
    // clear of the strip's top and bottom.
    expectRectNear(inFooter(*footer->centerLine()), {28 + 159, 26, 1, 14});
    EXPECT_EQ(footer->addButton()->titleForState(ui::ControlState::normal), "Add");
    EXPECT_EQ(footer->editButton()->titleForState(ui::ControlState::normal), "Edit");
    EXPECT_EQ(footer->addButton()->titleColorForState(ui::ControlState::normal),
              PXMThemeManager::sharedManager().mainColor);
}

TEST_F(PXMWatchListFooterViewTest, EachButtonRunsItsOwnBlockAndNoneWithoutBlocks) {
    // Without blocks a tap does nothing (and does not fail).
    EXPECT_TRUE(driver->tap(*footer->addButton()));
    EXPECT_TRUE(driver->tap(*footer->editButton()));

    int adds = 0;
    int edits = 0;
    footer->setAddBlock([&adds] { ++adds; });
    footer->setEditBlock([&edits] { ++edits; });
    ASSERT_TRUE(driver->tap(*footer->addButton()));
    // Comparing both counters at once also catches a button that runs the other one's block.
    EXPECT_EQ(std::make_pair(adds, edits), std::make_pair(1, 0));
    ASSERT_TRUE(driver->tap(*footer->editButton()));
    EXPECT_EQ(std::make_pair(adds, edits), std::make_pair(1, 1));
}

}  // namespace
