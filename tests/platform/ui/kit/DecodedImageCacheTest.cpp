/*
 * Exercises a picture cache that is limited by decoded bytes, at four bytes a pixel, and drops the
 * least recently used picture first. The tests use a tiny limit and squares of known cost, then
 * compare pointers, the number of entries and the byte total.
 */
#include "ui/kit/DecodedImageCache.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// A 10 x 10 picture costs 400 bytes.
ui::ImagePtr decodedSquare(int side) {
    // Each call decodes anew, so equal pictures still have different pointers and the tests can
    // tell them apart.
    const std::string png = pngOfColor(ui::Color::white(), side, side);
    return ui::Image::fromData(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
}

TEST(DecodedImageCacheTest, KeepsTheMostRecentlyUsedPicturesWithinItsBytes) {
    ui::DecodedImageCache cache(1000);
    const auto a = decodedSquare(10);
    const auto b = decodedSquare(10);
    const auto c = decodedSquare(10);
    cache.setImage(a, "https://x/a");
    cache.setImage(b, "https://x/b");
    // This lookup also counts as a use: it makes b the oldest, so when c would bring the total to
    // 1200, b goes and 800 bytes stay.
    EXPECT_EQ(cache.imageForAddress("https://x/a"), a) << "the very picture, not a copy";
    cache.setImage(c, "https://x/c");
    EXPECT_EQ(cache.imageForAddress("https://x/b"), nullptr) << "b was used longest ago";
    EXPECT_EQ(cache.imageForAddress("https://x/a"), a);
    EXPECT_EQ(cache.imageForAddress("https://x/c"), c);
    EXPECT_EQ(cache.bytes(), 800u);

    // 20 x 20 x 4 = 1600 bytes.
    cache.setImage(decodedSquare(20), "https://x/big");
    EXPECT_EQ(cache.imageForAddress("https://x/big"), nullptr) << "larger than the whole limit";
    EXPECT_EQ(cache.count(), 2u) << "and nothing was pushed out for it";
}

TEST(DecodedImageCacheTest, ReplacingRemovingAndClearingKeepTheBytesRight) {
    ui::DecodedImageCache cache(1000);
    const auto small = decodedSquare(5);
    cache.setImage(decodedSquare(10), "https://x/a");
    // The 100 bytes of the second picture take the place of the first one's 400; they don't add up
    // to 500.
    cache.setImage(small, "https://x/a");
    EXPECT_EQ(cache.imageForAddress("https://x/a"), small);
    EXPECT_EQ(cache.bytes(), 100u);
    // Storing null under an address removes what was there.
    cache.setImage(nullptr, "https://x/a");
    EXPECT_EQ(cache.imageForAddress("https://x/a"), nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
    cache.setImage(small, "https://x/b");
    cache.remove("https://x/b");
    cache.remove("https://x/never");
    EXPECT_EQ(cache.count(), 0u);
    cache.setImage(small, "https://x/c");
    cache.clear();
    EXPECT_EQ(cache.imageForAddress("https://x/c"), nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
