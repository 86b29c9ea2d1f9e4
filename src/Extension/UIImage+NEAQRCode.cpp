/*
 * Builds QR code images in a chain: the message becomes one pixel per module, is scaled up with
 * hard edges, recoloured when needed and given its centre image. Each step passes the completion
 * on to the next, and a step that cannot go on answers it with nullptr instead. Steps that write
 * pixels themselves do so between cairo's flush and mark-dirty calls. The rounded-corner copy
 * stands apart from this chain.
 */
#include "Extension/UIImage+NEAQRCode.h"

#include "ui/graphics/BitmapContext.h"
#include "ui/view/Renderer.h"

#include <cairo.h>
#include <qrencode.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using CodeSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr double kSmallestCodeSize = 256;
constexpr double kLargestCodeSize = 800;
// The light margin around the modules that the QR standard asks for, so the
// code is found on any background.
constexpr int kQuietZoneModules = 4;
// A pixel whose red, green and blue, packed as 0xRRGGBB, lie above this is a
// light one.
constexpr uint32_t kDarkestLightPixel = 0x999998;
// Scaled sizes a hair under a whole pixel still count as that pixel.
constexpr double kPixelTolerance = 1e-9;

// The returned pointer owns the surface and destroys it at the end of its scope, on early returns
// too.
CodeSurface newSurface(cairo_format_t format, int width, int height) {
    return CodeSurface(cairo_image_surface_create(format, width, height), &cairo_surface_destroy);
}

// Works for formats of four bytes a pixel, such as the ARGB32 and RGB24 used here. The stride is
// in bytes and may be more than four times the width, so rows must not be reached by multiplying
// with the width.
uint32_t* row(cairo_surface_t* surface, int y) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

