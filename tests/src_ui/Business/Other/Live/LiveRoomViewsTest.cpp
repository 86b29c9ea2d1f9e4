/*
 * Builds the live room's chat cells, input bar, expression keyboard, video header, host bar and
 * market card from small JSON records and checks what they measure, show and send. Records come
 * from chatMessage and roomRecord, and the fixture pins language and time zone so that texts and
 * dates come out the same on any machine. Views that must be laid out or tapped are first added to
 * the fixture's window, then laid out, and only then read or worked through the driver. Rules that
 * need no view, such as typing refusals, end-of-list detection and ticket sides, are called
 * directly as static functions.
 */
#include "../../../KeyWindowTest.h"
#include "../../../ShownTexts.h"
#include "support/PXMLiveStreamConversationVCTestAccess.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamMarketVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomNormalCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagAndMasterCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamInfoVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamMarketCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamTitleVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Info/BundleEx.h"
#include "core/Device.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/view/Renderer.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// The parsed result is dereferenced without a check, so the JSON must be something the model
// accepts. Keys a test leaves out are simply absent, which is how cases such as a blocked message
// without an id are made.
PXMConversationDTO chatMessage(Json json) { return *PXMBaseDTO::modelWithJSON<PXMConversationDTO>(json); }

// The fixed values are relied on further down: the title is counted on screen, liveTime becomes
// the header's date, subscribeFlag selects the follow button and liveTeacher ends up in a link.
// Only the status and the subheading vary, so a changed constant here has to be followed into
// those tests.
PXMLiveStreamDetailModel roomRecord(const char* status, const std::string& subheading = "") {
    return *PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(
        {{"id", 1026}, {"columnId", 301}, {"status", status}, {"title", "Trading the gold breakout"},
         {"liveTime", "1718000000000"}, {"pageviews", 3456}, {"commentCount", 12}, {"subheading", subheading},
         {"liveTeacher", "Hana Host"}, {"subscribeFlag", true},
         {"categoryList", Json::array({{{"symbolCode", "XAUUSD"}}, {{"symbolCode", "EURUSD"}}})}});
}

