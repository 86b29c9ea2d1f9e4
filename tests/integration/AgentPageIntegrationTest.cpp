/*
 * Drives the agent page and the form behind its two icons through the app's navigation stack, with
 * a test broker answering the requests. Tests push the page, wait until the broker's record shows
 * in it, open the form in its review or feedback variant, submit, and then compare request counts
 * and the last request's parameters with what the screens show. Broker handlers are replaced
 * before the step that triggers the request, and counts are taken before the action they measure.
 * Success is recognised by the stack returning to the same page object, which then asks for the
 * agent again.
 */
#include "support/SampleUserAppTest.h"

#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/Code/PXMCommonCodeVC.h"
#include "Business/Common/Code/PXMCommonCodeVW.h"
#include "Business/User/Agent/VC/PXMUserAgentEvaluationVC.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Agent/VW/PXMUserAgentEvaluationVW.h"
#include "Business/User/Agent/VW/PXMUserAgentImageVW.h"
#include "Business/User/Agent/VW/PXMUserAgentItemVW.h"
#include "Business/User/Agent/VW/PXMUserAgentRatingVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/NotificationCenter.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/event/EventDriver.h"
#include "ui/graphics/Image.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/StarRatingView.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAgentInfoPath = "/crm/agent/info";
constexpr const char* kAgentUpdatePath = "/crm/agent/evaluation/update";
constexpr const char* kAgentFeedbackPath = "/crm/agent/feedback";
constexpr const char* kAgentUploadPath = "/common/upload";
constexpr const char* kAgentCodePath = "/user/vcode/send";

