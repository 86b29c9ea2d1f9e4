/*
 * Plays a viewer's co-host turn through the sheet, the voice tiles and the toolbar, and reads the
 * result from the views, the manager's mute flags and record id, and the stream the engine
 * publishes. The fixture builds one manager per test and gives it to the sheet. Tests then set a
 * record id and a status by hand, feed in mic events as the host's decisions and compare all
 * sides. The tiles and the toolbar get their streams, sound levels and statuses directly. They are
 * put into the window only where a real tap or a laid-out frame is needed.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/Other/Live/New/View/ORVELBubbleView.h"
#include "Business/Other/Live/New/View/ORVELZegoGuestsSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceForSelfView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceView.h"
#include "Info/BundleEx.h"
#include "sdk/RealtimeEngineStandIn.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Voice = ORVELZegoLiveVoiceTileView::Voice;

// The event carries the record id as a number while the sheet stores it as text, so 88 here has to
// match "88" there. The tests vary only these two fields and leave the rest of the model at its
// defaults.
ORVELChatroomMicModel micEvent(int64_t micRecordId, const std::string& status) {
    ORVELChatroomMicModel event;
    event.micRecordId = micRecordId;
    event.status = status;
    return event;
}

// The co-host sheet, tiles and toolbar on the stand-in engine, joined as a
// viewer, without a broker: the sheet's requests are left out here and go
// through the broker in the room's integration tests.
class RealtimeRoomCohostViewsTest : public KeyWindowTest {
protected:
    // The base set-up runs first because the window and the tap driver come from it. The engine is
    // read after the manager exists and has its token, and the sheet gets the manager before any
    // test sets a record id or a status on it.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        manager = ORVELZegoLiveManager::create();
        // The sixth argument, 12_567_cohost, is the stream name the engine has to report as
        // published once the host accepts.
        manager->updateToken("token", "567", "Viewer", "12", "12_34", "12_567_cohost", 0, nullptr, {720, 1280});
        engine = sdk::RealtimeEngineStandIn::current();
        sheet = ORVELZegoGuestsSheet::sheet();
        sheet->setManager(manager);
        sheet->onStatusChangedBlock = [this] { ++statusChanges; };
    }
    void TearDown() override {
        // Ended explicitly because the fixture's shared pointer keeps the object alive until after
        // this method.
        manager->destroy();
        // The language is set through a static call and outlives the fixture, so it is cleared
        // here to keep the next test from inheriting English.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Brings the sheet to the state of a queued request without sending one: a stored record id
    // plus the waiting status. Events are matched against this id, so a test that skips the call
    // has no open request to accept or end.
    void waitInQueue(const std::string& micRecordId) {
        sheet->setMicRecordId(micRecordId);
        sheet->setStatus(ORVELZegoGuestsSheet::kStatusWaiting);
    }

    std::shared_ptr<ORVELZegoLiveManager> manager;
    std::shared_ptr<sdk::RealtimeEngineStandIn> engine;
    std::shared_ptr<ORVELZegoGuestsSheet> sheet;
    // Counts the sheet's status reports. It is not reset within a test, so a test compares it with
    // a value taken just before its own step.
    int statusChanges = 0;
};

TEST_F(RealtimeRoomCohostViewsTest, EachStateShowsItsTitlePictureAndButton) {
    struct Case {
        unsigned status;
        std::string title;
        std::string button;
        bool voiceShown;
        bool animating;
    };
    // One sheet runs through all three states in turn, so each case also shows that the previous
    // state's button title and animation are replaced. Only on the mic is the voice button
    // visible, while the picture is animated both there and in the queue.
    const Case cases[] = {
        {ORVELZegoGuestsSheet::kStatusRequest, "Ask the host to join you on the mic", "Request", false, false},
        {ORVELZegoGuestsSheet::kStatusWaiting, "Waiting for the host to accept", "Cancel", false, true},
        {ORVELZegoGuestsSheet::kStatusCalling, "On the mic", "Leave the mic", true, true},
    };
    for (const auto& test : cases) {
        // Taken anew for each case, so exactly one report per setStatus call is demanded; a
        // missing report and a doubled one both fail.
        const int before = statusChanges;
        sheet->setStatus(test.status);
        EXPECT_EQ(sheet->titleLabel()->text(), test.title);
        EXPECT_EQ(sheet->mainButton()->titleForState(ui::ControlState::normal), test.button);
        EXPECT_EQ(!sheet->voiceButton()->isHidden(), test.voiceShown) << test.status;
        EXPECT_EQ(sheet->centerImageView()->isAnimating(), test.animating) << test.status;
        EXPECT_EQ(statusChanges, before + 1) << "every change is reported";
    }
}

// The sheet grows with its texts: nothing is squeezed into a sheet of no height.
TEST_F(RealtimeRoomCohostViewsTest, TheSheetIsAsHighAsItsContent) {
    // A waiting count gives the subtitle a text, so its line takes part in the height that is
    // measured.
    sheet->setCurrentWaitMicCount(3);
    // Measured when it shows; without a screen to show on it stays off screen.
    sheet->show();
    // The frames below are valid only after a layout pass, so it is forced here instead of waiting
    // for one.
    sheet->layoutIfNeeded();
    EXPECT_GT(sheet->frame().height(), ORVELZegoGuestsSheet::kMainButtonHeight);
    const double lineHeight = sheet->titleLabel()->font().lineHeight();
    // Half a point is allowed for rounding of the label's frame against the font's line height.
    EXPECT_GE(sheet->titleLabel()->frame().height(), lineHeight - 0.5);
    EXPECT_GE(sheet->titleLabel()->frame().minY(), 0);
    // The next two checks fix the stacking: the subtitle starts at or below the picture's lower
    // edge, and the button ends inside the sheet. An overlap or a cut-off button would fail here
    // even if the total height looked right.
    EXPECT_GE(sheet->subtitleLabel()->frame().minY(), sheet->centerImageView()->frame().maxY());
    EXPECT_LE(sheet->mainButton()->frame().maxY(), sheet->bounds().height());
}

TEST_F(RealtimeRoomCohostViewsTest, TheSubtitleCountsWhoWaitsExceptOnTheMic) {
    struct Case {
        unsigned status;
        int64_t count;
        std::string subtitle;
    };
    // A count of 1 takes the singular and 3 the plural, and 0 and -1 both give an empty text.
    // Status 2 is the turn on the mic, where even a count of 3 shows nothing.
    const Case cases[] = {
        {0, 1, "1 person is waiting"}, {0, 3, "3 people are waiting"}, {1, 3, "3 people are waiting"},
        {0, 0, ""},                    {0, -1, ""},                    {2, 3, ""},
    };
    for (const auto& test : cases) {
        // The sheet is shared by the cases, so the row with count 0 also proves that the text left
        // by the earlier count of 3 is removed.
        sheet->setStatus(test.status);
        sheet->setCurrentWaitMicCount(test.count);
        EXPECT_EQ(sheet->subtitleLabel()->text(), test.subtitle) << test.status << " " << test.count;
    }
}

// The host's decisions count only for the request the sheet holds.
TEST_F(RealtimeRoomCohostViewsTest, HostDecisionsMoveTheStoredRequestOnly) {
    // Record 88 is the one held throughout; 89 stands for somebody else's request and must change
    // nothing, whether it is accepted or ended.
    waitInQueue("88");
    EXPECT_EQ(manager->micRecordId(), "88") << "the wrapper names the record in its stream";

    sheet->onReceivedMicEvent(micEvent(89, "ACCEPT"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusWaiting);
    EXPECT_FALSE(engine->publishingStream()) << "another record's acceptance starts nothing";

    // The matching acceptance does two things at once: the sheet moves to the calling state and
    // the engine starts publishing the viewer's stream, unmuted.
    sheet->onReceivedMicEvent(micEvent(88, "ACCEPT"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusCalling);
    EXPECT_EQ(engine->publishingStream(), "12_567_cohost");
    EXPECT_FALSE(engine->isPublishAudioMuted());

    // The host's mute is a flag of its own in the manager, apart from the viewer's self-mute. Both
    // the flag and the engine are checked, since a flag that did not reach the engine would leave
    // the viewer audible.
    sheet->onReceivedMicEvent(micEvent(88, "CLOSE_MIC"));
    EXPECT_TRUE(manager->isAudioMute());
    EXPECT_TRUE(engine->isPublishAudioMuted());
    sheet->onReceivedMicEvent(micEvent(88, "OPEN_MIC"));
    EXPECT_FALSE(manager->isAudioMute());
    EXPECT_FALSE(engine->isPublishAudioMuted());

    sheet->onReceivedMicEvent(micEvent(89, "END"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusCalling);
    // Ending clears the record id in the sheet and in the manager and stops the stream. A leftover
    // id would let a late event for 88 match again, which the last step of this test tries.
    sheet->onReceivedMicEvent(micEvent(88, "END"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusRequest);
    EXPECT_FALSE(sheet->micRecordId());
    EXPECT_FALSE(manager->micRecordId());
    EXPECT_FALSE(engine->publishingStream());

    sheet->onReceivedMicEvent(micEvent(88, "ACCEPT"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusRequest) << "no record is open any more";
}

// A rejection arrives while still waiting, so unlike an end there is no stream to stop; the id
// still has to go, or a later event for 88 would be taken as current.
TEST_F(RealtimeRoomCohostViewsTest, ARejectionGoesBackToTheRequest) {
    waitInQueue("88");
    sheet->onReceivedMicEvent(micEvent(88, "REJECT"));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusRequest);
    EXPECT_FALSE(sheet->micRecordId());
    EXPECT_FALSE(engine->publishingStream());
}

// Ending while self-muted clears the self-mute, so the next turn starts
// heard unless the host keeps the mute on.
TEST_F(RealtimeRoomCohostViewsTest, OwnMuteOnTheSheetAndItsResetAtTheEnd) {
    bool reported = false;
    // The callback reports the viewer's own mute only, which is why the test also reads the
    // manager and the engine to see that the mute took effect there.
    sheet->onIsMutedBySelfChanged = [&reported](bool muted) { reported = muted; };
    waitInQueue("88");
    sheet->onReceivedMicEvent(micEvent(88, "ACCEPT"));
    // The handler is called directly, so the sheet needs no window or layout for this step.
    sheet->voiceButtonTapped();
    EXPECT_TRUE(sheet->voiceButton()->isSelected());
    EXPECT_TRUE(manager->isAudioMuteBySelf());
    EXPECT_TRUE(engine->isPublishAudioMuted());
    EXPECT_TRUE(reported);

    sheet->endAction();
    EXPECT_FALSE(manager->isAudioMuteBySelf());
    // A second turn under a new record shows that the mute from the first one is gone: after the
    // acceptance the engine publishes with sound.
    waitInQueue("90");
    sheet->onReceivedMicEvent(micEvent(90, "ACCEPT"));
    EXPECT_FALSE(engine->isPublishAudioMuted());

    sheet->onReceivedMicEvent(micEvent(90, "CLOSE_MIC"));
    // Puts the sheet itself into the muted state, so that the next tap is an attempt to unmute.
    // With the host's mute on from the line above, the engine has to stay muted and the self-mute
    // flag has to stay false.
    sheet->setIsMute(true);
    sheet->voiceButtonTapped();
    EXPECT_TRUE(engine->isPublishAudioMuted()) << "unmuting against the host's mute is refused";
    EXPECT_FALSE(manager->isAudioMuteBySelf());
}

// No record id is stored here, so there is nothing a cancel or an end could name. The status must
// stay and the button must be enabled again, otherwise the viewer could not press it a second
// time.
TEST_F(RealtimeRoomCohostViewsTest, CancelOrEndWithoutARecordSendNothingAndFreeTheButton) {
    for (const unsigned status : {ORVELZegoGuestsSheet::kStatusWaiting, ORVELZegoGuestsSheet::kStatusCalling}) {
        sheet->setStatus(status);
        sheet->buttonTapped();
        EXPECT_TRUE(sheet->mainButton()->isEnabled()) << status;
        EXPECT_EQ(sheet->status(), status);
    }
}

TEST_F(RealtimeRoomCohostViewsTest, TheCohostTileReadsItsStreamsExtraInformation) {
    struct Case {
        std::string extra;
        bool muted;
    };
    // The mute is recognised as the text "1" or the number 1. The text "0", a missing key and the
    // boolean true all count as not muted.
    const Case cases[] = {
        {R"({"guestAudioMuted":"1"})", true}, {R"({"guestAudioMuted":1})", true},
        {R"({"guestAudioMuted":"0"})", false}, {R"({"guestUserAvatar":""})", false},
        {R"({"guestAudioMuted":true})", false},
    };
    for (const auto& test : cases) {
        // A new tile for each case keeps a mute read from one row from carrying over into the
        // next.
        const auto tile = ORVELZegoLiveVoiceView::create();
        tile->setStream(sdk::RealtimeStream{"12_9_cohost", "Kim", test.extra});
        EXPECT_EQ(tile->isMute(), test.muted) << test.extra;
        EXPECT_EQ(tile->voice(), test.muted ? Voice::mute : Voice::normal) << test.extra;
        EXPECT_EQ(tile->nameLabel()->text(), "Kim");
    }
    const auto tile = ORVELZegoLiveVoiceView::create();
    tile->setStream(sdk::RealtimeStream{"12_9_cohost", "Kim", R"({"guestAudioMuted":"1"})"});
    // The name comes from the stream and not from the extra text, so it changes to Kim Lee even
    // though the text cannot be parsed and the earlier mute stays.
    tile->setStream(sdk::RealtimeStream{"12_9_cohost", "Kim Lee", "not json"});
    EXPECT_TRUE(tile->isMute()) << "text that is no JSON keeps the mute state";
    EXPECT_EQ(tile->nameLabel()->text(), "Kim Lee");
    // Taking the stream away resets both parts, so a tile that is used again does not show the
    // previous guest's name or mute.
    tile->setStream(std::nullopt);
    EXPECT_FALSE(tile->isMute());
    EXPECT_EQ(tile->nameLabel()->text(), "");
}

TEST_F(RealtimeRoomCohostViewsTest, TilesLightUpAboveTheirThresholds) {
    const auto other = ORVELZegoLiveVoiceView::create();
    other->setStream(sdk::RealtimeStream{"12_9_cohost", "Kim", "{}"});
    struct Case {
        std::map<std::string, double> levels;
        Voice voice;
    };
    // At 0.5 the tile stays normal and at 0.6 it lights up. The last row has a loud level under
    // another stream's id; as the same tile was active just before, it also shows that a tile
    // missing from the levels goes dark again.
    const Case cases[] = {
        {{{"12_9_cohost", 0.5}}, Voice::normal},
        {{{"12_9_cohost", 0.6}}, Voice::active},
        {{{"12_8_cohost", 0.9}}, Voice::normal},
    };
    for (const auto& test : cases) {
        other->setSoundLevels(test.levels);
        EXPECT_EQ(other->voice(), test.voice);
    }
    // Mute outranks sound: 0.9 would light the tile, but it keeps showing the mute picture.
    other->setIsMute(true);
    other->setSoundLevels(std::map<std::string, double>{{"12_9_cohost", 0.9}});
    EXPECT_EQ(other->voice(), Voice::mute);

    // The viewer's own tile takes a single level instead of a map by stream, and lights up at a
    // lower one: 0.1 is still normal, 0.2 is active.
    const auto own = ORVELZegoLiveVoiceForSelfView::create();
    own->setSoundLevel(0.1);
    EXPECT_EQ(own->voice(), Voice::normal);
    own->setSoundLevel(0.2);
    EXPECT_EQ(own->voice(), Voice::active);
    own->setIsMutedBySelf(true);
    EXPECT_EQ(own->voice(), Voice::mute);
}

// While the host keeps the viewer muted, a tap still mutes but never unmutes.
TEST_F(RealtimeRoomCohostViewsTest, TheOwnTileTogglesTheViewersMute) {
    const auto own = ORVELZegoLiveVoiceForSelfView::create();
    own->setManager(manager);
    int ended = 0;
    own->endGuestBlock = [&ended] { ++ended; };
    // The host's mute is set before the first tap. That tap mutes, the second would unmute and is
    // refused, and the third succeeds because the host's mute has been lifted in between.
    manager->setIsAudioMute(true);
    own->voiceTapped();
    EXPECT_TRUE(own->isMutedBySelf());
    EXPECT_TRUE(manager->isAudioMuteBySelf());
    own->voiceTapped();
    EXPECT_TRUE(own->isMutedBySelf()) << "refused while the host mutes";
    manager->setIsAudioMute(false);
    own->voiceTapped();
    EXPECT_FALSE(own->isMutedBySelf());
    EXPECT_FALSE(manager->isAudioMuteBySelf());

    // The tap on the end button goes through the driver, so the tile needs a place in the window,
    // a frame and a finished layout first.
    window->view()->addSubview(own);
    own->setFrame(ui::Rect{100, 100, ORVELZegoLiveVoiceForSelfView::kWidth, ORVELZegoLiveVoiceForSelfView::kHeight});
    window->layoutIfNeeded();
    EXPECT_EQ(own->endButton()->titleForState(ui::ControlState::normal), "End");
    driver->tap(*own->endButton());
    EXPECT_EQ(ended, 1);
}

TEST_F(RealtimeRoomCohostViewsTest, TheToolBarShowsTheBubbleOfTheCohostState) {
    const auto bar = ORVELZegoLiveToolBarView::create();
    // Leaves the guests button as the only entry; the position and gift buttons are expected to be
    // hidden further down.
    bar->setEntriesShown(false, true, false);
    struct Case {
        unsigned status;
        bool waiting;
        bool calling;
    };
    // The order matters: 0 comes right after 2, so the calling bubble must be hidden again and not
    // merely never shown. The value 5 belongs to neither state and shows no bubble.
    const Case cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {5, false, false}};
    for (const auto& test : cases) {
        bar->setStatus(test.status);
        EXPECT_EQ(!bar->guestStatusWaitingBubble()->isHidden(), test.waiting) << test.status;
        EXPECT_EQ(!bar->guestStatusCallingBubble()->isHidden(), test.calling) << test.status;
    }
    EXPECT_EQ(bar->guestStatusWaitingBubble()->textLabel()->text(), "Waiting");

    int guests = 0;
    bar->guestsBlock = [&guests] { ++guests; };
    window->view()->addSubview(bar);
    window->layoutIfNeeded();
    EXPECT_TRUE(bar->positionButton()->isHidden());
    EXPECT_TRUE(bar->giftButton()->isHidden());
    // Measured from the right: the guests button ends one side inset before the bar's edge, and
    // the input pill ends one gap before the button. Hidden buttons must take no room, or the pill
    // would end further left.
    const ui::Rect guestsFrame = bar->guestsButton()->frame();
    EXPECT_NEAR(guestsFrame.maxX(), bar->bounds().width() - ORVELZegoLiveToolBarView::kSideInset, 1e-6);
    EXPECT_NEAR(bar->inputTapperView()->frame().maxX(), guestsFrame.minX() - ORVELZegoLiveToolBarView::kInputGap, 1e-6)
        << "the input pill closes up to the shown button";
    driver->tap(*bar->guestsButton());
    EXPECT_EQ(guests, 1);
}

}  // namespace