class LiveRoomViewsTest : public KeyWindowTest {
protected:
    // The base class runs first because it provides the window and driver that the tests use. A
    // failed ASSERT in here makes gtest skip the test body, so no date is compared in the wrong
    // zone.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride("UTC"));
    }
    // Both overrides act on shared state that outlives the test, so they are dropped here, before
    // the base class takes its own set-up apart. Leaving one in place would change the texts or
    // dates seen by tests that run later.
    void TearDown() override {
        core::Device::current().setTimeZoneOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Goes through the steps a list would take for one cell: measure the message with the cell
    // type's own static function, give the cell exactly that size, then set the model. The final
    // layoutIfNeeded matters, since callers read subview frames straight away.
    template <class Cell>
    std::shared_ptr<Cell> shown(const PXMConversationDTO& message) {
        auto cell = PXMBaseCVCL::create<Cell>();
        const ui::Size size = Cell::itemSizeWithModel(message);
        cell->setFrame(ui::Rect{0, 0, size.width, size.height});
        cell->setModel(message);
        window->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
};

// The three chat cells indent the first line by the name's width and their
// badge slots, whether a badge shows in the slot or not.
TEST_F(LiveRoomViewsTest, ChatCellsIndentByNameAndBadgeSlots) {
    // The message qualifies for both badges, with a level and the master flag, so the same data
    // can go through the three cell types and only the slots differ.
    const auto message = chatMessage({{"nickname", "Ann"}, {"content", "hello"}, {"level", "3"}, {"masterFlag", true}});
    // With 0 extra this is the width taken by the name alone. The expected indents below are built
    // on it instead of on a fixed number, so they hold whatever the font measures: name, name + 30
    // for one slot, name + 60 for two.
    const double name = PXMLiveStreamCoversationRoomCVCL::firstLineIndent(message, 0);
    EXPECT_GT(name, 0);
    const auto normal = shown<PXMLiveStreamCoversationRoomNormalCVCL>(message);
    const auto tag = shown<PXMLiveStreamCoversationRoomTagCVCL>(message);
    const auto both = shown<PXMLiveStreamCoversationRoomTagAndMasterCVCL>(message);
    EXPECT_EQ(normal->nickNameL()->text(), "Ann: ");
    EXPECT_DOUBLE_EQ(normal->nickNameL()->frame().minX(), 0);
    EXPECT_DOUBLE_EQ(tag->nickNameL()->frame().minX(), 30);
    EXPECT_DOUBLE_EQ(both->nickNameL()->frame().minX(), 60);
    const auto indentOf = [](const PXMLiveStreamCoversationRoomCVCL& cell) {
        // The indent is read from the style of the first character, so the content must not be
        // empty here.
        return cell.contentL()->attributedText().attributesAt(0).paragraphStyle->firstLineHeadIndent;
    };
    EXPECT_DOUBLE_EQ(indentOf(*normal), name);
    EXPECT_DOUBLE_EQ(indentOf(*tag), name + 30);
    EXPECT_DOUBLE_EQ(indentOf(*both), name + 60);
    EXPECT_EQ(tag->levelImageV()->image()->name(), "orvel_image_zego_vip");
    EXPECT_EQ(both->masterImageView()->image()->name(), "icon_master_status_highlighted");
    // The casts give the list one element type; three different cell pointers could not be deduced
    // as one braced list.
    for (const auto* cell : {static_cast<PXMLiveStreamCoversationRoomCVCL*>(normal.get()),
                             static_cast<PXMLiveStreamCoversationRoomCVCL*>(tag.get()),
                             static_cast<PXMLiveStreamCoversationRoomCVCL*>(both.get())}) {
        EXPECT_DOUBLE_EQ(cell->frame().width(), 345) << "the list's width at 375 points";
    }
}

// A text that just fits beside the name wraps once the badge slot takes
// its 30 points, and the cell is measured one line taller for it.
TEST_F(LiveRoomViewsTest, ABadgeSlotThatWrapsTheTextMakesTheCellTaller) {
    // Level -1 gives no VIP picture while the master flag is still set. The tag cell therefore has
    // an empty slot, and any extra height must come from the slot itself and not from a picture.
    auto message = chatMessage({{"nickname", "Ann"}, {"level", "-1"}, {"masterFlag", true}, {"content", "w"}});
    const double oneLine = PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(message).height;
    // The longest run of words that stays on one line of the plain cell.
    std::string content = "w";
    // Adds one word at a time until the measured height passes that of a single line. The break
    // comes before the assignment, so content keeps the last text that still fitted. The loop has
    // no other way out: it depends on the height growing once the text wraps.
    for (std::string longer = "w"; ; ) {
        longer += " w";
        message.content = longer;
        if (PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(message).height > oneLine) break;
        content = longer;
    }
    // The message still holds the text that was one word too long, so the fitting one has to be
    // put back before the two cells are compared.
    message.content = content;
    const double plain = PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(message).height;
    const double slotted = PXMLiveStreamCoversationRoomTagCVCL::itemSizeWithModel(message).height;
    // The margin of 10 points asks for a real extra line; a difference from rounding would not be
    // enough.
    EXPECT_GT(slotted, plain + 10) << "the slot pushes the last word onto a second line";
    const auto cell = shown<PXMLiveStreamCoversationRoomTagCVCL>(message);
    EXPECT_EQ(cell->levelImageV()->image(), nullptr) << "a master without VIP level: the slot stays empty";
    // Lays the label's text out again at the label's width with no height limit, which shows how
    // many lines it needs regardless of the frame it was given. Two lines that fit the frame, give
    // or take a point, mean that measuring and drawing agree.
    const ui::TextLayout drawn(cell->contentL()->attributedText(),
                               ui::Size{cell->contentL()->frame().width(), ui::TextLayout::unlimited});
    EXPECT_EQ(drawn.lineCount(), 2u);
    EXPECT_LE(drawn.size().height, cell->contentL()->frame().height() + 1);
}

// Chat text is shown as written: markup, entities and addresses stay
// literal, and only a whole expression code becomes a picture.
TEST_F(LiveRoomViewsTest, ChatTextIsPlainAndOnlyAWholeCodeIsAPicture) {
    // One string carries a tag, an entity and an address, and it serves as both name and content,
    // so either label would give itself away by interpreting any of the three.
    const std::string literal = "<b>x</b> &amp; https://a.b";
    const auto plain = shown<PXMLiveStreamCoversationRoomNormalCVCL>(
        chatMessage({{"nickname", literal}, {"content", literal}, {"level", "-1"}}));
    EXPECT_EQ(plain->nickNameL()->text(), literal + ": ");
    EXPECT_EQ(plain->contentL()->attributedText().string(), literal);
    const auto attributes = plain->contentL()->attributedText().attributesAt(0);
    EXPECT_FALSE(attributes.link) << "no link is found in chat text";
    EXPECT_EQ(attributes.attachment, nullptr);

    const auto alone = shown<PXMLiveStreamCoversationRoomNormalCVCL>(
        chatMessage({{"nickname", "Ann"}, {"content", "[emo&26;]"}, {"level", "-1"}}));
    const auto& pictured = alone->contentL()->attributedText();
    // The picture is the second character, after a leading space, so its attachment is looked up
    // at index 1. The ASSERT on the space stops the test before that lookup if the text is built
    // differently.
    ASSERT_EQ(pictured.string().substr(0, 1), " ");
    ASSERT_NE(pictured.attributesAt(1).attachment, nullptr);
    EXPECT_EQ(pictured.attributesAt(1).attachment->bounds.size, (ui::Size{15, 15}));
    // Two ways to miss being a picture: a code with other text in front of it, and number 27, one
    // past the last expression. The keyboard test below finds 27 expressions, the last of them
    // sent as number 26.
    for (const char* content : {"hi [emo&3;]", "[emo&27;]"}) {
        const auto text = shown<PXMLiveStreamCoversationRoomNormalCVCL>(
            chatMessage({{"nickname", "Ann"}, {"content", content}, {"level", "-1"}}));
        EXPECT_EQ(text->contentL()->attributedText().string(), content);
    }
}

// What each typing rule lets through, change by change.
TEST_F(LiveRoomViewsTest, TypingRulesFollowWhoTypesInWhatRoom) {
    // One row is one attempted change: who types, whether the room allows free typing, the text
    // put in, and the key of the tip that refuses it.
    struct Case {
        bool host;
        bool freeRoom;
        std::string replacement;
        const char* tip;  // nullptr: the change is made
    };
    // The host, and a viewer in a free room, may type plain ASCII and are refused other
    // characters, as with the accented letter. A viewer in a closed room gets the reverse: letters
    // are refused and the four-byte character passes. An empty replacement is a deletion and is
    // let through in both rows that try it.
    const Case cases[] = {
        {true, false, "Buy gold?", nullptr},
        {true, false, "café", "Living_Keyboad_Input_Tip"},
        {true, false, "黄金", "Living_Keyboad_Input_Tip"},
        {false, true, "Buy gold?", nullptr},
        {false, true, "\xF0\x9F\x98\x80", "Living_Keyboad_Input_Tip"},
        {false, false, "Buy", "Living_Keyboad_Emoji_Tip"},
        {false, false, "\xF0\x9F\x98\x80", nullptr},
        {false, false, "", nullptr},
        {true, true, "", nullptr},
    };
    for (const auto& each : cases) {
        // The rule is a static function of these three values, so no input bar or keyboard is
        // needed. An empty result means the change goes ahead.
        const auto tip = PXMLiveStreamConversationRoomInputVW::refusalTipKey(each.host, each.freeRoom, each.replacement);
        if (each.tip) {
            EXPECT_EQ(tip, std::optional<std::string>(each.tip)) << each.replacement;
        } else {
            EXPECT_FALSE(tip) << each.replacement;
        }
    }
}

// The like count shows what the room says; the first count and a lower
// one send no heart, a like before any count shows 0.
TEST_F(LiveRoomViewsTest, LikeCountFollowsTheRoom) {
    const auto bar = PXMLiveStreamConversationRoomInputVW::create();
    window->view()->addSubview(bar);
    bar->layoutIfNeeded();
    int sent = 0;
    // The block counts sends separately from the label, because the two can differ: the first tap
    // sends a like although the label has no number to raise.
    bar->setLikeBlock([&sent] { ++sent; });
    EXPECT_EQ(bar->likeNumL()->text(), "--") << "no count before the room's record gives one";
    ASSERT_TRUE(driver->tap(*bar->likeB()));
    EXPECT_EQ(bar->likeNumL()->text(), "--") << "a like adds to no figure the broker has not given";
    EXPECT_EQ(sent, 1) << "the like is still sent";
    // 10 is the first count, 13 a rise and 5 a fall, and the label takes over each one as given. A
    // tap adds one on the spot, 13 to 14, without waiting for the room; the later 5 then replaces
    // that figure, so the room has the last word.
    bar->setRepeatableSupportCount(10);
    EXPECT_EQ(bar->likeNumL()->text(), "10");
    bar->setRepeatableSupportCount(13);
    EXPECT_EQ(bar->likeNumL()->text(), "13");
    ASSERT_TRUE(driver->tap(*bar->likeB()));
    EXPECT_EQ(bar->likeNumL()->text(), "14");
    bar->setRepeatableSupportCount(5);
    EXPECT_EQ(bar->likeNumL()->text(), "5");
}

// A withdrawn message goes by its id alone; the rest of its room stays.
TEST_F(LiveRoomViewsTest, AWithdrawnMessageRemovesOnlyItself) {
    auto page = std::make_shared<PXMLiveStreamConversationVC>();
    page->update(std::nullopt, roomRecord("END"));
    page->loadViewIfNeeded();
    // A message that arrives before the history is dropped, not queued, and chatDatas stays
    // without a value. Code that reads the list has to tell this state from a list that exists but
    // is empty.
    page->receiveNewMessage(chatMessage({{"id", "M0"}, {"roomId", "1026"}, {"content", "too early"}}));
    EXPECT_FALSE(page->chatDatas()) << "nothing is kept before the history has come";
    struct Case {
        Json blocked;
        std::vector<std::string> left;
    };
    // The first two rows remove M2, with or without a room id beside it. A room id alone removes
    // nothing, even though the three messages share that room, and an id that is not in the list
    // changes nothing either.
    const Case cases[] = {
        {{{"id", "M2"}}, {"M1", "M3"}},
        {{{"id", "M2"}, {"roomId", "1026"}}, {"M1", "M3"}},
        {{{"roomId", "1026"}}, {"M1", "M2", "M3"}},
        {{{"id", "M9"}, {"roomId", "77"}}, {"M1", "M2", "M3"}},
    };
    for (const auto& each : cases) {
        // A new page for each row, so a message removed by one case is not missing in the next.
        auto fresh = std::make_shared<PXMLiveStreamConversationVC>();
        fresh->update(std::nullopt, roomRecord("END"));
        fresh->loadViewIfNeeded();
        // An empty history is enough to open the list: from here on received messages are kept,
        // and chatDatas can be dereferenced further down.
        PXMLiveStreamConversationVCTestAccess::setHistory(*fresh, {});
        for (const char* id : {"M1", "M2", "M3"}) {
            fresh->receiveNewMessage(chatMessage({{"id", id}, {"roomId", "1026"}, {"content", id}}));
        }
        fresh->receiveBlockedMessage(chatMessage(each.blocked));
        std::vector<std::string> left;
        for (const auto& message : *fresh->chatDatas()) left.push_back(message.id.value_or(""));
        EXPECT_EQ(left, each.left) << each.blocked.dump();
    }
}

// The arguments are offset, visible height, bottom inset and content height. The limit itself
// still counts as near: 560 + 500 - 76 - 1004 = -20 is accepted, while one point further up, at
// -21, is not.
TEST_F(LiveRoomViewsTest, TheListFollowsItsEndWithinTwentyPoints) {
    // offset + height - inset - content
    EXPECT_TRUE(PXMLiveStreamConversationVC::isNearEnd(580, 500, 76, 1004));   // 0
    EXPECT_TRUE(PXMLiveStreamConversationVC::isNearEnd(560, 500, 76, 1004));   // -20
    EXPECT_FALSE(PXMLiveStreamConversationVC::isNearEnd(559, 500, 76, 1004));  // -21
}

// The header: the badge by status, the height with and without a description.
TEST_F(LiveRoomViewsTest, VideoHeaderFollowsTheRecord) {
    // The header is 375 points wide and its cover takes a fixed share of that width. The 38 points
    // below are what remains when there is no description.
    const double cover = 375 * PXMLiveStreamInfoVW::kCoverRatio;
    // Heights are read right after initWithModel, with no layout pass, so the frame must already
    // be final when the view is returned; whoever places the header can rely on it.
    const auto ended = PXMLiveStreamInfoVW::initWithModel(roomRecord("END"));
    EXPECT_DOUBLE_EQ(ended->frame().height(), cover + 38);
    EXPECT_TRUE(ended->subtitleLabel()->isHidden());
    EXPECT_EQ(ended->timeLabel()->text(), "Replay");
    EXPECT_TRUE(ended->player()->isHidden()) << "no video address: the cover stays";

    const auto announced = PXMLiveStreamInfoVW::initWithModel(roomRecord("NOTICE", "Where gold goes next"));
    // liveTime 1718000000000 is in milliseconds; 1718000000 seconds after the epoch is 10 June,
    // 06:13:20 in UTC. The seconds are cut off, and the fixture's UTC override is what makes the
    // hour predictable.
    EXPECT_EQ(announced->timeLabel()->text(), BundleEx::localized("Living_Begin_Time") + " 06-10 06:13");
    EXPECT_GT(announced->frame().height(), cover + 38 + 11);
    EXPECT_FALSE(announced->subtitleLabel()->isHidden());

    auto living = roomRecord("LIVING");
    living.videoUrl = "https://video.vexlin.test/live/1024.webm";
    const auto onAir = PXMLiveStreamInfoVW::initWithModel(living);
    EXPECT_TRUE(onAir->timeLabel()->isHidden());
    EXPECT_FALSE(onAir->player()->isHidden());
    EXPECT_EQ(onAir->player()->titleText(), "Trading the gold breakout");
    // Updating the model with another address leaves the player on the first one, so a record
    // refreshed during a broadcast does not restart the picture.
    living.videoUrl = "https://video.vexlin.test/other.webm";
    onAir->setModel(living);
    EXPECT_EQ(onAir->player()->videoAddress(), std::optional<std::string>("https://video.vexlin.test/live/1024.webm"))
        << "what plays does not change with a later record";
    // An address is present but its scheme is not http or https, so the header treats it like a
    // missing one and the player stays hidden.
    living.videoUrl = "file:///etc/passwd";
    const auto local = PXMLiveStreamInfoVW::initWithModel(living);
    EXPECT_TRUE(local->player()->isHidden()) << "only http(s) addresses play";
}

// A media backend that only records what the player asked of it.
class RecordingVideoBackend : public ui::VideoPlayerView::Backend {
public:
    // Keeps a reference, not a copy, so the list must outlive the backend. Backends made by one
    // factory can thus write into the same list, and the test reads it without holding any
    // backend.
    explicit RecordingVideoBackend(std::vector<std::string>& played) : played_(played) {}
    void play(ui::VideoPlayerView& view, const std::string& address) override {
        (void)view;
        // Nothing is delivered back from here. The test plays the part of the stream itself by
        // calling showFrame and playbackFailed on the view.
        played_.push_back(address);
    }
    void pause(ui::VideoPlayerView& view) override { (void)view; }
    void stop(ui::VideoPlayerView& view) override { (void)view; }

private:
    std::vector<std::string>& played_;
};

// The header's player asks the host to play the record's address and draws
// what comes back in its place; a stream that cannot play leaves the poster
// with the title and a message that says so, never a dark box.
TEST_F(LiveRoomViewsTest, TheHeaderPlaysTheRecordsStreamAndSaysWhenItCannot) {
    std::vector<std::string> played;
    // The factory is global and holds a reference to the local list, so it is set before the
    // header is made and cleared at the end. The checks in between are EXPECTs, which carry on
    // after a failure; an ASSERT would return early and skip the clearing.
    ui::VideoPlayerView::setBackendFactory(
        [&played] { return std::make_unique<RecordingVideoBackend>(played); });
    auto living = roomRecord("LIVING");
    living.videoUrl = "http://127.0.0.1:8686/static/live-clip.webm";
    const auto header = PXMLiveStreamInfoVW::initWithModel(living);
    window->view()->addSubview(header);
    window->layoutIfNeeded();
    const auto player = header->player();
    EXPECT_EQ(played, std::vector<std::string>{"http://127.0.0.1:8686/static/live-clip.webm"});
    EXPECT_FALSE(player->isHidden());
    EXPECT_EQ(player->frame(), (ui::Rect{0, 0, 375, 375 * PXMLiveStreamInfoVW::kCoverRatio}));

    // A picture from the stream fills the player where it stands.
    const auto swatch = std::make_shared<ui::View>(ui::Rect{0, 0, 32, 16});
    swatch->setBackgroundColor(ui::Color::rgba(1, 0, 0));
    player->showFrame(ui::Renderer::snapshot(*swatch, 1), 1200);
    window->layoutIfNeeded();
    // The header's own title line shows the title once; the poster would show it again.
    const auto titlesShown = [] {
        const auto texts = shownTexts();
        return std::count(texts.begin(), texts.end(), std::string("Trading the gold breakout"));
    };
    EXPECT_EQ(titlesShown(), 1) << "the picture shows, not the poster's title";
    const auto drawn = ui::Renderer::snapshot(*player, 1);
    const ui::Color middle = drawn->colorAtPixel(187, 96).value();
    EXPECT_NEAR(middle.red, 1, 0.01);
    EXPECT_NEAR(middle.green, 0, 0.01);

    // Failure drops the current frame and brings the poster back. The title is then on screen
    // twice, once in the header's own line and once on the poster, which is why the count goes
    // from 1 to 2.
    player->playbackFailed();
    window->layoutIfNeeded();
    EXPECT_FALSE(player->isHidden());
    EXPECT_FALSE(player->currentFrame());
    EXPECT_TRUE(showsWhole(BundleEx::localized("Living_Video_Unplayable")));
    EXPECT_EQ(titlesShown(), 2) << "the poster's title is back";
    EXPECT_EQ(played.size(), 1u) << "a failed stream is not asked again by itself";
    ui::VideoPlayerView::setBackendFactory({});
}

// The host bar's follow button shows only for an announced record; the
// link to the host's page carries the name encoded once, and a host without
// a name has none. What a tap on it opens is the room's own test, with the
// application's routes.
TEST_F(LiveRoomViewsTest, HostBarFollowButtonAndLink) {
    EXPECT_TRUE(PXMLiveStreamTitleVW::initWithModel(roomRecord("LIVING"))->subscribeButton()->isHidden());
    EXPECT_TRUE(PXMLiveStreamTitleVW::initWithModel(roomRecord("END"))->subscribeButton()->isHidden());
    const auto announced = PXMLiveStreamTitleVW::initWithModel(roomRecord("NOTICE"));
    EXPECT_FALSE(announced->subscribeButton()->isHidden());
    // Selected because the record's subscribeFlag is true; being visible comes from the status
    // alone.
    EXPECT_TRUE(announced->subscribeButton()->isSelected());
    const auto link = PXMLiveStreamTitleVW::teacherPageLink(roomRecord("END"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->find("https%3A"), std::string::npos);
    // Encoded once, the space in the name is %20. A second pass would turn it into %2520 and this
    // search would fail.
    EXPECT_NE(link->find("Hana%20Host"), std::string::npos);
    auto nameless = roomRecord("END");
    nameless.liveTeacher.reset();
    EXPECT_FALSE(PXMLiveStreamTitleVW::teacherPageLink(nameless));
}

// Sizes come from static functions, so a list can ask for them before it has a cell. The card is
// then given that size by hand, since its buttons are placed relative to it: sell ends at 330, 15
// points short of the 345-point edge.
TEST_F(LiveRoomViewsTest, MarketCardsAndTheEmptyCellTakeTheirSizes) {
    EXPECT_EQ(PXMLiveStreamMarketCVCL::collectionViewCellItemSize(), (ui::Size{345, 125}));
    const ui::Size empty = PXMLiveStreamListEmptyCL::collectionViewCellItemSize();
    EXPECT_DOUBLE_EQ(empty.width, 345);
    EXPECT_NEAR(empty.height, 216.6, 0.05);
    const auto card = PXMBaseCVCL::create<PXMLiveStreamMarketCVCL>();
    card->setFrame(ui::Rect{0, 0, 345, 125});
    window->view()->addSubview(card);
    card->layoutIfNeeded();
    for (const auto& button : {card->pendingB(), card->buyB(), card->sellB()}) {
        EXPECT_EQ(button->frame().size, (ui::Size{75, 28}));
    }
    // Strict comparisons: pending, buy and sell stand from left to right with a gap between
    // neighbours.
    EXPECT_LT(card->pendingB()->frame().maxX(), card->buyB()->frame().minX());
    EXPECT_LT(card->buyB()->frame().maxX(), card->sellB()->frame().minX());
    EXPECT_DOUBLE_EQ(card->sellB()->frame().maxX(), 330);
    // Starts at 99 instead of 0, so a block that was not called cannot pass for action 0.
    unsigned tapped = 99;
    card->setActionBlock([&](unsigned action) { tapped = action; });
    ASSERT_TRUE(driver->tap(*card->sellB()));
    EXPECT_EQ(tapped, PXMLiveStreamMarketCVCL::kActionSell);
    // The pair is the ticket's side and whether it is a pending order. Sell gives side 1 and buy
    // side 0; pending also starts on side 0 and differs from buy only in the flag.
    EXPECT_EQ(PXMLiveStreamMarketVC::ticketSideAndPending(PXMLiveStreamMarketCVCL::kActionSell),
              (std::pair<int64_t, bool>{1, false}));
    EXPECT_EQ(PXMLiveStreamMarketVC::ticketSideAndPending(PXMLiveStreamMarketCVCL::kActionBuy),
              (std::pair<int64_t, bool>{0, false}));
    EXPECT_EQ(PXMLiveStreamMarketVC::ticketSideAndPending(PXMLiveStreamMarketCVCL::kActionPending),
              (std::pair<int64_t, bool>{0, true}));
}

// The keyboard a viewer gets: the expression keyboard in a room closed to
// free typing, the system one for the host or in an open room; the
// expression button brings the expression keyboard in and takes it out
// again, and the field keeps its text and its own keyboard.
TEST_F(LiveRoomViewsTest, KeyboardChoiceFollowsHostAndRoom) {
    const auto bar = PXMLiveStreamConversationRoomInputVW::create();
    window->view()->addSubview(bar);
    bar->layoutIfNeeded();
    EXPECT_TRUE(bar->showsExpressionKeyboard()) << "before the record: a viewer in a closed room";
    // True here means that viewers may type freely, whatever the name suggests: the expression
    // keyboard gives way to the system one. Being host has the same effect even with the flag
    // false, as the next step shows.
    bar->setBanStatus(true);
    EXPECT_FALSE(bar->showsExpressionKeyboard());
    bar->setBanStatus(false);
    bar->setIsHoster(true);
    EXPECT_FALSE(bar->showsExpressionKeyboard());

    bar->setBanStatus(true);
    const auto& keys = PXMExpressionKeyboard::sharedPointer();
    ASSERT_TRUE(driver->tap(*bar->input()));
    ASSERT_TRUE(driver->typeText("Gold"));
    ASSERT_TRUE(driver->tap(*bar->emojiB()));
    EXPECT_TRUE(keys->superview()) << "the expressions come in";
    // The expressions belong to a second, hidden field that takes the focus. That is why the
    // visible field can keep both its text and its own keyboard.
    EXPECT_TRUE(bar->hiddenInput()->isFirstResponder());
    ASSERT_TRUE(driver->tap(*bar->emojiB()));
    EXPECT_FALSE(keys->superview()) << "and go again";
    EXPECT_EQ(bar->input()->text(), "Gold");

    // The field itself keeps the system keyboard, whatever the button did.
    ASSERT_TRUE(driver->tap(*bar->emojiB()));
    // Tapping the field while the expressions are up moves the focus back and removes them; the
    // added character then lands after the text typed earlier.
    ASSERT_TRUE(driver->tap(*bar->input()));
    EXPECT_TRUE(bar->input()->isFirstResponder());
    EXPECT_FALSE(bar->showsExpressionKeyboard());
    EXPECT_FALSE(keys->superview()) << "letters, not expressions";
    ASSERT_TRUE(driver->typeText("!"));
    EXPECT_EQ(bar->input()->text(), "Gold!");
}

// Worked by taps: emoji are typed into the field (past the typing rule), a
// custom expression is sent at once percent-encoded, delete takes a whole
// emoji, the send key sends the field's text, and the keys show on the
// emoji tab only.
TEST_F(LiveRoomViewsTest, TheExpressionKeyboardTypesSendsAndDeletes) {
    auto field = std::make_shared<PXMActionDisabledTextField>();
    window->view()->addSubview(field);
    // The keyboard is one shared object, so what this test sets on it would still be there for the
    // next one. Its message block refers to the local list, hence the clean-up at the end.
    const auto& keyboard = PXMExpressionKeyboard::sharedPointer();
    window->view()->addSubview(keyboard);
    keyboard->setFrame(ui::Rect{0, 400, keyboard->frame().size.width, keyboard->frame().size.height});
    window->layoutIfNeeded();
    // The grid is laid out first because a cell can only be tapped once it exists. A missing cell
    // gives false, so the surrounding ASSERT fails instead of a null cell being dereferenced.
    const auto tapItem = [this](ui::CollectionView& grid, int item) {
        grid.layoutIfNeeded();
        const auto cell = grid.cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0));
        return cell && driver->tap(*cell);
    };
    std::vector<std::string> sent;
    keyboard->setInputResponder(field);
    keyboard->setMessageBlock([&sent](const std::string& text) { sent.push_back(text); });
    field->setText("Hi ");
    // Puts the caret after the three characters of the text, so the emoji must be inserted behind
    // them.
    field->setSelectedTextRange(ui::TextRange{3, 0});
    ASSERT_FALSE(PXMLiveStreamManager::sharedManager().emojis().empty());
    ASSERT_TRUE(tapItem(*keyboard->expressCollection(), 0));
    const std::string withEmoji = field->text();
    EXPECT_GT(withEmoji.size(), 3u);
    EXPECT_EQ(withEmoji.substr(0, 3), "Hi ");

    ASSERT_TRUE(tapItem(*keyboard->expressTypeCollection(), 1));
    EXPECT_TRUE(keyboard->sendB()->superview()->isHidden());
    EXPECT_EQ(keyboard->numberOfItemsInSection(*keyboard->expressCollection(), 0), 27);
    ASSERT_TRUE(tapItem(*keyboard->expressCollection(), 26));
    // This is [emo&26;] with its brackets, ampersand and semicolon percent-encoded. The field's
    // own text, sent further down, goes out unencoded.
    EXPECT_EQ(sent, (std::vector<std::string>{"%5Bemo%2626%3B%5D"}));
    EXPECT_EQ(field->text(), withEmoji) << "an expression leaves the field alone";

    ASSERT_TRUE(tapItem(*keyboard->expressTypeCollection(), 0));
    EXPECT_FALSE(keyboard->sendB()->superview()->isHidden());
    ASSERT_TRUE(driver->tap(*keyboard->sendB()));
    EXPECT_EQ(sent.back(), withEmoji);
    // Sending leaves the field filled, so delete still has the emoji to remove. One tap takes out
    // its several bytes together and stops at the original text.
    ASSERT_TRUE(driver->tap(*keyboard->deleteB()));
    EXPECT_EQ(field->text(), "Hi ") << "delete takes the whole emoji";
    field->removeFromSuperview();
    // The keyboard still has this field as its input responder when the last reference here is
    // released, so the next tap checks that it copes with a field that no longer exists.
    field.reset();
    ASSERT_TRUE(tapItem(*keyboard->expressCollection(), 0));  // the field has gone: nothing happens
    keyboard->setMessageBlock(nullptr);
    keyboard->removeFromSuperview();
}

// The result stays in milliseconds, with the last three digits set to 000. 750 ms is cut off, not
// rounded up to the next second, and a time already on a whole second comes back unchanged.
TEST_F(LiveRoomViewsTest, WatchReportTimeDropsTheMilliseconds) {
    EXPECT_EQ(PXMLiveStreamVC::watchReportTime(1766232000750), "1766232000000");
    EXPECT_EQ(PXMLiveStreamVC::watchReportTime(1766232000000), "1766232000000");
}

}  // namespace
