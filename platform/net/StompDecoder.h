#pragma once

#include "net/StompFrame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Turns the text a STOMP connection receives into frames. The WebSocket below
// may cut a frame into several messages or put several frames into one, so
// the decoder reads a stream: it keeps what is not complete yet and hands back
// every frame, heart-beat (an end of line between frames) and dropped frame
// in the order they came.
//
// A frame that cannot be read (a header line without ":", an escape STOMP does
// not define, a content-length that is not a number or does not end at the
// frame's NUL, an unknown command, more than kMaxFrameBytes) is dropped alone,
// with the reason: the decoder skips to the frame's end and reads on.
class StompDecoder {
public:
    static constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;

    struct Event {
        enum class Kind { Frame, HeartBeat, Dropped };
        Kind kind;
        StompFrame frame;    // Frame only
        std::string reason;  // Dropped only
    };

    // Reads data after what came before; returns what it completed.
    std::vector<Event> feed(std::string_view data);
    // Forgets everything read, for a new connection.
    void reset();

    // The frame a message holds when it holds exactly one whole frame, with
    // nothing but heart-beats around it; none otherwise.
    static std::optional<StompFrame> wholeFrame(std::string_view message);

private:
    // The next event at the read position, or nothing until more data comes.
    std::optional<Event> next();
    std::optional<Event> skipDropped();
    std::optional<Event> dropUntilNul(std::string reason);
    std::string_view pending() const { return std::string_view(buffer_).substr(start_); }
    void consume(std::size_t bytes) { start_ += bytes; }

    std::string buffer_;
    std::size_t start_ = 0;
    // Bytes still to skip of a dropped frame whose length is known.
    std::size_t skipBytes_ = 0;
    // A dropped frame is being skipped up to its closing NUL.
    bool skipToNul_ = false;
};

}  // namespace net
