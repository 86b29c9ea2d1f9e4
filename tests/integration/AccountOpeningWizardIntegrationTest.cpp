/*
 * Drives the account opening wizard from route to result, through the app's own views and against
 * a test broker whose records and answers the tests set. The fixture signs a user in, opens the
 * wizard and binds an e-mail; the tests build on these helpers and then look at both sides, the
 * screen and what the broker received. App work runs through a run loop and a clock that the tests
 * push on themselves, so an action is followed by a wait, a drain or an advance before its result
 * is read. Bonus answer, accept flag and language outlive a single wizard and are put back on
 * teardown.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowEmailVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProgressVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowTopUpVW.h"
#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBrokerAccountCards.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kWizardLiveRoute = "vexlin://qzr/account/open/live";
constexpr const char* kWizardEmailPath = "/user/info/update/email";
constexpr const char* kWizardCodePath = "/user/vcode/send";
constexpr const char* kWizardNoAccountUserId = "20001";
// Passed to advance after a push, pop or page change. It is longer than the quarter second after
// which done steps are skipped, so one advance covers that as well.
constexpr int64_t kWizardTransitionMs = 1000;

// The application launched against the broker, a user signed in and the
// opening wizard reached through the app's own live-account route.
class AccountOpeningWizardIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        // The base comes first, and the language is set before the launch because several tests
        // compare English text. Alerts are removed after the advance, so that pop-ups coming up
        // during the launch are caught too and don't mix with those a test looks for.
        LaunchedAppTest::SetUp();
        BundleEx::setLanguage("en");
        launchSignedOut();
        advance(kWizardTransitionMs);
        removeAlerts();
    }
    void TearDown() override {
        // Flag and bonus answer are cleared while the launched app is still up. Left in place, an
        // accepted flag could start the next wizard on a later page.
        core::UserDefaults::standard().removeObjectForKey(acceptKey());
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        LaunchedAppTest::TearDown();
        BundleEx::setLanguage(std::nullopt);
    }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    // The key is joined anew at each call and not kept. Use it after signInAs, as the tests do, so
    // that setting, reading and removing the flag meet the same key.
    static std::string acceptKey() {
        return JoinUserIDAfterLastCharacter(PXMMetaTraderACTManagerOpenAccount::kAcceptProtocolsKey);
    }
    // Handing over the token only starts the sign-in. The method then waits in two stages, for the
    // user with the opening information and for the account list, so that a wizard opened next
    // does not race with these loads.
    void signInAs(const std::string& userId) {
        session().updateToken(broker().users().issueToken(userId));
        // Comparing the id as well keeps a user who was signed in before from ending the wait too
        // early.
        waitFor([&] { return session().user() && session().user()->userId == userId && service().openInfo(); });
        bool listed = false;
        // The callback writes to a local variable through a reference, so the method has to stay
        // here until it has run. The in-flight check also covers list requests the app started by
        // itself.
        service().getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
    // Opens the live route and waits for the wizard's pages.
    std::shared_ptr<PXMOpenACTFlowVC> openWizard() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kWizardLiveRoute)));
        // Set again at each poll, so it stays null while another screen is on top; callers assert
        // on that. The deposit page is the last of the three, and its presence is taken as the
        // sign that the pages are built.
        std::shared_ptr<PXMOpenACTFlowVC> wizard;
        waitFor([&] {
            wizard = std::dynamic_pointer_cast<PXMOpenACTFlowVC>(CommonKit::currentViewController());
            return wizard && wizard->depositView();
        });
        // Lets the delayed skip of done steps finish, so callers see the page on which the wizard
        // settles and not the first one in passing.
        advance(kWizardTransitionMs);
        return wizard;
    }
    // Types as the keyboard would, one change through the field's delegate.
    static void type(PXMNormalInputVW& input, const std::string& text) { input.textField()->insertText(text); }
    // A hidden or fully faded HUD may still hang in the view, so being found is not enough: it
    // counts as present only while it can be seen.
    static std::shared_ptr<ui::ProgressHUD> hudOn(ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        return hud && !hud->isHidden() && hud->alpha() > 0 ? hud : nullptr;
    }
    static bool isLoading(ui::View& view) {
        const auto hud = hudOn(view);
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    // Empty both without a HUD and while the HUD is a spinner. Waiting for a certain message
    // therefore also waits for the spinner to give way to it.
    static std::string hudText(ui::View& view) {
        const auto hud = hudOn(view);
        return hud && hud->mode() == ui::ProgressHUD::Mode::text ? hud->label()->text() : "";
    }
    // Binds through the e-mail page: the code the broker sent, then Next.
    void bindEmail(PXMOpenACTFlowVC& wizard, const std::string& typed, const std::string& address) {
        PXMOpenACTFlowEmailVW& page = *wizard.emailView();
        type(*page.emailInputView(), typed);
        // Counted before the tap, because a test may have asked for a code earlier; the wait must
        // see a further request, not the old one.
        const int sends = requestsTo(kWizardCodePath);
        page.codeInputView()->sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return requestsTo(kWizardCodePath) > sends && !page.tipLabel()->isHidden(); });
        // Typing appends, so a code left from an earlier attempt would end up in front of the new
        // one.
        page.codeInputView()->textField()->setText("");
        type(*page.codeInputView(), broker().users().sentCode(address).value_or(""));
        const int binds = requestsTo(kWizardEmailPath);
        page.nextButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The end of loading says that an answer was handled, not that it was a good one. Callers
        // check the step or the stored e-mail themselves.
        waitFor([&] { return requestsTo(kWizardEmailPath) > binds && !isLoading(*wizard.view()); });
        core::RunLoop::main().drain();
    }
};

// A user without a bound e-mail goes through all three pages: bind, accept,
// deposit; the deposit entry opens over the wizard, which shows the same
// page again on return.
TEST_F(AccountOpeningWizardIntegrationTest, AUserWithoutAnEmailIsLedFromBindingToTheDepositStep) {
    signInAs(kWizardNoAccountUserId);
    const auto wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->hidesBottomBarWhenPushed());
    // Asserted and not just expected, since the next line reads index 1.
    ASSERT_EQ(wizard->leverages().size(), 4u);
    EXPECT_TRUE(wizard->leverages()[1]->current);
    EXPECT_NE(wizard->leverageText().value_or("").find("Leverage"), std::string::npos) << "front configuration 103";
    EXPECT_EQ(wizard->progressView()->stepLabel()->text(), "1/3");
    EXPECT_EQ(wizard->scrollView()->contentOffset().x, 0);
    // Forces the layout pass, so that the frames read below are worked out. The pages lie side by
    // side: with a width of 400 the third would start at 2 * 400 = 800.
    wizard->view()->layoutIfNeeded();
    EXPECT_EQ(wizard->emailView()->frame(), (ui::Rect{0, 0, PXMOpenACTFlowVC::pageWidth(), wizard->emailView()->frame().height()}));
    EXPECT_EQ(wizard->depositView()->frame().origin.x, 2 * PXMOpenACTFlowVC::pageWidth());
    EXPECT_DOUBLE_EQ(wizard->emailView()->emailInputView()->frame().width(), PXMOpenACTFlowVC::pageWidth() - 40)
        << "the inputs span the page between 20-point margins";

    bindEmail(*wizard, "new.trader@vexlin.test", "new.trader@vexlin.test");
    EXPECT_EQ(wizard->progressView()->stepLabel()->text(), "2/3");
    // The step label has already changed when the binding ends, while the scroll offset is read
    // after the slide has had its time.
    advance(kWizardTransitionMs);
    EXPECT_DOUBLE_EQ(wizard->scrollView()->contentOffset().x, PXMOpenACTFlowVC::pageWidth());
    // Checks the app's own copy first and then the broker's record, so a binding that reached one
    // side alone fails.
    EXPECT_EQ(service().openInfo()->email, "new.trader@vexlin.test");
    EXPECT_EQ(broker().trading().user(kWizardNoAccountUserId).openInfo.value("email", ""), "new.trader@vexlin.test");

    wizard->protocolView()->acceptButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kWizardTransitionMs);
    EXPECT_EQ(wizard->progressView()->stepLabel()->text(), "3/3");
    EXPECT_DOUBLE_EQ(wizard->scrollView()->contentOffset().x, 2 * PXMOpenACTFlowVC::pageWidth());
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(acceptKey()));

    // The deposit entry's route is asked for (its first-deposit gate loads the offer).
    const int offers = requestsTo("/activity/deposit/info");
    wizard->depositView()->nextButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return requestsTo("/activity/deposit/info") > offers; });

    // Another screen over the wizard and back: the same page, without a slide.
    const auto stack = wizard->navigationController();
    ASSERT_NE(stack, nullptr);
    // A plain empty controller is enough to make the wizard disappear and appear again. A wizard
    // starting over on return would show offset 0 instead of two page widths.
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    advance(kWizardTransitionMs);
    stack->popViewController(false);
    advance(kWizardTransitionMs);
    EXPECT_DOUBLE_EQ(wizard->scrollView()->contentOffset().x, 2 * PXMOpenACTFlowVC::pageWidth())
        << "the deposit page again";
}

// Done steps are skipped a quarter second after the pages are built; the
// agreements only ever together with the e-mail.
TEST_F(AccountOpeningWizardIntegrationTest, DoneStepsAreSkippedByTheEmailAndTheAgreementsFlag) {
    struct Case {
        const char* name;
        std::optional<std::string> email;
        bool accepted;
        // The expected step counts from 1, so the page offset is (step - 1) widths: step 3 lies at
        // two widths. A missing e-mail and an empty one are separate rows, and both must stay on
        // step 1.
        int step;
    };
    const Case cases[] = {
        {"no e-mail, not accepted", std::nullopt, false, 1},
        {"no e-mail, accepted", std::nullopt, true, 1},
        {"empty e-mail, accepted", "", true, 1},
        {"e-mail, not accepted", "bound@vexlin.test", false, 2},
        {"e-mail, accepted", "bound@vexlin.test", true, 3},
    };
    // This counts steps passed over, not the step reached: 2 skipped means starting on step 3, as
    // in the last row of the table.
    EXPECT_EQ(PXMOpenACTFlowVC::skippedSteps("a@b.c", true), 2);
    signInAs(kWizardNoAccountUserId);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A reference into the broker's own record, emptied so that the e-mail of the row before
        // does not carry over. Sign-in happened once before the loop, so a row passes only if
        // opening the wizard picks up the changed record.
        auto& info = broker().trading().user(kWizardNoAccountUserId).openInfo;
        info = nlohmann::ordered_json::object();
        if (test.email) info["email"] = *test.email;
        core::UserDefaults::standard().setBool(test.accepted, acceptKey());
        const auto wizard = openWizard();
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(wizard->progressView()->currentStep(), test.step);
        EXPECT_DOUBLE_EQ(wizard->scrollView()->contentOffset().x, (test.step - 1) * PXMOpenACTFlowVC::pageWidth());
        // Without going back to the root, the next openWizard could find this old wizard on top
        // and return it at once.
        wizard->navigationController()->popToRootViewController(false);
        advance(kWizardTransitionMs);
    }
}

// The e-mail page checks locally first; the server's code errors keep the
// page as it is and mark the code input; a bound address is sent and kept
// without blanks.
TEST_F(AccountOpeningWizardIntegrationTest, TheEmailStepChecksLocallyAndHandlesTheServersAnswers) {
    signInAs(kWizardNoAccountUserId);
    const auto wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    PXMOpenACTFlowEmailVW& page = *wizard->emailView();
    EXPECT_FALSE(page.nextButton()->isEnabled());

    type(*page.emailInputView(), "trader.vexlin.test");
    // Two digits are enough to enable the button although both inputs are invalid. The real checks
    // run in the next action, the address before the code: with the address put right, the same
    // "12" brings up the length message.
    type(*page.codeInputView(), "12");
    EXPECT_TRUE(page.nextButton()->isEnabled());
    page.p_nextAction();
    EXPECT_EQ(page.emailInputView()->warnMsgLabel()->text(), BundleEx::localized("Email_Msg_Invalid"));
    page.emailInputView()->textField()->setText("");
    type(*page.emailInputView(), "trader@vexlin.test");
    page.p_nextAction();
    EXPECT_EQ(page.codeInputView()->warnMsgLabel()->text(), BundleEx::localized("Login_Msg_CodeLength_Min"));
    // Runs what is still queued, so that a request sent late would be counted before zero is
    // expected.
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kWizardEmailPath), 0) << "nothing reaches the server";

    page.codeInputView()->sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return broker().users().sentCode("trader@vexlin.test").has_value(); });
    // The field still holds "12", so this makes "129": long enough for the local check, and
    // refused by the broker as wrong.
    type(*page.codeInputView(), "9");
    page.p_nextAction();
    waitFor([&] { return requestsTo(kWizardEmailPath) == 1 && hudText(*wizard->view()) == "Incorrect verification code"; });
    EXPECT_EQ(wizard->progressView()->currentStep(), 1);
    EXPECT_EQ(page.emailInputView()->textField()->text(), "trader@vexlin.test") << "kept";
    EXPECT_EQ(page.codeInputView()->textField()->text(), "129");

    // The broker still hands out the code after expiring it, so the right digits are typed here
    // and the refusal is for age alone.
    broker().users().expireCodes();
    page.codeInputView()->textField()->setText("");
    type(*page.codeInputView(), broker().users().sentCode("trader@vexlin.test").value_or(""));
    page.p_nextAction();
    waitFor([&] { return requestsTo(kWizardEmailPath) == 2 && hudText(*wizard->view()) == "Verification code expired"; });
    EXPECT_EQ(wizard->progressView()->currentStep(), 1);
    EXPECT_FALSE(service().openInfo()->email.has_value());

    // A pasted address loses its blanks; typed ones leave only when it is sent.
    page.emailInputView()->textField()->setText("");
    // The whole string goes in as one change, which the field treats as a paste, and its three
    // blanks are dropped. The loop below sends one character per change, and there the blanks stay
    // visible.
    page.emailInputView()->textField()->insertText(" paste d@vexlin.test ");
    EXPECT_EQ(page.emailInputView()->textField()->text(), "pasted@vexlin.test");
    page.emailInputView()->textField()->setText("");
    for (const char* key : {" ", "t", "y", "p", " ", "e", "d", "@", "v", "x", ".", "t", " "}) {
        type(*page.emailInputView(), key);
    }
    EXPECT_EQ(page.emailInputView()->textField()->text(), " typ ed@vx.t ");
    // A code was already requested from this page; 61 seconds pass before bindEmail taps the same
    // button and waits for another send.
    advance(61'000);
    bindEmail(*wizard, "", "typed@vx.t");
    const auto* sent = broker().lastRequest(kWizardEmailPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("email"), "typed@vx.t");
    EXPECT_FALSE(sent->parameters.contains("oldCode"));
    EXPECT_EQ(service().openInfo()->email, "typed@vx.t");
    EXPECT_EQ(wizard->progressView()->currentStep(), 2);
}

// Leaving asks only while an opening bonus is named and the welcome total is
// above zero; the pop-up counts the steps left on the wizard's bar.
TEST_F(AccountOpeningWizardIntegrationTest, LeavingAsksOnlyWhileAnOpeningBonusIsAtStake) {
    EXPECT_TRUE(PXMOpenACTFlowVC::leavingAsks("10", "25"));
    EXPECT_FALSE(PXMOpenACTFlowVC::leavingAsks("10", "0"));
    EXPECT_FALSE(PXMOpenACTFlowVC::leavingAsks(std::nullopt, "25"));
    signInAs(kWizardNoAccountUserId);
    auto wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
    bonus->openAccountCashBonus = "10.00";
    bonus->totalWelcomeBonus = "30";
    PXMBonusInfoManagerTestAccess::answer(bonus);
    // Accepting moves the bar on by one although no e-mail is bound, which puts the wizard on step
    // 2 for the checks below.
    wizard->protocolView()->acceptButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kWizardTransitionMs);

    wizard->p_showQuitAlert();
    advance(kWizardTransitionMs);
    std::shared_ptr<PXMOpenACTFlowQuitAT> alert;
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (!alert) alert = std::dynamic_pointer_cast<PXMOpenACTFlowQuitAT>(task);
    }
    ASSERT_NE(alert, nullptr);
    // On step 2 of 3 the steps 2 and 3 are left, hence 2. The text was made before the pop-up
    // covered the wizard; the same count asked for now gives 3. The blanks around the digit keep
    // it from matching inside another number.
    EXPECT_NE(alert->subTitleLabel()->attributedText().string().find(" 2 "), std::string::npos)
        << "two steps left on the wizard's bar";
    EXPECT_EQ(PXMOpenACTFlowQuitAT::stepsLeft(), 3) << "with the pop-up on top the wizard is not the top screen";
    alert->continueAction();
    advance(kWizardTransitionMs);
    EXPECT_EQ(CommonKit::currentViewController(), wizard) << "Continue stays on the wizard";
    EXPECT_EQ(wizard->progressView()->currentStep(), 2);

    // A copy in which the opening bonus stays named and the total alone drops to zero, the same
    // pairing as leavingAsks("10", "0") above.
    auto noTotal = std::make_shared<PXMWelcomeBonusInfoModel>(*bonus);
    noTotal->totalWelcomeBonus = "0";
    PXMBonusInfoManagerTestAccess::answer(noTotal);
    wizard->protocolView()->cancelButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kWizardTransitionMs);
    EXPECT_TRUE(PXMBaseAlertGroup::shared().tasks().empty());
    EXPECT_NE(CommonKit::currentViewController(), wizard) << "popped without asking";
}

// The opening operation sends the current leverage; 200 returns to the root,
// 713 shows the review sheet first, anything else says the server's message.
TEST_F(AccountOpeningWizardIntegrationTest, OpeningTheAccountSendsTheCurrentLeverageAndFollowsTheAnswer) {
    signInAs(kWizardNoAccountUserId);
    struct Case {
        const char* name;
        int64_t code;
    };
    // The case that really opens an account comes last, so the two refused ones start from a user
    // who has none yet.
    for (const Case& test : {Case{"other", 400}, Case{"in review", 713}, Case{"opened", 200}}) {
        SCOPED_TRACE(test.name);
        const auto wizard = openWizard();
        ASSERT_NE(wizard, nullptr);
        // Fetched while the wizard is still on the stack, because the checks after a pop need the
        // stack and a popped controller may no longer lead to it.
        const auto stack = wizard->navigationController();
        // Armed anew for each refused case; for 200 the broker gives its own answer.
        if (test.code != 200) broker().trading().refuseNext("/trade/account/open", test.code, "Not now");
        const int opens = requestsTo("/trade/account/open");
        const std::size_t events = facebook_->loggedEvents().size();
        wizard->p_openAcccount();
        waitFor([&] { return requestsTo("/trade/account/open") > opens && !isLoading(*wizard->view()); });
        core::RunLoop::main().drain();
        EXPECT_EQ(broker().lastRequest("/trade/account/open")->parameter("leverage"), "100");
        EXPECT_EQ(broker().lastRequest("/trade/account/open")->parameter("accountType"), "LIVE");
        if (test.code == 400) {
            EXPECT_EQ(hudText(*wizard->view()), "Not now");
            EXPECT_EQ(stack->viewControllers().back(), wizard);
        } else if (test.code == 713) {
            advance(kWizardTransitionMs);
            std::shared_ptr<PXMOpenLiveReviewSTVW> sheet;
            for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
                if (!sheet) sheet = std::dynamic_pointer_cast<PXMOpenLiveReviewSTVW>(task);
            }
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(stack->viewControllers().back(), wizard) << "until the sheet goes";
            // Dismissing the sheet is what sends the user back to the root; a stack of one
            // controller is the root alone.
            sheet->doDismissAlertAndSheetView();
            advance(kWizardTransitionMs);
            removeAlerts();
            EXPECT_EQ(stack->viewControllers().size(), 1u);
        } else {
            advance(kWizardTransitionMs);
            EXPECT_EQ(stack->viewControllers().size(), 1u);
            // Requires a new event since the count taken before opening, and also keeps back()
            // from being called on an empty list.
            ASSERT_GT(facebook_->loggedEvents().size(), events);
            EXPECT_EQ(facebook_->loggedEvents().back().first, sdk::kAppEventNameAchievedLevel);
            // Back on the root, the opening bonus is named.
            std::shared_ptr<PXMOpenACTFlowSuccessAT> opened;
            for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
                if (!opened) opened = std::dynamic_pointer_cast<PXMOpenACTFlowSuccessAT>(task);
            }
            ASSERT_NE(opened, nullptr);
            EXPECT_NE(opened->alertPresenter(), nullptr);
            // The trailing blank matters: "$10.00 " would not match, so the broker's amount has to
            // be shown without its decimals.
            EXPECT_NE(opened->subtitleLabel()->text().find("$10 "), std::string::npos) << "the broker's 10.00";
        }
        // After the 400 case the wizard is still on the stack. Going to the root and clearing
        // pop-ups lets the next case open a new wizard and search a list without leftovers.
        stack->popToRootViewController(false);
        advance(kWizardTransitionMs);
        removeAlerts();
    }
}

}  // namespace
