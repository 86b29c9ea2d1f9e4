/*
 * Checks the layout and button handling of the navigation bar inside a real key window. Each test
 * sets up the bar that SetUp has added, lays out the window and then compares frames or sends taps
 * through the driver. Frames are in the bar's own coordinates, 375 by 44 points.
 */
#include "Business/Base/RMNavigationBar.h"

#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ui::Rect;

class RMNavigationBarTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        bar = RMNavigationBar::initWithFrame({0, 44, 375, 44});
        window->view()->addSubview(bar);
    }
    // Tells whether a button is still in the bar, which the getters alone do not show.
    bool holds(const std::shared_ptr<ui::Button>& button) const { return button->superview() == bar; }

    std::shared_ptr<RMNavigationBar> bar;
};

// The centre must be that of the whole bar, 375 / 2 = 187.5 and 44 / 2 = 22. A long title may grow
// wider than the 287 points left between two 44 point buttons.
TEST_F(RMNavigationBarTest, BackButtonAtTheLeftAndTheTitleCentredHoweverLong) {
    bar->titleLabel()->setText("Add a withdrawal account for your bank transfers");
    window->layoutIfNeeded();
    expectRectNear(bar->backButton()->frame(), Rect(0, 0, 44, 44));
    EXPECT_NE(bar->backButton()->imageForState(ui::ControlState::normal), nullptr);
    const Rect title = bar->titleLabel()->frame();
    EXPECT_NEAR(title.midX(), 187.5, 1e-6);
    EXPECT_NEAR(title.midY(), 22, 1e-6);
    EXPECT_GT(title.width(), 375 - 2 * 44);  // runs under the buttons
    EXPECT_EQ(bar->titleLabel()->font(), ui::Font::system(16, ui::FontWeight::bold));
    EXPECT_EQ(bar->titleLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
}

TEST_F(RMNavigationBarTest, TheBackButtonRunsTheBlockWhenThereIsOne) {
    window->layoutIfNeeded();
    EXPECT_TRUE(driver->tap(*bar->backButton()));  // nothing to run
    int backs = 0;
    bar->onBackActionBlock = [&backs] { ++backs; };
    EXPECT_TRUE(driver->tap(*bar->backButton()));
    EXPECT_EQ(backs, 1);
}

// The newer button starts at 375 - 13 - 40 = 322 and, being 40 high, at (44 - 40) / 2 = 2. The
// earlier one is no longer returned by rightButton() but remains a subview.
TEST_F(RMNavigationBarTest, ARightButtonSitsThirteenPointsInAndAnEarlierOneStays) {
    auto share = std::make_shared<ui::Button>();
    auto help = std::make_shared<ui::Button>();
    bar->setRightButton(share);
    bar->setRightButton(help);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->rightButton(), help);
    expectRectNear(help->frame(), Rect(375 - 13 - 40, 2, 40, 40));
    EXPECT_TRUE(holds(share));
}

// The outer buttons are fixed at x 5 and 375 - 13 - 30 = 332. Equal gaps of 133.5 put the middle
// one at 168.5.
TEST_F(RMNavigationBarTest, ARowOfRightButtonsReplacesTheSingleOneAndSpreadsEvenly) {
    auto single = std::make_shared<ui::Button>();
    bar->setRightButton(single);
    std::vector<std::shared_ptr<ui::Button>> row{std::make_shared<ui::Button>(), std::make_shared<ui::Button>(),
                                                 std::make_shared<ui::Button>()};
    bar->setRightButtons(row);
    window->layoutIfNeeded();
    EXPECT_FALSE(holds(single));
    EXPECT_EQ(bar->rightButton(), nullptr);
    EXPECT_EQ(bar->rightButtons(), row);
    expectRectNear(row[0]->frame(), Rect(5, 7, 30, 30));
    expectRectNear(row[2]->frame(), Rect(375 - 13 - 30, 7, 30, 30));
    const double firstGap = row[1]->frame().x() - row[0]->frame().maxX();
    const double secondGap = row[2]->frame().x() - row[1]->frame().maxX();
    EXPECT_NEAR(firstGap, secondGap, 1e-6);
}

}  // namespace
