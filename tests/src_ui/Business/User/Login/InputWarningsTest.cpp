/*
 * Submits account forms with passwords that break a rule, then checks by geometry that the warning
 * can be read whole. Both tests run tables of screens in English and German: the language is set,
 * the screen is built in a navigation controller, its fields are filled and its action is called
 * directly. settle() runs before the fields are touched and again before anything is measured,
 * since the warning changes the layout. The measuring goes from the inside out: the label in its
 * input, the input in its parent, then the next view below the warning.
 */
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Register/PXMInvitationCodeVW.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Business/User/Setting/VC/PXMEditPasswordVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5PasswordChangeVC.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The longest warnings of the account inputs, in English and in German,
// whose words run long: each must be read whole inside its field.
class InputWarningsTest : public KeyWindowTest {
protected:
    // The language is a global setting that outlives the fixture, so it is cleared here; otherwise
    // later tests would start in German.
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The order matters: time runs first so that due timers and animations finish, then the work
    // queued on the main loop is drained, and the layout pass comes last so that frames reflect
    // both.
    void settle() {
        advance(1000);
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
    }
    // The inner view's bounds are converted into the outer view's own coordinates, so the two may
    // be any number of levels apart. Half a point of rounding is allowed on each side: in an outer
    // view 61 high, a lower edge at 61.4 passes and one at 61.6 fails.
    static ::testing::AssertionResult liesWithin(const ui::View& inner, const ui::View& outer) {
        const ui::Rect frame = inner.convertRectTo(inner.bounds(), &outer);
        const ui::Rect room = outer.bounds();
        if (frame.minX() >= room.minX() - 0.5 && frame.maxX() <= room.maxX() + 0.5 && frame.minY() >= room.minY() - 0.5 &&
            frame.maxY() <= room.maxY() + 0.5) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "(" << frame.x() << ", " << frame.y() << ", " << frame.width() << " x "
                                             << frame.height() << ") outside (" << room.width() << " x "
                                             << room.height() << ")";
    }
};

// The two password forms of the labelled inputs, each with the longest rule
// it shows under the new password: the trading password's (longest in
// English) and the account password's characters (longest in German).
TEST_F(InputWarningsTest, APasswordRuleWrapsInsideItsRowAndTheRowsBelowMoveDown) {
    // Here fresh is the password that breaks the form's rule, and key names the localized text
    // expected for it. A new form needs both, and the two must belong together.
    const struct {
        const char* form;
        std::function<std::shared_ptr<PXMPasswordChangeFormVC>()> make;
        const char* fresh;
        const char* key;
    } forms[] = {
        {"trading password", [] { return std::make_shared<PXMMetaTrader5PasswordChangeVC>(); }, "abcdefgh",
         "MT5_pwd_format_error"},
        {"account password", [] { return std::make_shared<PXMEditPasswordVC>(); }, "abcd efgh1",
         "Register_Pwd_RuleTips"},
    };
    for (const char* language : {"en", "de"}) {
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(language) + ", " + form.form);
            // Set before the page is made, so that texts looked up while it is being built are
            // already in this language.
            BundleEx::setLanguage(language);
            const auto page = form.make();
            auto navigation = std::make_shared<ui::NavigationController>();
            navigation->setViewControllers({page}, false);
            window->setRootViewController(navigation);
            settle();
            // These are dereferenced straight away below, so a missing input has to stop the test
            // here rather than crash it.
            ASSERT_TRUE(page->originInputView() && page->pwdNewInputView() && page->confirmInputView());
            page->originInputView()->textField()->setText("Vexlin2026");
            page->pwdNewInputView()->textField()->setText(form.fresh);
            // The same text goes into both new fields, and the old password is filled in too, so
            // neither a mismatch nor an empty field can be the reason for the warning.
            page->confirmInputView()->textField()->setText(form.fresh);
            page->p_onNextAction();
            settle();

            const PXMPasswordInputVW& input = *page->pwdNewInputView();
            const std::string rule = BundleEx::localized(form.key);
            // An assertion, because the geometry below says nothing if another warning, or none,
            // is on show.
            ASSERT_EQ(input.warnMsgLabel()->text(), rule);
            EXPECT_TRUE(showsWhole(rule));
            EXPECT_TRUE(liesWithin(*input.warnMsgLabel(), input));
            EXPECT_TRUE(liesWithin(input, *input.superview()));
            // Passing nullptr converts to window coordinates, which puts the two rows in one space
            // although they are different views. With the separator line's lower edge at 240, the
            // next row has to start at 239.5 or lower.
            const ui::Rect below = page->confirmInputView()->convertRectTo(page->confirmInputView()->bounds(), nullptr);
            const ui::Rect line = input.lineView()->convertRectTo(input.lineView()->bounds(), nullptr);
            EXPECT_GE(below.minY() + 0.5, line.maxY()) << "the confirmation row lies below the wrapped rule";
        }
    }
}