// The personal agent page pushed as its callers push it, with its review
// and feedback forms, against the broker's sample agent.
class AgentPageIntegrationTest : public SampleUserAppTest {
protected:
    // The name label takes this text from the loaded record, so returning after the wait means the
    // agent's id has arrived and the icons can be used. A test that replaces the agent's answer
    // with another name has to push the page itself, since this wait would not end.
    std::shared_ptr<PXMUserAgentVC> openAgentPage() {
        auto page = std::make_shared<PXMUserAgentVC>();
        CommonKit::currentNavigationViewController()->pushViewController(page, false);
        advance(500);
        waitFor([&] { return page->agentNameLabel()->text() == "Grace Lin"; });
        return page;
    }
    // The form the page's icon opens, once it has settled.
    std::shared_ptr<PXMUserAgentEvaluationVC> openForm(PXMUserAgentVC& page, bool feedback) {
        const auto& icon = feedback ? page.feedbackButton() : page.evulationButton();
        // These checks are EXPECT because a gtest ASSERT needs a function returning void. A
        // failure is recorded and the helper goes on, so callers assert the returned form before
        // they use it.
        EXPECT_TRUE(icon->isEnabled());
        icon->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(500);
        auto form = top<PXMUserAgentEvaluationVC>();
        EXPECT_TRUE(form);
        // Only the review variant loads something as it opens. The first wait requires the
        // request; the second is bounded and its result is ignored, because a missing or failed
        // review leaves the model empty and the form must still be returned to the test.
        if (form && !feedback) {
            waitFor([&] { return requestsTo("/crm/agent/evaluation") > 0; });
            // The earlier review's answer, when there is one.
            core::runUntil([&] { return form->evaluationModel().has_value(); }, 1'000);
        }
        // Lets the work that the opening and the answer have queued run, so that tests read labels
        // and stars in their final state.
        advance(100);
        core::RunLoop::main().drain();
        return form;
    }
    // The text of the message HUD over the screen's view, once it has shown.
    static std::optional<std::string> hudText(ui::ViewController& screen) {
        // No HUD and a HUD in another mode, such as a loading indicator, both give nullopt. An
        // empty optional never equals a string, so callers can compare the result directly inside
        // a wait.
        const auto hud = ui::ProgressHUD::HUDForView(*screen.view());
        if (!hud || hud->mode() != ui::ProgressHUD::Mode::text) return std::nullopt;
        return hud->label()->text();
    }
    static void submit(PXMUserAgentEvaluationVC& form) {
        form.submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    // Lets the success run out: the stack goes back to the agent page.
    void settleBackTo(const std::shared_ptr<PXMUserAgentVC>& page) {
        // Time moves on by 100 with each poll, because the form leaves only after its success
        // message has run its course. The comparison is by pointer: the page that opened the form
        // has to come back, not a new one like it.
        waitFor([&] {
            advance(100);
            return top<PXMUserAgentVC>() == page;
        });
    }
};

// The earlier review fails to load: the form's own bar, with its back
// button, stays above the error, and Retry asks for the review again, whose
// answer then fills the form.
TEST_F(AgentPageIntegrationTest, AFailedReviewLoadKeepsBackInReachAndItsRetryAsksAgain) {
    constexpr const char* kEvaluationPath = "/crm/agent/evaluation";
    const auto page = openAgentPage();
    // Keeps the broker's normal handler so that the retry can be given a real answer later in the
    // test.
    const auto served = broker().handler("GET", kEvaluationPath);
    ASSERT_TRUE(served);
    // Has to be in place before the form opens, as the form asks for the earlier review while
    // opening.
    broker().on("GET", kEvaluationPath,
                [](const TestBrokerRequest&) { return TestAnswer{.status = 502, .body = "Bad Gateway"}; });
    const auto form = openForm(*page, false);
    ASSERT_TRUE(form);
    // A load view with a configuration that is no longer loading is the error state. Checking for
    // the view alone would also accept the loading state that comes before it.
    waitFor([&] {
        const auto state = pageLoadView(*form->view());
        return state && state->config() && !state->config()->isLoading;
    });
    // Settles the order and the frames of the subviews before the stacking is compared and the
    // buttons are tapped.
    form->view()->layoutIfNeeded();
    const auto state = pageLoadView(*form->view());
    EXPECT_TRUE(isShown(BundleEx::localized("Load_Tip_NetError")));
    EXPECT_EQ(form->view()->subviews().back(), form->navigationView()) << "the form's bar is above the error";

    // The normal handler returns before the tap, and the count is read in between, so exactly one
    // more request can be put down to Retry.
    broker().on("GET", kEvaluationPath, served);
    const int asked = requestsTo(kEvaluationPath);
    // These taps enter through the key window's touch dispatcher instead of being sent to the
    // button as an event, so they show that Retry and the back button can really be reached on the
    // screen.
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*state->retryButton()));
    waitFor([&] { return form->evaluationModel().has_value(); });
    EXPECT_EQ(requestsTo(kEvaluationPath), asked + 1) << "Retry asked again";
    // A successful retry also has to take the load view away; a filled model beneath a remaining
    // error would not do.
    EXPECT_EQ(pageLoadView(*form->view()), nullptr);

    ASSERT_TRUE(driver.tap(*form->navigationView()->backButton()));
    advance(500);
    EXPECT_EQ(top<PXMUserAgentVC>(), page);
}