// The code's modules, one pixel each, black on white with the quiet zone;
// nothing when the message cannot be encoded.
ui::ImagePtr moduleImage(std::string_view message) {
    // The upper limit guards the cast of the length to int below.
    if (message.empty() || message.size() > INT_MAX) return nullptr;
    // Version 0 lets the library choose the smallest symbol that holds the data. The length is
    // passed along, so a zero byte does not end the message.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(message.size()), reinterpret_cast<const unsigned char*>(message.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) return nullptr;
    // The margin is added on both sides: a code of 21 modules gives an image 29 pixels wide.
    const int side = code->width + 2 * kQuietZoneModules;
    CodeSurface surface = newSurface(CAIRO_FORMAT_RGB24, side, side);
    cairo_surface_flush(surface.get());
    for (int y = 0; y < side; ++y) {
        uint32_t* pixels = row(surface.get(), y);
        for (int x = 0; x < side; ++x) {
            const int moduleX = x - kQuietZoneModules;
            const int moduleY = y - kQuietZoneModules;
            const bool inCode = moduleX >= 0 && moduleY >= 0 && moduleX < code->width && moduleY < code->width;
            // The lowest bit of a module's byte says whether it is dark; the other bits carry
            // different information and are masked off. Testing inCode first keeps the quiet zone
            // from reading outside the data.
            const bool dark = inCode && (code->data[moduleY * code->width + moduleX] & 1);
            pixels[x] = dark ? 0xff000000u : 0xffffffffu;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return ui::Image::fromSurface(surface.get(), 1);
}

// A colour as a cairo pixel: components cut to whole numbers 0-255, then
// premultiplied by the alpha.
uint32_t pixelOf(const ui::Color& color) {
    // Clamping keeps a component outside 0 to 1 from spilling into the neighbouring bytes of the
    // pixel.
    auto whole = [](double component) { return static_cast<uint32_t>(std::clamp(component, 0.0, 1.0) * 255); };
    const uint32_t alpha = whole(color.alpha);
    // Adding 127 makes the division by 255 round to the nearest number. Red at alpha 0.5 has alpha
    // 127 and red (255 * 127 + 127) / 255 = 127, so the pixel is 0x7f7f0000.
    auto premultiplied = [&](double component) { return (whole(component) * alpha + 127) / 255; };
    return alpha << 24 | premultiplied(color.red) << 16 | premultiplied(color.green) << 8 | premultiplied(color.blue);
}

}  // namespace

ui::ImagePtr roundedCornerImageWithCornerRadius(const ui::Image& receiver, double radius) {
    const ui::Rect area{{0, 0}, receiver.size()};
    const double largest = std::min(area.width(), area.height()) / 2;
    // A NaN radius also fails the test and gives square corners.
    const double corner = radius > 0 ? std::min(radius, largest) : 0;
    return ui::BitmapContext::render(area.size, ui::Renderer::kScreenScale, [&](ui::GraphicsContext& context) {
        // A clip affects just what is drawn after it, so it has to come before the image.
        context.clipTo(ui::BezierPath::roundedRect(area, corner));
        context.drawImage(receiver, area);
    });
}

void gd_QRCodeImageWithQRCodeImageSize(double qrCodeImageSize, const std::optional<ui::Color>& qrCodeImageColor,
                                       const std::optional<ui::Color>& qrCodeBgImageColor,
                                       const ui::ImagePtr& centerImage, std::string_view codeMessage,
                                       const QRCodeCompletion& completion) {
    if (!completion) return;
    double size = qrCodeImageSize;
    // Negated so that a NaN size also ends up as the smallest size.
    if (!(size > kSmallestCodeSize)) size = kSmallestCodeSize;
    if (size > kLargestCodeSize) size = kLargestCodeSize;
    createNonInterpolatedUIImageFormCIImage(moduleImage(codeMessage), size, qrCodeImageColor, qrCodeBgImageColor,
                                            centerImage, completion);
}

void createNonInterpolatedUIImageFormCIImage(const ui::ImagePtr& image, double size,
                                             const std::optional<ui::Color>& color,
                                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                                             const QRCodeCompletion& completion) {
    if (!completion) return;
    if (!image || image->pixelWidth() == 0 || image->pixelHeight() == 0) {
        completion(nullptr);
        return;
    }
    // The factor need not be whole: 29 modules at size 256 give about 8.83, so some modules come
    // out 8 pixels wide and others 9.
    const double factor = std::min(size / image->pixelWidth(), size / image->pixelHeight());
    // Callers can reach this step directly, without the size limits applied above, so it checks
    // for itself. Zero, negative and NaN sizes fail the first test; the second bounds the
    // surface's memory.
    if (!(factor > 0) || !(size <= kLargestCodeSize)) {
        completion(nullptr);
        return;
    }
    // The cast cuts off the fraction, so a product such as 255.9999999999 would lose a whole pixel
    // without the tolerance.
    const int width = static_cast<int>(image->pixelWidth() * factor + kPixelTolerance);
    const int height = static_cast<int>(image->pixelHeight() * factor + kPixelTolerance);
    CodeSurface grey = newSurface(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(grey.get());
    // The scale must be set before the source, because cairo ties a source to the coordinates in
    // force when it is set.
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, image->surface(), 0, 0);
    // The filter belongs to the current source pattern, so it can be set only once the source is
    // in place. Nearest keeps module edges hard, where smoothing would blend in greys.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    const ui::ImagePtr scaled = ui::Image::fromSurface(grey.get(), 1);

    // A missing colour counts as its default here. The match must be exact; any other pair takes
    // the recolouring step.
    if (color.value_or(ui::Color::black()) == ui::Color::black() &&
        bgColor.value_or(ui::Color::white()) == ui::Color::white()) {
        addSubImage(scaled, centerImage, completion);
    } else {
        imageBlackToTransparent(scaled, color, bgColor, centerImage, completion);
    }
}

void imageBlackToTransparent(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                             const QRCodeCompletion& completion) {
    if (!completion) return;
    if (!image) {
        completion(nullptr);
        return;
    }
    const uint32_t dark = pixelOf(color.value_or(ui::Color::black()));
    const uint32_t light = pixelOf(bgColor.value_or(ui::Color::white()));
    // ARGB32 keeps the alpha of both colours, which the RGB24 image of the scaling step could not
    // hold.
    CodeSurface surface = newSurface(CAIRO_FORMAT_ARGB32, image->pixelWidth(), image->pixelHeight());
    cairo_surface_flush(surface.get());
    for (int y = 0; y < image->pixelHeight(); ++y) {
        // The image's pixels are read directly as well, so its surface must also hold four bytes a
        // pixel.
        const uint32_t* source = row(image->surface(), y);
        uint32_t* target = row(surface.get(), y);
        for (int x = 0; x < image->pixelWidth(); ++x) {
            // The mask drops the top byte, which carries no colour. The packed number is compared
            // as a whole, so red weighs most: grey 0x999999 is light and 0x989898 dark, while
            // 0x9a0000 is light whatever its green and blue.
            target[x] = (source[x] & 0xffffffu) > kDarkestLightPixel ? light : dark;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    addSubImage(ui::Image::fromSurface(surface.get(), 1), centerImage, completion);
}

void addSubImage(const ui::ImagePtr& image, const ui::ImagePtr& sub, const QRCodeCompletion& completion) {
    if (!completion) return;
    // Without an image the completion gets nullptr, even when there is a centre image.
    if (!image || !sub) {
        completion(image);
        return;
    }
    const ui::Rect area{{0, 0}, image->size()};
    // A centre image 60 wide on a code 300 wide starts at 120. One larger than the code gets a
    // negative origin and is cut off evenly at the edges.
    const ui::Point origin{(area.width() - sub->size().width) / 2, (area.height() - sub->size().height) / 2};
    completion(ui::BitmapContext::render(area.size, 1, [&](ui::GraphicsContext& context) {
        context.drawImage(*image, area);
        context.drawImage(*sub, {origin, sub->size()});
    }));
}
