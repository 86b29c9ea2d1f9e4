/*
 * Finds, decodes and copies images, and makes variants that share one Pixels object. A lookup by
 * name goes through a process-wide cache, then searches the bundle's image folder and sends the
 * file down one of two paths: bitmaps are decoded at once through ImageCodec, while vector files
 * are only measured and keep their document until a caller needs the surface. Variants start from
 * copy(), so they share that one drawing. The cache mutex is held only around map access, not
 * while files are read or decoded.
 */
#include "ui/graphics/Image.h"

#include "core/AsciiText.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "ui/graphics/ImageCodec.h"
#include "ui/graphics/VectorImageSource.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ui {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kImageLogTag = "Image";
// The order is the search order of Image::named when the name has no known extension. Entries must
// be lower case, because isKnownExtension lowercases its argument before comparing.
constexpr std::array<std::string_view, 5> kExtensions = {".png", ".jpg", ".jpeg", ".gif", ".svg"};

// A null value in the map means that the name was searched for and no file was found, which
// differs from having no entry.
struct NamedCache {
    std::mutex mutex;
    std::unordered_map<std::string, ImagePtr> images;
};

// The static is built on first use, and C++ makes that happen once even when threads race. Nothing
// removes entries, so a cached image lives until the process ends.
NamedCache& namedCache() {
    static NamedCache cache;
    return cache;
}

// A bundle name may name a file in a subfolder of "images", never one outside it.
bool isPlainRelativeName(const fs::path& name) {
    // These names must be refused because appending an absolute path with fs::path's operator/
    // would replace the image folder instead of extending it.
    if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
    return std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

bool isKnownExtension(const std::string& extension) {
    return std::find(kExtensions.begin(), kExtensions.end(), core::asciiLowercase(extension)) != kExtensions.end();
}

// The file scales to try for a screen scale, the closest first (the larger on a tie).
std::array<int, 3> scalesByCloseness(double screenScale) {
    // The sort is stable, so this descending start order is what puts the larger scale first on a
    // tie. For 2.5, both 3 and 2 are 0.5 away and the result is 3, 2, 1; for 2 it is 2, 3, 1.
    std::array<int, 3> scales = {3, 2, 1};
    std::stable_sort(scales.begin(), scales.end(),
                     [screenScale](int a, int b) { return std::abs(a - screenScale) < std::abs(b - screenScale); });
    return scales;
}

std::optional<std::vector<uint8_t>> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, not nullopt, and ImageCodec::decode
    // refuses it later.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> readImageFile(const fs::path& file) {
    auto bytes = readFile(file);
    if (!bytes) core::Log::warning(kImageLogTag, "cannot read " + file.filename().string());
    return bytes;
}

}  // namespace