TEST_F(AgentPageIntegrationTest, ThePageShowsTheLoadedAgentAndEnablesItsIconsOnlyThen) {
    auto page = std::make_shared<PXMUserAgentVC>();
    CommonKit::currentNavigationViewController()->pushViewController(page, false);
    // Runs what the push has queued without waiting for the agent's answer, so the next checks see
    // the page in its state before the record.
    core::RunLoop::main().drain();
    EXPECT_FALSE(page->feedbackButton()->isEnabled()) << "no agentId before the record";
    EXPECT_TRUE(page->evulationButton()->isHidden());
    EXPECT_EQ(page->ratingView()->speedRateView()->fullStars(), 0);
    waitFor([&] { return page->agentNameLabel()->text() == "Grace Lin"; });
    EXPECT_TRUE(page->feedbackButton()->isEnabled());
    EXPECT_FALSE(page->evulationButton()->isHidden());
    EXPECT_TRUE(page->evulationButton()->isEnabled());
    EXPECT_EQ(page->timeView()->contentLabel()->text(), "365");
    EXPECT_EQ(page->scoreView()->contentLabel()->text(), "4.8");
    EXPECT_EQ(page->ratingView()->speedScoreLabel()->text(), "4.5");
    // A score of 4.5 is drawn as four full stars and one half star, so the full count stays at 4
    // and the half is checked separately.
    EXPECT_EQ(page->ratingView()->speedRateView()->fullStars(), 4);
    EXPECT_TRUE(page->ratingView()->speedRateView()->showsHalfStar());
    EXPECT_EQ(page->ratingView()->attitudeRateView()->fullStars(), 5);
    // Of all the agent's channels the page lists the agent's own and the group's.
    ASSERT_EQ(page->tableView()->numberOfSections(), 1);
    ASSERT_EQ(page->tableView()->numberOfRowsInSection(0), 2);
}

TEST_F(AgentPageIntegrationTest, AChannelRowOpensItsAppElseItsWebPage) {
    auto& app = ui::Application::shared();
    // The application object is shared between tests, so the schemes it can open are saved here
    // and put back at the end, together with an emptied list of opened addresses.
    const auto saved = app.openableSchemes();
    const auto page = openAgentPage();
    // Each case pairs the schemes the device can open with the addresses expected for row 0. With
    // both whatsapp and https the app link wins, with https alone the web link is used, and with
    // neither of them nothing is opened.
    const std::pair<std::set<std::string>, std::vector<std::string>> cases[] = {
        {{"whatsapp", "https"}, {TestBrokerAgent::kAgentAppLink}},
        {{"https"}, {TestBrokerAgent::kAgentWebLink}},
        {{"tel"}, {}},
    };
    for (const auto& [schemes, opened] : cases) {
        app.setOpenableSchemes(schemes);
        app.clearOpenedURLs();
        page->didSelectRowAtIndexPath(*page->tableView(), ui::IndexPath::indexPathForRow(0, 0));
        EXPECT_EQ(app.openedURLs(), opened);
    }
    // Row 1 is the group's channel, whose app link depends on another scheme, tg.
    app.setOpenableSchemes({"tg"});
    app.clearOpenedURLs();
    page->didSelectRowAtIndexPath(*page->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(app.openedURLs(), std::vector<std::string>{TestBrokerAgent::kGroupAppLink});
    app.setOpenableSchemes(saved);
    app.clearOpenedURLs();
}

TEST_F(AgentPageIntegrationTest, AnAgentWithoutIdLeavesBothFormsClosed) {
    // The record carries a name but no agent id. The name still reaches the label, so it can serve
    // as the sign that loading is over while the id is known to be absent.
    broker().on("GET", kAgentInfoPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", Json{{"name", "Nameless"}, {"workingDays", "3"}});
    });
    auto page = std::make_shared<PXMUserAgentVC>();
    CommonKit::currentNavigationViewController()->pushViewController(page, false);
    waitFor([&] { return page->agentNameLabel()->text() == "Nameless"; });
    EXPECT_FALSE(page->feedbackButton()->isEnabled());
    EXPECT_FALSE(page->evulationButton()->isEnabled());
    // Sends the event to the disabled button directly, so the page's own handling has to refuse as
    // well, not just the button's state.
    page->feedbackButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(500);
    EXPECT_EQ(top<PXMUserAgentVC>(), page) << "no form opens without the agent's id";
}

