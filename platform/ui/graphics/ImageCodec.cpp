/*
 * Converts between encoded image bytes and ARGB32 cairo surfaces. decode sends text that opens
 * with a tag to librsvg and the rest to gdk-pixbuf, where a GIF with several pictures is stepped
 * through frame by frame and other input gives one upright picture. In DecodedFrames the two lists
 * run in step, one delay per frame, with 0 for a still image. The encoders read a finished surface
 * and return an empty vector on failure.
 */
#include "ui/graphics/ImageCodec.h"

#include "ui/graphics/GLibImageSupport.h"
#include "ui/graphics/VectorImageSource.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace ui {

namespace {

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives (25600 + 127)
// / 255 = 100.
uint8_t premultiply(uint8_t component, uint8_t alpha) {
    return static_cast<uint8_t>((component * alpha + 127) / 255);
}

// Copies the pixels, so the pixbuf may be freed or changed afterwards. Returns null when the
// surface cannot be created.
SurfaceHandle surfaceFromPixbuf(const GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);

    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the status of an error surface, not with a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Both row lengths come from the libraries, since rows may be padded beyond width times
        // bytes per pixel.
        const guint8* source = pixels + static_cast<std::ptrdiff_t>(y) * rowstride;
        auto* target = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, source += channels) {
            // The fourth byte exists only when the pixbuf has alpha; with three channels, reading
            // it would take the next pixel's red.
            const uint8_t alpha = hasAlpha ? source[3] : 255;
            // Built as a whole 32-bit word, which matches cairo's native-endian layout on any byte
            // order.
            target[x] = (uint32_t{alpha} << 24) | (uint32_t{premultiply(source[0], alpha)} << 16) |
                        (uint32_t{premultiply(source[1], alpha)} << 8) | premultiply(source[2], alpha);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Bitmap formats start with binary signatures; text that opens with a tag is
// taken for SVG and left to librsvg to accept or refuse.
bool looksLikeSvg(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Skips leading whitespace and the bytes of a UTF-8 byte order mark.
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string_view::npos && text[first] == '<';
}

// Draws at once, and a document that cannot be drawn gives nothing. This differs from Image's
// deferred path, which shows such a document as a transparent surface.
std::optional<DecodedFrames> decodeSvg(std::span<const uint8_t> bytes, double scale) {
    const auto source = VectorImageSource::read(bytes, scale);
    if (!source) return std::nullopt;
    SurfaceHandle surface = source->draw();
    if (!surface) return std::nullopt;
    DecodedFrames decoded;
    decoded.frames.push_back(std::move(surface));
    decoded.delays.push_back(0);
    return decoded;
}

// Moves pos past a chain of GIF data blocks, each led by its length, up to and including the zero
// length that ends it. For 02 AA BB 00, pos goes from 0 to 3 and then to 4. In a cut-short file
// pos may end up beyond the data, so callers must compare it with the size before reading.
void skipSubBlocks(std::span<const uint8_t> bytes, std::size_t& pos) {
    while (pos < bytes.size()) {
        const uint8_t length = bytes[pos++];
        if (length == 0) return;
        pos += length;
    }
}

// Bytes taken by a GIF colour table: the top bit says whether there is one, and the low three bits
// give its size. 0x82 means 2^3 = 8 colours of 3 bytes, so 24; 0x02 means none.
std::size_t colorTableSize(uint8_t flags) { return (flags & 0x80) ? 3u * (1u << ((flags & 0x07) + 1)) : 0; }

// The number of pictures a GIF file holds, found by walking its blocks; the
// animation reader has no way to tell where its frames run out and loop.
std::size_t gifFrameCount(std::span<const uint8_t> bytes) {
    // Other formats count as 0, which keeps decodeBitmap on its still-image path. The length check
    // also covers the read of the flags at byte 10.
    if (bytes.size() < 13 || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "GIF8") return 0;
    std::size_t pos = 13 + colorTableSize(bytes[10]);
    std::size_t count = 0;
    while (pos < bytes.size()) {
        const uint8_t introducer = bytes[pos++];
        if (introducer == 0x21) {  // extension: label, then data blocks
            ++pos;
            skipSubBlocks(bytes, pos);
        } else if (introducer == 0x2C) {  // picture: descriptor, colour table, code size, data blocks
            // The whole nine-byte descriptor must be present, because its last byte is read below
            // for the local colour table.
            if (pos + 9 > bytes.size()) break;
            // A picture counts once its descriptor is complete, even if its data is cut short.
            ++count;
            pos += 9 + colorTableSize(bytes[pos + 8]) + 1;
            skipSubBlocks(bytes, pos);
        } else {
            break;  // the trailer, or damage
        }
    }
    return count;
}

// Steps the animation on a made-up clock that starts at zero and moves by each frame's own delay,
// so no real time passes. May return fewer frames than frameCount, but fails as a whole if one
// frame cannot be copied.
std::optional<DecodedFrames> decodeAnimation(GdkPixbufAnimation* animation, std::size_t frameCount) {
    DecodedFrames decoded;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GTimeVal time{0, 0};
    GObjectHandle<GdkPixbufAnimationIter> iter(gdk_pixbuf_animation_get_iter(animation, &time));
    for (std::size_t i = 0; i < frameCount; ++i) {
        // The iterator owns this pixbuf and may reuse it, so it has to be copied before advancing.
        SurfaceHandle frame = surfaceFromPixbuf(gdk_pixbuf_animation_iter_get_pixbuf(iter.get()));
        if (!frame) return std::nullopt;
        decoded.frames.push_back(std::move(frame));
        const int delayMs = gdk_pixbuf_animation_iter_get_delay_time(iter.get());
        decoded.delays.push_back(std::max(delayMs, 0) / 1000.0);
        if (delayMs < 0) break;  // the reader shows this frame for good
        // The delay is in milliseconds and the clock takes microseconds: 40 ms adds 40000.
        g_time_val_add(&time, static_cast<glong>(delayMs) * 1000);
        gdk_pixbuf_animation_iter_advance(iter.get(), &time);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    return decoded;
}

std::optional<DecodedFrames> decodeBitmap(std::span<const uint8_t> bytes) {
    GObjectHandle<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    GError* error = nullptr;
    // The close below is given the error slot only if this write succeeded, since GLib does not
    // allow a GError that is already set to be overwritten.
    const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &error);
    // Closing is needed even after a failed write, and reports the failure of a cut-short file.
    if (!gdk_pixbuf_loader_close(loader.get(), written ? &error : nullptr) || !written) {
        logImageLibraryError("unreadable image", error);
        return std::nullopt;
    }
    // The animation, like the stored pixbuf further down, belongs to the loader, so the loader
    // must stay alive until the pixels are copied.
    GdkPixbufAnimation* animation = gdk_pixbuf_loader_get_animation(loader.get());
    if (!animation) return std::nullopt;
    const std::size_t frameCount = gifFrameCount(bytes);
    // A GIF with a single picture goes on to the still path even if the library calls it an
    // animation.
    if (!gdk_pixbuf_animation_is_static_image(animation) && frameCount > 1) {
        return decodeAnimation(animation, frameCount);
    }
    GdkPixbuf* stored = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!stored) return std::nullopt;
    // Returns a reference of our own even when there is nothing to turn, so the handle may release
    // it.
    GObjectHandle<GdkPixbuf> upright(gdk_pixbuf_apply_embedded_orientation(stored));
    SurfaceHandle surface = surfaceFromPixbuf(upright.get());
    if (!surface) return std::nullopt;
    DecodedFrames decoded;
    decoded.frames.push_back(std::move(surface));
    decoded.delays.push_back(0);
    return decoded;
}

