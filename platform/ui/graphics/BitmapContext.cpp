#include "ui/graphics/BitmapContext.h"

#include <sys/mman.h>

#include <cmath>
#include <cstdint>

namespace ui {

namespace {

// cairo's largest image side.
constexpr double kMaxPixels = 32767;

int pixelsFor(double points, double scale) {
    const double pixels = std::ceil(points * scale - 1e-9);
    if (!std::isfinite(pixels) || pixels <= 0 || pixels > kMaxPixels) return 0;
    return static_cast<int>(pixels);
}

// A picture of a whole screen is some 12 MB at scale 3. The kernel hands
// fresh memory over a page at a time, on first touch: in pages of 2 MB the
// first frame takes a few of those faults in place of three thousand, which
// took some 5 ms of every start.
constexpr std::size_t kLargePage = 2 * 1024 * 1024;

struct LargePixels {
    void* mapping;
    std::size_t bytes;
};

const cairo_user_data_key_t kLargePixelsKey{};

void releaseLargePixels(void* data) {
    const auto* pixels = static_cast<LargePixels*>(data);
    munmap(pixels->mapping, pixels->bytes);
    delete pixels;
}

// A transparent ARGB surface; one of at least two large pages gets its own
// mapping, started on a large page and offered to the kernel in such pages.
cairo_surface_t* makeSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = stride > 0 && height > 0 ? static_cast<std::size_t>(stride) * height : 0;
    if (bytes < 2 * kLargePage) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // A large page more than needed, so that the pixels can start on one.
    const std::size_t mapped = bytes + kLargePage;
    void* mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const auto address = reinterpret_cast<std::uintptr_t>(mapping);
    auto* pixels = reinterpret_cast<unsigned char*>((address + kLargePage - 1) / kLargePage * kLargePage);
    madvise(pixels, bytes, MADV_HUGEPAGE);
    // Anonymous memory starts zeroed: the surface starts transparent.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* owned = new LargePixels{mapping, mapped};
    if (cairo_surface_set_user_data(surface, &kLargePixelsKey, owned, releaseLargePixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        releaseLargePixels(owned);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

}  // namespace

BitmapContext::BitmapContext(Size size, double scale)
    : scale_(std::isfinite(scale) && scale > 0 ? scale : 1),
      surface_(makeSurface(pixelsFor(size.width, scale_), pixelsFor(size.height, scale_))) {
    cairo_surface_set_device_scale(surface_, scale_, scale_);
    cairo_t* cr = cairo_create(surface_);
    context_ = std::make_unique<GraphicsContext>(cr);
    cairo_destroy(cr);
}

BitmapContext::~BitmapContext() {
    context_.reset();
    cairo_surface_destroy(surface_);
}

ImagePtr BitmapContext::makeImage() const {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return nullptr;
    if (cairo_image_surface_get_width(surface_) == 0 || cairo_image_surface_get_height(surface_) == 0) return nullptr;
    return Image::fromSurface(surface_, scale_);
}

ImagePtr BitmapContext::render(Size size, double scale, const std::function<void(GraphicsContext&)>& draw) {
    BitmapContext bitmap(size, scale);
    draw(bitmap.context());
    return bitmap.makeImage();
}

}  // namespace ui
