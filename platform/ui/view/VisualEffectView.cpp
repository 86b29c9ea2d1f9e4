/*
 * Paints a pane in two steps: the pixels already on the cairo target under its bounds are replaced
 * with a blurred copy, then a tint is filled over them. Control runs from draw to blurBackdrop,
 * which copies the area into a small image, has blurImageSurface and boxBlurPass smooth it, and
 * stretches it back over the pane. Nothing is kept between draws, so the blur is worked out anew
 * each time.
 */
#include "ui/view/VisualEffectView.h"

#include "ui/graphics/GraphicsContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ui {

namespace {

// The backdrop is blurred at a fraction of its size and scaled back up:
// a blur this wide loses nothing to the smaller copy, and costs a
// sixty-fourth of the work.
constexpr int kBackdropShrink = 8;

// One pass of a box blur of radius r along rows (step 1) or columns
// (step stride) of premultiplied ARGB pixels.
void boxBlurPass(std::vector<uint32_t>& pixels, int lines, int length, int lineStep, int step, int radius) {
    std::vector<uint32_t> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const std::size_t base = static_cast<std::size_t>(l) * static_cast<std::size_t>(lineStep);
        // The line is copied first because the sliding sums subtract pixels behind the position
        // being written, and those already hold blurred values in pixels.
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = pixels[base + static_cast<std::size_t>(i * step)];
        uint32_t sums[4] = {0, 0, 0, 0};
        const auto at = [&line, length](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))]; };
        for (int i = -radius; i <= radius; ++i) {
            for (int c = 0; c < 4; ++c) sums[c] += (at(i) >> (8 * c)) & 0xFF;
        }
        for (int i = 0; i < length; ++i) {
            uint32_t out = 0;
            // Rounding down alike in all four channels keeps a colour no larger than its alpha, as
            // premultiplied pixels require.
            for (int c = 0; c < 4; ++c) out |= (sums[c] / static_cast<uint32_t>(window)) << (8 * c);
            pixels[base + static_cast<std::size_t>(i * step)] = out;
            // The window slides by one pixel, so the work per pixel does not grow with the radius.
            // With radius 1, a channel of 30, 60, 90 has the sums 120, 180 and 240, since
            // positions past the ends repeat the edge pixel, and gives 40, 60 and 80.
            for (int c = 0; c < 4; ++c) {
                sums[c] += (at(i + radius + 1) >> (8 * c)) & 0xFF;
                sums[c] -= (at(i - radius) >> (8 * c)) & 0xFF;
            }
        }
    }
}

void blurImageSurface(cairo_surface_t* surface, int radius) {
    // Cairo wants pending drawing flushed before its pixels are touched directly, and the surface
    // marked dirty afterwards.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    if (!data || width <= 0 || height <= 0 || radius <= 0) return;
    std::vector<uint32_t> pixels(data, data + static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    // Three box blurs in a row come close to a Gaussian. Rows advance by 1 and columns by the
    // stride, which counts pixels here and may exceed the width.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(pixels, height, width, stride, 1, radius);
        boxBlurPass(pixels, width, height, 1, stride, radius);
    }
    std::copy(pixels.begin(), pixels.end(), data);
    cairo_surface_mark_dirty(surface);
}

// Blurs, in place, what the target holds under the pane's bounds.
void blurBackdrop(cairo_t* cr, const Rect& bounds) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    // A target without readable pixels is left as it is, and draw still lays the tint.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    double x0 = bounds.minX(), y0 = bounds.minY(), x1 = bounds.maxX(), y1 = bounds.maxY();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const double deviceWidth = std::abs(x1 - x0);
    const double deviceHeight = std::abs(y1 - y0);
    const double deviceScale = bounds.width() > 0 ? deviceWidth / bounds.width() : 1;
    // A pane 100 points wide at scale 2 covers 200 device pixels and shrinks to 25. The minimum of
    // 1 gives an empty pane a valid image too.
    const int smallWidth = std::max(1, static_cast<int>(std::ceil(deviceWidth / kBackdropShrink)));
    const int smallHeight = std::max(1, static_cast<int>(std::ceil(deviceHeight / kBackdropShrink)));
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, smallWidth, smallHeight);
    cairo_t* shrink = cairo_create(small);
    cairo_scale(shrink, 1.0 / kBackdropShrink, 1.0 / kBackdropShrink);
    cairo_set_source_surface(shrink, target, -(std::min(x0, x1) + offsetX), -(std::min(y0, y1) + offsetY));
    cairo_pattern_set_filter(cairo_get_source(shrink), CAIRO_FILTER_GOOD);
    cairo_paint(shrink);
    cairo_destroy(shrink);
    // The radius is turned from points into pixels of the small copy and shared among the three
    // passes: at scale 2, 20 * 2 / 8 / 3 is 1.67, which rounds to 2. It must stay at 1 or more, as
    // blurImageSurface does nothing at 0.
    const int radius = std::max(1, static_cast<int>(std::lround(VisualEffectView::kDarkBlurRadius * deviceScale /
                                                                  kBackdropShrink / 3)));
    blurImageSurface(small, radius);
    cairo_save(cr);
    // The corner is already in device pixels, so the view's own matrix must not apply to it again.
    cairo_identity_matrix(cr);
    cairo_translate(cr, std::min(x0, x1), std::min(y0, y1));
    cairo_scale(cr, static_cast<double>(kBackdropShrink), static_cast<double>(kBackdropShrink));
    cairo_set_source_surface(cr, small, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Without padding, the bilinear filter would mix transparency into the pane's border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, deviceWidth / kBackdropShrink, deviceHeight / kBackdropShrink);
    // The copy replaces the backdrop; blended over it, sharp pixels would show through wherever
    // the copy is not opaque.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
}

}  // namespace

VisualEffectView::VisualEffectView() : VisualEffectView(Rect{}) {}

VisualEffectView::VisualEffectView(const Rect& frame) : View(frame) {}

void VisualEffectView::draw(GraphicsContext& context, const Rect& rect) {
    (void)rect;
    blurBackdrop(context.cairo(), bounds());
    context.setFillColor(Color::black(kDarkTintAlpha));
    context.fillRect(bounds());
}

}  // namespace ui
