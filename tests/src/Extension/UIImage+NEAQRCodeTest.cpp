/*
 * Generates QR code images and compares their pixels with the module matrix that libqrencode
 * produces for the same message. makeCode wraps the completion-based call and records both the
 * image and how often the completion ran. On top of this the tests check size limits, colours, a
 * centre image and messages that cannot be encoded. The last test covers corner rounding, which
 * needs no code.
 */
#include "Extension/UIImage+NEAQRCode.h"

#include "src/Extension/TestImages.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using ui::test::kBlue;
using ui::test::kRed;

const std::string kInviteLink = "https://h5.example/invite?code=VX7Q2M";

using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// What the encoder makes of the message, at level M.
Code encoded(const std::string& message) {
    // Version 0 lets the library choose the smallest version that fits. It returns null on
    // failure, and the smart pointer frees the result with the library's own function.
    return Code(QRcode_encodeData(static_cast<int>(message.size()),
                                  reinterpret_cast<const unsigned char*>(message.data()), 0, QR_ECLEVEL_M),
                &QRcode_free);
}

// Light margin in modules on each side of the code; the expected positions below are all shifted
// by it.
constexpr int kQuietZone = 4;

struct Made {
    // Counted so that a completion run twice, or not at all, is noticed even when the image looks
    // right.
    int calls = 0;
    ui::ImagePtr image;
};

Made makeCode(double size, std::optional<ui::Color> code = std::nullopt,
              std::optional<ui::Color> background = std::nullopt, ui::ImagePtr center = nullptr,
              const std::string& message = kInviteLink) {
    Made made;
    // The completion captures the local result by reference, so it has to run before this call
    // returns.
    gd_QRCodeImageWithQRCodeImageSize(size, code, background, center, message, [&](ui::ImagePtr image) {
        ++made.calls;
        made.image = std::move(image);
    });
    return made;
}

TEST(UIImageNEAQRCodeTest, SizeIsHeldBetween256And800Pixels) {
    // Requests are clamped to 256 and 800, and NaN, which compares false with everything, must
    // land on the lower limit.
    const std::pair<double, int> cases[] = {{45, 256}, {256, 256}, {500, 500}, {800, 800}, {1200, 800}, {NAN, 256}};
    for (const auto& [asked, made] : cases) {
        SCOPED_TRACE(asked);
        const Made code = makeCode(asked);
        EXPECT_EQ(code.calls, 1);
        ASSERT_TRUE(code.image);
        EXPECT_EQ(code.image->pixelWidth(), made);
        EXPECT_EQ(code.image->pixelHeight(), made);
        EXPECT_EQ(code.image->scale(), 1);
    }
}

