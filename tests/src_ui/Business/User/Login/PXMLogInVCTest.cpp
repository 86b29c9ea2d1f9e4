/*
 * Runs the sign-in screen inside a navigation controller, from the mode it opens in to the pages
 * it pushes. Both account boxes exist at once and the mode decides which one is visible, counted
 * by the button and checked by the sign-in action. The mode, the last phone, the last e-mail and
 * the region are kept in user defaults and read back by the next screen, so forget() has to run
 * between screens wherever a test shows several with different accounts. The agreement line is
 * tested by laying its text out again with the label's own width and break mode, which tells where
 * each word or link is drawn.
 */
#include "Business/User/Login/PXMLogInVC.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "Util/Webview/UIViewController+WebView.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/LinkLabel.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Milliseconds given to advance() after a push or pop, so that the navigation stack is read when
// the transition is over.
constexpr int64_t kLogInTransitionMs = 1000;

// A sign-in screen pushed over a plain first screen, with no mode and no
// account remembered from an earlier test.
class PXMLogInVCTest : public KeyWindowTest {
protected:
    // English is fixed because the warnings and the agreement sentence are compared as literal
    // texts. The stored values go before any sign-in screen is made, since it takes its mode and
    // accounts from them.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        forget();
        window->setRootViewController(navigation);
        navigation->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    }
    // The stack is emptied before forget(), so that anything a leaving screen might still store is
    // cleared as well.
    void TearDown() override {
        navigation->setViewControllers({}, false);
        forget();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The phone box keeps its region under a key of its own, so removing the remembered number
    // alone would still let a region through to the next test.
    static void forget() {
        auto& defaults = core::UserDefaults::standard();
        defaults.removeObjectForKey(PXMLogInVC::kLoginTypeKey);
        defaults.removeObjectForKey(PXMUserManager::kLoginMobileKey);
        defaults.removeObjectForKey(PXMUserManager::kLoginEmailKey);
        defaults.removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
    }

    std::shared_ptr<PXMLogInVC> show() {
        auto screen = std::make_shared<PXMLogInVC>();
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        return screen;
    }
    // The text is added at the field as typing does, after what the box already holds, so the
    // button's state and the remembered account follow it.
    static void type(PXMTextFieldVW& box, const std::string& text) { box.field()->insertText(text); }
    static std::optional<std::string> warning(const PXMTextFieldVW& box) {
        // The line is there from the start, empty: shown without words, it says nothing.
    if (box.errorMsgLabel()->isHidden() || box.errorMsgLabel()->text().empty()) return std::nullopt;
        return box.errorMsgLabel()->text();
    }
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
    // The middle of where the label draws the first line of a text, in the window.
    ui::Point pointOf(const ui::LinkLabel& label, const std::string& searched) {
        const ui::AttributedString text = label.attributedText();
        const auto range = text.rangeOf(searched);
        EXPECT_TRUE(range) << searched;
        // This has to match how the label draws: same width, unlimited height, no line limit and
        // the label's own break mode. With any of them different the lines could break elsewhere
        // and the point would miss the word.
        const ui::TextLayout layout(text, {label.bounds().width(), ui::TextLayout::unlimited}, 0,
                                    label.lineBreakMode());
        // The text block is centred vertically in the label, so half of the spare height lies
        // above it: a label 60 high around 40 of text starts drawing at 10.
        const double top = (label.bounds().height() - layout.size().height) / 2;
        const ui::Rect line = layout.rectsForRange(range.value_or(ui::TextRange{})).front();
        return label.convertPointTo({line.x() + line.width() / 2, top + line.y() + line.height() / 2}, nullptr);
    }

    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
};

