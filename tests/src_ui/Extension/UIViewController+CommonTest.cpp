/*
 * Adds text, image and back buttons to a screen's navigation item and taps them as a finger would.
 * Each helper wraps a button as the custom view of a bar item and runs the given block on a tap.
 * The screen sits in a shown navigation stack, and the bar must be laid out after an item changes
 * and before a tap is sent.
 */
#include "Extension/UIViewController+Common.h"

#include "Info/PXMThemeManager.h"
#include "platform/ui/WindowFixture.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/graphics/BitmapContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A pushed screen in a shown navigation stack, whose bar buttons a finger
// can reach.
class UIViewControllerCommonTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The page has list below it, so an unwanted pop would show as a change of the top screen.
        navigation->setViewControllers({screen("list"), page}, false);
        show(navigation);
    }

    // Lays the bar out again after an item changed, as the next frame would.
    void settle() { window->layoutIfNeeded(); }

    std::shared_ptr<ui::ViewController> page = screen("page");
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>();
};

// A black 20 x 20 image drawn in memory, so the tests need no image resource.
ui::ImagePtr dot() {
    return ui::BitmapContext::render({20, 20}, 1, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::black());
        context.fill(ui::BezierPath::rect({0, 0, 20, 20}));
    });
}

TEST_F(UIViewControllerCommonTest, RightTextButtonIsTheMainColouredRightItem) {
    int taps = 0;
    const auto button = addNormalRightButtonWithText(*page, "Save", [&] { ++taps; });
    const auto& items = page->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->customView(), button);
    EXPECT_EQ(button->currentTitle(), "Save");
    EXPECT_EQ(button->currentTitleColor(), PXMThemeManager::sharedManager().mainColor);
    EXPECT_EQ(button->titleLabel()->font(), ui::Font::system(15, ui::FontWeight::semibold));

    // Without this layout the new button may not yet have its place in the bar, and the tap goes
    // by position.
    settle();
    EXPECT_TRUE(driver->tap(*button));
    EXPECT_EQ(taps, 1);
}

TEST_F(UIViewControllerCommonTest, ImageButtonsRunTheirBlockOnlyWhenGiven) {
    int taps = 0;
    const auto image = dot();
    const auto right = addNormalRightButtonWithImage(*page, image, [&] { ++taps; });
    // Adds 10 where the right button adds 1, so the sum of 11 proves one run of each; two runs of
    // the same block would give 2 or 20.
    addBackLineButtonWithBlock(*page, [&] { taps += 10; });
    ASSERT_EQ(page->navigationItem()->rightBarButtonItems().size(), 1u);
    EXPECT_EQ(page->navigationItem()->rightBarButtonItems()[0]->customView(), right);
    EXPECT_EQ(right->imageForState(ui::ControlState::normal), image);
    ASSERT_EQ(page->navigationItem()->leftBarButtonItems().size(), 1u);
    // The back button is fetched through its bar item, which also checks that the item's custom
    // view is a button.
    const auto back = std::dynamic_pointer_cast<ui::Button>(page->navigationItem()->leftBarButtonItems()[0]->customView());
    ASSERT_NE(back, nullptr);

    settle();
    EXPECT_TRUE(driver->tap(*right));
    EXPECT_TRUE(driver->tap(*back));
    EXPECT_EQ(taps, 11);

    const auto silent = addNormalRightButtonWithImage(*page, image, nullptr);
    settle();
    // The tap still lands on the button; only the action is absent, so the count stays at 11.
    EXPECT_TRUE(driver->tap(*silent));
    EXPECT_EQ(taps, 11) << "no block, nothing runs";
    EXPECT_EQ(navigation->topViewController(), page);
}

}  // namespace
