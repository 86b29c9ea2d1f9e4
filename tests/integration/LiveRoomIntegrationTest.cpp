#include "support/LaunchedAppTest.h"
#include "support/TestBrokerVideoClip.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Info/BundleEx.h"

#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamPlaybackVC.h"
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamInfoVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamTitleVW.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMRunInfo.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"
#include "ui/controller/NavigationController.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/controls/Keyboard.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Window.h"

#include "src_ui/ShownTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The video room against the broker, signed in as the sample user.
class LiveRoomIntegrationTest : public LaunchedAppTest {
protected:
    std::shared_ptr<PXMLiveStreamVC> openRoom(int64_t recordId) {
        launchSignedOut();
        core::RunLoop::main().drain();
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/living?recordId=" + std::to_string(recordId)));
        settle();
        auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
        EXPECT_TRUE(room);
        if (room) waitFor([&room] { return room->detailModel().has_value() && room->chat()->chatDatas(); });
        settle();
        return room;
    }
    void settle() {
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        for (int turn = 0; turn < 5; ++turn) {
            core::RunLoop::main().drain();
            advance(0);
        }
        CommonKit::keyWindow()->layoutIfNeeded();
    }
    static std::vector<std::string> contents(const PXMLiveStreamConversationVC& chat) {
        std::vector<std::string> texts;
        for (const auto& message : *chat.chatDatas()) texts.push_back(message.content.value_or(""));
        return texts;
    }
    // Where the input bar's foot and the keys' top are, in the window.
    static double barBottom(const PXMLiveStreamVC& room) {
        return room.inputView()->convertRectTo(room.inputView()->bounds(), nullptr).maxY();
    }
    static void type(PXMLiveStreamVC& room, const std::string& text) {
        room.inputView()->input()->becomeFirstResponder();
        room.inputView()->input()->insertText(text + "\n");
    }
};

// The room reports its opening, shows the history, takes what it sends
// only from the room's chat, loses a withdrawn message alone, logs no chat
// text and reports "OUT" when it is left.
TEST_F(LiveRoomIntegrationTest, ChatOfARoomOnAir) {
    std::vector<std::string> lines;
    core::Log::setSink([&lines](core::LogLevel, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    const auto room = openRoom(TestBrokerLive::kLivingRecordId);
    ASSERT_TRUE(room);
    EXPECT_EQ(broker().live().watchReports(), (std::vector<std::string>{"IN"}));
    EXPECT_EQ(requestsTo("/live/addPageviews"), 1);
    const auto& chat = room->chat();
    ASSERT_TRUE(chat->chatDatas());
    std::vector<std::string> said = {"Good morning! Gold opened above 2,380.", "Are you buying this dip?",
                                     "Watching the 2,400 line today.", "My stop sits below 2,365."};
    EXPECT_EQ(contents(*chat), said) << "what the room said before";
    const std::size_t earlier = said.size();
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });

    type(*room, "Gold looks strong");
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 1; });
    settle();
    said.push_back("Gold looks strong");
    EXPECT_EQ(contents(*chat), said) << "once, from the room's chat";
    EXPECT_TRUE(room->inputView()->input()->text().empty());

    type(*room, std::string("visit ") + TestBrokerLive::kBannedWord);
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 2; });
    type(*room, "after that");
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 3; });
    advance(TestBrokerLive::kBlockDelayMs);
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 2; });
    said.push_back("after that");
    EXPECT_EQ(contents(*chat), said);

    room->navigationController()->popViewController(false);
    settle();
    waitFor([] { return broker().live().watchReports().size() == 2; });
    EXPECT_EQ(broker().live().watchReports().back(), "OUT");
    core::Log::setSink(nullptr);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Gold looks strong"), std::string::npos) << line;
        EXPECT_EQ(line.find(TestBrokerLive::kBannedWord), std::string::npos) << line;
        EXPECT_EQ(line.find(broker().users().nicknameOf(TestBrokerUsers::kSampleUserId)), std::string::npos) << line;
    }
}

