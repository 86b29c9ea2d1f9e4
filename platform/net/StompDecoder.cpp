/*
 * Cuts a stream of text into frames, heart-beats and reports of dropped frames, whatever pieces it
 * arrives in. feed() appends to the buffer and calls next() until that has nothing more to give.
 * next() leaves an unfinished frame unconsumed, so it is read again from its command when more
 * data comes. A drop may be reported before its frame has fully arrived; the skip state it leaves
 * sends next() to skipDropped() first, across as many feeds as it takes.
 */
#include "net/StompDecoder.h"

#include <algorithm>
#include <array>

namespace net {

namespace {

constexpr std::array kCommands = {"CONNECT",     "STOMP",      "CONNECTED", "SEND",    "SUBSCRIBE",
                                  "UNSUBSCRIBE", "ACK",        "NACK",      "BEGIN",   "COMMIT",
                                  "ABORT",       "DISCONNECT", "MESSAGE",   "RECEIPT", "ERROR"};
// A content-length of more digits could not be a frame under the cap anyway.
constexpr std::size_t kMaxLengthDigits = 10;

bool isKnownCommand(std::string_view command) {
    return std::find(kCommands.begin(), kCommands.end(), command) != kCommands.end();
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Digits only, so a sign or a space gives nothing. "42" runs 0, 4, 42; "0000000005" is 5, but one
// more leading zero makes eleven digits and is refused.
std::optional<std::size_t> parseLength(std::string_view text) {
    if (text.empty() || text.size() > kMaxLengthDigits) return std::nullopt;
    std::size_t length = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    return length;
}

// The lines of a frame's command and headers, before the blank line.
struct HeaderBlock {
    // Views into the decoder's buffer, good only until feed() erases from it. The first line is
    // the command.
    std::vector<std::string_view> lines;
    std::size_t size = 0;  // bytes up to and including the blank line
};

enum class BlockState { Complete, Incomplete, HasNul };

// For "SEND\na:b\n\nhi" the lines are "SEND" and "a:b" and the size is 10, the offset where the
// body starts.
BlockState readHeaderBlock(std::string_view data, HeaderBlock& block) {
    std::size_t position = 0;
    while (true) {
        const std::size_t end = data.find('\n', position);
        const std::string_view line = data.substr(position, end == std::string_view::npos ? data.npos : end - position);
        // Looked at before the missing line end: a NUL in an unfinished last line already ends the
        // frame, and waiting for more would run it into the next one.
        if (line.find('\0') != std::string_view::npos) return BlockState::HasNul;
        if (end == std::string_view::npos) return BlockState::Incomplete;
        position = end + 1;
        const std::string_view plain = withoutCarriageReturn(line);
        if (plain.empty()) {
            block.size = position;
            return BlockState::Complete;
        }
        block.lines.push_back(plain);
    }
}

// The frame's headers from its raw lines; the reason when one cannot be read.
std::optional<std::string> readHeaders(const HeaderBlock& block, StompFrame& frame) {
    const bool escaped = StompFrame::escapesHeaders(frame.command);
    for (std::size_t i = 1; i < block.lines.size(); ++i) {
        const std::string_view line = block.lines[i];
        // Splits at the first colon and before unescaping, so "a:b:c" is "a" with "b:c", and a
        // colon written as "\c" in a name does not split it.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return "header line without ':'";
        if (colon == 0) return "header without a name";
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 1);
        if (!escaped) {
            frame.headers.emplace_back(std::string(name), std::string(value));
            continue;
        }
        auto plainName = StompFrame::unescape(name);
        auto plainValue = StompFrame::unescape(value);
        if (!plainName || !plainValue) return "undefined escape in a header";
        frame.headers.emplace_back(std::move(*plainName), std::move(*plainValue));
    }
    return std::nullopt;
}

StompDecoder::Event dropped(std::string reason) {
    return {StompDecoder::Event::Kind::Dropped, {}, std::move(reason)};
}

}  // namespace

std::vector<StompDecoder::Event> StompDecoder::feed(std::string_view data) {
    buffer_.append(data);
    std::vector<Event> events;
    while (auto event = next()) events.push_back(std::move(*event));
    // Erased once, after the loop, because next() works on views into the buffer; the events hold
    // copies of their own.
    buffer_.erase(0, start_);
    start_ = 0;
    return events;
}

void StompDecoder::reset() {
    buffer_.clear();
    start_ = 0;
    // Skip state left from the old connection would swallow the first bytes of the new one.
    skipBytes_ = 0;
    skipToNul_ = false;
}

// At most one of the two skips is pending, since next() starts a new one only when both are done.
// Skipped bytes are consumed as they come, so a long dropped frame does not pile up in the buffer.
std::optional<StompDecoder::Event> StompDecoder::skipDropped() {
    const std::size_t skipped = std::min(skipBytes_, pending().size());
    consume(skipped);
    skipBytes_ -= skipped;
    if (skipBytes_ > 0) return std::nullopt;
    if (!skipToNul_) return next();
    const std::size_t nul = pending().find('\0');
    if (nul == std::string_view::npos) {
        consume(pending().size());
        return std::nullopt;
    }
    consume(nul + 1);
    skipToNul_ = false;
    return next();
}

// Drops the frame at the read position, skipping it up to its NUL (now or as it comes).
std::optional<StompDecoder::Event> StompDecoder::dropUntilNul(std::string reason) {
    skipToNul_ = true;
    return dropped(std::move(reason));
}

std::optional<StompDecoder::Event> StompDecoder::next() {
    if (skipBytes_ > 0 || skipToNul_) return skipDropped();
    std::string_view data = pending();
    if (data.starts_with("\n")) {
        consume(1);
        return Event{Event::Kind::HeartBeat, {}, {}};
    }
    if (data.starts_with("\r\n")) {
        consume(2);
        return Event{Event::Kind::HeartBeat, {}, {}};
    }
    // A lone "\r" may be the first half of a "\r\n" heart-beat, so it waits for the next byte.
    if (data.empty() || data == "\r") return std::nullopt;

    HeaderBlock block;
    switch (readHeaderBlock(data, block)) {
    case BlockState::HasNul:
        return dropUntilNul("frame ends inside its headers");
    case BlockState::Incomplete:
        if (data.size() > kMaxFrameBytes) return dropUntilNul("frame over 1 MiB");
        return std::nullopt;
    case BlockState::Complete:
        break;
    }

    StompFrame frame;
    // There is always a first line here: data starting with a line end was taken as a heart-beat
    // above.
    frame.command = std::string(block.lines.front());
    std::optional<std::string> fault = readHeaders(block, frame);
    std::size_t bodySize = 0;
    // After a header fault the content-length is not relied on, and the frame ends at its first
    // NUL instead.
    if (const auto lengthText = frame.header("content-length"); lengthText && !fault) {
        const auto length = parseLength(*lengthText);
        if (!length) {
            consume(block.size);
            return dropUntilNul("content-length is not a number");
        }
        if (block.size + *length + 1 > kMaxFrameBytes) {
            consume(block.size);
            // The body and its NUL, counted rather than searched for, because a body with a
            // content-length may hold NULs itself.
            skipBytes_ = *length + 1;
            return dropped("frame over 1 MiB");
        }
        // With 30 bytes of headers and a length of 5, 36 bytes are needed and the closing NUL is
        // at index 35.
        if (data.size() < block.size + *length + 1) return std::nullopt;
        if (data[block.size + *length] != '\0') {
            consume(block.size + *length);
            return dropUntilNul("body does not end where its content-length says");
        }
        bodySize = *length;
    } else {
        const std::size_t nul = data.find('\0', block.size);
        if (nul == std::string_view::npos) {
            if (data.size() > kMaxFrameBytes) return dropUntilNul("frame over 1 MiB");
            return std::nullopt;
        }
        bodySize = nul - block.size;
    }
    if (block.size + bodySize + 1 > kMaxFrameBytes) fault = "frame over 1 MiB";
    frame.body = std::string(data.substr(block.size, bodySize));
    // Consumed before the command and the fault are judged, so a frame dropped below is already
    // passed and needs no skip state.
    consume(block.size + bodySize + 1);
    if (!isKnownCommand(frame.command)) return dropped("unknown command");
    if (fault) return dropped(*fault);
    return Event{Event::Kind::Frame, std::move(frame), {}};
}

std::optional<StompFrame> StompDecoder::wholeFrame(std::string_view message) {
    StompDecoder decoder;
    std::optional<StompFrame> frame;
    for (auto& event : decoder.feed(message)) {
        if (event.kind == Event::Kind::HeartBeat) continue;
        // A dropped frame or a second frame means the message is not exactly one frame.
        if (event.kind != Event::Kind::Frame || frame) return std::nullopt;
        frame = std::move(event.frame);
    }
    // A frame begun and not ended belongs to the messages after this one.
    if (!decoder.pending().empty() || decoder.skipBytes_ > 0 || decoder.skipToNul_) return std::nullopt;
    return frame;
}

}  // namespace net
