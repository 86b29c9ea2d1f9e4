#pragma once

#include <cstdint>
#include <string>

// How long one answer of a detail screen took: kept in memory for the life of
// the screen, so that slow requests can be told apart when a page feels slow.
struct PXMAPITimingRecord {
    std::string name;
    std::string url;
    double duration = 0;  // milliseconds from sending to the answer
    int64_t date = 0;     // when the answer came, milliseconds since 1970

    // A record of an answer that arrives now for a request sent at sentMs
    // (the run loop's monotonic milliseconds).
    static PXMAPITimingRecord finished(std::string name, std::string url, int64_t sentMs);
};
