#pragma once

#include "ui/kit/VideoPlayerView.h"

#include <memory>
#include <string>

namespace host {

// Plays a video player view's address through GTK's media stream (the
// GStreamer media backend of GTK): each picture the stream makes due is
// copied into an image and handed to the view, which draws it in its place
// in the tree. A stream that reports an error (unreachable, not found, not
// decodable) tells the view it failed. One backend serves one view; the
// window installs the factory while it is open.
class GtkVideoBackend : public ui::VideoPlayerView::Backend {
public:
    GtkVideoBackend();
    ~GtkVideoBackend() override;
    GtkVideoBackend(const GtkVideoBackend&) = delete;
    GtkVideoBackend& operator=(const GtkVideoBackend&) = delete;

    // ui::VideoPlayerView::Backend overrides:
    void play(ui::VideoPlayerView& view, const std::string& address) override;
    void pause(ui::VideoPlayerView& view) override;
    void stop(ui::VideoPlayerView& view) override;

private:
    // The stream with its signal handlers, and the view it feeds.
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
