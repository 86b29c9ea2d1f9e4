/*
 * Fills in the feedback page and follows what it sends to the test broker: the pictures go up
 * first, then one feedback request names them, and the page closes after the success. One fixture
 * starts signed in and opens the page by its link; the other starts signed out and gets there by
 * tapping the icon on the Me tab. The clock is moved by hand, so transitions and the delayed
 * closing happen only when a test advances it.
 */
#include "support/SampleUserAppTest.h"

#include "Business/User/VC/PXMMineUnloginVC.h"
#include "Info/PXMRTVC.h"
#include "src_ui/ShownTexts.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include "Business/User/Me/VC/PXMFeedbackVC.h"
#include "Business/User/Me/VW/PXMFeedbackVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/controls/TextView.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr const char* kFeedbackSendPath = "/front/common/feedback";
constexpr const char* kFeedbackUploadPath = "/common/upload";

// The feedback page opened by its link, as the Me tab's feedback tool opens it, against the broker.
class FeedbackIntegrationTest : public SampleUserAppTest {
protected:
    // Lets the transition pass before looking at the top page. The result is null when another
    // page is on top, so callers check it first.
    std::shared_ptr<PXMFeedbackVC> openFeedback() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/feedback")));
        advance(1'000);
        return top<PXMFeedbackVC>();
    }
    // Sets the form's values directly, without keyboard or picture picker. The two pictures
    // account for the two uploads and the single comma that the tests expect.
    static void fill(PXMFeedbackVW& form) {
        form.textView()->setText("The chart froze");
        form.contactTextField()->setText("sample@vexlin.test");
        form.images() = {ui::Image::named("icon_feedback_add"), ui::Image::named("icon_feedback_delete")};
    }
    int sent() { return requestsTo(kFeedbackSendPath); }
};

TEST_F(FeedbackIntegrationTest, TwoPicturesAreUploadedThenSentWithTheFeedbackAndThePageCloses) {
    const auto page = openFeedback();
    ASSERT_TRUE(page);
    fill(*page->feedbackView());
    page->feedbackView()->confirmB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The second tap comes before the loop has run again, while the first submission is still
    // under way. If it were accepted, four uploads would be counted instead of two.
    page->feedbackView()->confirmB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return sent() > 0; });
    EXPECT_EQ(requestsTo(kFeedbackUploadPath), 2) << "one upload per picture, a second tap starts nothing";
    const TestBrokerRequest* feedback = broker().lastRequest(kFeedbackSendPath);
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->parameter("content"), "The chart froze");
    EXPECT_EQ(feedback->parameter("contact"), "sample@vexlin.test");
    // The addresses of the uploads travel in one parameter, separated by commas, so two pictures
    // give one comma. A missing parameter becomes an empty string and fails the count.
    const std::string img = feedback->parameter("img").value_or("");
    EXPECT_EQ(std::count(img.begin(), img.end(), ','), 1) << img;
    EXPECT_NE(img.find("/uploads/"), std::string::npos) << img;
    // The answer arrives, the success shows and half a second later the page goes.
    waitFor([&] {
        // Every poll moves the clock by 100 ms; without that the delay before closing would never
        // run out.
        advance(100);
        return top<PXMFeedbackVC>() != page;
    });
    EXPECT_NE(top<PXMFeedbackVC>(), page) << "the page closes after the success";
    EXPECT_EQ(sent(), 1);
}

TEST_F(FeedbackIntegrationTest, AFailedUploadSendsNothingAndKeepsEveryPicture) {
    int uploads = 0;
    broker().on("POST", kFeedbackUploadPath, [&uploads](const TestBrokerRequest&) {
        ++uploads;
        // The first upload succeeds and the second fails, so the page holds one good address and
        // must still not send the feedback.
        return uploads == 2 ? TestBroker::envelope(500, "storage busy")
                            : TestBroker::envelope(200, "success", nlohmann::ordered_json::array({"http://x/1"}));
    });
    const auto page = openFeedback();
    ASSERT_TRUE(page);
    fill(*page->feedbackView());
    page->feedbackView()->confirmB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return uploads == 2; });
    // The broker has only just taken the second upload at this point. Time and a drain let its
    // failure reach the page, so that finding no feedback request means something.
    advance(100);
    core::RunLoop::main().drain();
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(page->feedbackView()->images().size(), 2u);
    EXPECT_EQ(page->feedbackView()->textView()->text(), "The chart froze");
    EXPECT_EQ(top<PXMFeedbackVC>(), page);
}

// Nobody signed in: the Me tab is the signed-out page, whose feedback icon
// opens the feedback page itself, not the sign-in, and the feedback is sent.
class SignedOutFeedbackIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        // Set before the launch, because the test finds "Feedback" and "Confirm" by their English
        // texts. TearDown drops the override again.
        BundleEx::setLanguage("en");
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        LaunchedAppTest::TearDown();
    }
    // Advances past the transition, runs the queued work and then lays out, so that the frames
    // used for the next tap are current.
    void settle() {
        advance(500);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    // A tap where a person sees the view the selector finds.
    void tapShown(const host::FlowSelector& selector) {
        const auto found = shownElements(selector);
        ASSERT_FALSE(found.empty()) << selector.description();
        // The tap goes through the key window's dispatcher at the centre of the first match, so a
        // view lying on top would receive it instead.
        ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
        EXPECT_TRUE(driver.tapAt(found.front().frame.center()));
        settle();
    }
};

TEST_F(SignedOutFeedbackIntegrationTest, TheSignedOutFeedbackIconOpensFeedbackAndSendsIt) {
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
    ASSERT_TRUE(root);
    root->selectWithTabItemTag(PXMRTVC::kTagMe);
    settle();
    const auto me = root->navigationControllerWithTag(PXMRTVC::kTagMe);
    ASSERT_TRUE(me);
    // Makes sure the tab shows the signed-out page; otherwise the icon tapped below could belong
    // to another page.
    ASSERT_TRUE(std::dynamic_pointer_cast<PXMMineUnloginVC>(me->topViewController()));
    host::FlowSelector icon;
    icon.id = "feedback";
    tapShown(icon);
    waitFor([] { return top<PXMFeedbackVC>() != nullptr; });
    const auto page = top<PXMFeedbackVC>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsWhole("Feedback"));
    // Opening the page must not have signed anybody in, so the feedback below is sent without a
    // session.
    EXPECT_FALSE(session().isLogin());

    page->feedbackView()->textView()->setText("Quotes lag on the chart");
    tapShown(host::FlowSelector("Confirm"));
    waitFor([&] { return requestsTo(kFeedbackSendPath) > 0; });
    const TestBrokerRequest* feedback = broker().lastRequest(kFeedbackSendPath);
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->parameter("content"), "Quotes lag on the chart");
    waitFor([&] {
        advance(100);
        return top<PXMFeedbackVC>() != page;
    });
    // The first controller on the stack is the tab's own page, so closing has led back to where
    // the icon was tapped.
    EXPECT_EQ(me->topViewController(), me->viewControllers().front()) << "the page closes after the success";
}

}  // namespace