// Every module of the code, sampled at its centre in the scaled image, shows
// the module the encoder made: the scaling fits the whole code with sharp
// edges and loses or doubles nothing.
TEST(UIImageNEAQRCodeTest, EveryModuleLandsWhereTheEncoderPutIt) {
    const Code expected = encoded(kInviteLink);
    ASSERT_TRUE(expected);
    const int quietZone = kQuietZone;
    // The 37-byte link fits a code 29 modules wide, so the image spans 29 + 8 = 37 modules.
    const int modules = expected->width + 2 * quietZone;

    // 333 / 37 gives exactly 9 pixels a module, while 256 / 37 gives about 6.92, so whole and
    // fractional scaling are both tried.
    for (double size : {256.0, 333.0}) {
        SCOPED_TRACE(size);
        const Made code = makeCode(size);
        ASSERT_TRUE(code.image);
        const double modulePixels = code.image->pixelWidth() / static_cast<double>(modules);
        int wrong = 0;
        for (int y = 0; y < modules; ++y) {
            for (int x = 0; x < modules; ++x) {
                const int moduleX = x - quietZone;
                const int moduleY = y - quietZone;
                // Keeps the index into the encoder's data within bounds; modules of the margin are
                // expected to be light.
                const bool inCode =
                    moduleX >= 0 && moduleY >= 0 && moduleX < expected->width && moduleY < expected->width;
                // libqrencode stores one byte per module, row by row, and its lowest bit is set
                // for a dark module.
                const bool dark = inCode && (expected->data[moduleY * expected->width + moduleX] & 1);
                const auto pixel = code.image->colorAtPixel(static_cast<int>((x + 0.5) * modulePixels),
                                                            static_cast<int>((y + 0.5) * modulePixels));
                ASSERT_TRUE(pixel);
                // Mismatches are counted rather than reported one by one, so a wrong layout gives
                // one failure instead of hundreds.
                if ((pixel->red < 0.5) != dark || pixel->alpha != 1) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        // sharp edges: only black and white, nothing in between
        const auto edge = code.image->colorAtPixel(static_cast<int>(quietZone * modulePixels),
                                                   static_cast<int>(quietZone * modulePixels));
        // At size 256 the sampled pixel is 27, from 4 * 6.92 = 27.7. The module boundary runs
        // through it, so smoothing would leave a grey here.
        ASSERT_TRUE(edge);
        EXPECT_TRUE(edge->red == 0 || edge->red == 1) << edge->red;
    }
}

TEST(UIImageNEAQRCodeTest, RecoloursModulesAndBackground) {
    const Made code = makeCode(256, kRed, ui::Color::clear());
    ASSERT_TRUE(code.image);
    EXPECT_TRUE(pixelIs(*code.image, 0, 0, ui::Color::clear())) << "the quiet zone";
    // the middle of the top-left finder pattern, 3.5 modules past the quiet zone
    const int modules = encoded(kInviteLink)->width + 2 * kQuietZone;
    // (4 + 3.5) * 256 / 37 = 51.9, cut to pixel 51, well inside the dark centre of the finder
    // pattern.
    const int finder = static_cast<int>((kQuietZone + 3.5) * code.image->pixelWidth() / modules);
    EXPECT_TRUE(pixelIs(*code.image, finder, finder, kRed));

    const Made onBlue = makeCode(256, std::nullopt, kBlue);
    ASSERT_TRUE(onBlue.image);
    EXPECT_TRUE(pixelIs(*onBlue.image, 0, 0, kBlue));
    EXPECT_TRUE(pixelIs(*onBlue.image, finder, finder, ui::Color::black()));

    const Made translucent = makeCode(256, std::nullopt, ui::Color::white(0.5));
    ASSERT_TRUE(translucent.image);
    EXPECT_TRUE(pixelIs(*translucent.image, 0, 0, ui::Color::white(0.5)));
}

TEST(UIImageNEAQRCodeTest, CentreImageSitsInTheMiddleAtItsOwnSize) {
    // (256 - 40) / 2 = 108, so the centre image covers pixels 108 to 147 both ways; 107 and 148
    // lie just outside it.
    const Made code = makeCode(256, std::nullopt, std::nullopt, filledImage({40, 40}, 1, kBlue));
    ASSERT_TRUE(code.image);
    EXPECT_EQ(code.image->pixelWidth(), 256);
    EXPECT_TRUE(pixelIs(*code.image, 108, 108, kBlue));
    EXPECT_TRUE(pixelIs(*code.image, 147, 147, kBlue));
    EXPECT_TRUE(pixelIs(*code.image, 107, 128, ui::Color::white()) ||
                pixelIs(*code.image, 107, 128, ui::Color::black()));
    EXPECT_FALSE(pixelIs(*code.image, 148, 128, kBlue));
    EXPECT_TRUE(pixelIs(*code.image, 0, 0, ui::Color::white()));

    // A centre larger than the code overhangs it equally on every side.
    const Made covered = makeCode(256, kRed, ui::Color::clear(), filledImage({300, 300}, 1, kBlue));
    ASSERT_TRUE(covered.image);
    // The background is clear, so blue in the corners can only come from the centre image, which
    // starts at (256 - 300) / 2 = -22.
    EXPECT_TRUE(pixelIs(*covered.image, 0, 0, kBlue));
    EXPECT_TRUE(pixelIs(*covered.image, 255, 255, kBlue));
}

TEST(UIImageNEAQRCodeTest, AMessageThatCannotBeEncodedGivesNoImage) {
    const Made empty = makeCode(256, std::nullopt, std::nullopt, nullptr, "");
    EXPECT_EQ(empty.calls, 1);
    EXPECT_FALSE(empty.image);
    // Even the largest QR code holds fewer than 3000 bytes. The completion still runs once, with a
    // null image, so callers are told of the failure.
    const Made tooLong = makeCode(256, std::nullopt, std::nullopt, nullptr, std::string(8000, 'x'));
    EXPECT_EQ(tooLong.calls, 1);
    EXPECT_FALSE(tooLong.image);
    // without a completion nothing is made, and nothing fails
    gd_QRCodeImageWithQRCodeImageSize(256, std::nullopt, std::nullopt, nullptr, kInviteLink, nullptr);
}

TEST(UIImageNEAQRCodeTest, RoundedCornersAreClippedAndTheRadiusHeldToHalfTheShorterSide) {
    const ui::ImagePtr image = filledImage({100, 60}, 1, kRed);
    // The radius of 1000 is held to 30, half of 60. The result is drawn at scale 3, so its 100 by
    // 60 points are 300 by 180 pixels, and the coordinates below are in pixels.
    const ui::ImagePtr round = roundedCornerImageWithCornerRadius(*image, 1000);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->size(), (ui::Size{100, 60}));
    EXPECT_EQ(round->scale(), 3);
    // With a radius of 30 the corner is gone but the point 30 in along the edge stays.
    EXPECT_TRUE(pixelIs(*round, 3, 3, ui::Color::clear()));
    EXPECT_TRUE(pixelIs(*round, 150, 1, kRed));
    EXPECT_TRUE(pixelIs(*round, 1, 90, kRed));
    // The corner arc is centred 30 points in from both edges. A point 5 in is 25 * 1.41 = 35.4
    // from that centre, beyond the radius; one 10 in is 28.3 away, within it.
    EXPECT_TRUE(pixelIs(*round, 15, 15, ui::Color::clear())) << "5 points in: outside a radius of 30";
    EXPECT_TRUE(pixelIs(*round, 30, 30, kRed)) << "10 points in: inside it";

    // A negative radius acts as 0, leaving the corners square and filled.
    const ui::ImagePtr square = roundedCornerImageWithCornerRadius(*image, -5);
    ASSERT_TRUE(square);
    EXPECT_TRUE(pixelIs(*square, 0, 0, kRed));
    EXPECT_TRUE(pixelIs(*square, 299, 179, kRed));
}

}  // namespace