// The earlier review fills the form; its addresses go again, in order, with
// a new photo's address in its slot; success reloads the agent page.
TEST_F(AgentPageIntegrationTest, AReviewResendsEarlierPhotosWithTheNewOneInItsSlot) {
    const auto page = openAgentPage();
    const auto form = openForm(*page, false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->evaluationView()->textView()->text(), "Quick and friendly answers.");
    EXPECT_EQ(form->ratingView()->speedScoreLabel()->text(), "3.5");
    EXPECT_EQ(form->ratingView()->attitudeScoreLabel()->text(), "4.0");
    // A photo slot holds either a string, the address of a photo already uploaded, or a picture
    // still to be uploaded. Both earlier photos must be strings here, since std::get throws for
    // the other kind.
    ASSERT_EQ(form->imageView()->images().size(), 2u);
    const std::string first = std::get<std::string>(form->imageView()->images()[0]);
    const std::string second = std::get<std::string>(form->imageView()->images()[1]);
    // The picture goes behind the two addresses and becomes the third slot. The addresses were
    // copied beforehand, so they do not depend on what happens to the list afterwards.
    form->imageView()->appendPickedImages({ui::Image::named("icon_feedback_add")});

    int changes = 0;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserAgentEvaluationVC::kUserAgentInfoChangedNotification, nullptr,
        [&changes](const core::Notification&) { ++changes; });
    // Opening the page has already asked for the agent, so the reload after success is measured
    // against this number and not against zero.
    const int infoRequests = requestsTo(kAgentInfoPath);
    submit(*form);
    waitFor([&] { return requestsTo(kAgentUpdatePath) > 0; });
    EXPECT_EQ(requestsTo(kAgentUploadPath), 1) << "only the new photo is uploaded";
    const TestBrokerRequest* review = broker().lastRequest(kAgentUpdatePath);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->parameter("agentId"), "A-17");
    EXPECT_EQ(review->parameter("responseTimelyRating"), "3.5");
    EXPECT_EQ(review->parameter("attitudeRating"), "4.0");
    const std::string image = review->parameter("image").value_or("");
    // rfind with start position 0 succeeds only at the beginning of the string, which makes it a
    // prefix test. With earlier addresses a and b and a new one c, the parameter has to read
    // a,b,c; a changed order or a lost address would fail.
    EXPECT_EQ(image.rfind(first + "," + second + ",", 0), 0u) << image;
    EXPECT_NE(image.find("/uploads/"), std::string::npos) << image;
    settleBackTo(page);
    EXPECT_EQ(changes, 1);
    waitFor([&] { return requestsTo(kAgentInfoPath) == infoRequests + 1; });
}

TEST_F(AgentPageIntegrationTest, UntouchedStarsWithoutAnEarlierReviewSendFiveAndNoImage) {
    // Without a stored review the form's model stays empty, and openForm gets past its bounded
    // wait without a failure.
    broker().agent().setEvaluation(nullptr);
    const auto page = openAgentPage();
    const auto form = openForm(*page, false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->evaluationView()->textView()->text(), "");
    // Three spaces stand for a text that is not empty yet has no visible characters; the form must
    // neither refuse nor trim it.
    form->evaluationView()->textView()->setText("   ");
    submit(*form);
    waitFor([&] { return requestsTo(kAgentUpdatePath) > 0; });
    const TestBrokerRequest* review = broker().lastRequest(kAgentUpdatePath);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->parameter("responseTimelyRating"), "5.0");
    EXPECT_EQ(review->parameter("attitudeRating"), "5.0");
    EXPECT_EQ(review->parameter("content"), "   ") << "spaces are a text";
    // Without photos the parameter is left out altogether, which is different from sending it
    // empty.
    EXPECT_FALSE(review->parameters.contains("image"));
}