// A tap on the host bar's link opens the host's page in the app, the
// host's name encoded once into its address.
TEST_F(LiveRoomIntegrationTest, TheHostBarsLinkOpensTheHostsPage) {
    const auto room = openRoom(TestBrokerLive::kEndedRecordId);
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->titleView());
    const auto about = room->titleView()->aboutButton();
    ASSERT_TRUE(about);
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*about));
    advance(1000);
    settle();
    const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(PXMRouter::currentViewController());
    ASSERT_TRUE(page) << "the host's page opens in the app";
    EXPECT_EQ(page->url(), PXMRunInfo::sharedManager().settingModel().webDomain.value_or("") +
                               "live-share#/teacherPublicity?teacher=Hana%20Host");
    EXPECT_EQ(page->navigationController(), room->navigationController()) << "pushed over the room";
}

// Following an announced room turns "Subscribe" into the longer
// "Subscribed": the host bar widens with it and the link to the host's page
// stays whole.
TEST_F(LiveRoomIntegrationTest, TheHostLinkStaysWholeAfterSubscribe) {
    const auto room = openRoom(TestBrokerLive::kNoticeRecordId);
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->titleView());
    const auto& follow = room->titleView()->subscribeButton();
    ASSERT_FALSE(follow->isHidden());
    const std::string title = room->titleView()->aboutButton()->currentTitle().value_or("");
    ASSERT_FALSE(title.empty());
    const host::FlowSelector link(title);
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_TRUE(showsWhole(link));
    ASSERT_FALSE(follow->isSelected());
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*follow));
    waitFor([&] { return follow->isSelected(); });
    settle();
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_TRUE(showsWhole(link)) << "after Subscribe";
    EXPECT_LE(room->titleView()->aboutButton()->frame().maxX(), follow->frame().minX())
        << "the link runs under the follow button";
}

// The timer refreshes the record every 15 ticks and sends a heartbeat every 30.
TEST_F(LiveRoomIntegrationTest, TheTimerRefreshesAndBeats) {
    const auto room = openRoom(TestBrokerLive::kEndedRecordId);
    ASSERT_TRUE(room);
    const int details = requestsTo("/live/recordDetail");
    for (int tick = 1; tick < 15; ++tick) advance(PXMLiveStreamVC::kTimerIntervalMs);
    settle();
    EXPECT_EQ(requestsTo("/live/recordDetail"), details + 1);
    for (int tick = 0; tick < 15; ++tick) advance(PXMLiveStreamVC::kTimerIntervalMs);
    waitFor([] { return broker().live().watchReports().size() == 2; });
    EXPECT_EQ(broker().live().watchReports().back(), "HEARTBEAT");
    EXPECT_EQ(requestsTo("/live/recordDetail"), details + 2);
}

// A room whose record does not come says so in its body, with a Retry that
// asks at once, and shows no like count the broker did not give; the record
// that comes, by the Retry or by the timer, shows the room as loaded.
TEST_F(LiveRoomIntegrationTest, ARoomWithoutItsRecordSaysSoAndTriesAgain) {
    struct Case {
        const char* failure;
        TestAnswer answer;
        bool byRetry;
    };
    const Case cases[] = {
        {"503", TestAnswer::text(503, "Service Unavailable"), true},
        {"error envelope", TestBroker::envelope(500, "Server busy"), true},
        {"dropped", TestAnswer::hungUp(), true},
        {"503, then the timer", TestAnswer::text(503, "Service Unavailable"), false},
    };
    const auto own = broker().handler("GET", "/live/recordDetail");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.failure);
        launchSignedOut();
        core::RunLoop::main().drain();
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        const TestAnswer failed = test.answer;
        broker().on("GET", "/live/recordDetail", [failed](const TestBrokerRequest&) { return failed; });
        ASSERT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/living?recordId=" +
                                             std::to_string(TestBrokerLive::kEndedRecordId)));
        settle();
        const auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
        ASSERT_TRUE(room);
        ASSERT_TRUE(room->pager());
        const auto state = pageLoadView(*room->pager());
        ASSERT_TRUE(state) << "the failed state shows in the room's body";
        const std::string said = state->textLable()->text();
        EXPECT_TRUE(said == BundleEx::localized("Load_Tip_Failed") || said == BundleEx::localized("Load_Tip_NetError"))
            << said;
        EXPECT_TRUE(showsWhole(said));
        EXPECT_TRUE(showsWhole(BundleEx::localized("Load_Btn_Retry")));
        EXPECT_EQ(room->inputView()->likeNumL()->text(), "--") << "no like count the broker did not give";
        broker().on("GET", "/live/recordDetail", own);
        if (test.byRetry) {
            const std::size_t details = requestsTo("/live/recordDetail");
            ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
            ASSERT_TRUE(driver.tap(*state->retryButton()));
            settle();
            EXPECT_EQ(requestsTo("/live/recordDetail"), details + 1) << "Retry asks at once";
        } else {
            for (int tick = 0; tick < PXMLiveStreamVC::kDetailEveryTicks; ++tick) advance(PXMLiveStreamVC::kTimerIntervalMs);
            settle();
        }
        ASSERT_TRUE(room->detailModel());
        EXPECT_FALSE(pageLoadView(*room->pager())) << "the loaded room shows as loaded";
        EXPECT_FALSE(isShown(said));
        EXPECT_NE(room->inputView()->likeNumL()->text(), "--");
        EXPECT_FALSE(room->titleArray().empty()) << "the tabs are there";
    }
}

