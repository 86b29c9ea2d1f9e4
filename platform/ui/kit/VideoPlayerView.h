#pragma once

#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Label;

// A view that plays one video address. Where the host has a media backend
// (the GTK window), the backend hands the view each picture as it falls due
// and the view draws it in its place in the tree, so pop-ups, the HUD and
// the keyboard drawn above it stay above it; without one (headless, tests)
// the view shows its poster: a dark frame with the title, and a play mark
// while the video is stopped or paused.
// Only http and https addresses are taken; any other leaves the view
// stopped. An address the backend cannot reach or decode stops it too: the
// poster shows again with the failure text its owner gave, and one log line
// says so (never the address or the title).
//
// The look is normal (docked, full width) or small (a floating window); the
// view only records which, its owner moves and sizes it.
class VideoPlayerView : public View {
public:
    enum class State { stopped, playing, paused };
    enum class Look { normal, small };

    // What a host's media backend does for one player view. It answers
    // through the view's showFrame and playbackFailed, on the main loop.
    class Backend {
    public:
        virtual ~Backend() = default;
        // Starts the address, or resumes it after a pause.
        virtual void play(VideoPlayerView& view, const std::string& address) = 0;
        virtual void pause(VideoPlayerView& view) = 0;
        virtual void stop(VideoPlayerView& view) = 0;
    };
    // The host installs its backend once at start; none means posters only.
    static void setBackendFactory(std::function<std::unique_ptr<Backend>()> factory);

    explicit VideoPlayerView(const Rect& frame = {});
    ~VideoPlayerView() override;

    void setAttributedTitle(const AttributedString& title);
    std::string titleText() const;

    const std::optional<std::string>& videoAddress() const { return videoAddress_; }
    // A new address stops what played; none clears it.
    void setVideoAddress(std::optional<std::string> address);

    // Plays the address when it is http(s); answers whether it started.
    bool play();
    void pause();
    void stop();
    State state() const { return state_; }

    // A looping view starts the video again at its end, until stopped.
    bool loops() const { return loops_; }
    void setLoops(bool loops) { loops_ = loops; }

    Look look() const { return look_; }
    void setLook(Look look) { look_ = look; }

    // Whether the address may be played at all.
    static bool isPlayableAddress(const std::string& address);

    // From the backend: the picture now due, positionMs into the video.
    void showFrame(ImagePtr frame, int64_t positionMs);
    // From the backend: the address could not be reached or decoded.
    void playbackFailed();
    const ImagePtr& currentFrame() const { return frame_; }
    int64_t positionMs() const { return positionMs_; }
    bool hasFailed() const { return failed_; }
    // What the poster says after a failure.
    void setFailureText(const std::string& text);
    std::string failureText() const;

    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    Backend* backend();

    std::optional<std::string> videoAddress_;
    State state_ = State::stopped;
    Look look_ = Look::normal;
    bool loops_ = false;
    void showPoster();

    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> failureLabel_;
    ImagePtr frame_;
    int64_t positionMs_ = 0;
    bool failed_ = false;
    std::unique_ptr<Backend> backend_;
    bool backendMade_ = false;
};

}  // namespace ui
