/*
 * Renders a short WebM test video with GStreamer and serves it over HTTP, whole or by byte range,
 * as a video player asks for it. answer() takes the clip from bytes(), which gets it once per
 * process: from make(), or through shared() when an environment variable names a file that several
 * broker processes can use together. A clip that could not be made is held as an empty string, and
 * requests are then answered 503.
 */
#include "support/TestBrokerVideoClip.h"

#include "core/SmallFile.h"
#include "support/RecordedRequest.h"
#include "support/TemporaryFolder.h"

#include <gst/gst.h>

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Used both for the frame rate and for the number of frames, so the clip lasts kSeconds whatever
// this is.
constexpr int kClipFramesPerSecond = 25;
// Far above the clip's size (some 200 KB).
constexpr std::size_t kMaxClipBytes = 16 * 1024 * 1024;

// "bytes=START-" or "bytes=START-END"; nothing for any other form.
std::optional<std::pair<std::size_t, std::optional<std::size_t>>> clipRange(const std::string& header) {
    constexpr std::string_view kPrefix = "bytes=";
    if (!header.starts_with(kPrefix)) return std::nullopt;
    const std::string_view spec = std::string_view(header).substr(kPrefix.size());
    const std::size_t dash = spec.find('-');
    // A dash in first place is the form "bytes=-500", the last 500 bytes. It is not supported and
    // gets the whole clip.
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    std::size_t start = 0;
    if (std::from_chars(spec.data(), spec.data() + dash, start).ec != std::errc{}) return std::nullopt;
    if (dash + 1 == spec.size()) return std::make_pair(start, std::optional<std::size_t>{});
    std::size_t end = 0;
    const auto* last = spec.data() + spec.size();
    const auto parsed = std::from_chars(spec.data() + dash + 1, last, end);
    // The end must reach the end of the header: in "bytes=0-1,5-6" the number stops at the comma,
    // so a list of ranges is turned down. "bytes=100-199" gives 100 and 199.
    if (parsed.ec != std::errc{} || parsed.ptr != last || end < start) return std::nullopt;
    return std::make_pair(start, std::optional<std::size_t>(end));
}

}  // namespace

const std::string& TestBrokerVideoClip::bytes() {
    // Made at the first call and kept until the process ends. A failure is kept as well, as an
    // empty string, and is not tried again.
    static const std::string clip = [] {
        const char* file = std::getenv("VEXLIN_TEST_BROKER_CLIP");
        return (file && *file ? shared(file) : make()).value_or("");
    }();
    return clip;
}

std::optional<std::string> TestBrokerVideoClip::shared(const std::filesystem::path& file) {
    // A kept file is used as it stands. After a change to what make() renders, the old file must
    // be deleted for the new clip to appear.
    if (const core::SmallFile kept = core::SmallFile::read(file, kMaxClipBytes); !kept.contents.empty()) {
        return kept.contents;
    }
    auto made = make();
    if (!made) return made;
    // Written aside and renamed into place, so that a broker reading it at
    // the same moment reads the whole clip or none.
    const std::filesystem::path aside = file.string() + "." + std::to_string(::getpid());
    std::ofstream out(aside, std::ios::binary);
    out << *made;
    out.close();
    std::error_code error;
    // Checked after close(), which writes out what is still buffered, so a full disk shows here. A
    // failure costs only the shared file: the clip is returned all the same.
    if (out) std::filesystem::rename(aside, file, error);
    if (!out || error) std::filesystem::remove(aside, error);
    return made;
}

std::optional<std::string> TestBrokerVideoClip::make() {
    // Unlike gst_init, this reports a failure instead of ending the program, so the tests that
    // need no clip can still run.
    if (!gst_init_check(nullptr, nullptr, nullptr)) return std::nullopt;
    TemporaryFolder folder;
    const std::string file = (folder.path() / "clip.webm").string();
    std::ostringstream description;
    description << "videotestsrc num-buffers=" << kSeconds * kClipFramesPerSecond << " ! video/x-raw,width=" << kWidth
                << ",height=" << kHeight << ",framerate=" << kClipFramesPerSecond
                << "/1 ! vp8enc deadline=1 ! webmmux ! filesink location=\"" << file << "\"";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.str().c_str(), &error);
    if (!pipeline) {
        g_clear_error(&error);
        return std::nullopt;
    }
    // gst_parse_launch can return a pipeline and still set an error for a problem it could get
    // past.
    g_clear_error(&error);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits without a time limit. The source ends after num-buffers frames, and the end-of-stream
    // message comes once the file sink has received everything.
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, GST_CLOCK_TIME_NONE, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool finished = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message) gst_message_unref(message);
    gst_object_unref(bus);
    // The pipeline must be stopped before its last reference is dropped, and stopping it closes
    // the file that is read below.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    if (!finished) return std::nullopt;
    return core::SmallFile::read(file, kMaxClipBytes).contents;
}

TestAnswer TestBrokerVideoClip::answer(const RecordedRequest& request) {
    const std::string& clip = bytes();
    if (clip.empty()) return TestAnswer::text(503, "the test clip could not be made");
    TestAnswer whole{200, {{"Content-Type", "video/webm"}, {"Accept-Ranges", "bytes"}}, clip};
    const auto header = request.header("Range");
    if (!header) return whole;
    const auto range = clipRange(*header);
    // A range that can't be read is ignored and answered 200 with the whole clip, as HTTP allows.
    if (!range) return whole;
    const std::size_t start = range->first;
    if (start >= clip.size()) {
        return {416, {{"Content-Range", "bytes */" + std::to_string(clip.size())}}, ""};
    }
    // Both ends are inclusive, and an end that is missing or too large becomes the last byte. For
    // a clip of 1000 bytes, "bytes=900-" and "bytes=900-5000" both give 900-999, which is 100
    // bytes. The clip is not empty here, so size() - 1 can't wrap around.
    const std::size_t end = std::min(range->second.value_or(clip.size() - 1), clip.size() - 1);
    return {206,
            {{"Content-Type", "video/webm"},
             {"Accept-Ranges", "bytes"},
             {"Content-Range", "bytes " + std::to_string(start) + "-" + std::to_string(end) + "/" +
                                   std::to_string(clip.size())}},
            clip.substr(start, end - start + 1)};
}
