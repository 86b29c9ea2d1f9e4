/*
 * Checks the SVGA parser, the player and the clip path reader with movies built in memory. A movie
 * description is written out as protocol-buffer bytes and deflated, which gives the file contents
 * the parser takes. The player tests put the parsed sample on a view, move a manual clock and read
 * pixels from snapshots, so that frame numbers, drawing and the finish callback are checked at
 * exact times. The bad-file cases start mostly from the same sample and break one thing each, so a
 * change to the sample reaches nearly every test here.
 */
#include "ui/kit/SVGAParser.h"
#include "ui/kit/SVGAPathData.h"
#include "ui/kit/SVGAPlayer.h"

#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/view/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The protocol-buffer wire format written by hand, so that these tests check
// the parser against the file format itself and not against the generated
// record classes it uses.
class SvgaTestWire {
public:
    SvgaTestWire& varint(int field, uint64_t value) {
        key(field, 0);
        raw(value);
        return *this;
    }
    // Wire type 5 is a fixed four-byte value, little-endian on the wire; the bytes are copied in
    // the host's order, so this relies on a little-endian host.
    SvgaTestWire& real(int field, float value) {
        key(field, 5);
        char bytes[4];
        std::memcpy(bytes, &value, sizeof bytes);
        out_.append(bytes, sizeof bytes);
        return *this;
    }
    SvgaTestWire& bytes(int field, const std::string& value) {
        key(field, 2);
        raw(value.size());
        out_ += value;
        return *this;
    }
    // A nested message has the same form as a byte string, a length and then its contents, so the
    // inner message must be complete before it is added.
    SvgaTestWire& message(int field, const SvgaTestWire& value) { return bytes(field, value.out_); }
    const std::string& str() const { return out_; }

private:
    // The key holds the field number above three bits of wire type: field 1 with type 2 becomes
    // 0x0a.
    void key(int field, int wireType) { raw(static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(wireType)); }
    // Writes seven bits at a time, lowest first, with the top bit set on each byte but the last.
    // 300 becomes 0xac 0x02, and 0 still takes one byte.
    void raw(uint64_t value) {
        while (value >= 0x80) {
            out_.push_back(static_cast<char>((value & 0x7f) | 0x80));
            value >>= 7;
        }
        out_.push_back(static_cast<char>(value));
    }
    std::string out_;
};

std::string svgaTestDeflate(const std::string& bytes) {
    // The size goes in as the room available, the worst case for this input, and comes back as the
    // bytes written; the resize below cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

// Cairo may hand over the PNG in several pieces, so each is appended to the string that closure
// points to.
cairo_status_t svgaTestAppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string svgaTestPng(int width, int height, double r, double g, double b) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, svgaTestAppendPng, &png);
    cairo_surface_destroy(surface);
    return png;
}

// Filled by position in the sample, so the order of the fields matters. The layout is in the
// movie's own coordinates, and tx moves the sprite on top of it.
struct SvgaTestFrame {
    float alpha;
    float x, y, width, height;
    float tx = 0;
    std::string clipPath;
};

SvgaTestWire svgaTestFrame(const SvgaTestFrame& frame) {
    SvgaTestWire layout;
    layout.real(1, frame.x).real(2, frame.y).real(3, frame.width).real(4, frame.height);
    SvgaTestWire transform;
    // The matrix 1, 0, 0, 1 neither scales nor turns; only the horizontal shift varies.
    transform.real(1, 1).real(2, 0).real(3, 0).real(4, 1).real(5, frame.tx).real(6, 0);
    SvgaTestWire entity;
    entity.real(1, frame.alpha).message(2, layout).message(3, transform);
    // An empty path leaves the field out altogether, so the frame is unclipped instead of carrying
    // an empty clip.
    if (!frame.clipPath.empty()) entity.bytes(4, frame.clipPath);
    return entity;
}

