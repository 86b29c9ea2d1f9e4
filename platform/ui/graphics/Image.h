#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Whether an image draws its own colours or only its shape in a tint colour.
enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

class Image;
// Images are shared and never change once made: hold them as ImagePtr, and
// make variants (caps, tint, rendering mode) with the with... methods, which
// share the pixels of the original.
using ImagePtr = std::shared_ptr<const Image>;

// A bitmap with a size in points and a scale (pixels per point), kept as a
// cairo image surface (32-bit, premultiplied alpha) that the image and its
// variants share. The surface is never drawn on after it is made. A bundle's
// vector image is read and measured when it is loaded and drawn into its
// surface when its pixels are first asked for.
class Image {
    struct Key {};
    struct Pixels;

public:
    // From the bundle's "images" folder: "name" finds name.png (then .jpg,
    // .jpeg, .gif, .svg), preferring the @3x, @2x or plain file closest to the
    // screen scale; a name with an extension looks only for that kind. Vector
    // images are drawn at the screen scale. Loaded images, and names that
    // found no file, are kept for later calls. Nothing when no file is found, the file cannot be read, or the
    // name is not a plain relative name inside the folder.
    static ImagePtr named(std::string_view name, double screenScale = 3);
    // Decodes PNG, JPEG, GIF (every frame, as an animated image) or SVG bytes.
    // Nothing for bytes that are none of these or are damaged.
    static ImagePtr fromData(std::span<const uint8_t> bytes, double scale = 1);
    // A copy of the pixels of an image surface of any format.
    static ImagePtr fromSurface(cairo_surface_t* surface, double scale);
    // Frames shown one after another over the duration, in seconds. The image
    // itself shows the first frame. Nothing without frames.
    static ImagePtr animated(std::vector<ImagePtr> frames, double duration);

    Image(Key, cairo_surface_t* surface, double scale);
    Image(Key, std::shared_ptr<const Pixels> pixels, double scale);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Size size() const;
    double scale() const { return scale_; }
    // The bundle name it was loaded by (Image::named), kept by its variants;
    // for a picture loaded from an address, the name its downloader gave it;
    // empty for an image made otherwise.
    const std::string& name() const { return name_; }
    // The same pixels under another name.
    ImagePtr withName(std::string name) const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The pixels, for drawing; callers must not draw on it.
    cairo_surface_t* surface() const;

    // Drawn larger, the parts inside the cap insets keep their size and only
    // the middle stretches.
    const EdgeInsets& capInsets() const { return capInsets_; }
    bool isResizable() const { return capInsets_ != EdgeInsets{}; }
    ImagePtr resizableWithCapInsets(const EdgeInsets& insets) const;

    RenderingMode renderingMode() const { return renderingMode_; }
    const std::optional<Color>& tintColor() const { return tintColor_; }
    ImagePtr withRenderingMode(RenderingMode mode) const;
    // A template image that draws its shape in the colour.
    ImagePtr withTintColor(const Color& color) const;
    // Whether drawing paints the tint colour through the image's alpha.
    bool drawsAsTemplate() const { return renderingMode_ == RenderingMode::alwaysTemplate && tintColor_; }

    // Frames of an animated image; empty for a still one.
    const std::vector<ImagePtr>& images() const { return frames_; }
    double duration() const { return duration_; }

    // The colour of the pixel in column x and row y from the top left, with
    // premultiplication undone; nothing outside the image.
    std::optional<Color> colorAtPixel(int x, int y) const;

    // Encoded bytes; empty when encoding fails. JPEG has no transparency:
    // transparent parts come out black. Quality runs from 0 to 1.
    std::vector<uint8_t> pngData() const;
    std::vector<uint8_t> jpegData(double quality) const;

private:
    std::shared_ptr<Image> copy() const;
    static ImagePtr fromFile(const std::filesystem::path& file, double scale);
    static ImagePtr vectorFromFile(const std::filesystem::path& file, double scale);

    std::shared_ptr<const Pixels> pixels_;
    double scale_;
    EdgeInsets capInsets_;
    RenderingMode renderingMode_ = RenderingMode::automatic;
    std::optional<Color> tintColor_;
    std::vector<ImagePtr> frames_;
    double duration_ = 0;
    std::string name_;
};

}  // namespace ui
