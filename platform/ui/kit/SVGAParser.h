#pragma once

#include "ui/kit/SVGAMovie.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The movie of an animation file, or why there is none.
struct SVGAParseResult {
    SVGAMoviePtr movie;
    std::string error;
};

// Reads version-2 animation files: a zlib stream holding one movie record
// in the protocol-buffer wire format (view box, frame rate and count, PNG
// images by key, sprites with a state per frame). Anything else is an
// error: another version, a stream that is not zlib or ends early, a
// record that does not read, a sprite whose image is missing, and files
// past the limits below, which keep a hostile file from taking the
// device's memory or time. Files are read and decoded on the worker pool.
class SVGAParser {
public:
    static constexpr std::size_t kMaxFileBytes = 20 * 1024 * 1024;
    static constexpr std::size_t kMaxInflatedBytes = 32 * 1024 * 1024;
    static constexpr int kMaxFrames = 1200;
    static constexpr int kMaxFps = 120;
    static constexpr std::size_t kMaxSprites = 256;
    static constexpr int kMaxImageSide = 2048;
    // Decoded pixels of all images together.
    static constexpr int64_t kMaxImagePixels = 16 * 1024 * 1024;
    static constexpr double kMaxViewBoxSide = 10000;

    using Completion = std::function<void(SVGAParseResult)>;

    SVGAParser() = delete;

    // The file's bytes, read on the calling thread.
    static SVGAParseResult parseData(std::string_view bytes);
    // Reads and parses the file on the worker pool; the completion runs on
    // the main loop.
    static void parseWithURL(const std::filesystem::path& file, Completion completion);
    static SVGAParseResult parseFile(const std::filesystem::path& file);
};

}  // namespace ui