// The stored mode is matched exactly: "EMAIL" opens the e-mail box, while "email", an empty text
// and no value at all fall back to the phone.
TEST_F(PXMLogInVCTest, TheScreenOpensInTheModeOfTheLastAttempt) {
    struct Case {
        std::optional<std::string> stored;
        bool email;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {"EMAIL", true},
        {"MOBILE", false},
        {"email", false},
        {"", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored.value_or("<none>"));
        if (each.stored) core::UserDefaults::standard().setString(*each.stored, PXMLogInVC::kLoginTypeKey);
        const auto screen = show();
        EXPECT_EQ(screen->isEmailLogin(), each.email);
        EXPECT_EQ(screen->emailLoginButton()->isSelected(), each.email);
        EXPECT_EQ(screen->phoneLoginButton()->isSelected(), !each.email);
        EXPECT_EQ(screen->emailInputView()->isHidden(), !each.email);
        EXPECT_EQ(screen->phoneInputView()->isHidden(), each.email);
        EXPECT_FALSE(screen->loginButton()->isEnabled()) << "nothing typed yet";
        // The screen is popped and the store cleared in each round, because the next case may
        // store nothing and would otherwise inherit this one's mode.
        navigation->popViewController(false);
        forget();
    }
}

// The button asks whether the active box and the password hold any text, not whether the text is
// valid: "1" with "x" turns it on, and so does "not an address". An account in the hidden box does
// not count, so a phone number in e-mail mode leaves it off.
TEST_F(PXMLogInVCTest, TheButtonNeedsTheActiveAccountAndAPassword) {
    struct Case {
        bool email;
        std::string phone;
        std::string mail;
        std::string password;
        bool enabled;
    };
    const Case cases[] = {
        {false, "7700900123", "", "secret", true},
        {false, "1", "", "x", true},
        {false, "", "a@b.c", "secret", false},
        {false, "7700900123", "", "", false},
        {true, "", "a@b.c", "secret", true},
        {true, "", "not an address", "x", true},
        {true, "7700900123", "", "secret", false},
        {true, "", "a@b.c", "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.email << " '" << each.phone << "' '" << each.mail << "' '"
                                        << each.password << "'");
        const auto screen = show();
        screen->setIsEmailLogin(each.email);
        if (!each.phone.empty()) type(*screen->phoneInputView(), each.phone);
        if (!each.mail.empty()) type(*screen->emailInputView(), each.mail);
        if (!each.password.empty()) type(*screen->pwdInputView(), each.password);
        EXPECT_EQ(screen->loginButton()->isEnabled(), each.enabled);
        navigation->popViewController(false);
        forget();
    }
}

TEST_F(PXMLogInVCTest, ASwitchOfModeKeepsTheOtherBoxsTextAndChecksAgain) {
    const auto screen = show();
    type(*screen->phoneInputView(), "7700900123");
    type(*screen->pwdInputView(), "Vexlin2026");
    ASSERT_TRUE(screen->loginButton()->isEnabled());

    tap(*screen->emailLoginButton());
    EXPECT_TRUE(screen->isEmailLogin());
    EXPECT_TRUE(screen->emailLoginButton()->isSelected());
    EXPECT_FALSE(screen->phoneLoginButton()->isSelected());
    // The phone number is still held in the hidden box, so this shows that the switch itself
    // checks again, without any typing.
    EXPECT_FALSE(screen->loginButton()->isEnabled()) << "the e-mail box is empty";

    tap(*screen->phoneLoginButton());
    EXPECT_EQ(screen->phoneInputView()->phone(), "7700900123");
    EXPECT_TRUE(screen->loginButton()->isEnabled());
}

// What the sign-in action stops at before anything is sent: the warning,
// under which box, and that neither the mode nor a loading HUD came of it.
TEST_F(PXMLogInVCTest, LocalChecksWarnUnderTheAccountBoxAndSendNothing) {
    struct Case {
        bool email;
        std::string account;
        std::string expected;
    };
    const Case cases[] = {
        {false, "12", "Please enter a valid phone number"},
        {false, "", "Please enter a valid phone number"},
        {true, "a@", "Please enter a valid email address"},
        {true, "someone.example.com", "Please enter a valid email address"},
        {true, "", "Please enter a valid email address"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account);
        const auto screen = show();
        screen->setIsEmailLogin(each.email);
        // Both branches are cast to the shared base so that the conditional has one type, and the
        // rest of the loop can treat either box alike.
        PXMTextFieldVW& box = each.email ? static_cast<PXMTextFieldVW&>(*screen->emailInputView())
                                         : static_cast<PXMTextFieldVW&>(*screen->phoneInputView());
        if (!each.account.empty()) type(box, each.account);
        type(*screen->pwdInputView(), "Vexlin2026");
        // The action is called directly, not through the button, which is off while the account is
        // empty; the two empty cases could not be reached by a tap.
        screen->p_onLoginAction();
        EXPECT_EQ(warning(box), each.expected);
        EXPECT_EQ(warning(*screen->pwdInputView()), std::nullopt);
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr) << "nothing was sent";
        // The mode is stored only once the local checks have passed, so a refused attempt leaves
        // the key absent and does not change how the next screen opens.
        EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMLogInVC::kLoginTypeKey), std::nullopt);
        navigation->popViewController(false);
        forget();
    }
}