// Cairo calls this repeatedly with successive pieces of the PNG; closure is the vector that
// encodePng passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<DecodedFrames> ImageCodec::decode(std::span<const uint8_t> bytes, double scale) {
    if (bytes.empty()) return std::nullopt;
    // Only SVG uses the scale, as it has no pixels until it is drawn.
    if (looksLikeSvg(bytes)) return decodeSvg(bytes, scale);
    return decodeBitmap(bytes);
}

std::vector<uint8_t> ImageCodec::encodePng(cairo_surface_t* surface) {
    std::vector<uint8_t> out;
    // Whatever was written before a failure is dropped, so callers don't receive half a file.
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &out) != CAIRO_STATUS_SUCCESS) return {};
    return out;
}

std::vector<uint8_t> ImageCodec::encodeJpeg(cairo_surface_t* surface, double quality) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // The loop below reads 32-bit pixels, so other surface formats are refused.
    if (width <= 0 || height <= 0 || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return {};
    GObjectHandle<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height));
    if (!pixbuf) return {};
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    guint8* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
    const int rowstride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        guint8* target = pixels + static_cast<std::ptrdiff_t>(y) * rowstride;
        for (int x = 0; x < width; ++x, target += 3) {
            // Each cast keeps the low eight bits, and the alpha byte is dropped: 0x80402000 is
            // written as 0x40, 0x20, 0x00.
            target[0] = static_cast<guint8>(source[x] >> 16);
            target[1] = static_cast<guint8>(source[x] >> 8);
            target[2] = static_cast<guint8>(source[x]);
        }
    }
    // NaN and infinities are caught first and mean full quality, because clamp cannot bring NaN
    // into range. A quality of 0.85 becomes the text "85", the form in which the library takes its
    // options.
    const double fraction = std::isfinite(quality) ? std::clamp(quality, 0.0, 1.0) : 1.0;
    const std::string level = std::to_string(std::lround(fraction * 100));
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", &error, "quality", level.c_str(),
                                   nullptr)) {
        logImageLibraryError("JPEG could not be written", error);
        return {};
    }
    std::vector<uint8_t> out(buffer, buffer + size);
    // The library allocated this buffer with GLib, so it must go back through g_free once copied.
    g_free(buffer);
    return out;
}

}  // namespace ui
