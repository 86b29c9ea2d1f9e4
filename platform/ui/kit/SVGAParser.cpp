/*
 * Turns the bytes of an animation file into an SVGAMovie in stages: inflate the stream, parse the
 * record, check version and parameters, then read images and sprites. Each stage runs only if the
 * one before it succeeded, and the first failure ends the parse with its message and a null movie.
 * The helpers return false and fill the shared error string, which parseData() wraps into the
 * result. Images must be read before sprites, since each sprite is checked against the decoded
 * images and the movie's frame count.
 */
#include "ui/kit/SVGAParser.h"

#include "core/SmallFile.h"
#include "core/WorkerPool.h"
#include "ui/kit/SVGAPathData.h"

#include "svga_movie.pb.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>

namespace ui {

namespace {

// Inflates a whole zlib stream of at most SVGAParser::kMaxInflatedBytes.
bool inflateSvgaStream(std::string_view input, std::string& out, std::string& error) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "the inflater could not start";
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    // The cast keeps the whole size because parseData() has already refused input above
    // kMaxFileBytes.
    stream.avail_in = static_cast<uInt>(input.size());
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Only these two statuses come with output to keep; with any other the loop ends and the
        // status is turned into a message below.
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so a small input that expands hugely is stopped at most one
        // 16384-byte chunk past the limit.
        if (out.size() > SVGAParser::kMaxInflatedBytes) {
            inflateEnd(&stream);
            error = "the movie is larger than " + std::to_string(SVGAParser::kMaxInflatedBytes) + " bytes";
            return false;
        }
        // No input left but no end of stream either: the file ends early.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
    }
    inflateEnd(&stream);
    if (status == Z_STREAM_END) return true;
    // A data error before any output means that the stream never started properly; after some
    // output it means damage further in.
    if (status != Z_DATA_ERROR) error = "the file ends early";
    else error = stream.total_out == 0 ? "the file is not a zlib stream" : "the file is damaged";
    return false;
}

bool isSvgaVersion2(const std::string& version) {
    // The dot matters: "2" and "2.0" pass, while "20" does not.
    return version == "2" || version.rfind("2.", 0) == 0;
}