// The password is empty here as well, yet the phone warning appears: the return key goes to the
// same checks as the button and does not depend on its state.
TEST_F(PXMLogInVCTest, ReturnInThePasswordBoxRunsTheChecksEvenWhileTheButtonIsOff) {
    const auto screen = show();
    type(*screen->phoneInputView(), "12");
    ASSERT_FALSE(screen->loginButton()->isEnabled());
    EXPECT_TRUE(screen->shouldReturn(*screen->pwdInputView()->field()));
    EXPECT_EQ(warning(*screen->phoneInputView()), "Please enter a valid phone number");
}

// The remembered phone is one text, region and number joined by a dash, and "44-7700900123" fills
// the two parts of the box. The accounts are stored separately, so typing in the e-mail box
// changes the e-mail and leaves the phone alone.
TEST_F(PXMLogInVCTest, TheBoxesStartFromTheRememberedAccountAndRememberWhatIsTyped) {
    auto& session = PXMUserManager::sharedManager();
    session.setLoginMobile("44-7700900123");
    session.setLoginEmail("sample@vexlin.test");
    const auto screen = show();
    EXPECT_EQ(screen->phoneInputView()->region(), "44");
    EXPECT_EQ(screen->phoneInputView()->phone(), "7700900123");
    EXPECT_EQ(screen->emailInputView()->text(), "sample@vexlin.test");

    screen->setIsEmailLogin(true);
    // The "x" lands behind the remembered address, and the session holds the longer text at once,
    // before any attempt to sign in.
    type(*screen->emailInputView(), "x");
    EXPECT_EQ(session.loginEmail(), "sample@vexlin.testx");
    EXPECT_EQ(screen->phoneInputView()->regionPhone(), "44-7700900123");
    EXPECT_EQ(session.loginMobile(), "44-7700900123");

    // Appearing again loads the phone remembered meanwhile.
    session.setLoginMobile("81-9012");
    // Called directly on the screen already shown, so the new region and number come from the
    // appearing itself and not from building a new screen.
    screen->viewWillAppear(false);
    EXPECT_EQ(screen->phoneInputView()->region(), "81");
    EXPECT_EQ(screen->phoneInputView()->phone(), "9012");
}

// Each link is probed at its first character, its last and the one behind it. For the first two
// documents the link runs one character further and takes in the comma; behind "Privacy Policy"
// comes a space without a link.
TEST_F(PXMLogInVCTest, TheAgreementLinksCoverTheirDocumentsAndTheCommaOfTheFirstTwo) {
    const auto screen = show();
    const ui::AttributedString text = screen->privceLabel()->attributedText();
    EXPECT_EQ(text.string(),
              "By continuing you agree to the Client Agreement, Risk Disclosure, Privacy Policy and the Legal Notice");
    struct Case {
        std::string searched;
        std::string url;
        bool linksTheFollowingComma;
    };
    const Case cases[] = {
        {"Client Agreement", PXMH5Url::clientAgreementUrl(), true},
        {"Risk Disclosure", PXMH5Url::riskDisclosureUrl(), true},
        {"Privacy Policy", PXMH5Url::privacyAndCookieDisclosureUrl(), false},
        {"Legal Notice", PXMH5Url::legalNoticeUrl(), false},
    };
    const ui::Color main = PXMThemeManager::sharedManager().mainColor;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.searched);
        const auto range = text.rangeOf(each.searched);
        ASSERT_TRUE(range);
        EXPECT_EQ(text.attributesAt(range->location).link, each.url);
        EXPECT_EQ(text.attributesAt(range->location).foregroundColor, main);
        EXPECT_EQ(text.attributesAt(range->location + range->length - 1).link, each.url);
        const std::size_t after = range->location + range->length;
        // "Legal Notice" ends the sentence, so there is no character behind it to ask about.
        if (after >= text.length()) continue;
        EXPECT_EQ(text.attributesAt(after).link,
                  each.linksTheFollowingComma ? std::optional<std::string>(each.url) : std::nullopt);
    }
    EXPECT_EQ(text.attributesAt(0).link, std::nullopt) << "the sentence itself is no link";
}