// What the room's player asks of the window's media backend.
class RecordingRoomVideo : public ui::VideoPlayerView::Backend {
public:
    explicit RecordingRoomVideo(std::vector<std::string>& played) : played_(played) {}
    void play(ui::VideoPlayerView& view, const std::string& address) override {
        (void)view;
        played_.push_back(address);
    }
    void pause(ui::VideoPlayerView& view) override { (void)view; }
    void stop(ui::VideoPlayerView& view) override { (void)view; }

private:
    std::vector<std::string>& played_;
};

// An ended room plays the broker's clip from the record, and leaving the
// room stops it.
TEST_F(LiveRoomIntegrationTest, TheRoomPlaysItsRecordsVideo) {
    std::vector<std::string> played;
    ui::VideoPlayerView::setBackendFactory([&played] { return std::make_unique<RecordingRoomVideo>(played); });
    const auto room = openRoom(TestBrokerLive::kEndedRecordId);
    ASSERT_TRUE(room);
    EXPECT_EQ(played, std::vector<std::string>{broker().url(TestBrokerVideoClip::kPath)});
    const auto player = room->infoView()->player();
    EXPECT_FALSE(player->isHidden());
    EXPECT_EQ(player->state(), ui::VideoPlayerView::State::playing);
    // The push has finished before the room is left.
    advance(1000);
    settle();
    ASSERT_EQ(room->navigationController()->topViewController(), room);
    room->navigationController()->popViewController(false);
    settle();
    waitFor([] { return !broker().live().watchReports().empty() && broker().live().watchReports().back() == "OUT"; });
    EXPECT_EQ(player->state(), ui::VideoPlayerView::State::stopped);
    ui::VideoPlayerView::setBackendFactory({});
}

// The input bar rides on whichever keys come up, the system keyboard's or
// the expression keyboard's, and goes back to the room's foot after them.
TEST_F(LiveRoomIntegrationTest, TheInputBarRidesOnTheKeyboard) {
    const auto room = openRoom(TestBrokerLive::kLivingRecordId);
    ASSERT_TRUE(room);
    const auto window = CommonKit::keyWindow();
    const double windowHeight = window->bounds().height();
    ASSERT_DOUBLE_EQ(barBottom(*room), windowHeight);
    ui::EventDriver driver(window->touchDispatcher());

    ASSERT_TRUE(driver.tap(*room->inputView()->input()));
    settle();
    ASSERT_TRUE(room->inputView()->input()->isFirstResponder());
    EXPECT_NEAR(barBottom(*room), windowHeight - ui::Keyboard::kSystemKeyboardHeight, 0.5) << "on the system keys";

    ASSERT_TRUE(driver.tap(*room->inputView()->emojiB()));
    settle();
    const auto& keys = PXMExpressionKeyboard::sharedPointer();
    ASSERT_TRUE(keys->superview());
    const double keysTop = keys->convertRectTo(keys->bounds(), nullptr).minY();
    EXPECT_LT(keysTop, windowHeight - 100);
    EXPECT_NEAR(barBottom(*room), keysTop, 0.5) << "on the expression keys, not under them";

    ASSERT_TRUE(driver.tap(*room->inputView()->emojiB()));
    settle();
    EXPECT_DOUBLE_EQ(barBottom(*room), windowHeight) << "back at the foot";
}

