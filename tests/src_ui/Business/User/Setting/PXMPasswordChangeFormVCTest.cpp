/*
 * Runs the edit-password page in a window and checks what the user sees after a server answer,
 * after a failed local check and on an oversized paste. Answers are fed directly to
 * onChangeAnswer(), so no request is needed. A test puts the page in a navigation controller,
 * calls settle() so that its views exist, acts, and then reads the fields, the button and the
 * navigation stack.
 */
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Setting/VC/PXMEditPasswordVC.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/TextField.h"
#include "ui/controls/SystemColor.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
// How far settle() moves time on; it has to outlast the button's ending and the screen changes
// that the checks read afterwards.
constexpr int64_t kEndingMs = 1500;

class PXMPasswordChangeFormVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Set before a page is made, as its texts are compared with the English ones.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The order matters: time first, then the work queued on the main loop, then layout, so the
    // checks see the finished state.
    void settle() {
        advance(kEndingMs);
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
    }
    // A refused field is told by its line, which turns the system red.
    static bool isRed(const PXMPasswordInputVW& input) {
        return input.lineView()->backgroundColor() == ui::SystemColor::red();
    }
};

// What each answer does: the field a refusal marks, the button's ending
// (a local failure shakes it; every failure gives it back), the message,
// and after 200 sign-in over the first screen.
TEST_F(PXMPasswordChangeFormVCTest, EachAnswerMarksItsFieldAndEndsTheButton) {
    struct Case {
        int64_t code;
        bool originRed;
        bool newRed;
        bool shaken;
        bool signIn;
    };
    // 604 marks the current password and 401 the new one, without a shake; 500 marks neither field
    // but shakes the button; 200 marks nothing and leads to sign-in.
    const Case cases[] = {
        {200, false, false, false, true},
        {500, false, false, true, false},
        {604, true, false, false, false},
        {401, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto first = std::make_shared<ui::ViewController>();
        const auto settings = std::make_shared<ui::ViewController>();
        const auto page = std::make_shared<PXMEditPasswordVC>();
        const auto navigation = std::make_shared<ui::NavigationController>();
        // Three screens, so that sign-in over the first one can be told from a plain push or a
        // single pop: after 200 the stack must be the first screen and the login page, two in all.
        navigation->setViewControllers({first, settings, page}, false);
        window->setRootViewController(navigation);
        settle();
        ASSERT_NE(page->originInputView(), nullptr);
        // Puts the button in its running state, as a sent request would; the answer then has an
        // animation to end.
        page->nextButton()->startBtnAnimation();
        // The code is part of the message, so a message left from an earlier case cannot pass for
        // this one.
        const std::string message = "answer " + std::to_string(c.code);
        page->onChangeAnswer(PXMResponseResult::responseResultWithOCResponseObject(
            Json{{"code", c.code}, {"msg", message}, {"data", nullptr}}.dump(), std::nullopt));
        // Looked for before settle(), while the shake would still be running.
        EXPECT_EQ(page->nextButton()->layer()->animationForKey(PXMTransitionButton::kPositionKey) != nullptr, c.shaken);
        settle();
        EXPECT_EQ(isRed(*page->originInputView()), c.originRed);
        EXPECT_EQ(isRed(*page->pwdNewInputView()), c.newRed);
        EXPECT_EQ(isShown(message), !c.signIn);
        if (c.signIn) {
            ASSERT_EQ(navigation->viewControllers().size(), 2u);
            EXPECT_EQ(navigation->viewControllers()[0], first);
            EXPECT_NE(std::dynamic_pointer_cast<PXMLogInVC>(navigation->viewControllers()[1]), nullptr);
        } else {
            EXPECT_EQ(navigation->topViewController(), page);
            // After a failure the button takes taps again, so the user can retry.
            EXPECT_TRUE(page->nextButton()->isUserInteractionEnabled());
        }
        // Takes the page off the window and lets that finish before the next case builds its own
        // stack.
        window->setRootViewController(nullptr);
        settle();
    }
}

// The first failed check shows on its field and nothing is sent: the
// button does not start.
TEST_F(PXMPasswordChangeFormVCTest, AFailedCheckWarnsItsFieldAndSendsNothing) {
    const auto page = std::make_shared<PXMEditPasswordVC>();
    const auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({page}, false);
    window->setRootViewController(navigation);
    settle();
    // The two entries have the same length and differ in the last character alone, so the mismatch
    // check is what must fail.
    page->pwdNewInputView()->textField()->setText("abcd1234");
    page->confirmInputView()->textField()->setText("abcd1235");
    // Called directly in place of a tap on the button.
    page->p_onNextAction();
    EXPECT_FALSE(page->confirmInputView()->warnMsgLabel()->isHidden());
    EXPECT_EQ(page->confirmInputView()->warnMsgLabel()->text(), BundleEx::localized("Pwd_Msg_NotSame"));
    // One warning at a time: the new password's field stays quiet although the two disagree.
    EXPECT_TRUE(page->pwdNewInputView()->warnMsgLabel()->isHidden());
    EXPECT_TRUE(page->nextButton()->isUserInteractionEnabled());
}

// A paste that would take the new password past the settings' longest is
// refused whole; the current password's field has no limit.
TEST_F(PXMPasswordChangeFormVCTest, APastePastTheLimitIsRefusedWhole) {
    const auto page = std::make_shared<PXMEditPasswordVC>();
    const auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({page}, false);
    window->setRootViewController(navigation);
    settle();
    const std::string longPaste(25, 'a');
    auto& fresh = *page->pwdNewInputView();
    fresh.textField()->setText("abc");
    // Three characters are already there: 3 + 22 = 25 is refused and 3 + 21 = 24 accepted, so 24
    // is the longest allowed. The method only answers whether the change may go ahead, and the
    // field still holds "abc" for the second question.
    EXPECT_FALSE(fresh.shouldChangeCharactersInRange(*fresh.textField(), ui::TextRange{3, 0}, std::string(22, 'b')));
    EXPECT_TRUE(fresh.shouldChangeCharactersInRange(*fresh.textField(), ui::TextRange{3, 0}, std::string(21, 'b')));
    auto& origin = *page->originInputView();
    // The same 25 characters that would be too many for the new password are accepted here.
    EXPECT_TRUE(origin.shouldChangeCharactersInRange(*origin.textField(), ui::TextRange{0, 0}, longPaste));
}

}  // namespace