// The agreement line wraps between words: no word of it is drawn in two
// pieces on two lines, in the languages whose words are long.
TEST_F(PXMLogInVCTest, TheAgreementLineBreaksBetweenWordsNeverInsideOne) {
    for (const char* language : {"en", "de", "es", "pt-PT"}) {
        SCOPED_TRACE(language);
        // The language is set before the screen is made, and a new screen is made for each, so the
        // label is built and measured with that language's text.
        BundleEx::setLanguage(language);
        const auto screen = show();
        const auto& label = *screen->privceLabel();
        const ui::AttributedString text = label.attributedText();
        const ui::TextLayout layout(text, {label.bounds().width(), ui::TextLayout::unlimited}, 0,
                                    label.lineBreakMode());
        ASSERT_GT(layout.lineCount(), 1u) << "the line wraps at this width";
        const std::string whole = text.string();
        std::size_t start = 0;
        while (start < whole.size()) {
            // For the last word find() returns npos, which min() turns into the text's length. The
            // start then moves one past the end and the loop stops.
            const std::size_t end = std::min(whole.find(' ', start), whole.size());
            const std::string word = whole.substr(start, end - start);
            const auto range = text.rangeOf(word);
            // Two spaces in a row would give an empty word, which has no place in the layout and
            // is passed over.
            if (!word.empty() && range) {
                // A word kept on one line gives one rectangle; a word broken over two lines would
                // give one for each piece.
                EXPECT_EQ(layout.rectsForRange(*range).size(), 1u) << "\"" << word << "\" is broken";
            }
            start = end + 1;
        }
        navigation->popViewController(false);
    }
}

TEST_F(PXMLogInVCTest, ATappedLinkPushesItsPageAndForgotPasswordItsScreen) {
    const auto screen = show();
    // The first "the" stands before "Client Agreement", outside any link. It is tapped first,
    // while the sign-in screen is still on top, so a page pushed by mistake would show.
    ASSERT_TRUE(driver->tapAt(pointOf(*screen->privceLabel(), "the")));
    advance(kLogInTransitionMs);
    EXPECT_EQ(navigation->topViewController(), screen) << "the sentence around the links opens nothing";

    ASSERT_TRUE(driver->tapAt(pointOf(*screen->privceLabel(), "Legal Notice")));
    advance(kLogInTransitionMs);
    const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(navigation->topViewController());
    // The cast gives null when the top controller is of another type, so this checks both that
    // something was pushed and what it is.
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    // Popped without animation, so the sign-in screen is on top again before its button is used.
    navigation->popViewController(false);

    tap(*screen->forgetPwdButton());
    advance(kLogInTransitionMs);
    // Inside this test the name stands for the pushed screen and hides the fixture's forget().
    const auto forget = std::dynamic_pointer_cast<PXMForgetPasswordVC>(navigation->topViewController());
    ASSERT_NE(forget, nullptr);
    EXPECT_TRUE(forget->hidesBottomBarWhenPushed());
}

// The block belongs to the leaving of the sign-in screen, not to its arrival: the count is still 0
// after the push and becomes 1 after the pop, although nobody has signed in.
TEST_F(PXMLogInVCTest, AScreenPushedByAPageRunsItsBlockWhenItGoes) {
    const auto first = navigation->viewControllers().front();
    int calls = 0;
    jumpToLoginControllerAndCloseBlock(*first, [&calls] { ++calls; });
    advance(kLogInTransitionMs);
    ASSERT_NE(std::dynamic_pointer_cast<PXMLogInVC>(navigation->topViewController()), nullptr);
    EXPECT_EQ(calls, 0);

    // This pop is animated, so the time has to run before the screen is gone and the count can be
    // read.
    navigation->popViewController(true);
    advance(kLogInTransitionMs);
    EXPECT_EQ(calls, 1) << "gone without signing in";
}

}  // namespace