// The expression keyboard is worked by taps, with the application's
// keyboard rules as the launch sets them: an emoji goes into the field, the
// second tab keeps the keyboard up and its expression is sent at once as a
// message, and back on the first tab delete and send work the field.
TEST_F(LiveRoomIntegrationTest, TheExpressionKeyboardIsWorkedByTaps) {
    const auto room = openRoom(TestBrokerLive::kLivingRecordId);
    ASSERT_TRUE(room);
    const auto& chat = room->chat();
    // The room's earlier messages come first.
    const std::size_t earlier = chat->chatDatas()->size();
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    const auto& input = room->inputView()->input();
    ASSERT_TRUE(driver.tap(*input));
    settle();
    ASSERT_TRUE(driver.tap(*room->inputView()->emojiB()));
    settle();
    const auto& keys = PXMExpressionKeyboard::sharedPointer();
    const auto cell = [](ui::CollectionView& grid, int item) {
        grid.layoutIfNeeded();
        return grid.cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0));
    };
    const auto emoji = cell(*keys->expressCollection(), 0);
    ASSERT_TRUE(emoji);
    ASSERT_TRUE(driver.tap(*emoji));
    settle();
    const std::string typed = input->text();
    EXPECT_FALSE(typed.empty()) << "the emoji is typed";

    const auto customTab = cell(*keys->expressTypeCollection(), 1);
    ASSERT_TRUE(customTab);
    ASSERT_TRUE(driver.tap(*customTab));
    settle();
    ASSERT_TRUE(keys->superview()) << "the custom tab keeps the keyboard up";
    EXPECT_TRUE(keys->sendB()->superview()->isHidden());
    const auto expression = cell(*keys->expressCollection(), 3);
    ASSERT_TRUE(expression);
    ASSERT_TRUE(driver.tap(*expression));
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 1; });
    settle();
    EXPECT_EQ(contents(*chat).back(), "[emo&3;]");
    // As after every send, the room has cleared the field and ended the editing.
    EXPECT_FALSE(room->inputView()->hiddenInput()->isFirstResponder());
    EXPECT_FALSE(keys->superview());

    // In this room viewers type freely: the field brings up the letters, and
    // the expressions come back only through their button.
    ASSERT_TRUE(driver.tap(*input));
    settle();
    ASSERT_TRUE(input->isFirstResponder());
    EXPECT_FALSE(keys->superview()) << "the system keyboard, not the expressions";
    ASSERT_TRUE(driver.tap(*room->inputView()->emojiB()));
    settle();
    ASSERT_TRUE(keys->superview());
    EXPECT_TRUE(keys->sendB()->superview()->isHidden()) << "the keyboard keeps its tab";
    ASSERT_TRUE(driver.tap(*cell(*keys->expressTypeCollection(), 0)));
    settle();
    ASSERT_FALSE(keys->sendB()->superview()->isHidden());
    ASSERT_TRUE(driver.tap(*cell(*keys->expressCollection(), 0)));
    EXPECT_EQ(input->text(), typed);
    ASSERT_TRUE(driver.tap(*keys->deleteB()));
    EXPECT_TRUE(input->text().empty()) << "delete takes the whole emoji";
    ASSERT_TRUE(driver.tap(*cell(*keys->expressCollection(), 1)));
    const std::string second = input->text();
    ASSERT_FALSE(second.empty());
    ASSERT_TRUE(driver.tap(*keys->sendB()));
    waitFor([&chat, earlier] { return chat->chatDatas()->size() == earlier + 2; });
    EXPECT_EQ(contents(*chat).back(), second);
    settle();
}

