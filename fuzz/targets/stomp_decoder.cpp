// The STOMP frame decoder, fed the same bytes whole and cut into chunks.
#include "FuzzCheck.h"
#include "net/StompDecoder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using net::StompDecoder;
using net::StompFrame;

bool sameEvents(const std::vector<StompDecoder::Event>& a, const std::vector<StompDecoder::Event>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.kind == y.kind && x.frame == y.frame && x.reason == y.reason;
    });
}

// Headers of CONNECT and CONNECTED are not escaped, so a value ending in a
// carriage return cannot be written so that it reads back: those frames are
// left out of the re-encoding check.
bool encodable(const StompFrame& frame) {
    if (StompFrame::escapesHeaders(frame.command)) return true;
    return std::none_of(frame.headers.begin(), frame.headers.end(),
                        [](const auto& header) { return !header.second.empty() && header.second.back() == '\r'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::size_t> cuts(provider.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (auto& cut : cuts) cut = provider.ConsumeIntegral<uint16_t>();
    const std::string stream = provider.ConsumeRemainingBytesAsString();
    for (auto& cut : cuts) cut %= stream.size() + 1;
    std::sort(cuts.begin(), cuts.end());

    StompDecoder whole;
    const auto expected = whole.feed(stream);

    // A frame cut anywhere decodes as the whole frame.
    StompDecoder chunked;
    std::vector<StompDecoder::Event> events;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        auto part = chunked.feed(std::string_view(stream).substr(from, cut - from));
        events.insert(events.end(), part.begin(), part.end());
        from = cut;
    }
    auto rest = chunked.feed(std::string_view(stream).substr(from));
    events.insert(events.end(), rest.begin(), rest.end());
    FUZZ_CHECK(sameEvents(events, expected));

    // Every frame read, written out again, reads back as the same frame.
    for (const auto& event : expected) {
        if (event.kind != StompDecoder::Event::Kind::Frame || !encodable(event.frame)) continue;
        StompDecoder again;
        const auto reread = again.feed(event.frame.encode());
        FUZZ_CHECK(reread.size() == 1 && reread[0].kind == StompDecoder::Event::Kind::Frame);
        FUZZ_CHECK(reread[0].frame.command == event.frame.command && reread[0].frame.body == event.frame.body);
        FUZZ_CHECK(reread[0].frame.encode() == event.frame.encode());
    }

    // Whatever came before, a reset decoder reads a fresh connection's first frame.
    chunked.reset();
    const StompFrame connected{"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,0"}}, ""};
    const auto first = chunked.feed(connected.encode());
    FUZZ_CHECK(first.size() == 1 && first[0].kind == StompDecoder::Event::Kind::Frame && first[0].frame == connected);
    return 0;
}
