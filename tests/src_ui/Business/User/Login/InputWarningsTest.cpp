#include "Business/User/Login/Input/PXMPasswordInputVW.h"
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
#include <string>

namespace {

// The longest warnings of the labelled inputs, in English and in German,
// whose words run long: each must be read whole inside its field.
class InputWarningsTest : public KeyWindowTest {
protected:
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    void settle() {
        advance(1000);
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
    }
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
            BundleEx::setLanguage(language);
            const auto page = form.make();
            auto navigation = std::make_shared<ui::NavigationController>();
            navigation->setViewControllers({page}, false);
            window->setRootViewController(navigation);
            settle();
            ASSERT_TRUE(page->originInputView() && page->pwdNewInputView() && page->confirmInputView());
            page->originInputView()->textField()->setText("Vexlin2026");
            page->pwdNewInputView()->textField()->setText(form.fresh);
            page->confirmInputView()->textField()->setText(form.fresh);
            page->p_onNextAction();
            settle();

            const PXMPasswordInputVW& input = *page->pwdNewInputView();
            const std::string rule = BundleEx::localized(form.key);
            ASSERT_EQ(input.warnMsgLabel()->text(), rule);
            EXPECT_TRUE(showsWhole(rule));
            EXPECT_TRUE(liesWithin(*input.warnMsgLabel(), input));
            EXPECT_TRUE(liesWithin(input, *input.superview()));
            const ui::Rect below = page->confirmInputView()->convertRectTo(page->confirmInputView()->bounds(), nullptr);
            const ui::Rect line = input.lineView()->convertRectTo(input.lineView()->bounds(), nullptr);
            EXPECT_GE(below.minY() + 0.5, line.maxY()) << "the confirmation row lies below the wrapped rule";
        }
    }
}

}  // namespace
