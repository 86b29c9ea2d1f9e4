#pragma once

#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Label;

// A view that plays one video address. Where the host has a media backend
// (the GTK window), the backend draws the frames where the view stands, under
// every view drawn above it; without one (headless, tests) the view shows its
// poster: a dark frame with a play mark and the title. Only http and https
// addresses are taken; any other leaves the view stopped, and so does an
// address the backend cannot reach or decode (it logs why, never the title).
//
// The look is normal (docked, full width) or small (a floating window); the
// view only records which, its owner moves and sizes it.
class VideoPlayerView : public View {
public:
    enum class State { stopped, playing, paused };
    enum class Look { normal, small };

    // What a host's media backend does for one player view.
    class Backend {
    public:
        virtual ~Backend() = default;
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

    Look look() const { return look_; }
    void setLook(Look look) { look_ = look; }

    // Whether the address may be played at all.
    static bool isPlayableAddress(const std::string& address);

    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    Backend* backend();

    std::optional<std::string> videoAddress_;
    State state_ = State::stopped;
    Look look_ = Look::normal;
    std::shared_ptr<Label> titleLabel_;
    std::unique_ptr<Backend> backend_;
    bool backendMade_ = false;
};

}  // namespace ui