TEST_F(AgentPageIntegrationTest, AnEarlierReviewWithoutAScoreAsksForOneBeforeSending) {
    // The stored review has a speed score but no attitude score. That differs from having no
    // review at all, where untouched stars count as 5.0: here the gap stays visible and stops the
    // submission.
    broker().agent().setEvaluation(Json{{"agentId", "A-17"}, {"responseTimelyRating", "4.0"}, {"content", "ok"}});
    const auto page = openAgentPage();
    const auto form = openForm(*page, false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->ratingView()->attitudeScoreLabel()->text(), "");
    EXPECT_EQ(form->ratingView()->attitudeRateView()->fullStars(), 0);
    EXPECT_FALSE(form->ratingView()->attitudeRateView()->showsHalfStar());
    submit(*form);
    EXPECT_EQ(hudText(*form), "Please give both ratings.");
    // Lets the message's time pass before counting, so that a request sent late, after the
    // message, would be noticed too.
    advance(3'000);
    EXPECT_EQ(requestsTo(kAgentUpdatePath), 0) << "never an empty score";

    const auto& row = *form->ratingView()->attitudeRateView();
    // Five stars share the row's width equally, so two fifths plus 15 lands in the third. In a row
    // 150 wide a star takes 30, and 150 / 5 * 2 + 15 = 75 lies between 60 and 90. Converting to
    // nullptr gives window coordinates, which the touch dispatcher works in.
    const ui::Point third = row.convertPointTo({row.bounds().width() / 5 * 2 + 15, 8}, nullptr);
    ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(third);
    EXPECT_EQ(form->ratingView()->attitudeScoreLabel()->text(), "3.0");
    submit(*form);
    waitFor([&] { return requestsTo(kAgentUpdatePath) > 0; });
    EXPECT_EQ(broker().lastRequest(kAgentUpdatePath)->parameter("attitudeRating"), "3.0");
}

TEST_F(AgentPageIntegrationTest, AFailedUploadSendsNothingAndAsksToRetry) {
    int uploads = 0;
    // The second upload fails and the others succeed. Submitting two photos therefore gives one
    // success and one failure, and the retry is upload number three, which succeeds.
    broker().on("POST", kAgentUploadPath, [&uploads](const TestBrokerRequest&) {
        ++uploads;
        return uploads == 2 ? TestBroker::envelope(500, "storage busy")
                            : TestBroker::envelope(200, "success", Json::array({"http://127.0.0.1:1/up-1.png"}));
    });
    const auto page = openAgentPage();
    const auto form = openForm(*page, true);
    ASSERT_TRUE(form);
    form->evaluationView()->textView()->setText("The agent never called back");
    form->imageView()->appendPickedImages({ui::Image::named("icon_feedback_add"), ui::Image::named("icon_back_line")});
    submit(*form);
    waitFor([&] { return hudText(*form) == "A photo could not be uploaded. Please try again."; });
    // The form waits for its uploads before sending: one failed photo holds back the whole
    // feedback instead of letting it go with fewer photos.
    EXPECT_EQ(requestsTo(kAgentFeedbackPath), 0);
    advance(3'000);
    EXPECT_EQ(top<PXMUserAgentEvaluationVC>(), form) << "the form stays";
    ASSERT_EQ(form->imageView()->images().size(), 2u);
    // The successful upload has been written back into its slot as an address. This is what lets
    // the retry skip that photo.
    const auto& kept = form->imageView()->images();
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                            [](const PXMUserAgentImageVW::Photo& photo) {
                                return std::holds_alternative<std::string>(photo);
                            }),
              1)
        << "the uploaded photo keeps its address, the other stays a picture";

    submit(*form);
    waitFor([&] { return requestsTo(kAgentFeedbackPath) > 0; });
    // Two uploads from the first attempt and one from the second make three; uploading both again
    // would make four.
    EXPECT_EQ(uploads, 3) << "a retry uploads only the photo that failed";
    const std::string image = broker().lastRequest(kAgentFeedbackPath)->parameter("image").value_or("");
    // The handler gives the same address for each success, so two photos appear as that address
    // twice, joined by a comma.
    EXPECT_EQ(image, "http://127.0.0.1:1/up-1.png,http://127.0.0.1:1/up-1.png");
}

