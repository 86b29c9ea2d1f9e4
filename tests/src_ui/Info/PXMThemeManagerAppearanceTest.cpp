/*
 * Applies the default theme, then shows a navigation controller in a window and checks that its
 * bar takes the theme's colours and that the page begins where the bar ends.
 */
#include "Info/PXMThemeManager.h"

#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PXMThemeManagerAppearanceTest : public WindowFixture {
protected:
    void TearDown() override {
        // The default appearance is shared state that outlives a test, so it goes back to a blank
        // one here; otherwise the theme would carry over into bars made by later tests.
        ui::NavigationBar::defaultAppearance() = ui::NavigationBarAppearance{};
        WindowFixture::TearDown();
    }
};

TEST_F(PXMThemeManagerAppearanceTest, BarsMadeAfterTheThemeIsAppliedAreOpaqueInTheNavigationColours) {
    PXMThemeManager::applyDefaultTheme();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto page = screen("page");
    const auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({page}, false);
    show(navigation);
    window->layoutIfNeeded();

    const auto& bar = navigation->navigationBar();
    EXPECT_FALSE(bar->isTranslucent());
    EXPECT_EQ(bar->standardAppearance().backgroundColor, theme.navigationBackgroundColor);
    EXPECT_EQ(bar->standardAppearance().tintColor, theme.navigationTitleColor);
    // An opaque bar keeps the screen's content out from under it.
    const ui::Rect barInWindow = bar->convertRectTo(bar->bounds(), nullptr);
    // A null target converts to window coordinates, which puts both edges in one space.
    const ui::Rect pageInWindow = page->view()->convertRectTo(page->view()->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(pageInWindow.minY(), barInWindow.maxY());
}

}  // namespace
