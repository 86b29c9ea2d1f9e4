/*
 * Checks the real-time room's views one by one: chat rows, input bar, top bar and the cover shown
 * before and after a live, along with the names the room gives its streams. Messages and records
 * are built from JSON by the model parser, handed to a view or a static helper, and the resulting
 * text, colours, frames and visibility are compared. Language and time zone are fixed for each
 * test, since the expected strings depend on them. The expression keyboard is a shared object, so
 * its message block is cleared after each test.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Other/Live/New/ORVELLiveViewController.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatCell.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveEndBlurView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveInputBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveNavigationView.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Info/BundleEx.h"
#include "core/Device.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The parsed result is dereferenced unchecked, so the JSON handed in must be one the model
// accepts.
PXMConversationDTO roomMessage(Json json) { return *PXMBaseDTO::modelWithJSON<PXMConversationDTO>(json); }

// Starts from an unfollowed host without likes and lets the given fields replace or extend that,
// so a test names just what it depends on: passing subscribeFlag true overrides the false here and
// keeps the id and the host. The argument must be a JSON object, as its keys are copied over one
// by one.
PXMLiveStreamDetailModel roomRecordWith(Json fields) {
    Json record = {{"id", 12}, {"liveTeacher", "Hana Host"}, {"repeatableSupportCount", 0}, {"subscribeFlag", false}};
    for (auto& [key, value] : fields.items()) record[key] = value;
    return *PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(record);
}

class RealtimeRoomViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // The cover writes a planned start as a clock time, which would differ from machine to
        // machine without a fixed zone. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride("UTC"));
    }
    void TearDown() override {
        // A block left on the shared keyboard would outlast the bar and the local variables a test
        // captured in it, and a later tap on an expression could still call it.
        PXMExpressionKeyboard::keyboard().setMessageBlock(nullptr);
        core::Device::current().setTimeZoneOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Types text into the bar one character at a time, as keys do.
    static std::string typeInto(ORVELZegoLiveInputBarView& bar, const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            // "\b" is this helper's own sign for the delete key. Each other entry is inserted
            // whole, so a character of several bytes, such as an emoji, reaches the bar's filter
            // in one piece.
            if (key == "\b") {
                bar.input()->deleteBackward();
            } else {
                bar.input()->insertText(key);
            }
        }
        return bar.input()->text();
    }
};

// A level of 999 gives a row that opens with an attachment and "Host" in place of the nickname,
// and -1 gives the plain nickname. Content that is nothing but an expression code becomes an
// attachment, while the same code with " yes" after it stays as typed. Follow, share and join rows
// need no content, as their wording comes from the type.
TEST_F(RealtimeRoomViewsTest, ChatRowsNameTheSenderAndShowExpressions) {
    struct Case {
        Json message;
        std::string text;
        std::size_t attachments;
    };
    const Case cases[] = {
        {{{"messageType", "TEXT"}, {"nickname", "Pat"}, {"level", "-1"}, {"content", "Hello"}}, "Pat Hello", 0},
        {{{"messageType", "TEXT"}, {"nickname", "Hana"}, {"level", "999"}, {"content", "Welcome"}},
         "\xEF\xBF\xBC Host Welcome",
         1},
        {{{"nickname", "Pat"}, {"level", "-1"}, {"content", "[emo&3;]"}}, "Pat \xEF\xBF\xBC", 1},
        {{{"messageType", "TEXT"}, {"nickname", "Pat"}, {"level", "-1"}, {"content", "[emo&3;] yes"}},
         "Pat [emo&3;] yes",
         0},
        {{{"messageType", "FOLLOW"}, {"nickname", "Pat"}}, "Pat followed the host", 0},
        {{{"messageType", "SHARE"}, {"nickname", "Pat"}}, "Pat shared the live", 0},
        {{{"messageType", "JOIN"}, {"nickname", "Pat"}}, "Pat joined the room", 0},
    };
    for (const auto& test : cases) {
        const auto text = ORVELZegoLiveChatCell::rowTextOf(roomMessage(test.message));
        EXPECT_EQ(text.string(), test.text) << test.message.dump();
        std::size_t attachments = 0;
        // The bytes EF BF BC are U+FFFC, the character that holds an attachment's place. The
        // string alone cannot show that something is attached there, so the runs carrying an
        // attachment are counted too.
        text.enumerateRuns(ui::TextRange{0, text.length()}, [&attachments](const ui::TextAttributes& run, ui::TextRange) {
            attachments += run.attachment ? 1 : 0;
        });
        EXPECT_EQ(attachments, test.attachments) << test.message.dump();
    }
    const auto host = ORVELZegoLiveChatCell::rowTextOf(roomMessage({{"nickname", "Hana"}, {"level", "999"}, {"content", "x"}}));
    EXPECT_EQ(host.attributesAt(2).foregroundColor, ui::Color::fromHex("BEFA36")) << "the host's name is gold";
    const auto viewer = ORVELZegoLiveChatCell::rowTextOf(roomMessage({{"nickname", "Pat"}, {"level", "-1"}, {"content", "x"}}));
    // A viewer's row opens with the nickname, so its colour is read at the very start; the host's
    // row opens with an attachment, so a later position is read above.
    EXPECT_EQ(viewer.attributesAt(0).foregroundColor, ui::Color::fromHex("00ABFF"));
}

// The words of the label's text that its lines, as laid out in its frame,
// cut in two.
std::vector<std::string> wordsCutByTheLines(const ui::Label& label) {
    const ui::AttributedString text = label.attributedText();
    // Lays the text out again at the label's own width and break mode but with unlimited height,
    // so lines beyond the frame are examined as well.
    const ui::TextLayout drawn(text, ui::Size{label.frame().width(), ui::TextLayout::unlimited}, 0,
                               label.lineBreakMode());
    const std::string& plain = text.string();
    std::vector<std::string> cut;
    for (std::size_t start = 0; start < plain.size();) {
        // The cast matters because isspace is undefined for negative values, which the bytes of
        // non-ASCII text can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(plain[start]))) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < plain.size() && !std::isspace(static_cast<unsigned char>(plain[end]))) ++end;
        // A range on one line gives one rectangle, so more than one means the word was split:
        // "2,365" drawn as "2,36" over "5" gives two and is reported. Punctuation belongs to its
        // word. Start and end count bytes, which match characters in the plain ASCII text the
        // callers use.
        if (drawn.rectsForRange(ui::TextRange{start, end - start}).size() > 1) cut.push_back(plain.substr(start, end - start));
        start = end;
    }
    return cut;
}

// A chat line of either room breaks between words, so that no price is
// shown cut in two ("2,36" over "5"), at whatever width the row has.
TEST_F(RealtimeRoomViewsTest, ChatLinesOfBothRoomsBreakBetweenWords) {
    const std::string content = "Gold opened above 2,380. Sellers came back below 2,365. Watch 2,371.50 next.";
    const auto message = roomMessage({{"messageType", "TEXT"}, {"nickname", "Pat"}, {"level", "-1"}, {"content", content}});
    auto row = PXMBaseTVCL::create<ORVELZegoLiveChatCell>(ui::TableViewCellStyle::standard, "row");
    // Steps through 21 widths from 120 to 300, as a break inside a word may show at one width and
    // not at its neighbour. The height is asked for at the same width the row is given, and the
    // same row is reused throughout.
    for (double width = 120; width <= 300; width += 9) {
        row->setFrame(ui::Rect{0, 0, width, ORVELZegoLiveChatCell::heightForModel(message, width)});
        row->setModel(message);
        row->layoutIfNeeded();
        // Without this the check below could pass for nothing, since a text on a single line has
        // no word to cut.
        ASSERT_GT(row->contentTextLabel()->frame().height(), 20) << "the line wraps at " << width;
        EXPECT_EQ(wordsCutByTheLines(*row->contentTextLabel()), std::vector<std::string>{}) << "real-time row " << width;
        EXPECT_FALSE(row->contentTextLabel()->isTextCutShort()) << width;
    }
    // This row's size comes from the model with no width to choose, so the content is doubled to
    // make sure that it wraps.
    const auto videoMessage = roomMessage({{"nickname", "Pat"}, {"level", "-1"}, {"content", content + " " + content}});
    auto videoRow = PXMBaseCVCL::create<PXMLiveStreamCoversationRoomNormalCVCL>();
    const ui::Size size = PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(videoMessage);
    videoRow->setFrame(ui::Rect{0, 0, size.width, size.height});
    videoRow->setModel(videoMessage);
    videoRow->layoutIfNeeded();
    ASSERT_GT(videoRow->contentL()->frame().height(), 40) << "the video room's line wraps";
    EXPECT_EQ(wordsCutByTheLines(*videoRow->contentL()), std::vector<std::string>{}) << "video room row";
}

TEST_F(RealtimeRoomViewsTest, AChatRowIsABubbleHuggingItsText) {
    auto cell = PXMBaseTVCL::create<ORVELZegoLiveChatCell>(ui::TableViewCellStyle::standard, "row");
    const auto message = roomMessage({{"messageType", "TEXT"}, {"nickname", "Pat"}, {"level", "-1"}, {"content", "hi"}});
    // The height must be worked out for the width the cell then gets, 300; the bubble is expected
    // to take less than half of that.
    const double height = ORVELZegoLiveChatCell::heightForModel(message, 300);
    cell->setFrame(ui::Rect{0, 0, 300, height});
    cell->setModel(message);
    cell->layoutIfNeeded();
    const ui::Rect bubble = cell->textBackgroundView()->frame();
    EXPECT_DOUBLE_EQ(bubble.minY(), ORVELZegoLiveChatCell::kBubbleTop);
    EXPECT_GE(bubble.height(), ORVELZegoLiveChatCell::kBubbleMinHeight);
    EXPECT_LT(bubble.width(), 150) << "a short line makes a short bubble";
    EXPECT_EQ(cell->contentTextLabel()->text(), "Pat hi");
    EXPECT_FALSE(cell->contentTextLabel()->isTextCutShort());
}

TEST_F(RealtimeRoomViewsTest, TheScrollTestAllowsFiftyPointsAboveTheEnd) {
    // At 728 the view shows up to 728 + 272 = 1000, the very end. At 678 it ends at 950, exactly
    // 50 short, which still counts as near; at 677 it ends at 949, 51 short, and the list must
    // stay where the reader left it.
    EXPECT_TRUE(ORVELZegoLiveChatView::needAutoScrollToBottom(728, 272, 0, 1000));
    EXPECT_TRUE(ORVELZegoLiveChatView::needAutoScrollToBottom(678, 272, 0, 1000));
    EXPECT_FALSE(ORVELZegoLiveChatView::needAutoScrollToBottom(677, 272, 0, 1000));
    // A message without a type is shown, while one of a type the list does not show, such as GIFT,
    // is turned down.
    EXPECT_TRUE(ORVELZegoLiveChatView::isShowMessage(roomMessage({{"content", "untyped"}})));
    EXPECT_FALSE(ORVELZegoLiveChatView::isShowMessage(roomMessage({{"messageType", "GIFT"}})));
}

// The filter works key by key: a refused key leaves the text before it in place, so "caf" remains
// when the accented letter is dropped. Without either flag a viewer can enter emoji but no letters
// or punctuation; the host can enter the sentence but no emoji. A true ban status opens the field
// to the sentence, whatever its name suggests. The last case shows that deletion passes the filter
// and takes away a four-byte emoji in one go.
TEST_F(RealtimeRoomViewsTest, TheInputBarFiltersByHostAndBan) {
    struct Case {
        const char* name;
        bool isHoster;
        bool banStatus;
        std::vector<std::string> keys;
        std::string shown;
    };
    const std::vector<std::string> sentence = {"H", "i", ",", " ", "a", "l", "l", "!"};
    const std::vector<Case> cases = {
        {"host, sentence", true, false, sentence, "Hi, all!"},
        {"open room, sentence", false, true, sentence, "Hi, all!"},
        {"viewer, sentence", false, false, sentence, ""},
        {"host, accented letter", true, false, {"c", "a", "f", "\xC3\xA9"}, "caf"},
        {"open room, accented letter", false, true, {"\xC3\xA9"}, ""},
        {"viewer, emoji", false, false, {"\xF0\x9F\x98\x80", "a"}, "\xF0\x9F\x98\x80"},
        {"host, emoji", true, false, {"\xF0\x9F\x98\x80"}, ""},
        {"viewer, deletion", false, false, {"\xF0\x9F\x98\x80", "\b"}, ""},
    };
    for (const auto& test : cases) {
        auto bar = ORVELZegoLiveInputBarView::create();
        window->view()->addSubview(bar);
        // Both flags are set before the first key, because text is filtered as it is inserted.
        bar->setIsHoster(test.isHoster);
        bar->setBanStatus(test.banStatus);
        bar->input()->becomeFirstResponder();
        EXPECT_EQ(typeInto(*bar, test.keys), test.shown) << test.name;
        bar->input()->resignFirstResponder();
        bar->removeFromSuperview();
    }
}

TEST_F(RealtimeRoomViewsTest, TheInputBarSendsReturnAndExpressionsThroughOneBlock) {
    auto bar = ORVELZegoLiveInputBarView::create();
    window->view()->addSubview(bar);
    std::vector<std::string> sent;
    bar->setSendBlock([&sent](const std::string& text) { sent.push_back(text); });
    bar->setIsHoster(true);
    bar->input()->becomeFirstResponder();
    typeInto(*bar, {"G", "o"});
    EXPECT_TRUE(bar->shouldReturn(*bar->input()));
    // The tap reaches the bar's block though the emoji button has not been pressed yet. Expression
    // 3 is sent as "[emo&3;]" with its brackets, ampersand and semicolon percent-encoded. The
    // field still holds "Go" afterwards, so the return key has not emptied it either.
    PXMExpressionKeyboard::keyboard().tapExpressionAt(3);
    EXPECT_EQ(sent, (std::vector<std::string>{"Go", "%5Bemo%263%3B%5D"}));
    EXPECT_EQ(bar->input()->text(), "Go") << "an expression leaves the field alone";

    // The button is a toggle: one press makes the shared expression keyboard the field's input
    // view, and the next takes it away, leaving the field with none.
    bar->emojiButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(bar->isExpressionKeyboard());
    EXPECT_EQ(bar->input()->inputView(), PXMExpressionKeyboard::sharedPointer());
    bar->emojiButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(bar->isExpressionKeyboard());
    EXPECT_FALSE(bar->input()->inputView());
    bar->input()->resignFirstResponder();
}

TEST_F(RealtimeRoomViewsTest, TheTopBarShowsLikesViewersAndFollow) {
    // Counts below 1000 are written out; from 1000 on they are divided by 1000 and rounded to one
    // decimal, so 123456 gives 123.456 and then "123.5k".
    const std::pair<int64_t, const char*> likes[] = {{999, "999"}, {1000, "1.0k"}, {123456, "123.5k"}};
    for (const auto& [count, shown] : likes) {
        const auto bar = ORVELZegoLiveNavigationView::initWithModel(roomRecordWith({{"repeatableSupportCount", count}}));
        EXPECT_EQ(bar->likeNumTextLabel()->text(), shown);
    }
    const auto bar = ORVELZegoLiveNavigationView::initWithModel(roomRecordWith({{"subscribeFlag", false}}));
    window->view()->addSubview(bar);
    EXPECT_TRUE(bar->followButton()->isHidden()) << "no follow action, no button";
    EXPECT_TRUE(bar->shareButton()->isHidden());
    int follows = 0;
    // The follow button needs three things at once: a follow block, a record, and a host not yet
    // followed. Setting the block completes them here, and the followed record set next hides the
    // button again.
    bar->setFollowBlock([&follows] { ++follows; });
    bar->setShareBlock([] {});
    EXPECT_FALSE(bar->followButton()->isHidden());
    EXPECT_FALSE(bar->shareButton()->isHidden());
    bar->setModel(roomRecordWith({{"subscribeFlag", true}}));
    advance(300);
    EXPECT_EQ(bar->peopleNumTextLabel()->text(), "") << "empty until a count arrives";
    // The number shown is the sum of both counts with grouped thousands, 40 + 1200 = 1,240. A
    // change to either one has to refresh it, as 41 does below.
    bar->setRoomUserCount(40);
    bar->setBaseUserCount(1200);
    EXPECT_EQ(bar->peopleNumTextLabel()->text(), "1,240");
    bar->setRoomUserCount(41);
    EXPECT_EQ(bar->peopleNumTextLabel()->text(), "1,241");
    EXPECT_TRUE(bar->followButton()->isHidden()) << "a followed host has no follow button";
    // The same followed record comes twice, to show that the button obeys the flag and does not
    // flip with each new record.
    bar->setModel(roomRecordWith({{"subscribeFlag", true}}));
    EXPECT_TRUE(bar->followButton()->isHidden());
    bar->setModel(roomRecordWith({{"subscribeFlag", false}}));
    advance(300);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar->followButton()->isHidden());
    // Wider than the extra width alone, so a button that comes back after being hidden has room
    // for its title again.
    EXPECT_GT(bar->followButton()->frame().width(), ORVELZegoLiveNavigationView::kFollowExtraWidth);
    EXPECT_EQ(bar->followButton()->currentTitle(), "+ Follow");
    EXPECT_FALSE(bar->hosterNicknameLabel()->isTextCutShort());
    // A tap just calls the block. The bar keeps showing the button until a record with the follow
    // flag set arrives, so the room must hand one over after following.
    bar->followButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(follows, 1);
    EXPECT_FALSE(bar->followButton()->isHidden()) << "the bar waits for the room to follow";

    // Without the room's record there is no host to follow, until it comes.
    const auto unknown = ORVELZegoLiveNavigationView::initWithModel(std::nullopt);
    window->view()->addSubview(unknown);
    unknown->setFollowBlock([] {});
    EXPECT_TRUE(unknown->followButton()->isHidden());
    unknown->setModel(roomRecordWith({{"subscribeFlag", false}}));
    advance(300);
    window->layoutIfNeeded();
    EXPECT_FALSE(unknown->followButton()->isHidden());
    EXPECT_GT(unknown->followButton()->frame().width(), ORVELZegoLiveNavigationView::kFollowExtraWidth);
}

TEST_F(RealtimeRoomViewsTest, TheHostPageAddressIsEncodedTwice) {
    const std::string address = ORVELZegoLiveNavigationView::teacherPageAddress("Hana Höst");
    EXPECT_EQ(address.find(' '), std::string::npos);
    // The first pass turns the space into %20 and the two bytes of "ö" into %C3%B6; the second
    // turns each percent sign into %25, giving %2520 and %25C3%25B6. Encoding once would leave %20
    // in the address and fail here.
    EXPECT_NE(address.find("Hana%2520H%25C3%25B6st"), std::string::npos) << address;
}

TEST_F(RealtimeRoomViewsTest, TheCoverShowsThePlannedStartOrTheDuration) {
    const auto notStarted = ORVELZegoLiveEndBlurView::initWithFrame(window->bounds());
    // Set before the model, so the cover already knows which title and time to show when the
    // record arrives.
    notStarted->setNotStartFlag(true);
    notStarted->setDetailModel(roomRecordWith({{"liveTime", "1700000000000"}}), 0);
    EXPECT_EQ(notStarted->titleLabel()->text(), "The live has not started yet");
    // 1700000000000 ms is 22:13:20 in UTC, written on the twelve-hour clock without its seconds.
    // Text that is no number and a missing value both count as 0, hence the 1970 start below.
    EXPECT_EQ(notStarted->timeLabel()->text(), "10:13 PM, 14 Nov 2023  start");
    EXPECT_EQ(ORVELZegoLiveEndBlurView::notStartTimeText(std::string("soon")), "12:00 AM, 01 Jan 1970  start");
    EXPECT_EQ(ORVELZegoLiveEndBlurView::notStartTimeText(std::nullopt), "12:00 AM, 01 Jan 1970  start");

    // 3723500 ms is 3723.5 s, and 3600 + 120 + 3 gives 01:02:03 with the half second dropped.
    // Hours are not carried into days, so 25 hours stay 25.
    EXPECT_EQ(ORVELZegoLiveEndBlurView::durationText(1000, 1000 + 3723500), "Duration  01:02:03");
    EXPECT_EQ(ORVELZegoLiveEndBlurView::durationText(0, 25 * 3600000.0), "Duration  25:00:00");
    const auto ended = ORVELZegoLiveEndBlurView::initWithFrame(window->bounds());
    // With an end of 0 the time passed as second argument stands in for it: 1061000 - 1000000 is
    // 61 s, shown as 00:01:01. That end is also written into the model the cover keeps.
    ended->setDetailModel(roomRecordWith({{"startTime", 1000000.0}, {"endTime", 0.0}}), 1000000 + 61000);
    EXPECT_EQ(ended->titleLabel()->text(), "The host has ended the live");
    EXPECT_EQ(ended->timeLabel()->text(), "Duration  00:01:01") << "an end not yet recorded is now";
    EXPECT_DOUBLE_EQ(ended->detailModel()->endTime, 1061000);
}

TEST_F(RealtimeRoomViewsTest, StreamNamesAndPresenceTimes) {
    EXPECT_EQ(ORVELLiveViewController::playStreamIdOf("12", 34), "12_34");
    EXPECT_EQ(ORVELLiveViewController::playStreamIdOf("12", 0), "12_0") << "no record: host 0";
    // The suffix keeps a co-host's published stream apart from the host's, whose name is the room
    // and host numbers alone.
    EXPECT_EQ(ORVELLiveViewController::publishStreamIdOf("12", "567"), "12_567_cohost");
    // The time is cut down to a whole second, not rounded, yet stays in milliseconds: the last 750
    // become 000, and the result is text.
    EXPECT_EQ(ORVELLiveViewController::presenceTime(1766232000750), "1766232000000");
}

}  // namespace