TEST_F(AgentPageIntegrationTest, AFeedbackWithoutAChangeOfAgentGoesWithoutACode) {
    const auto page = openAgentPage();
    const auto form = openForm(*page, true);
    ASSERT_TRUE(form);
    // The action is a toggle, so calling it twice leaves the wish for another agent switched off
    // again, as a user who changes their mind would.
    form->p_exchangeAction();
    form->p_exchangeAction();
    form->evaluationView()->textView()->setText("Thanks");
    submit(*form);
    waitFor([&] { return requestsTo(kAgentFeedbackPath) > 0; });
    const TestBrokerRequest* feedback = broker().lastRequest(kAgentFeedbackPath);
    ASSERT_TRUE(feedback);
    // With the wish off, the feedback goes straight from the form, and neither a code request nor
    // a code parameter may appear.
    EXPECT_EQ(requestsTo(kAgentCodePath), 0);
    EXPECT_FALSE(feedback->parameters.contains("verificationCode"));
    EXPECT_FALSE(feedback->parameters.contains("image"));
    EXPECT_EQ(feedback->parameter("applyChangeAgent"), "0") << "a boolean number, as a form sends it";
    settleBackTo(page);
}

// Asking for another agent: a code goes to the user's phone, the code screen
// opens; a wrong code shows the server's message, the right one sends and
// both screens go.
TEST_F(AgentPageIntegrationTest, AChangeOfAgentIsConfirmedWithTheTextedCode) {
    const auto page = openAgentPage();
    const auto form = openForm(*page, true);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->exchangeSelectImageView());
    form->p_exchangeAction();
    EXPECT_TRUE(form->isExchangeAgent());
    form->evaluationView()->textView()->setText("Please give me another agent");
    submit(*form);
    waitFor([&] { return requestsTo(kAgentCodePath) > 0; });
    EXPECT_EQ(requestsTo(kAgentFeedbackPath), 0) << "never sent from the form itself";
    advanceUntil([&] { return top<PXMCommonCodeVC>() != nullptr; });
    const auto code = top<PXMCommonCodeVC>();
    ASSERT_TRUE(code);

    // Six digits fill the code field, and the same number has to be deleted before the second try.
    code->codeView()->codeView()->insertText("000000");
    code->submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return hudText(*code) == TestBrokerAgent::kWrongCodeMessage; });
    // The wrong code does reach the broker: the code screen sends the whole feedback with the code
    // in it, and the broker's refusal decides. The accepted attempt is therefore the second
    // request.
    EXPECT_EQ(requestsTo(kAgentFeedbackPath), 1);
    advance(3'000);
    EXPECT_EQ(top<PXMCommonCodeVC>(), code) << "the code screen stays for another try";

    // Counting starts after the refused attempt, so the single change expected below belongs to
    // the accepted one.
    int changes = 0;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserAgentEvaluationVC::kUserAgentInfoChangedNotification, nullptr,
        [&changes](const core::Notification&) { ++changes; });
    const int infoRequests = requestsTo(kAgentInfoPath);
    // The code is read from the broker's own record for the sample user's phone number, since the
    // app never shows it.
    const auto sent = broker().users().sentCode(broker().users().mobileOf(TestBrokerUsers::kSampleUserId));
    ASSERT_TRUE(sent);
    for (int unit = 0; unit < 6; ++unit) code->codeView()->codeView()->deleteBackward();
    code->codeView()->codeView()->insertText(*sent);
    code->submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return requestsTo(kAgentFeedbackPath) == 2; });
    const TestBrokerRequest* feedback = broker().lastRequest(kAgentFeedbackPath);
    EXPECT_EQ(feedback->parameter("verificationCode"), *sent);
    EXPECT_EQ(feedback->parameter("applyChangeAgent"), "1");
    // The agent page must be on top again, which means the code screen and the form beneath it
    // have both left the stack.
    settleBackTo(page);
    EXPECT_EQ(changes, 1);
    waitFor([&] { return requestsTo(kAgentInfoPath) == infoRequests + 1; });
    // The wait ends as soon as one new request is counted. Running the remaining queued work gives
    // a second, unwanted reload the chance to show up before the count is checked again.
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kAgentInfoPath), infoRequests + 1) << "one new agent request";
}

}  // namespace
