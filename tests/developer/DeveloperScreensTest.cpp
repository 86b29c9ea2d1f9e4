#include "Business/Other/Test/PXMTestVC.h"
#include "Business/Other/Test/TestViewController.h"
#include "support/ManualClockTest.h"
#include "ui/controller/AlertController.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

namespace {

class DeveloperScreensTest : public ManualClockTest {
protected:
    template <typename Screen>
    std::shared_ptr<Screen> show() {
        auto screen = std::make_shared<Screen>();
        window = std::make_shared<ui::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        return screen;
    }
    void TearDown() override {
        window.reset();
        ManualClockTest::TearDown();
    }
    std::shared_ptr<ui::Window> window;
};

TEST_F(DeveloperScreensTest, TheScreenListHasElevenFixedTitlesInOrder) {
    const auto screen = show<TestViewController>();
    ASSERT_EQ(screen->rows().size(), 11u);
    EXPECT_EQ(screen->rows().front().title, "更新弹窗");
    EXPECT_EQ(screen->rows().back().title, "提现填写银行");
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 11);
}

TEST_F(DeveloperScreensTest, TheWebTestListShowsTitlesAndValuesAndAsksForAnAddress) {
    const auto screen = show<PXMTestVC>();
    ASSERT_EQ(screen->rows().size(), 4u);
    const auto cell = screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(3, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "复制所有的UserDefaults");

    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->text(), screen->rows()[1].value);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Confrim");
}

}  // namespace
