/*
 * Exercises the code-entry view on its own: its resend countdown, its box input, its layout and
 * its phone line. The countdown begins when the view is created and again when the owner calls
 * requestCodeCompletion(), so the tests move time with advance() and compare the button's title
 * and enabled state as one pair. A tap on the button merely calls resendBlock, which leaves the
 * owner to report the send. Tests of focus add the view to the window, since that is what starts
 * editing, while the countdown and size tests use it unattached.
 */
#include "Business/Common/Code/PXMCommonCodeVW.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/BoxCodeInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::Rect;

class PXMCommonCodeVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    // The button as it reads now: its title in the state it shows, and whether it is on.
    static std::pair<std::string, bool> button(const PXMCommonCodeVW& view) {
        return {view.codeButton()->currentTitle().value_or(""), view.codeButton()->isEnabled()};
    }
    // The seconds are passed as text because the title pads them to two digits, as in "09".
    static std::pair<std::string, bool> counting(const std::string& seconds) {
        return {"Resend in " + seconds + "s", false};
    }
    inline static const std::pair<std::string, bool> kIdle{"Get code", true};
};

TEST_F(PXMCommonCodeVWTest, CountsDownSixtySecondsFromCreationThenSleeps) {
    auto view = PXMCommonCodeVW::create();
    // The first tick is taken at creation, so the title starts at 59 and not 60. After n whole
    // seconds it reads 59 - n: at 50 s it is 09, at 59 s it is 00, and the tick at 60 s brings the
    // idle title back.
    EXPECT_EQ(button(*view), counting("59"));
    advance(1000);
    EXPECT_EQ(button(*view), counting("58"));
    advance(49'000);
    EXPECT_EQ(button(*view), counting("09"));
    advance(9'000);
    EXPECT_EQ(button(*view), counting("00"));
    advance(999);
    EXPECT_EQ(button(*view), counting("00"));
    advance(1);  // 60 s after creation
    EXPECT_EQ(button(*view), kIdle);
    // The count is back at its full value, ready for the next countdown.
    EXPECT_EQ(view->count(), 60);
    advance(120'000);
    EXPECT_EQ(button(*view), kIdle);

    // Released, the view takes its timer with it.
    const std::weak_ptr<PXMCommonCodeVW> weak = view;
    // Starts the countdown again so that a timer is running when the view is released. A timer
    // that owned its view would keep the weak pointer from expiring.
    view->requestCodeCompletion();
    view.reset();
    EXPECT_TRUE(weak.expired());
    advance(5'000);
}

TEST_F(PXMCommonCodeVWTest, ReportedSendRestartsOrHastensTheCountdown) {
    auto view = PXMCommonCodeVW::create();
    advance(60'000);
    ASSERT_EQ(button(*view), kIdle);

    // From idle: a fresh minute, "59" at once.
    view->requestCodeCompletion();
    EXPECT_EQ(button(*view), counting("59"));
    advance(10'500);
    // Ten whole ticks have passed, 59 - 10 = 49, and the clock now stands halfway to the next one.
    EXPECT_EQ(button(*view), counting("49"));

    // While counting: the next tick comes at once and the count goes on from there.
    view->requestCodeCompletion();
    EXPECT_EQ(button(*view), counting("48"));
    advance(1'000);
    EXPECT_EQ(button(*view), counting("47"));
    // Checks that the early tick also moved the rhythm. Counted from the second report, 48 ticks
    // fall within 48,999 ms and take 48 down to 00, and the next, at 49,000 ms, ends the
    // countdown. Had the old rhythm held, with ticks at 500 ms, 1,500 ms and so on, the button
    // would already be idle here.
    advance(47'999);
    EXPECT_EQ(button(*view), counting("00"));
    advance(1);
    EXPECT_EQ(button(*view), kIdle);
}

TEST_F(PXMCommonCodeVWTest, TheButtonAsksTheOwnerForANewCodeWithoutSwitchingItselfOff) {
    auto view = PXMCommonCodeVW::create();
    advance(60'000);
    ASSERT_EQ(button(*view), kIdle);
    // Nobody to ask: nothing happens.
    view->codeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    int asked = 0;
    // The counter is captured by reference, so it has to outlive the taps made below.
    view->resendBlock = [&asked] { ++asked; };
    view->codeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(asked, 1);
    // The tap alone does not switch the button off; the owner's report does.
    EXPECT_EQ(button(*view), kIdle);
}

TEST_F(PXMCommonCodeVWTest, SpreadsSixBoxesOverTheShorterScreenSide) {
    struct Case {
        const char* label;
        ui::Size screen;
        double gap;
        double inputWidth;
    };
    // The six boxes take 6 * 60 = 360 points and the gap is an eighth of what remains: (375 - 360)
    // / 8 = 1.875. With five gaps the input is 360 + 5 * 1.875 = 369.375 wide, and the rest is
    // split evenly between the two sides. On 414 points the gap is 54 / 8 = 6.75 and the width
    // 393.75.
    const Case cases[] = {
        {"375 points", {375, 812}, 1.875, 369.375},
        {"414 points", {414, 896}, 6.75, 393.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The size is set before the view is created, because the view takes its width from the
        // screen and has no superview here to give it one.
        ui::Screen::main().setPortraitSize(c.screen);
        auto view = PXMCommonCodeVW::create();
        view->layoutIfNeeded();
        const auto& input = *view->codeView();
        EXPECT_NEAR(view->frame().width(), c.screen.width, 1e-6);
        EXPECT_NEAR(input.frame().width(), c.inputWidth, 1e-6);
        EXPECT_NEAR(input.frame().midX(), c.screen.width / 2, 1e-6);
        EXPECT_NEAR(input.frame().height(), 60, 1e-6);
        EXPECT_NEAR(view->frame().height() - input.frame().maxY(), 20, 1e-6);
        ASSERT_EQ(input.boxes().size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            // On 414 points the last box starts at 5 * 66.75 = 333.75 and ends at 393.75, exactly
            // the width of the input.
            EXPECT_NEAR(input.boxes()[i]->frame().x(), i * (60 + c.gap), 1e-6);
            EXPECT_EQ(input.boxes()[i]->frame().size, (ui::Size{60, 60}));
        }
    }
}

TEST_F(PXMCommonCodeVWTest, BuildsItsLinesInOrderAndEditsAsSoonAsItShows) {
    auto view = PXMCommonCodeVW::create();
    view->layoutIfNeeded();
    EXPECT_EQ(view->titleLabel()->text(), "Enter verification code");
    EXPECT_NEAR(view->titleLabel()->frame().y(), 30, 1e-6);
    EXPECT_NEAR(view->titleLabel()->frame().x(), 15, 1e-6);
    // The full 375 points less a margin of 15 on both sides.
    EXPECT_NEAR(view->titleLabel()->frame().width(), 345, 1e-6);
    EXPECT_NEAR(view->descLabel()->frame().y(), view->titleLabel()->frame().maxY() + 10, 1e-6);
    // Nobody is signed in: no phone line, not a bare "To +".
    EXPECT_EQ(view->phoneLabel()->text(), "");
    // A frame is relative to the direct superview, so both rectangles are converted to the view's
    // own coordinates before they are compared with its other lines.
    const Rect phone = view->phoneLabel()->convertRectTo(view->phoneLabel()->bounds(), view.get());
    const Rect codeButton = view->codeButton()->convertRectTo(view->codeButton()->bounds(), view.get());
    EXPECT_NEAR(phone.y(), view->descLabel()->frame().maxY() + 10, 1e-6);
    EXPECT_NEAR(phone.midX(), 187.5, 1e-6);
    EXPECT_EQ(codeButton.y(), phone.maxY() + 10);
    EXPECT_NEAR(codeButton.midX(), 187.5, 1e-6);
    EXPECT_NEAR(view->codeView()->frame().y(), codeButton.maxY() + 30, 1e-6);

    // Creation and layout alone must not take the focus; joining the window does.
    EXPECT_FALSE(view->codeView()->isFirstResponder());
    window->view()->addSubview(view);
    window->layoutIfNeeded();
    EXPECT_TRUE(view->codeView()->isFirstResponder());
}

// The code goes to the signed-in user's own phone, which the line names
// masked, whatever phone signed in last on this device.
TEST_F(PXMCommonCodeVWTest, ThePhoneLineNamesTheSignedInUsersOwnPhoneMasked) {
    struct Case {
        std::optional<std::string> mobile;
        std::string line;
    };
    // The part before the dash is the country code. Of the number itself the first three and last
    // four digits stay, so 7700900123 becomes 770****0123. Without a dash there is no country code
    // and the plus sign stands directly before the masked number. An empty or absent mobile leaves
    // the line empty.
    const std::vector<Case> cases = {
        {"44-7700900123", "To +44 770****0123"},
        {"7700900123", "To +770****0123"},
        {"", ""},
        {std::nullopt, ""},
    };
    auto& session = PXMUserManager::sharedManager();
    // Differs from the mobile in every case below, so a line built from the last login would show
    // up as a mismatch.
    session.setLoginMobile("1-5550001111");
    for (const Case& c : cases) {
        auto user = std::make_shared<PXMUserDTO>();
        user->mobile = c.mobile;
        session.updateUserInfo(user);
        auto view = PXMCommonCodeVW::create();
        window->view()->addSubview(view);
        window->layoutIfNeeded();
        EXPECT_EQ(view->phoneLabel()->text(), c.line) << c.mobile.value_or("(none)");
        view->removeFromSuperview();
    }
    // The manager is shared by the whole process, so the user and the login mobile are cleared for
    // the tests that follow.
    session.updateUserInfo(nullptr);
    session.setLoginMobile(std::nullopt);
}

TEST_F(PXMCommonCodeVWTest, CodeBoxesKeepSixDigitsAndReportWhetherTheCodeIsComplete) {
    auto view = PXMCommonCodeVW::create();
    window->view()->addSubview(view);
    window->layoutIfNeeded();
    auto& input = *view->codeView();
    ASSERT_TRUE(input.isFirstResponder());
    std::vector<std::pair<std::string, bool>> reports;
    input.setChangeHandler([&](const std::string& code, bool complete) { reports.emplace_back(code, complete); });
    const ui::Color active = PXMThemeManager::sharedManager().mainColor;
    const ui::Color idle = ui::Color::black(0.2);

    driver->typeText("1a2");
    EXPECT_EQ(input.text(), "12");
    EXPECT_EQ(input.digitLabels()[1]->text(), "2");
    // Filled boxes and the one typed into next are underlined in the main colour.
    EXPECT_EQ(input.underlines()[2]->backgroundColor(), active);
    EXPECT_EQ(input.underlines()[3]->backgroundColor(), idle);

    // A pasted text: letters dropped, cut at six digits, editing ends.
    ui::Application::shared().insertText("x34-5678 90");
    // Four boxes were free. The paste holds the digits 34567890, of which 3456 fit.
    EXPECT_EQ(input.text(), "123456");
    EXPECT_FALSE(input.isFirstResponder());
    EXPECT_EQ(input.underlines()[5]->backgroundColor(), active);

    // Completing the code gave up the focus, so it has to be taken back before a delete key can
    // reach the input.
    input.becomeFirstResponder();
    driver->deleteBackward();
    EXPECT_EQ(input.text(), "12345");
    // One report for each change of the text: the typed letter "a" leaves no entry, the paste
    // gives a single one although it adds four digits, and gaining or losing focus adds none.
    const std::vector<std::pair<std::string, bool>> expected{
        {"1", false}, {"12", false}, {"123456", true}, {"12345", false}};
    EXPECT_EQ(reports, expected);
}

}  // namespace