// Scrolled down, the Replay tiles come back up by a drag that begins on
// the pinned video header, which never scrolls itself.
TEST_F(LiveRoomIntegrationTest, ADragOnThePinnedHeaderScrollsTheReplayTiles) {
    const auto room = openRoom(TestBrokerLive::kEndedRecordId);
    ASSERT_TRUE(room);
    room->selectTab(1);
    settle();
    const auto& tiles = room->playback()->collection();
    ASSERT_TRUE(tiles && tiles->superview());
    waitFor([&room] { return room->playback()->playbacks().size() >= PXMLiveStreamPlaybackVC::kMaxTiles; });
    settle();
    const double top = tiles->minimumContentOffset().y;
    ASSERT_GT(tiles->maximumContentOffset().y, top + 100);
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());

    tiles->setContentOffset({tiles->contentOffset().x, tiles->maximumContentOffset().y});
    const double scrolled = tiles->contentOffset().y;
    const ui::Rect header = room->infoView()->convertRectTo(room->infoView()->bounds(), nullptr);
    driver.drag({header.center().x, header.minY() + 10}, {header.center().x, header.minY() + 70});
    EXPECT_NEAR(tiles->contentOffset().y, scrolled - 60, 15) << "the header's drag moves the tiles back";
    driver.drag({header.center().x, header.minY() + 10}, {header.center().x, header.maxY() + 200});
    settle();
    EXPECT_DOUBLE_EQ(tiles->contentOffset().y, top) << "back at the first tile";
    EXPECT_DOUBLE_EQ(room->pager()->mainTableView()->contentOffset().y, 0) << "the header stays where it is";
}

// Without any playback the replay tab shows its one empty cell, whole.
TEST_F(LiveRoomIntegrationTest, WithoutPlaybacksTheReplayTabShowsTheEmptyCell) {
    broker().live().setPlaybacksEmpty(true);
    const auto room = openRoom(TestBrokerLive::kEndedRecordId);
    ASSERT_TRUE(room);
    room->selectTab(1);
    settle();
    const auto& tiles = room->playback()->collection();
    ASSERT_TRUE(tiles && tiles->superview());
    tiles->layoutIfNeeded();
    const auto cells = tiles->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    const auto empty = std::dynamic_pointer_cast<PXMLiveStreamListEmptyCL>(cells.front());
    ASSERT_TRUE(empty);
    const ui::Size size = PXMLiveStreamListEmptyCL::collectionViewCellItemSize();
    EXPECT_DOUBLE_EQ(empty->frame().width(), size.width);
    EXPECT_DOUBLE_EQ(empty->frame().height(), size.height);
    EXPECT_TRUE(room->playback()->playbacks().empty());
}

// A crowd chatting at 200 messages a second loses none of them and
// changes none of their places.
TEST_F(LiveRoomIntegrationTest, AChatBurstArrivesWholeAndInOrder) {
    const auto room = openRoom(TestBrokerLive::kLivingRecordId);
    ASSERT_TRUE(room);
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });
    constexpr int kBurst = 400;
    const auto& chat = room->chat();
    // After what the room said before the user came in.
    std::vector<std::string> expected = contents(*chat);
    const std::size_t total = expected.size() + kBurst;
    broker().live().startChatBurst(std::to_string(TestBrokerLive::kLivingRecordId), kBurst, 200);
    for (int second = 0; second < 3; ++second) advance(1000);
    waitFor([&chat, total] { return chat->chatDatas()->size() == total; });
    settle();
    for (int index = 1; index <= kBurst; ++index) expected.push_back("Burst " + std::to_string(index));
    EXPECT_EQ(contents(*chat), expected);
    // The list followed the crowd: the newest message shows whole at its
    // foot, just above the input bar, once its fade-in has ended.
    advance(1000);
    settle();
    const auto& list = chat->collection();
    const ui::Rect listArea = list->convertRectTo(list->bounds(), nullptr);
    const auto last = std::dynamic_pointer_cast<PXMLiveStreamCoversationRoomCVCL>(
        list->cellForItemAtIndexPath(ui::IndexPath::forItem(static_cast<int>(total) - 1, 0)));
    ASSERT_TRUE(last) << "the newest message shows; the list stands at " << list->contentOffset().y;
    EXPECT_NE(last->contentL()->text().find("Burst 400"), std::string::npos) << last->contentL()->text();
    EXPECT_FALSE(last->isHidden());
    EXPECT_DOUBLE_EQ(last->alpha(), 1);
    const ui::Rect shown = last->convertRectTo(last->bounds(), nullptr);
    const double foot = listArea.maxY() - list->contentInset().bottom;
    EXPECT_GE(shown.minY(), listArea.minY());
    EXPECT_LE(shown.maxY(), foot + 0.5);
    EXPECT_GE(shown.maxY(), foot - PXMLiveStreamConversationVC::kFollowSlack);
}

}  // namespace