// The surface of an image and its variants: drawn already, or a vector
// document drawn on first use (from whichever thread asks first).
struct Image::Pixels {
    // Takes over the caller's reference to the surface; the destructor gives it back.
    explicit Pixels(cairo_surface_t* drawn)
        : width(cairo_image_surface_get_width(drawn)), height(cairo_image_surface_get_height(drawn)),
          surface(drawn) {}
    explicit Pixels(std::unique_ptr<VectorImageSource> vector)
        : width(vector->pixelWidth()), height(vector->pixelHeight()), source(std::move(vector)) {}
    ~Pixels() {
        if (surface) cairo_surface_destroy(surface);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    // Returns a borrowed pointer that lives as long as this Pixels. An already drawn surface
    // leaves the once block at its first line; a vector document is drawn there and then freed, as
    // its pixels are all that is needed from then on.
    cairo_surface_t* drawn() const {
        std::call_once(drawnOnce, [this] {
            if (surface) return;
            SurfaceHandle made = source->draw();
            // A document librsvg read but cannot draw shows as nothing, at its size.
            if (!made) made.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
            surface = made.release();
            source.reset();
        });
        // Reading surface without a lock relies on call_once: each caller gets past it only after
        // the drawing has finished.
        return surface;
    }

    // The sizes must stay declared before source. Members are initialised in declaration order,
    // and the vector constructor reads both sizes from the pointer that it then moves into source.
    const int width;
    const int height;
    mutable std::once_flag drawnOnce;
    mutable cairo_surface_t* surface = nullptr;
    mutable std::unique_ptr<VectorImageSource> source;
};

// The constructors are public because std::make_shared has to call them; Key is a private type
// that outside code cannot name.
Image::Image(Key, cairo_surface_t* surface, double scale)
    : pixels_(std::make_shared<const Pixels>(surface)), scale_(scale) {}

Image::Image(Key, std::shared_ptr<const Pixels> pixels, double scale) : pixels_(std::move(pixels)), scale_(scale) {}

Image::~Image() = default;

cairo_surface_t* Image::surface() const { return pixels_->drawn(); }

// A new field of Image must be copied here too, or the variants will silently lose it. The result
// is still mutable, so callers set their changes before handing it out as an ImagePtr.
std::shared_ptr<Image> Image::copy() const {
    auto image = std::make_shared<Image>(Key{}, pixels_, scale_);
    image->capInsets_ = capInsets_;
    image->renderingMode_ = renderingMode_;
    image->tintColor_ = tintColor_;
    image->frames_ = frames_;
    image->duration_ = duration_;
    image->name_ = name_;
    return image;
}

ImagePtr Image::withName(std::string name) const {
    auto image = copy();
    image->name_ = std::move(name);
    return image;
}

ImagePtr Image::named(std::string_view name, double screenScale) {
    const fs::path relative(name);
    if (!isPlainRelativeName(relative)) {
        core::Log::warning(kImageLogTag, "refused image name outside the bundle's image folder");
        return nullptr;
    }
    const fs::path folder = core::Paths::resource("images") / relative.parent_path();
    // Keyed by the full path, so that a test that points the bundle elsewhere finds fresh images.
    const std::string key = (folder / relative.filename()).string() + '@' + std::to_string(screenScale);
    NamedCache& cache = namedCache();
    {
        std::lock_guard lock(cache.mutex);
        // The value found may be null, for a name already known to have no file.
        if (auto found = cache.images.find(key); found != cache.images.end()) return found->second;
    }

    const bool extensionGiven = isKnownExtension(relative.extension().string());
    const std::string stem = (extensionGiven ? relative.stem() : relative.filename()).string();
    std::vector<std::string> extensions;
    if (extensionGiven) {
        extensions.push_back(relative.extension().string());
    } else {
        extensions.assign(kExtensions.begin(), kExtensions.end());
    }

    for (int fileScale : scalesByCloseness(screenScale)) {
        const std::string suffix = fileScale == 1 ? "" : "@" + std::to_string(fileScale) + "x";
        for (const std::string& extension : extensions) {
            const fs::path file = folder / (stem + suffix + extension);
            std::error_code error;
            // The overload with an error code returns false for a missing file instead of
            // throwing.
            if (!fs::is_regular_file(file, error)) continue;
            const bool vector = core::asciiLowercase(extension) == ".svg";
            // A bitmap gets the scale from its file name, so its size in points stays right when
            // another scale's file is used. A vector is measured at the screen scale whatever its
            // suffix.
            ImagePtr loaded = vector ? vectorFromFile(file, screenScale) : fromFile(file, fileScale);
            // The search stops at the first file that exists, even if it cannot be loaded. That
            // failure is not cached, so a later call tries the file again.
            if (!loaded) return nullptr;
            std::shared_ptr<Image> image = loaded->copy();
            image->name_ = std::string(name);
            std::lock_guard lock(cache.mutex);
            // Another thread may have loaded the same name meanwhile. try_emplace keeps the first
            // entry, and both callers get that same image.
            return cache.images.try_emplace(key, std::move(image)).first->second;
        }
    }
    // The bundle does not change while the app runs: a name it lacks is
    // remembered too, so that a row asking for it on every quote does not
    // search the folder each time.
    std::lock_guard lock(cache.mutex);
    cache.images.try_emplace(key, nullptr);
    return nullptr;
}

ImagePtr Image::fromFile(const fs::path& file, double scale) {
    const auto bytes = readImageFile(file);
    if (!bytes) return nullptr;
    return fromData(*bytes, scale);
}

// Read and measured now, drawn when its pixels are first asked for: a
// screen loads icons it may never show, and an animation all its frames.
ImagePtr Image::vectorFromFile(const fs::path& file, double scale) {
    const auto bytes = readImageFile(file);
    if (!bytes) return nullptr;
    auto source = VectorImageSource::read(*bytes, scale);
    if (!source) return nullptr;
    return std::make_shared<Image>(Key{}, std::make_shared<const Pixels>(std::move(source)), scale);
}

ImagePtr Image::fromData(std::span<const uint8_t> bytes, double scale) {
    // Written as !(scale > 0) so that NaN is refused along with zero and negative values; size()
    // divides by the scale.
    if (!(scale > 0) || !std::isfinite(scale)) return nullptr;
    std::optional<DecodedFrames> decoded = ImageCodec::decode(bytes, scale);
    if (!decoded || decoded->frames.empty()) return nullptr;
    if (decoded->frames.size() == 1) {
        return std::make_shared<Image>(Key{}, decoded->frames.front().release(), scale);
    }
    std::vector<ImagePtr> frames;
    double duration = 0;
    for (std::size_t i = 0; i < decoded->frames.size(); ++i) {
        // Each frame becomes a still image that owns its surface; release() hands the reference
        // over to its Pixels. Three frames of 0.1 seconds add up to a duration of 0.3.
        frames.push_back(std::make_shared<Image>(Key{}, decoded->frames[i].release(), scale));
        duration += decoded->delays[i];
    }
    return animated(std::move(frames), duration);
}

// Accepts only image surfaces in ARGB32 or RGB24. Both use four bytes per pixel, which lets one
// row copy serve them. The caller keeps its own surface, and later drawing on it does not reach
// the copy.
ImagePtr Image::fromSurface(cairo_surface_t* surface, double scale) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
    if (!(scale > 0) || !std::isfinite(scale)) return nullptr;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    SurfaceHandle copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return nullptr;