// The defaults describe a valid movie without content. The frame count is stored apart from the
// sprites' own lists, which lets a test make the two disagree.
struct SvgaTestMovie {
    std::string version = "2.0";
    float width = 100;
    float height = 100;
    int fps = 20;
    int frames = 10;
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<std::pair<std::string, std::vector<SvgaTestFrame>>> sprites;

    std::string record() const {
        SvgaTestWire params;
        params.real(1, width).real(2, height).varint(3, static_cast<uint64_t>(fps)).varint(4, static_cast<uint64_t>(frames));
        SvgaTestWire movie;
        movie.bytes(1, version).message(2, params);
        // A protocol-buffer map travels as repeated entries with the key in field 1 and the value
        // in field 2, so the images are written that way.
        for (const auto& image : images) {
            SvgaTestWire entry;
            entry.bytes(1, image.first).bytes(2, image.second);
            movie.message(3, entry);
        }
        for (const auto& sprite : sprites) {
            SvgaTestWire entity;
            entity.bytes(1, sprite.first);
            for (const auto& frame : sprite.second) entity.message(2, svgaTestFrame(frame));
            movie.message(4, entity);
        }
        return movie.str();
    }
    std::string file() const { return svgaTestDeflate(record()); }
};

// Two 8 x 8 images and two sprites over 10 frames at 20 fps in a 100-point
// box. The red one moves right 5 points a frame while it fades from 1 by 0.1
// a frame; the blue one is cut to the left half of its layout by a clip
// path, and from frame 5 its transform carries it 20 points to the left.
SvgaTestMovie svgaTestSample() {
    SvgaTestMovie movie;
    movie.images = {{"red", svgaTestPng(8, 8, 1, 0, 0)}, {"blue", svgaTestPng(8, 8, 0, 0, 1)}};
    std::vector<SvgaTestFrame> red;
    std::vector<SvgaTestFrame> blue;
    for (int i = 0; i < 10; ++i) {
        // At frame 5 this gives alpha 0.5 and a left edge of 35, the values the parser and player
        // tests look for.
        red.push_back({1.0f - 0.1f * static_cast<float>(i), 10.0f + 5.0f * static_cast<float>(i), 10, 20, 20, 0, ""});
        blue.push_back({1, 60, 60, 30, 30, i < 5 ? 0.0f : -20.0f, "M60 60 H75 V90 H60 Z"});
    }
    movie.sprites = {{"red", red}, {"blue", blue}};
    return movie;
}

class SVGAPlayerTest : public ManualClockTest {
protected:
    class Finish : public ui::SVGAPlayerDelegate {
    public:
        void svgaPlayerDidFinishedAnimation(ui::SVGAPlayer&) override { ++finished; }
        int finished = 0;
    };

    std::shared_ptr<ui::SVGAPlayer> samplePlayer() {
        const auto parsed = ui::SVGAParser::parseData(svgaTestSample().file());
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns one; a failed parse is reported and the helper carries on.
        EXPECT_TRUE(parsed.movie) << parsed.error;
        auto player = ui::SVGAPlayer::create();
        // The view is as large as the movie's box, so a pixel in a snapshot has the same
        // coordinates as a point in the movie.
        player->setFrame({0, 0, 100, 100});
        player->setLoops(1);
        player->setDelegate(finish);
        player->setVideoItem(parsed.movie);
        return player;
    }
    std::optional<ui::Color> pixel(const ui::SVGAPlayer& player, int x, int y) {
        const auto image = ui::Renderer::snapshot(player, 1);
        return image ? image->colorAtPixel(x, y) : std::nullopt;
    }

    // The fixture holds the delegate too, so its count can be read whatever the player does with
    // its own reference.
    std::shared_ptr<Finish> finish = std::make_shared<Finish>();
};

