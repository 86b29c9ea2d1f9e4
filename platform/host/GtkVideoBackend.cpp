/*
 * Plays one address at a time through a GTK media stream and pushes its pictures to a view.
 * Playing opens a stream when needed and connects two signals: changed contents become a frame for
 * the view, and an error becomes a playback failure. Closing disconnects both signals before
 * releasing the stream, and stopping, changing address and destruction all go through it.
 */
#include "host/GtkVideoBackend.h"

#include "core/Log.h"

#include <cairo.h>
#include <gtk/gtk.h>

namespace host {

namespace {

constexpr const char* kMediaLogTag = "GtkVideoBackend";

// The stream's current picture as an image the tree can draw; none when the
// stream has no picture yet or it is not a texture.
ui::ImagePtr currentPicture(GtkMediaStream* stream) {
    // This returns a new reference, which is released at the end whether or not the image was a
    // texture.
    GdkPaintable* current = gdk_paintable_get_current_image(GDK_PAINTABLE(stream));
    ui::ImagePtr picture;
    if (GDK_IS_TEXTURE(current)) {
        GdkTexture* texture = GDK_TEXTURE(current);
        const int width = gdk_texture_get_width(texture);
        const int height = gdk_texture_get_height(texture);
        if (width > 0 && height > 0) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            cairo_surface_flush(surface);
            // The download writes ARGB32 pixels straight into the surface's memory, using cairo's
            // stride because rows may be padded. Cairo must be told through the mark-dirty call
            // below, since it didn't draw them itself.
            gdk_texture_download(texture, cairo_image_surface_get_data(surface),
                                 static_cast<gsize>(cairo_image_surface_get_stride(surface)));
            cairo_surface_mark_dirty(surface);
            picture = ui::Image::fromSurface(surface, 1);
            cairo_surface_destroy(surface);
        }
    }
    g_object_unref(current);
    return picture;
}

}  // namespace

struct GtkVideoBackend::Impl {
    GtkMediaStream* stream = nullptr;
    ui::VideoPlayerView* view = nullptr;
    std::string address;

    static void pictureChanged(GdkPaintable* paintable, gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        GtkMediaStream* stream = GTK_MEDIA_STREAM(paintable);
        if (!impl->view) return;
        // The timestamp is in microseconds and is passed on in milliseconds: 1500000 becomes 1500.
        impl->view->showFrame(currentPicture(stream), gtk_media_stream_get_timestamp(stream) / 1000);
    }
    static void errorChanged(GObject* object, GParamSpec*, gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        const GError* error = gtk_media_stream_get_error(GTK_MEDIA_STREAM(object));
        // The notification tells only that the property changed, so a null error is ignored.
        if (!error || !impl->view) return;
        // The error's text names the address, which may carry a signed query.
        core::Log::warning(kMediaLogTag, "the media stream reported an error");
        // The view stops the stream, which must outlive its own signal.
        g_object_ref(object);
        impl->view->playbackFailed();
        g_object_unref(object);
    }

    void open(const std::string& uri) {
        close();
        GFile* file = g_file_new_for_uri(uri.c_str());
        stream = gtk_media_file_new_for_file(file);
        g_object_unref(file);
        address = uri;
        g_signal_connect(stream, "invalidate-contents", G_CALLBACK(&Impl::pictureChanged), this);
        g_signal_connect(stream, "notify::error", G_CALLBACK(&Impl::errorChanged), this);
    }
    void close() {
        if (!stream) return;
        // The handlers hold a plain pointer to this Impl, so they go before the pause and the
        // release; neither can then call back into it.
        g_signal_handlers_disconnect_by_data(stream, this);
        gtk_media_stream_pause(stream);
        g_object_unref(stream);
        stream = nullptr;
        address.clear();
    }
};

GtkVideoBackend::GtkVideoBackend() : impl_(std::make_unique<Impl>()) {}

GtkVideoBackend::~GtkVideoBackend() { impl_->close(); }

void GtkVideoBackend::play(ui::VideoPlayerView& view, const std::string& address) {
    impl_->view = &view;
    // The same address keeps its stream, so playing after a pause resumes it. After a stop there
    // is no stream, and even the same address is opened anew.
    if (!impl_->stream || impl_->address != address) impl_->open(address);
    // Read from the view on every play, so a changed loop setting also reaches a stream that is
    // kept.
    gtk_media_stream_set_loop(impl_->stream, view.loops());
    gtk_media_stream_play(impl_->stream);
}

void GtkVideoBackend::pause(ui::VideoPlayerView& view) {
    (void)view;
    if (impl_->stream) gtk_media_stream_pause(impl_->stream);
}

void GtkVideoBackend::stop(ui::VideoPlayerView& view) {
    (void)view;
    impl_->close();
}

}  // namespace host
