/*
 * Taps the back button of a shown PXMNAVC and checks which view controllers remain on its stack.
 * The top screen can veto the pop through BackButtonHandlerProtocol, and a screen without that
 * protocol agrees. The fixture starts with list below form, so form is the one asked. After a tap,
 * the stack is checked once the main run loop is drained and the transition has had time to end.
 */
#include "Extension/UINavigationController+ShouldPopOnBackButton.h"

#include "Business/Base/PXMNAVC.h"
#include "Extension/BackButtonHandlerProtocol.h"
#include "core/RunLoop.h"
#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whole milliseconds of the transition plus a margin of 50, so that a check after this wait sees
// the stack at rest.
constexpr int64_t kBackButtonTransitionMs = static_cast<int64_t>(ui::NavigationController::kTransitionDuration * 1000) + 50;

// Refuses until a test sets allows, and counts the questions so that a test can tell a refusal
// from never being asked.
class GuardedScreen : public LoggingScreen, public BackButtonHandlerProtocol {
public:
    using LoggingScreen::LoggingScreen;
    bool navigationShouldPopOnBackButton() override {
        ++asked;
        return allows;
    }
    bool allows = false;
    int asked = 0;
};

class UINavigationControllerShouldPopOnBackButtonTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        navigation->setViewControllers({list, form}, false);
        show(navigation);
    }

    void tapBack() {
        ASSERT_TRUE(driver->tap(*navigation->navigationBar()->backButton()));
        core::RunLoop::main().drain();
        advance(kBackButtonTransitionMs);
    }

    std::shared_ptr<ui::ViewController> list = screen("list");
    std::shared_ptr<GuardedScreen> form = std::make_shared<GuardedScreen>("form", log);
    // The application's own navigation controller, which leaves the back
    // button's decision to the veto.
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
};

TEST_F(UINavigationControllerShouldPopOnBackButtonTest, RefusingScreenStaysAndTheDimmedBackButtonComesBack) {
    const auto& back = navigation->navigationBar()->backButton();
    back->setAlpha(0.4);
    ASSERT_TRUE(driver->tap(*back));
    EXPECT_EQ(form->asked, 1);
    advance(125);
    // The presentation layer carries the value being animated, so halfway through the 250 ms it
    // must lie strictly between 0.4 and 1; a jump to full opacity would fail.
    const double halfway = back->layer()->presentation()->opacity();
    EXPECT_GT(halfway, 0.4);
    EXPECT_LT(halfway, 1);
    advance(125);
    EXPECT_DOUBLE_EQ(back->layer()->presentation()->opacity(), 1) << "full opacity within 0.25 s";

    core::RunLoop::main().drain();
    advance(kBackButtonTransitionMs);
    EXPECT_EQ(navigation->topViewController(), form);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(UINavigationControllerShouldPopOnBackButtonTest, AgreeingOrPlainScreensArePoppedOneAtATime) {
    const auto plain = screen("plain");
    navigation->pushViewController(plain, false);
    tapBack();
    EXPECT_EQ(navigation->topViewController(), form) << "a screen without the protocol agrees";

    form->allows = true;
    tapBack();
    // One question in total: the tap that popped plain did not ask form, which lay just below it.
    EXPECT_EQ(form->asked, 1);
    EXPECT_EQ(navigation->topViewController(), list) << "exactly one screen popped";
}

TEST_F(UINavigationControllerShouldPopOnBackButtonTest, PopByCodeDoesNotAskAndAStaleBarItemPopsNothingMore) {
    navigation->popViewController(false);
    EXPECT_EQ(form->asked, 0);
    EXPECT_EQ(navigation->topViewController(), list);

    // The bar still asking about the screen that has already gone.
    navigation->pushViewController(screen("detail"), false);
    auto& bar = *navigation->navigationBar();
    // The item belongs to form, which is gone, while detail is now on top. Popping whatever is on
    // top would leave 1 screen instead of 2.
    EXPECT_FALSE(overloaded_navigationBar(*navigation, bar, *form->navigationItem()));
    core::RunLoop::main().drain();
    advance(kBackButtonTransitionMs);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(form->asked, 0);
}

}  // namespace