bool finiteSvga(std::initializer_list<double> values) {
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// The width and height a PNG's header gives, before anything is decoded.
bool pngSvgaSize(const std::string& bytes, int64_t& width, int64_t& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), and the width
    // and height (4 each), so the reads at 16 and 20 stay inside the data.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    auto bigEndian = [&bytes](std::size_t at) {
        int64_t value = 0;
        // Most significant byte first: 00 00 02 00 gives 2 * 256 = 512. The 64-bit value keeps a
        // size with its top bit set from turning negative, which would slip under the side limit.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// Every header is checked before any image is decoded, so that a file over
// the limits costs no decoding.
bool readSvgaImages(const vexlin::svga::MovieEntity& entity, SVGAMovie& movie, std::string& error) {
    int64_t pixels = 0;
    for (const auto& [key, bytes] : entity.images()) {
        int64_t width = 0;
        int64_t height = 0;
        if (!pngSvgaSize(bytes, width, height)) {
            error = "the image \"" + key + "\" is not a PNG image";
            return false;
        }
        if (width > SVGAParser::kMaxImageSide || height > SVGAParser::kMaxImageSide) {
            error = "the image \"" + key + "\" is larger than " + std::to_string(SVGAParser::kMaxImageSide) +
                    " pixels a side";
            return false;
        }
        // Both sides are at most 2048 here, so the product cannot overflow. Four images of 2048 by
        // 2048 reach the total limit of 16777216 exactly and pass; one more pixel fails.
        pixels += width * height;
        if (pixels > SVGAParser::kMaxImagePixels) {
            error = "the images hold more than " + std::to_string(SVGAParser::kMaxImagePixels) + " pixels";
            return false;
        }
    }
    for (const auto& [key, bytes] : entity.images()) {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        ImagePtr image = Image::fromData(std::span<const uint8_t>(data, bytes.size()));
        if (!image) {
            error = "the image \"" + key + "\" does not decode";
            return false;
        }
        movie.images.emplace(key, std::move(image));
    }
    return true;
}

bool readSvgaFrame(const vexlin::svga::FrameEntity& entity, SVGAFrame& frame, std::string& error) {
    const auto& layout = entity.layout();
    const auto& t = entity.transform();
    // This has to come before the clamp, which would let a NaN through. The transform's numbers
    // are checked only if the record has one; otherwise the frame keeps its default transform.
    if (!finiteSvga({entity.alpha(), layout.x(), layout.y(), layout.width(), layout.height()}) ||
        (entity.has_transform() && !finiteSvga({t.a(), t.b(), t.c(), t.d(), t.tx(), t.ty()}))) {
        error = "a frame holds a number that is not finite";
        return false;
    }
    frame.alpha = std::clamp(static_cast<double>(entity.alpha()), 0.0, 1.0);
    frame.layout = {layout.x(), layout.y(), layout.width(), layout.height()};
    if (entity.has_transform()) frame.transform = {t.a(), t.b(), t.c(), t.d(), t.tx(), t.ty()};
    // An empty string means no clipping and leaves clipPath unset, whereas text that does not
    // parse fails the whole movie.
    if (!entity.clippath().empty()) {
        frame.clipPath = SVGAPathData::parse(entity.clippath());
        if (!frame.clipPath) {
            error = "a frame's clip path does not read";
            return false;
        }
    }
    return true;
}

bool readSvgaSprites(const vexlin::svga::MovieEntity& entity, SVGAMovie& movie, std::string& error) {
    if (static_cast<std::size_t>(entity.sprites_size()) > SVGAParser::kMaxSprites) {
        error = "the movie has more than " + std::to_string(SVGAParser::kMaxSprites) + " sprites";
        return false;
    }
    for (const auto& spriteEntity : entity.sprites()) {
        // SVGAPlayer looks images up with at(), which throws for a missing key, so this check is
        // what lets it do so without a test of its own.
        if (!movie.images.count(spriteEntity.imagekey())) {
            error = "no image has the sprite's key \"" + spriteEntity.imagekey() + "\"";
            return false;
        }
        // Fewer frames than the movie are allowed, and the player hides the sprite once its list
        // runs out. movie.frames must be set before this function is called.
        if (spriteEntity.frames_size() > movie.frames) {
            error = "a sprite has more frames than the movie";
            return false;
        }
        SVGASprite sprite;
        sprite.imageKey = spriteEntity.imagekey();
        sprite.frames.resize(static_cast<std::size_t>(spriteEntity.frames_size()));
        for (int i = 0; i < spriteEntity.frames_size(); ++i) {
            if (!readSvgaFrame(spriteEntity.frames(i), sprite.frames[static_cast<std::size_t>(i)], error))
                return false;
        }
        movie.sprites.push_back(std::move(sprite));
    }
    return true;
}

SVGAParseResult svgaFailure(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace

SVGAParseResult SVGAParser::parseData(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return svgaFailure("the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::string record;
    std::string error;
    if (!inflateSvgaStream(bytes, record, error)) return svgaFailure(error);
    vexlin::svga::MovieEntity entity;
    if (!entity.ParseFromString(record)) return svgaFailure("the movie record does not read");
    if (!isSvgaVersion2(entity.version())) return svgaFailure("version \"" + entity.version() + "\" is not version 2");
    const auto& params = entity.params();
    // Both sides must be above 0 because the player divides by them when it fits the movie into
    // its bounds.
    if (!finiteSvga({params.viewboxwidth(), params.viewboxheight()}) || !(params.viewboxwidth() > 0) ||
        !(params.viewboxheight() > 0) || params.viewboxwidth() > kMaxViewBoxSide ||
        params.viewboxheight() > kMaxViewBoxSide)
        return svgaFailure("the view box is not a size of 0 to " + std::to_string(static_cast<int>(kMaxViewBoxSide)));
    // The player divides by the frame rate, so 0 must not get through.
    if (params.fps() < 1 || params.fps() > kMaxFps) return svgaFailure("the frame rate is not 1 to " + std::to_string(kMaxFps));
    if (params.frames() < 1 || params.frames() > kMaxFrames)
        return svgaFailure("the frame count is not 1 to " + std::to_string(kMaxFrames));

    auto movie = std::make_shared<SVGAMovie>();
    movie->viewBox = {params.viewboxwidth(), params.viewboxheight()};
    movie->fps = params.fps();
    movie->frames = params.frames();
    // The order is fixed by the short circuit: sprites are read only after all images are in the
    // movie.
    if (!readSvgaImages(entity, *movie, error) || !readSvgaSprites(entity, *movie, error)) return svgaFailure(error);
    return {std::move(movie), {}};
}

SVGAParseResult SVGAParser::parseFile(const std::filesystem::path& file) {
    const auto read = core::SmallFile::read(file, kMaxFileBytes);
    // The file name leads the message because the reader's problem text is appended to it as the
    // reason.
    if (read.status != core::SmallFile::Status::Read) return svgaFailure(file.filename().string() + " " + read.problem);
    return parseData(read.contents);
}

void SVGAParser::parseWithURL(const std::filesystem::path& file, Completion completion) {
    // The path is captured by value, since the job may run after the caller's argument is gone.
    core::WorkerPool::shared().run<SVGAParseResult>([file] { return parseFile(file); }, std::move(completion));
}

}  // namespace ui