    // Cairo requires a flush before the pixel memory is touched directly, and mark_dirty after it
    // has been written.
    cairo_surface_flush(surface);
    cairo_surface_flush(copy.get());
    const unsigned char* source = cairo_image_surface_get_data(surface);
    unsigned char* target = cairo_image_surface_get_data(copy.get());
    const int sourceStride = cairo_image_surface_get_stride(surface);
    const int targetStride = cairo_image_surface_get_stride(copy.get());
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the two strides may differ.
        auto* row = reinterpret_cast<uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * targetStride);
        std::memcpy(row, source + static_cast<std::ptrdiff_t>(y) * sourceStride, static_cast<std::size_t>(width) * 4);
        // The unused top byte of a surface without alpha means opaque.
        if (format == CAIRO_FORMAT_RGB24) {
            // For example, 0x00ff8040 becomes 0xffff8040.
            for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
        }
    }
    cairo_surface_mark_dirty(copy.get());
    return std::make_shared<Image>(Key{}, copy.release(), scale);
}

ImagePtr Image::animated(std::vector<ImagePtr> frames, double duration) {
    // Null frames are dropped, but the duration is not shortened for them.
    std::erase(frames, nullptr);
    if (frames.empty()) return nullptr;
    // The first frame's copy supplies the pixels, scale, caps, tint and name. Being a separate
    // object, it can hold that frame in its list without a reference cycle.
    std::shared_ptr<Image> image = frames.front()->copy();
    image->frames_ = std::move(frames);
    image->duration_ = std::max(duration, 0.0);
    return image;
}

// Points are pixels divided by scale: 90 pixels at scale 3 are 30 points. The sizes come from
// Pixels' stored fields, so asking for them does not draw a vector.
Size Image::size() const { return {pixelWidth() / scale_, pixelHeight() / scale_}; }

int Image::pixelWidth() const { return pixels_->width; }

int Image::pixelHeight() const { return pixels_->height; }

ImagePtr Image::resizableWithCapInsets(const EdgeInsets& insets) const {
    std::shared_ptr<Image> image = copy();
    image->capInsets_ = insets;
    return image;
}

ImagePtr Image::withRenderingMode(RenderingMode mode) const {
    std::shared_ptr<Image> image = copy();
    image->renderingMode_ = mode;
    return image;
}

ImagePtr Image::withTintColor(const Color& color) const {
    std::shared_ptr<Image> image = copy();
    // Both fields are needed, since drawsAsTemplate() asks for the template mode as well as a
    // tint.
    image->renderingMode_ = RenderingMode::alwaysTemplate;
    image->tintColor_ = color;
    return image;
}

std::optional<Color> Image::colorAtPixel(int x, int y) const {
    // Checked before surface() is called, so a point outside does not cause a vector to be drawn.
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return std::nullopt;
    const unsigned char* data = cairo_image_surface_get_data(surface());
    const int stride = cairo_image_surface_get_stride(surface());
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    const double alpha = (pixel >> 24) / 255.0;
    // Returning here also avoids dividing by zero below.
    if (alpha == 0) return Color::clear();
    // Dividing by alpha undoes the premultiplication. For the pixel 0x80402000, red is 64 / 128 =
    // 0.5 and green is 32 / 128 = 0.25.
    auto component = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / alpha; };
    return Color::rgba(component(16), component(8), component(0), alpha);
}

// For an animated image this encodes only the first frame, the one its own surface holds.
std::vector<uint8_t> Image::pngData() const { return ImageCodec::encodePng(surface()); }

std::vector<uint8_t> Image::jpegData(double quality) const { return ImageCodec::encodeJpeg(surface(), quality); }

}  // namespace ui
