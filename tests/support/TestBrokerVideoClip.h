#pragma once

#include "support/TestAnswer.h"

#include <filesystem>
#include <optional>
#include <string>

struct RecordedRequest;

// The broker's short test video: 6 s of colour bars, 320 x 164 at 25
// pictures a second, VP8 in WebM, made once per process from GStreamer's
// test sources the first time it is asked for, and served with byte ranges
// as video players read it. Where $VEXLIN_TEST_BROKER_CLIP names a file,
// brokers share the clip through it: the first to need it makes it there,
// the others read it and never start GStreamer.
class TestBrokerVideoClip {
public:
    static constexpr const char* kPath = "/static/live-clip.webm";
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 164;
    static constexpr int kSeconds = 6;

    // The clip's bytes; empty when GStreamer could not make it.
    static const std::string& bytes();
    // The whole clip, or the range the request's "Range" asks for (206),
    // or 416 for a range that starts past its end.
    static TestAnswer answer(const RecordedRequest& request);

private:
    static std::optional<std::string> shared(const std::filesystem::path& file);
    static std::optional<std::string> make();
};