// The boxed password inputs of registration and of the new password after a
// reset, each with the character rule, which runs longer than the box is
// wide in German: it wraps inside the box, the box grows below its field,
// and the view below the box moves down under the last line.
TEST_F(InputWarningsTest, TheCharacterRuleWrapsInsideItsBoxAndWhatFollowsMovesDown) {
    // The box that warns and the view that follows it.
    using Warned = std::pair<PXMTextFieldVW*, ui::View*>;
    // Each submit casts the controller to the type that the make beside it builds, so the two must
    // be changed together. The pointers it returns are borrowed from the page, which the loop
    // keeps alive while they are used.
    const struct {
        const char* screen;
        std::function<std::shared_ptr<ui::ViewController>()> make;
        std::function<Warned(ui::ViewController&)> submit;
    } screens[] = {
        {"registration", [] { return std::make_shared<PXMRegisterVC>(); },
         [](ui::ViewController& screen) {
             auto& page = static_cast<PXMRegisterVC&>(screen);
             page.emailInputView()->setText("newcomer@vexlin.test");
             page.smsCodeInputView()->setText("583611");
             page.pwdInputView()->setText("abcd efgh1");
             page.p_onCheckAction();
             return Warned{page.pwdInputView().get(), page.invitationView().get()};
         }},
        {"new password",
         [] { return std::make_shared<PXMSetNewPasswordVC>(std::nullopt, "sample@vexlin.test", "583611"); },
         [](ui::ViewController& screen) {
             auto& page = static_cast<PXMSetNewPasswordVC&>(screen);
             page.pwdInputView()->setText("abcd efgh1");
             page.confirmPwdInputView()->setText("abcd efgh1");
             page.p_onSaveAction();
             return Warned{page.pwdInputView().get(), page.confirmPwdInputView().get()};
         }},
    };
    for (const char* language : {"en", "de"}) {
        for (const auto& each : screens) {
            SCOPED_TRACE(std::string(language) + ", " + each.screen);
            BundleEx::setLanguage(language);
            const auto page = each.make();
            auto navigation = std::make_shared<PXMNAVC>();
            // A plain controller lies underneath, so the page is second in the stack, as a pushed
            // screen would be.
            navigation->setViewControllers({std::make_shared<PXMBaseVC>(), page}, false);
            window->setRootViewController(navigation);
            settle();
            const Warned warned = each.submit(*page);
            settle();

            const PXMTextFieldVW& box = *warned.first;
            const std::string rule = BundleEx::localized("Register_Pwd_RuleTips");
            ASSERT_EQ(box.errorMsgLabel()->text(), rule);
            EXPECT_TRUE(showsWhole(rule));
            EXPECT_TRUE(liesWithin(*box.errorMsgLabel(), box));
            EXPECT_TRUE(liesWithin(box, *box.superview()));
            const ui::Rect field = box.field()->convertRectTo(box.field()->bounds(), nullptr);
            const ui::Rect warning = box.errorMsgLabel()->convertRectTo(box.errorMsgLabel()->bounds(), nullptr);
            // Measured from the field's middle, not its lower edge, so the label may overlap the
            // empty lower half of the field: for a field from 100 to 140, the warning may start at
            // 119.5 or lower.
            EXPECT_GE(warning.minY() + 0.5, field.midY()) << "the rule starts under the typed text";
            const ui::Rect next = warned.second->convertRectTo(warned.second->bounds(), nullptr);
            EXPECT_GE(next.minY() + 0.5, warning.maxY()) << "what follows the box lies below the wrapped rule";
        }
    }
}

}  // namespace
