#include "ui/view/AlphaBlur.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ui {

namespace {

constexpr int kPasses = 3;

// Half-widths of the three boxes whose succession matches a gaussian of sigma.
std::array<int, kPasses> boxRadii(double sigma) {
    const double idealWidth = std::sqrt(12 * sigma * sigma / kPasses + 1);
    int lower = static_cast<int>(std::floor(idealWidth));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double idealCount =
        (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) / (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(idealCount));
    std::array<int, kPasses> radii{};
    for (int i = 0; i < kPasses; ++i) radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
    return radii;
}

// Division by the box's width, as a multiplication: the sums of a box never
// exceed 255 times its width, so the product stays within 32 bits.
struct Mean {
    explicit Mean(int radius) : factor((1u << 24) / static_cast<uint32_t>(2 * radius + 1)) {}
    uint8_t operator()(uint32_t sum) const { return static_cast<uint8_t>((sum * factor + (1u << 23)) >> 24); }
    uint32_t factor;
};

// The rows of the surface's pixels.
struct Plane {
    uint8_t* data;
    int width;
    int height;
    int stride;
    uint8_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
};

// Each pixel becomes the mean of the 2r + 1 pixels around it along its row;
// beyond the ends counts as transparent.
void blurRows(const Plane& plane, int radius, std::vector<uint8_t>& line) {
    const Mean mean(radius);
    const int n = plane.width;
    line.resize(static_cast<std::size_t>(n));
    const uint8_t* source = line.data();
    for (int y = 0; y < plane.height; ++y) {
        uint8_t* row = plane.row(y);
        std::memcpy(line.data(), row, line.size());
        uint32_t sum = 0;
        for (int x = 0; x <= radius && x < n; ++x) sum += source[x];
        // Three stretches, so that the long middle one runs without tests:
        // the box's left end still outside, both ends inside, the right end outside.
        int x = 0;
        for (; x < n && x < radius; ++x) {
            row[x] = mean(sum);
            if (x + radius + 1 < n) sum += source[x + radius + 1];
        }
        for (; x < n - radius - 1; ++x) {
            row[x] = mean(sum);
            sum += source[x + radius + 1];
            sum -= source[x - radius];
        }
        for (; x < n; ++x) {
            row[x] = mean(sum);
            if (x + radius + 1 < n) sum += source[x + radius + 1];
            sum -= source[x - radius];
        }
    }
}

// The same down the columns, walking the rows in order with one running sum
// per column, so that memory is read the way it lies.
void blurColumns(const Plane& plane, int radius, std::vector<uint8_t>& copy, std::vector<uint32_t>& sums) {
    const Mean mean(radius);
    const std::size_t w = static_cast<std::size_t>(plane.width);
    copy.resize(w * static_cast<std::size_t>(plane.height));
    for (int y = 0; y < plane.height; ++y) std::memcpy(&copy[static_cast<std::size_t>(y) * w], plane.row(y), w);
    auto sourceRow = [&](int y) { return &copy[static_cast<std::size_t>(y) * w]; };
    sums.assign(w, 0);
    for (int y = 0; y <= radius && y < plane.height; ++y) {
        const uint8_t* source = sourceRow(y);
        for (std::size_t x = 0; x < w; ++x) sums[x] += source[x];
    }
    for (int y = 0; y < plane.height; ++y) {
        uint8_t* row = plane.row(y);
        for (std::size_t x = 0; x < w; ++x) row[x] = mean(sums[x]);
        if (y + radius + 1 < plane.height) {
            const uint8_t* entering = sourceRow(y + radius + 1);
            for (std::size_t x = 0; x < w; ++x) sums[x] += entering[x];
        }
        if (y - radius >= 0) {
            const uint8_t* leaving = sourceRow(y - radius);
            for (std::size_t x = 0; x < w; ++x) sums[x] -= leaving[x];
        }
    }
}

}  // namespace

void AlphaBlur::blur(cairo_surface_t* surface, double sigma) {
    if (sigma < 0.5 || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_A8) return;
    cairo_surface_flush(surface);
    const Plane plane{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                      cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
    if (!plane.data || plane.width == 0 || plane.height == 0) return;
    std::vector<uint8_t> scratch;
    std::vector<uint32_t> sums;
    for (const int radius : boxRadii(sigma)) {
        if (radius <= 0) continue;
        blurRows(plane, radius, scratch);
        blurColumns(plane, radius, scratch, sums);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace ui
