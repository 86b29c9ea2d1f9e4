/*
 * Feeds chunks of a byte stream to net::StompDecoder and compares the events that come out.
 * decode() flattens frames, heart-beats and drops into one line each, so a table row can state a
 * whole outcome, order included. Most broken inputs are followed by a good frame, which shows that
 * the decoder finds the next frame start after a drop. A separate test covers reset() in the
 * middle of a frame.
 */
#include "net/StompDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// One line per event: "COMMAND name=value ... |body", "beat" or "dropped: reason".
std::vector<std::string> decode(const std::vector<std::string>& chunks) {
    // One decoder takes all the chunks of a case, so a frame begun in one is finished by a later
    // one. A new decoder per chunk would lose that state.
    net::StompDecoder decoder;
    std::vector<std::string> lines;
    for (const auto& chunk : chunks) {
        for (const auto& event : decoder.feed(chunk)) {
            switch (event.kind) {
            case net::StompDecoder::Event::Kind::HeartBeat: lines.push_back("beat"); break;
            case net::StompDecoder::Event::Kind::Dropped: lines.push_back("dropped: " + event.reason); break;
            case net::StompDecoder::Event::Kind::Frame: {
                std::string line = event.frame.command;
                // Headers are written in the order they arrived and with their escapes already
                // resolved, so a line shows both.
                for (const auto& [name, value] : event.frame.headers) line += " " + name + "=" + value;
                lines.push_back(line + " |" + event.frame.body);
                break;
            }
            }
        }
    }
    return lines;
}

// The chunks stand for separate WebSocket messages and the expected lines for all their events
// together. An event is not tied to one chunk: a frame split over five gives a single line.
struct DecodeCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and no name twice.
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> expected;
};

// The s suffix counts the closing NUL in. As a plain literal the string would stop before it and
// the frame would never end.
const std::string kGood = "MESSAGE\nsubscription:sub-0\n\n{}\0"s;
const std::string kGoodLine = "MESSAGE subscription=sub-0 |{}";

class StompDecoderCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(StompDecoderCases, DecodesTheStream) { EXPECT_EQ(decode(GetParam().chunks), GetParam().expected); }

// As long as the cap by itself, so any command line in front takes the frame over it. The
// parentheses matter: braces would be read as a list of characters.
const std::string kOverCap(net::StompDecoder::kMaxFrameBytes, 'x');