TEST_F(SVGAPlayerTest, TheParserReadsViewBoxRateFramesImagesAndSprites) {
    const auto parsed = ui::SVGAParser::parseData(svgaTestSample().file());
    ASSERT_TRUE(parsed.movie) << parsed.error;
    const ui::SVGAMovie& movie = *parsed.movie;
    EXPECT_DOUBLE_EQ(movie.viewBox.width, 100);
    EXPECT_EQ(movie.fps, 20);
    EXPECT_EQ(movie.frames, 10);
    EXPECT_DOUBLE_EQ(movie.durationSeconds(), 0.5);
    ASSERT_EQ(movie.images.size(), 2u);
    EXPECT_EQ(movie.images.at("red")->pixelWidth(), 8);
    ASSERT_EQ(movie.sprites.size(), 2u);
    EXPECT_EQ(movie.sprites[0].imageKey, "red");
    ASSERT_EQ(movie.sprites[0].frames.size(), 10u);
    // The alpha was computed in float from 0.1, which has no exact binary form, hence the
    // tolerance; 35 and -20 are exact.
    EXPECT_NEAR(movie.sprites[0].frames[5].alpha, 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(movie.sprites[0].frames[5].layout.minX(), 35);
    EXPECT_DOUBLE_EQ(movie.sprites[1].frames[5].transform.tx, -20);
    ASSERT_TRUE(movie.sprites[1].frames[0].clipPath);
    // The clip covers x from 60 to 75 in the same coordinates as the layout, not relative to its
    // corner: 70 is inside, and 80 is outside though still within the layout.
    EXPECT_TRUE(movie.sprites[1].frames[0].clipPath->contains({70, 70}));
    EXPECT_FALSE(movie.sprites[1].frames[0].clipPath->contains({80, 70}));
}

TEST_F(SVGAPlayerTest, FramesZeroAndFiveShowTheSpritesWhereTheyAre) {
    const auto player = samplePlayer();
    player->startAnimation();
    EXPECT_EQ(player->currentFrame(), 0);
    const auto redAtStart = pixel(*player, 20, 20);
    ASSERT_TRUE(redAtStart);
    EXPECT_GT(redAtStart->red, 0.95);
    EXPECT_NEAR(redAtStart->alpha, 1, 0.02);
    EXPECT_GT(pixel(*player, 67, 75)->blue, 0.95) << "inside the clip path";
    EXPECT_NEAR(pixel(*player, 82, 75)->alpha, 0, 0.02) << "the clip path cuts the right half away";

    // At 20 frames a second a frame lasts 50 ms, so 250 ms lead to frame 5, where the red square
    // covers x from 35 to 55.
    advance(250);
    EXPECT_EQ(player->currentFrame(), 5);
    const auto redMoved = pixel(*player, 45, 20);
    EXPECT_GT(redMoved->red, 0.95);
    EXPECT_NEAR(redMoved->alpha, 0.5, 0.03) << "faded to half";
    EXPECT_NEAR(pixel(*player, 20, 20)->alpha, 0, 0.02) << "moved away";
    EXPECT_GT(pixel(*player, 47, 75)->blue, 0.95) << "the transform carries sprite and clip";
    // The shifted layout covers x from 40 to 70 and the shifted clip 40 to 55. Had the clip stayed
    // at 60 to 75, this point would be blue.
    EXPECT_NEAR(pixel(*player, 65, 75)->alpha, 0, 0.02);
    EXPECT_EQ(finish->finished, 0);
}

TEST_F(SVGAPlayerTest, OneLoopFinishesAfterHalfASecondAndClears) {
    const auto player = samplePlayer();
    player->startAnimation();
    // Ten frames of 50 ms make a loop of 500 ms: 450 ms is the start of the last frame, which is
    // still shown for its full time before the finish is reported.
    advance(450);
    EXPECT_EQ(player->currentFrame(), 9);
    EXPECT_TRUE(player->isAnimating());
    EXPECT_EQ(finish->finished, 0);
    advance(50);
    EXPECT_EQ(finish->finished, 1);
    EXPECT_FALSE(player->isAnimating());
    EXPECT_NEAR(pixel(*player, 50, 20)->alpha, 0, 0.02) << "nothing is left on the view";
    // A long wait afterwards shows that the finish is reported once and not again.
    advance(2000);
    EXPECT_EQ(finish->finished, 1);
}

TEST_F(SVGAPlayerTest, LoopsRepeatAndStopTellsNobody) {
    const auto player = samplePlayer();
    // Replaces the single loop set by samplePlayer, so the finish is due after 1000 ms and not at
    // the end of the first loop.
    player->setLoops(2);
    player->startAnimation();
    advance(500);
    EXPECT_EQ(finish->finished, 0);
    EXPECT_EQ(player->currentFrame(), 0) << "the second loop starts";
    advance(500);
    EXPECT_EQ(finish->finished, 1);

    // A finished player can be started again. Stopping it after 100 ms must leave the count at 1,
    // even once the time of both loops has passed.
    player->startAnimation();
    advance(100);
    player->stopAnimation();
    advance(1000);
    EXPECT_EQ(finish->finished, 1);
    EXPECT_FALSE(player->isAnimating());
}

// Makes a PNG that claims a size it does not have, so limits on dimensions can be tested without
// large images. Only the header changes; the pixel data and checksum stay those of the 1 x 1
// image, so the size has to be refused before decoding.
std::string svgaTestPngHeader(uint32_t width, uint32_t height) {
    std::string png = svgaTestPng(1, 1, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // Width and height are big-endian at offsets 16 and 20, after the 8-byte signature and the
        // header chunk's 4-byte length and 4-byte type. 2048 is written as 00 00 08 00.
        png[16 + static_cast<std::size_t>(i)] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + static_cast<std::size_t>(i)] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(SVGAParserTest, BadFilesAreErrors) {
    struct Case {
        const char* name;
        std::string file;
        const char* error;
    };
    const std::string good = svgaTestSample().file();
    SvgaTestMovie version1 = svgaTestSample();
    version1.version = "1.5.0";
    SvgaTestMovie tooManyFrames = svgaTestSample();
    tooManyFrames.frames = ui::SVGAParser::kMaxFrames + 1;
    SvgaTestMovie noRate = svgaTestSample();
    noRate.fps = 0;
    SvgaTestMovie bigImage = svgaTestSample();
    bigImage.images.push_back({"big", svgaTestPngHeader(ui::SVGAParser::kMaxImageSide + 1, 8)});
    SvgaTestMovie manyPixels = svgaTestSample();
    // Each image is within the side limit, but together they claim 5 x 2048 x 2048 = 20,971,520
    // pixels, which only a check on the total can refuse.
    for (int i = 0; i < 5; ++i) manyPixels.images.push_back({"wide" + std::to_string(i), svgaTestPngHeader(2048, 2048)});
    SvgaTestMovie huge = svgaTestSample();
    // The padding alone fills the whole allowance and the rest of the record goes over it. Zeros
    // deflate very well, so the file itself stays small.
    huge.images.push_back({"padding", std::string(ui::SVGAParser::kMaxInflatedBytes, '\0')});
    SvgaTestMovie missingKey = svgaTestSample();
    // No image has this key; the sprite has no frames, so the key alone is at fault, and the error
    // must quote it.
    missingKey.sprites.push_back({"green", {}});
    SvgaTestMovie notPng = svgaTestSample();
    notPng.images[0].second = "GIF89a";
    SvgaTestMovie badClip = svgaTestSample();
    badClip.sprites[1].second[3].clipPath = "M 0 0 A 5 5 0 0 1 10 10";
    SvgaTestMovie longSprite = svgaTestSample();
    // Repeats the last frame, giving 11 frames in a movie that declares 10.
    longSprite.sprites[0].second.push_back(longSprite.sprites[0].second.back());
    // Each error is a fragment of the expected message, so the wording around it may change. The
    // unreadable record announces 127 bytes for field 1 and supplies three; its literal is in two
    // pieces because the hex escape would otherwise take in the digit 2.
    const Case cases[] = {
        {"not zlib", "SVGA file? no, a text", "not a zlib stream"},
        {"truncated", good.substr(0, good.size() / 2), "ends early"},
        {"empty", "", "ends early"},
        {"a record that does not read", svgaTestDeflate("\x0a\x7f" "2.0"), "does not read"},
        {"version 1", version1.file(), "not version 2"},
        {"frames over the limit", tooManyFrames.file(), "frame count"},
        {"no frame rate", noRate.file(), "frame rate"},
        {"an image over the side limit", bigImage.file(), "pixels a side"},
        {"images over the pixel limit", manyPixels.file(), "hold more than"},
        {"inflated size over the limit", huge.file(), "larger than"},
        {"a missing image key", missingKey.file(), "\"green\""},
        {"an image that is no PNG", notPng.file(), "not a PNG"},
        {"a clip path with an arc", badClip.file(), "clip path"},
        {"a sprite longer than the movie", longSprite.file(), "more frames"},
    };
    for (const Case& c : cases) {
        const auto parsed = ui::SVGAParser::parseData(c.file);
        EXPECT_FALSE(parsed.movie) << c.name;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.name << ": " << parsed.error;
    }
}

TEST(SVGAParserTest, FilesAreParsedOffTheMainThread) {
    TemporaryFolder folder;
    const auto file = folder.path() / "sample.svga";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // parsing starts.
    std::ofstream(file, std::ios::binary) << svgaTestSample().file();
    std::optional<ui::SVGAParseResult> result;
    // The callback writes to a local variable by reference, so the test runs the loop until the
    // result is there, for up to 10 seconds.
    ui::SVGAParser::parseWithURL(file, [&result](ui::SVGAParseResult parsed) { result = std::move(parsed); });
    ASSERT_TRUE(core::runUntil([&result] { return result.has_value(); }, 10000));
    EXPECT_TRUE(result->movie) << result->error;

    // Without the reset the next wait would end at once on the earlier result. A missing file is
    // also reported through the callback, with an error and no movie.
    result.reset();
    ui::SVGAParser::parseWithURL(folder.path() / "missing.svga",
                                 [&result](ui::SVGAParseResult parsed) { result = std::move(parsed); });
    ASSERT_TRUE(core::runUntil([&result] { return result.has_value(); }, 10000));
    EXPECT_FALSE(result->movie);
    EXPECT_FALSE(result->error.empty());
}

TEST(SVGAPathDataTest, CommandsReadAsTheirCurves) {
    struct Case {
        const char* data;
        bool reads;
        ui::Point inside;
        ui::Point outside;
    };
    // The variants cover relative commands, a minus sign that starts a new number, and several
    // pairs after one L. The first cubic only reaches x = 7.5, so (9, 1) is outside though its
    // control points go to 10. Refused are a command without numbers, an arc, numbers before any
    // command or after Z, and a number too large for a double.
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 L0 10 Z", true, {5, 5}, {15, 5}},
        {"m0,0 h10 v10 h-10 z", true, {5, 5}, {-1, 5}},
        {"M0-0L10,0,10,10,0,10z", true, {9, 9}, {11, 9}},
        {"M0 0 C 10 0 10 10 0 10 Z", true, {4, 5}, {9, 1}},
        {"M0 0 Q 20 5 0 10 T 0 20 Z", true, {5, 5}, {-5, 5}},
        {"M0 0 C 5 0 10 5 10 10 S 0 10 0 0 Z", true, {6, 4}, {1, 9}},
        {"M 0 0 L", false, {}, {}},
        {"M 0 0 A 5 5 0 0 1 10 10", false, {}, {}},
        {"10 10", false, {}, {}},
        {"M 0 0 Z 5", false, {}, {}},
        {"M 1e999 0", false, {}, {}},
    };
    for (const Case& c : cases) {
        const auto path = ui::SVGAPathData::parse(c.data);
        EXPECT_EQ(path.has_value(), c.reads) << c.data;
        // Refused paths have no points to test, and a wrong outcome has already been reported
        // above, so the loop goes on without touching an empty path.
        if (!path || !c.reads) continue;
        EXPECT_TRUE(path->contains(c.inside)) << c.data;
        EXPECT_FALSE(path->contains(c.outside)) << c.data;
    }
}

}  // namespace
