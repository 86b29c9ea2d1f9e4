/*
 * Drives the room on air as a signed-in viewer: claiming watch rewards, taking the quiz and
 * sending its answers. The broker holds the watched time and does the grading, and the room learns
 * of changes through the progress it fetches. Each test signs in and enters by openRoom(), then
 * moves the clock by hand, since heartbeats, animations and messages all depend on it. Most steps
 * end with settle(), so that answers and transitions are finished before the screen is read.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerResultVC.h"
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerUnfoldVW.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerItemView.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"
#include "support/TestBroker.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Searches depth first and returns the first button whose title matches in full, or null. A hidden
// view rules out everything inside it. The view passed in must not be null.
std::shared_ptr<ui::Button> findQuizButton(const std::shared_ptr<ui::View>& view, const std::string& title) {
    if (view->isHidden()) return nullptr;
    if (auto button = std::dynamic_pointer_cast<ui::Button>(view); button && button->currentTitle() == title) return button;
    for (const auto& child : view->subviews()) {
        if (auto found = findQuizButton(child, title)) return found;
    }
    return nullptr;
}

// Appends to the caller's list, so one list can gather the texts of several windows.
void collectQuizTexts(const ui::View& view, std::vector<std::string>& texts) {
    if (view.isHidden()) return;
    if (const auto* label = dynamic_cast<const ui::Label*>(&view)) texts.push_back(label->text());
    for (const auto& child : view.subviews()) collectQuizTexts(*child, texts);
}

// The watch rewards and the quiz of the room on air, against the broker.
class LiveQuizIntegrationTest : public LaunchedAppTest {
protected:
    std::shared_ptr<PXMLiveStreamVC> openRoom(const std::string& userId) {
        launchSignedOut();
        core::RunLoop::main().drain();
        // The token is given after the signed-out launch, and the user must have arrived before
        // the link opens the room, because the rewards belong to that user.
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/living?recordId=1024"));
        settle();
        auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
        EXPECT_TRUE(room);
        // The tests read both models directly, so the room is handed out only after the wait for
        // them.
        if (room) waitFor([&room] { return room->detailModel() && room->progressModel(); });
        settle();
        return room;
    }
    // Answers, then the animations they start.
    void settle() {
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        // This moves the clock on by a second at each call, and the timers of an open room run on
        // that same clock.
        advance(1000);
        for (int turn = 0; turn < 5; ++turn) {
            core::RunLoop::main().drain();
            advance(0);
        }
        CommonKit::keyWindow()->layoutIfNeeded();
    }
    static bool onScreen(const std::string& text) {
        std::vector<std::string> texts;
        // All windows are read, not only the key window, so a message or pop-up in a window of its
        // own is found too. A part of a label's text is enough to match.
        for (const auto& window : ui::Application::shared().windows()) collectQuizTexts(*window->view(), texts);
        for (const auto& shown : texts) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }
    static void tapOn(const ui::View& view) {
        // Sends the tap through the key window, so the view has to be in that window; tapButton()
        // uses the window in which it found the button.
        ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
        EXPECT_TRUE(driver.tap(view));
    }
    // Taps the button of that title in the topmost window showing one.
    static void tapButton(const std::string& title) {
        const auto windows = ui::Application::shared().windows();
        // The windows are walked from the last to the first, so a button on a pop-up wins over one
        // with the same title beneath it.
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            if (const auto button = findQuizButton((*window)->view(), title)) {
                ui::EventDriver driver((*window)->touchDispatcher());
                EXPECT_TRUE(driver.tap(*button));
                return;
            }
        }
        ADD_FAILURE() << "no button " << title;
    }
    static std::shared_ptr<ui::ViewController> top() { return PXMRouter::currentViewController(); }
};

// Claims go through the room under the panel; the next progress marks the
// reward claimed, a refused claim says the server's message; a heartbeat
// counts 30 s more and brings a new progress.
TEST_F(LiveQuizIntegrationTest, ClaimsAndHeartbeatsRefreshThePanel) {
    const auto room = openRoom(TestBrokerUsers::kSampleUserId);
    ASSERT_TRUE(room);
    const auto& panel = room->chat()->unfoldView();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(room->progressModel()->u_totalWatchTime(), TestBrokerLiveRewards::kSampleWatchedSeconds);
    // The sample user's watched time already reaches the first reward, which the tap below relies
    // on.
    ASSERT_TRUE(panel->item(0)->button()->isSelected());

    tapOn(*panel->item(0)->button());
    settle();
    EXPECT_FALSE(panel->item(0)->button()->isEnabled()) << "claimed";

    // Counted after the accepted claim has settled, so the refresh that followed it is not mixed
    // into the checks below.
    const int progress = requestsTo("/live/rewardProgress");
    // Calls the room directly with a reward the broker refuses for this watched time.
    room->claim("10");
    settle();
    EXPECT_TRUE(onScreen("Keep watching to earn this reward"));
    EXPECT_EQ(requestsTo("/live/rewardProgress"), progress) << "no refresh after a refusal";

    // The clock moves one timer interval at a time, and the 30 ticks lead to one heartbeat.
    for (int tick = 0; tick < 30; ++tick) advance(PXMLiveStreamVC::kTimerIntervalMs);
    settle();
    waitFor([&room] {
        return room->progressModel()->u_totalWatchTime() ==
               TestBrokerLiveRewards::kSampleWatchedSeconds + TestBrokerLiveRewards::kHeartbeatSeconds;
    });
    // Just one more progress request than before the refused claim: the one the heartbeat brought.
    EXPECT_EQ(requestsTo("/live/rewardProgress"), progress + 1);
}

// Ten minutes short the quiz button shows the pop-up; with 20 minutes
// watched it opens the quiz, whose answers the server grades; the result
// leads to the review, one step from the room.
TEST_F(LiveQuizIntegrationTest, TheQuizFromThePopUpToTheReview) {
    // 600 s are 10 minutes of the 20 needed, which gives the 10 more minutes in the pop-up. The
    // time is set before the room opens because the room fetches its progress on entering.
    broker().live().rewards().setWatchedSeconds(TestBrokerUsers::kSampleUserId, 600);
    const auto room = openRoom(TestBrokerUsers::kSampleUserId);
    ASSERT_TRUE(room);
    tapOn(*room->inputView()->answerB());
    settle();
    EXPECT_TRUE(onScreen("Watch 10 more minutes to answer"));
    tapButton("Keep watching");
    settle();
    EXPECT_FALSE(onScreen("Watch 10 more minutes to answer"));
    EXPECT_EQ(top(), room);

    // This changes only the broker's side. The room still holds the old progress until a heartbeat
    // brings a new one, so the ticks have to come before the second tap.
    broker().live().rewards().setWatchedSeconds(TestBrokerUsers::kSampleUserId, 1200);
    for (int tick = 0; tick < 30; ++tick) advance(PXMLiveStreamVC::kTimerIntervalMs);
    settle();
    tapOn(*room->inputView()->answerB());
    settle();
    auto quiz = std::dynamic_pointer_cast<PXMLiveStreamAnswerVC>(top());
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->answerType(), PXMLiveStreamAnswerVC::kAnswering);
    waitFor([&quiz] { return quiz->questions().size() == 3; });
    settle();
    EXPECT_FALSE(quiz->submitButton()->isEnabled());
    // The section is the question and the row is the option, so this picks the second option of
    // the first question.
    quiz->didSelectRowAtIndexPath(*quiz->tableView(), ui::IndexPath{0, 1});
    quiz->didSelectRowAtIndexPath(*quiz->tableView(), ui::IndexPath{1, 0});
    // Two of the three questions are answered, and Submit has to wait for the third.
    EXPECT_FALSE(quiz->submitButton()->isEnabled());
    quiz->didSelectRowAtIndexPath(*quiz->tableView(), ui::IndexPath{2, 0});
    EXPECT_TRUE(quiz->submitButton()->isEnabled());
    tapOn(*quiz->submitButton());
    settle();
    auto result = std::dynamic_pointer_cast<PXMLiveStreamAnswerResultVC>(top());
    ASSERT_TRUE(result);
    // Two of the three choices made above are graded as right.
    EXPECT_EQ(result->trueCount(), 2);
    EXPECT_EQ(result->cashback(), "2.5");
    EXPECT_TRUE(onScreen("Correct answers: 2\n+$2.5 cashback"));
    // The quiz page has given its place to the result: back leads to the room.
    const auto stack = result->navigationController()->viewControllers();
    // Guards the index below, which would wrap round on a stack of fewer than two screens.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], room);

    tapButton("View answers");
    settle();
    auto review = std::dynamic_pointer_cast<PXMLiveStreamAnswerVC>(top());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->answerType(), PXMLiveStreamAnswerVC::kReview);
    // The review is a new page and gets its own questions, so they are waited for again.
    waitFor([&review] { return review->questions().size() == 3; });
    settle();
    EXPECT_TRUE(onScreen("Explanation: "));
    const auto reviewStack = review->navigationController()->viewControllers();
    // The review has taken the place of the result page, just as the result took that of the quiz.
    EXPECT_EQ(reviewStack[reviewStack.size() - 2], room);
}

// Answers the broker refuses, or that get no usable answer, are told: the
// broker's words, else the network error. The quiz stays with its choices,
// and a later Submit that the broker takes goes on to the result.
TEST_F(LiveQuizIntegrationTest, ARefusedSubmissionIsToldAndKeepsTheChoices) {
    // 1200 s are the full 20 minutes, so the first tap opens the quiz with no pop-up.
    broker().live().rewards().setWatchedSeconds(TestBrokerUsers::kSampleUserId, 1200);
    const auto room = openRoom(TestBrokerUsers::kSampleUserId);
    ASSERT_TRUE(room);
    tapOn(*room->inputView()->answerB());
    settle();
    auto quiz = std::dynamic_pointer_cast<PXMLiveStreamAnswerVC>(top());
    ASSERT_TRUE(quiz);
    waitFor([&quiz] { return quiz->questions().size() == 3; });
    settle();
    for (int question = 0; question < 3; ++question) {
        // The first option is chosen throughout; the check after each refusal compares with
        // options[0].
        quiz->didSelectRowAtIndexPath(*quiz->tableView(), ui::IndexPath{question, 0});
    }
    ASSERT_TRUE(quiz->submitButton()->isEnabled());

    constexpr const char* kSubmitPath = "/live/submitAnswer";
    // The broker's own handler is kept so that grading can be put back after the refusals.
    const auto grading = broker().handler("POST", kSubmitPath);
    ASSERT_TRUE(grading);
    // The first case is a proper envelope with its own message, which is shown as it is. The
    // second is plain text with status 503, which has no message to show, so the general network
    // error is told.
    const struct {
        const char* name;
        TestAnswer answer;
        std::string told;
    } cases[] = {
        {"refused", TestBroker::envelope(5005, "The quiz has closed"), "The quiz has closed"},
        {"503", TestAnswer::text(503, "unavailable"), BundleEx::localized("Net_Error")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The answer is captured by reference. The cases outlive the handler, which is replaced on
        // the next turn or when grading is put back.
        broker().on("POST", kSubmitPath, [&each](const TestBrokerRequest&) { return each.answer; });
        const int before = requestsTo(kSubmitPath);
        tapOn(*quiz->submitButton());
        // settle() is not used here, because its extra second would eat into the time the message
        // stays on screen.
        waitFor([&] { return requestsTo(kSubmitPath) == before + 1 && net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        EXPECT_TRUE(onScreen(each.told));
        EXPECT_EQ(top(), quiz) << "no result for answers not taken";
        EXPECT_TRUE(quiz->submitButton()->isEnabled());
        EXPECT_EQ(quiz->questions()[2].userAnswer, quiz->questions()[2].options[0].option);
        // The message goes before the next try.
        advance(5'000);
        settle();
    }

    broker().on("POST", kSubmitPath, grading);
    tapOn(*quiz->submitButton());
    settle();
    // No choice was made again after the refusals, so reaching the result shows that the kept ones
    // could still be sent.
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMLiveStreamAnswerResultVC>(top()));
}

}  // namespace
