// The animation player's files (gift animations downloaded to the device)
// and the clip paths inside them.
#include "FuzzCheck.h"
#include "ui/kit/SVGAParser.h"
#include "ui/kit/SVGAPathData.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string deflateRecord(const std::string& record) {
    uLongf size = compressBound(static_cast<uLong>(record.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(record.data()),
              static_cast<uLong>(record.size()), Z_BEST_SPEED);
    out.resize(size);
    return out;
}

bool finitePoint(ui::Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A movie holds only what the limits allow, every sprite's image, and
// finite placements with alphas of 0 to 1.
void checkMovie(const ui::SVGAMovie& movie) {
    FUZZ_CHECK(movie.fps >= 1 && movie.fps <= ui::SVGAParser::kMaxFps);
    FUZZ_CHECK(movie.frames >= 1 && movie.frames <= ui::SVGAParser::kMaxFrames);
    FUZZ_CHECK(movie.viewBox.width > 0 && movie.viewBox.width <= ui::SVGAParser::kMaxViewBoxSide);
    FUZZ_CHECK(movie.viewBox.height > 0 && movie.viewBox.height <= ui::SVGAParser::kMaxViewBoxSide);
    FUZZ_CHECK(movie.sprites.size() <= ui::SVGAParser::kMaxSprites);
    int64_t pixels = 0;
    for (const auto& [key, image] : movie.images) {
        FUZZ_CHECK(image != nullptr);
        FUZZ_CHECK(image->pixelWidth() <= ui::SVGAParser::kMaxImageSide);
        FUZZ_CHECK(image->pixelHeight() <= ui::SVGAParser::kMaxImageSide);
        pixels += int64_t{image->pixelWidth()} * image->pixelHeight();
    }
    FUZZ_CHECK(pixels <= ui::SVGAParser::kMaxImagePixels);
    for (const auto& sprite : movie.sprites) {
        FUZZ_CHECK(movie.images.count(sprite.imageKey) == 1);
        FUZZ_CHECK(sprite.frames.size() <= static_cast<std::size_t>(movie.frames));
        for (const auto& frame : sprite.frames) {
            FUZZ_CHECK(frame.alpha >= 0 && frame.alpha <= 1);
            FUZZ_CHECK(finitePoint(frame.layout.origin) && std::isfinite(frame.layout.width()) &&
                       std::isfinite(frame.layout.height()));
            FUZZ_CHECK(std::isfinite(frame.transform.a) && std::isfinite(frame.transform.tx));
        }
    }
}

void checkFile(const std::string& file) {
    const auto parsed = ui::SVGAParser::parseData(file);
    // Either a movie or a reason, never both.
    FUZZ_CHECK((parsed.movie != nullptr) != !parsed.error.empty());
    if (!parsed.movie) return;
    checkMovie(*parsed.movie);
    // A file cut short never reads: the stream must end where it says.
    FUZZ_CHECK(!ui::SVGAParser::parseData(file.substr(0, file.size() - 1)).movie);
}

// Clip paths: separators are interchangeable, and what reads is finite.
void checkPath(const std::string& data) {
    const auto path = ui::SVGAPathData::parse(data);
    std::string spaced = data;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    const auto again = ui::SVGAPathData::parse(spaced);
    FUZZ_CHECK(path.has_value() == again.has_value());
    if (!path) return;
    FUZZ_CHECK(path->elements() == again->elements());
    for (const auto& element : path->elements()) {
        for (const auto& point : element.points) FUZZ_CHECK(finitePoint(point));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The input as a whole file, and as the movie record inside one, so that
    // the record's reading and checks are reached past the zlib stream.
    checkFile(input);
    checkFile(deflateRecord(input));
    checkPath(input);
    return 0;
}
