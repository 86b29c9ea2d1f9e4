/*
 * Checks how net::StompFrame turns into bytes and back: header escaping both ways, the encoded
 * form of a frame, and header lookup. The last step joins it with net::StompDecoder, where each
 * listed frame must come back equal after encode() and feed().
 */
#include "net/StompDecoder.h"
#include "net/StompFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One pair serves both directions, so escaped must be exactly what escape() writes, not just
// something unescape() accepts.
struct EscapeCase {
    std::string plain;
    std::string escaped;
};

class StompEscapeCases : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(StompEscapeCases, EscapesAndUnescapes) {
    EXPECT_EQ(net::StompFrame::escape(GetParam().plain), GetParam().escaped);
    EXPECT_EQ(net::StompFrame::unescape(GetParam().escaped), GetParam().plain);
}

// The pair that starts with a backslash and an n guards the order of work: the backslash is
// doubled and the n left alone, so unescaping must not find a line feed in it. Empty text stays
// empty.
INSTANTIATE_TEST_SUITE_P(Texts, StompEscapeCases,
                         ::testing::Values(EscapeCase{"plain", "plain"}, EscapeCase{"a:b", "a\\cb"},
                                           EscapeCase{"line\nbreak\r", "line\\nbreak\\r"},
                                           EscapeCase{"back\\slash", "back\\\\slash"},
                                           EscapeCase{"\\n", "\\\\n"}, EscapeCase{"", ""}));

// The colon's escape is a lower-case c, so "\\C" is refused like any unknown letter, and so is a
// backslash with nothing after it. The whole text then gives no value.
TEST(StompFrameTest, UndefinedEscapesAreRefused) {
    for (const char* text : {"\\t", "end\\", "\\C", "a\\"})
        EXPECT_EQ(net::StompFrame::unescape(text), std::nullopt) << text;
}

TEST(StompFrameTest, EncodesWithEscapesAndContentLength) {
    // The caller's content-length of 999 gives way to the true 3 bytes of "x\0y", in the same
    // place among the headers.
    const net::StompFrame frame{"SEND", {{"destination", "/a:b"}, {"content-length", "999"}}, "x\0y"s};
    EXPECT_EQ(frame.encode(), "SEND\ndestination:/a\\cb\ncontent-length:3\n\nx\0y\0"s);
}

TEST(StompFrameTest, ConnectFramesKeepTheirHeadersAsTheyAre) {
    const net::StompFrame frame{"CONNECT", {{"accept-version", "1.2"}, {"host", "a:1"}}, ""};
    // The colon in "a:1" stays as it is, where the SEND frame above turns one into "\\c".
    EXPECT_EQ(frame.encode(), "CONNECT\naccept-version:1.2\nhost:a:1\n\n\0"s);
}

TEST(StompFrameTest, EveryFrameSurvivesEncodingAndDecoding) {
    // Whole frames are compared, so a listed content-length has to be the real one, such as 5 for
    // "a\0b:c". encode() would correct another number and the result would differ.
    const std::vector<net::StompFrame> frames = {
        {"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "5000,10000"}}, ""},
        {"SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/topic/latest_quotation/*.*"}}, ""},
        {"UNSUBSCRIBE", {{"id", "sub-0"}}, ""},
        {"SEND", {{"destination", "/queue/a\nb"}, {"content-length", "5"}}, "a\0b:c"s},
        {"DISCONNECT", {}, ""},
        {"CONNECTED", {{"version", "1.2"}, {"heart-beat", "10000,5000"}}, ""},
        {"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/t"}, {"content-length", "2"}}, "{}"},
        {"ERROR", {{"message", "no\\way"}, {"content-length", "3"}}, "bad"},
    };
    for (const auto& frame : frames) {
        net::StompDecoder decoder;
        const auto events = decoder.feed(frame.encode());
        ASSERT_EQ(events.size(), 1u) << frame.command;
        ASSERT_EQ(events[0].kind, net::StompDecoder::Event::Kind::Frame) << frame.command;
        EXPECT_EQ(events[0].frame, frame) << frame.command;
    }
}

TEST(StompFrameTest, TheFirstOfARepeatedHeaderCounts) {
    const net::StompFrame frame{"MESSAGE", {{"k", "first"}, {"k", "second"}}, ""};
    // The lookup gives the first value, while the second stays in the list of headers.
    EXPECT_EQ(frame.header("k"), "first");
    EXPECT_EQ(frame.header("missing"), std::nullopt);
}

}  // namespace