// A few rows rest on exact counts. "\n", "\r\n" and "\n\n" hold four line ends and give four
// beats. A content-length of 5 takes "ab\0cd" whole, NUL included; with 2 and "abcd" the byte
// after "ab" is no NUL, so the frame is dropped and reading resumes behind the next one. An
// oversized frame is reported once, however many chunks it covers. In the last row "SEND\n\n"
// takes 6 bytes and the NUL 1, so a body of the cap less 7 fills the cap exactly.
INSTANTIATE_TEST_SUITE_P(
    Frames, StompDecoderCases,
    ::testing::Values(
        DecodeCase{"OneFrame", {kGood}, {kGoodLine}},
        DecodeCase{"SplitAcrossMessages",
                   {"MESS", "AGE\nsubscription:su", "b-0\n\n{", "}", "\0"s},
                   {kGoodLine}},
        DecodeCase{"BatchedWithHeartBeatsBetween",
                   {kGood + "\n\r\n" + "RECEIPT\nreceipt-id:7\n\n\0"s + "\n"},
                   {kGoodLine, "beat", "beat", "RECEIPT receipt-id=7 |", "beat"}},
        DecodeCase{"HeartBeatsAlone", {"\n", "\r\n", "\n\n"}, {"beat", "beat", "beat", "beat"}},
        DecodeCase{"CarriageReturnLineEnds", {"MESSAGE\r\nsubscription:sub-0\r\n\r\n{}\0"s}, {kGoodLine}},
        DecodeCase{"EscapesInHeaders",
                   {"MESSAGE\na\\cb:x\\ny\\\\z\\r\n\n\0"s},
                   {"MESSAGE a:b=x\ny\\z\r |"}},
        DecodeCase{"ConnectedHeadersAreNotUnescaped",
                   {"CONNECTED\nserver:a\\cb\nversion:1.2\n\n\0"s},
                   {"CONNECTED server=a\\cb version=1.2 |"}},
        DecodeCase{"ValueKeepsLaterColons", {"ERROR\nmessage:a:b\n\n\0"s}, {"ERROR message=a:b |"}},
        DecodeCase{"ContentLengthBodyWithNul",
                   {"MESSAGE\ncontent-length:5\n\nab\0cd\0"s},
                   {"MESSAGE content-length=5 |ab\0cd"s}},
        DecodeCase{"ContentLengthBodySplit",
                   {"MESSAGE\ncontent-length:4\n\nab"s, "\0c"s, "\0"s},
                   {"MESSAGE content-length=4 |ab\0c"s}},
        DecodeCase{"HeaderWithoutColonDropsOnlyItsFrame",
                   {"MESSAGE\nbroken\n\n{}\0"s + kGood},
                   {"dropped: header line without ':'", kGoodLine}},
        DecodeCase{"UndefinedEscapeDropsOnlyItsFrame",
                   {"MESSAGE\nk:a\\tb\n\n\0"s + kGood},
                   {"dropped: undefined escape in a header", kGoodLine}},
        DecodeCase{"TrailingBackslashDropsOnlyItsFrame",
                   {"MESSAGE\nk:ab\\\n\n\0"s, kGood},
                   {"dropped: undefined escape in a header", kGoodLine}},
        DecodeCase{"UnknownCommandDropsOnlyItsFrame",
                   {"HELLO\n\nthere\0"s, kGood},
                   {"dropped: unknown command", kGoodLine}},
        DecodeCase{"ContentLengthNotANumber",
                   {"MESSAGE\ncontent-length:4a\n\nabcd\0"s + kGood},
                   {"dropped: content-length is not a number", kGoodLine}},
        DecodeCase{"BodyLongerThanContentLength",
                   {"MESSAGE\ncontent-length:2\n\nabcd\0"s + kGood},
                   {"dropped: body does not end where its content-length says", kGoodLine}},
        DecodeCase{"NulInsideHeadersDropsOnlyItsFrame",
                   {"MESSAGE\nsub\0"s + kGood},
                   {"dropped: frame ends inside its headers", kGoodLine}},
        DecodeCase{"OversizedWithoutLengthIsSkippedToItsNul",
                   {"MESSAGE\n\n" + kOverCap, kOverCap.substr(0, 10), "\0"s + kGood},
                   {"dropped: frame over 1 MiB", kGoodLine}},
        DecodeCase{"OversizedByContentLengthIsSkippedExactly",
                   {"MESSAGE\ncontent-length:" + std::to_string(kOverCap.size()) + "\n\n" + kOverCap.substr(0, 100),
                    kOverCap.substr(100) + "\0"s + kGood},
                   {"dropped: frame over 1 MiB", kGoodLine}},
        DecodeCase{"OversizedHeadersAreSkippedToTheNul",
                   {"MESSAGE\nk:" + kOverCap, "\n\nbody\0"s + kGood},
                   {"dropped: frame over 1 MiB", kGoodLine}},
        DecodeCase{"JustUnderTheCapPasses",
                   {"SEND\n\n" + std::string(net::StompDecoder::kMaxFrameBytes - 7, 'y') + "\0"s},
                   {"SEND |" + std::string(net::StompDecoder::kMaxFrameBytes - 7, 'y')}}),
    [](const ::testing::TestParamInfo<DecodeCase>& each) { return std::string(each.param.name); });

// Without the reset the next bytes would carry on the open body, and the one event would hold
// "{MESSAGE..." up to the NUL in place of "{}".
TEST(StompDecoderTest, ResetForgetsAHalfReadFrame) {
    net::StompDecoder decoder;
    // The frame has its headers and one byte of body but no NUL, so nothing may be reported yet.
    EXPECT_TRUE(decoder.feed("MESSAGE\nsubscription:sub-0\n\n{").empty());
    decoder.reset();
    const auto events = decoder.feed(kGood);
    // Stops the test before events[0] is read from an empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame.body, "{}");
}

}  // namespace
