/*
 * Puts a code-entry screen into a navigation controller in a test window and checks it from the
 * outside. Digits go in through the box input inside the screen's code view, and the state of the
 * submit button and the text handed to submitBlock are read back. The fixture owns the navigation
 * controller, and show() replaces its whole stack, so a screen stays on display until the next
 * call. Other tests cover titles by type, the layout, and the release of a screen that has been
 * replaced.
 */
#include "Business/Common/Code/PXMCommonCodeVC.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Common/Code/PXMCommonCodeVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMCommonCodeVCTest : public KeyWindowTest {
protected:
    // The base class goes first, because the window used below is its own. The language is fixed
    // since the tests compare English wording, and TearDown clears it again so that later tests
    // are not affected.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        window->setRootViewController(navigation);
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    // The type is set before the screen enters the stack, and the layout pass means that frames
    // can be read as soon as this returns. The caller shares ownership with the navigation
    // controller.
    std::shared_ptr<PXMCommonCodeVC> show(uint64_t type) {
        auto screen = std::make_shared<PXMCommonCodeVC>();
        screen->setType(type);
        navigation->setViewControllers({screen}, false);
        window->view()->layoutIfNeeded();
        return screen;
    }
    static ui::BoxCodeInput& input(PXMCommonCodeVC& screen) { return *screen.codeView()->codeView(); }
    static void tapSubmit(PXMCommonCodeVC& screen) {
        screen.submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }

    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
};

TEST_F(PXMCommonCodeVCTest, TheTypeNamesTheScreenAndTheButtonButNotTheCodeEntry) {
    struct Case {
        uint64_t type;
        std::string navigationTitle;
        std::string buttonTitle;
    };
    const std::vector<Case> cases = {
        {PXMCommonCodeVC::kTypeWriteOff, "Delete account", "Delete account"},
        {PXMCommonCodeVC::kTypeAgentFeedback, "Feedback", "Submit"},
        {2, "", ""},
        {99, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto screen = show(c.type);
        EXPECT_EQ(screen->navigationItem()->title().value_or("<none>"), c.navigationTitle);
        EXPECT_EQ(screen->submitButton()->titleForState(ui::ControlState::normal).value_or("<none>"), c.buttonTitle);
        EXPECT_EQ(screen->codeView()->titleLabel()->text(), "Enter verification code");
        EXPECT_EQ(screen->codeView()->descLabel()->text(), "A verification code has been sent by text message");
    }
}

TEST_F(PXMCommonCodeVCTest, TheButtonFollowsWhetherAllSixDigitsAreIn) {
    const auto screen = show(PXMCommonCodeVC::kTypeWriteOff);
    EXPECT_FALSE(screen->submitButton()->isEnabled()) << "off before any digit";

    input(*screen).insertText("12345");
    EXPECT_FALSE(screen->submitButton()->isEnabled());
    input(*screen).insertText("6");
    EXPECT_TRUE(screen->submitButton()->isEnabled()) << "the sixth digit switches it on";
    input(*screen).deleteBackward();
    EXPECT_FALSE(screen->submitButton()->isEnabled()) << "one digit fewer switches it off";
    // A pasted text: only its first six digits count.
    input(*screen).insertText("a9b8c7d6e5f4g3");
    // Five digits were in, so one box was free. The paste holds the digits 9876543; the 9 fills
    // the box, and the letters and the remaining digits are dropped.
    EXPECT_EQ(input(*screen).text(), "123459");
    EXPECT_TRUE(screen->submitButton()->isEnabled());
}

TEST_F(PXMCommonCodeVCTest, TheButtonHandsTheCodeToTheOpenerAndNothingElse) {
    const auto screen = show(PXMCommonCodeVC::kTypeAgentFeedback);
    input(*screen).insertText("042917");
    ASSERT_TRUE(screen->submitButton()->isEnabled());

    // No opener's block: the tap does nothing, the screen stays as it was.
    tapSubmit(*screen);
    EXPECT_TRUE(screen->submitButton()->isEnabled());
    EXPECT_EQ(navigation->topViewController(), screen);

    std::vector<std::string> handed;
    screen->submitBlock = [&handed](const std::string& code) { handed.push_back(code); };
    tapSubmit(*screen);
    EXPECT_EQ(handed, std::vector<std::string>{"042917"});
    // What follows is the opener's: the screen stays, the button stays on.
    EXPECT_TRUE(screen->submitButton()->isEnabled());
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(PXMCommonCodeVCTest, TheCodeEntryHeadsTheTableAndTheButtonSitsOverItsFoot) {
    const auto screen = show(PXMCommonCodeVC::kTypeWriteOff);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(screen->tableView()->tableHeaderView(), screen->codeView());
    // The inset of 86 lets the end of the list scroll clear of the button: 35 below it, 36 for its
    // height and 15 to spare.
    EXPECT_EQ(screen->tableView()->contentInset(), (ui::EdgeInsets{0, 0, 86, 0}));
    EXPECT_EQ(screen->tableView()->numberOfSections(), 0) << "the list itself has no rows";

    ui::Button& button = *screen->submitButton();
    EXPECT_EQ(button.superview(), screen->view());
    const ui::Rect view = screen->view()->bounds();
    expectRectNear(button.frame(), {15, view.height() - 35 - 36, view.width() - 30, 36});
    // Half the button's height of 36, which makes its ends round.
    EXPECT_EQ(button.layer()->cornerRadius(), 18);
    EXPECT_TRUE(button.clipsToBounds());
    EXPECT_EQ(button.titleColorForState(ui::ControlState::normal), theme.themeTextColor);
    EXPECT_EQ(button.titleLabel()->font(), ui::Font::system(16, ui::FontWeight::medium));
}

TEST_F(PXMCommonCodeVCTest, ReleasingTheScreenReleasesTheCodeEntryAndItsCountdown) {
    // The pointer returned by show() dies with this statement, leaving the navigation controller
    // to keep the screen alive. A shared pointer held here would make the expiry checks below
    // fail.
    std::weak_ptr<PXMCommonCodeVC> screen = show(PXMCommonCodeVC::kTypeWriteOff);
    const std::weak_ptr<PXMCommonCodeVW> entry = screen.lock()->codeView();
    navigation->setViewControllers({std::make_shared<PXMCommonCodeVC>()}, false);
    window->view()->layoutIfNeeded();
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(entry.expired());
    // Runs past the 60 seconds of the released entry's countdown, so a timer that had outlived its
    // view would fire here.
    advance(61'000);
}

}  // namespace

