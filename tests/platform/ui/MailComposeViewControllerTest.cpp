/*
 * Presents the mail composer over a root screen and checks that it hands a mailto link to the
 * application and reports one result to its delegate. The fixture builds a composer for each
 * presentation and moves time past the modal transitions, while the recording delegate stores the
 * result and dismisses the composer. Openable schemes, the URL opener and the list of opened URLs
 * sit in the shared Application, so SetUp saves or clears what a test may change and TearDown puts
 * it back.
 */
#include "WindowFixture.h"

#include "ui/controller/MailComposeViewController.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using ui::MailComposeResult;
using ui::MailComposeViewController;

// The transition length is in seconds and advance takes milliseconds. The extra 50 ms carries one
// step past the end: 0.4 s would give 450.
constexpr int64_t kMailModalMs = static_cast<int64_t>(ui::ViewController::kModalTransitionDuration * 1000) + 50;

struct MailFinish {
    MailComposeResult result;
    // Empty when the mail was sent; a failure carries its text here.
    std::optional<std::string> reason;
};

class RecordingMailDelegate : public ui::MailComposeViewControllerDelegate {
public:
    void mailComposeControllerDidFinish(MailComposeViewController& controller, MailComposeResult result,
                                        const std::optional<std::string>& failureReason) override {
        finishes.push_back({result, failureReason});
        // Dismissing without animation leaves the root free at once, so the next case of a loop
        // can present from it again.
        controller.dismissViewController(false);
    }
    std::vector<MailFinish> finishes;
};

class MailComposeViewControllerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Read before a test replaces the set, because the application object outlives the
        // fixture.
        saved_ = app().openableSchemes();
        app().clearOpenedURLs();
        root = screen("A");
        show(root);
    }
    void TearDown() override {
        app().setOpenableSchemes(saved_);
        // An empty function takes out the opener a test installed, which would otherwise go on
        // answering in later tests.
        app().setURLOpener({});
        app().clearOpenedURLs();
        WindowFixture::TearDown();
    }
    static ui::Application& app() { return ui::Application::shared(); }

    void presentMailTo(const std::vector<std::string>& recipients) {
        composer = std::make_shared<MailComposeViewController>();
        composer->setToRecipients(recipients);
        composer->setMailComposeDelegate(delegate);
        root->presentViewController(composer, true);
        advance(kMailModalMs);
        // A second full step leaves time for work that starts only when the presentation has
        // ended.
        advance(kMailModalMs);
    }

    std::set<std::string> saved_;
    std::shared_ptr<LoggingScreen> root;
    std::shared_ptr<RecordingMailDelegate> delegate = std::make_shared<RecordingMailDelegate>();
    std::shared_ptr<MailComposeViewController> composer;
};

TEST_F(MailComposeViewControllerTest, MailCanBeSentWhenMailtoLinksOpen) {
    app().setOpenableSchemes({"https", "mailto"});
    EXPECT_TRUE(MailComposeViewController::canSendMail());
    app().setOpenableSchemes({"https", "tel"});
    EXPECT_FALSE(MailComposeViewController::canSendMail());
}

TEST_F(MailComposeViewControllerTest, TheRecipientIsEncodedSoItCannotAddHeadersOrAddresses) {
    EXPECT_EQ(MailComposeViewController::mailtoURLWithRecipients({"service@vexlin.example"}),
              "mailto:service@vexlin.example");
    // The characters ?, = and & become %3F, %3D and %26, so the text stays one address and opens
    // no header part. The @ is left as it is.
    EXPECT_EQ(MailComposeViewController::mailtoURLWithRecipients({"a@b.c?cc=x@y.z&subject=hi"}),
              "mailto:a@b.c%3Fcc%3Dx@y.z%26subject%3Dhi");
    // A comma inside an address becomes %2C; the plain comma separates the two recipients.
    EXPECT_EQ(MailComposeViewController::mailtoURLWithRecipients({"a,b@c.d", "e@f.g"}), "mailto:a%2Cb@c.d,e@f.g");
    EXPECT_EQ(MailComposeViewController::mailtoURLWithRecipients({}), "mailto:");
}

TEST_F(MailComposeViewControllerTest, PresentingHandsTheLinkOverOnceAndFinishesSent) {
    app().setOpenableSchemes({"mailto"});
    presentMailTo({"service@vexlin.example"});
    EXPECT_EQ(app().openedURLs(), std::vector<std::string>{"mailto:service@vexlin.example"});
    ASSERT_EQ(delegate->finishes.size(), 1u);
    EXPECT_EQ(delegate->finishes[0].result, MailComposeResult::sent);
    EXPECT_FALSE(delegate->finishes[0].reason);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the delegate dismissed it";
}

TEST_F(MailComposeViewControllerTest, NoMailProgramFinishesFailedWithAReason) {
    struct Case {
        const char* label;
        std::set<std::string> schemes;
        // What the opener answers. It is true in the first case, so there the failure can come
        // only from the missing scheme.
        bool programTakesIt;
    };
    const std::vector<Case> cases = {
        {"mailto not openable", {"https"}, true},
        {"no program took it", {"mailto"}, false},
    };
    for (const auto& each : cases) {
        app().setOpenableSchemes(each.schemes);
        app().setURLOpener([take = each.programTakesIt](const std::string&) { return take; });
        // The delegate serves both cases, so the count of one below needs an empty list each time.
        delegate->finishes.clear();
        presentMailTo({"service@vexlin.example"});
        ASSERT_EQ(delegate->finishes.size(), 1u) << each.label;
        EXPECT_EQ(delegate->finishes[0].result, MailComposeResult::failed) << each.label;
        EXPECT_EQ(delegate->finishes[0].reason, std::string(MailComposeViewController::kNoMailProgramReason))
            << each.label;
    }
}

}  // namespace
