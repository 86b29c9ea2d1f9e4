#include "host/TiledPicture.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = host::TiledPicture::kTileSide;

// A picture whose every pixel differs from its neighbours, so that a tile
// cut from the wrong place shows.
cairo_surface_t* numberedPicture(int width, int height, std::uint32_t salt) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) row[x] = 0xff000000u | ((static_cast<std::uint32_t>(y * width + x) + salt) & 0xffffffu);
    }
    cairo_surface_mark_dirty(picture);
    return picture;
}

// Whether the tile's node draws the picture's pixels of its place, and
// only those.
bool tileShows(GskRenderNode* node, cairo_surface_t* picture, int x, int y) {
    graphene_rect_t bounds;
    gsk_render_node_get_bounds(node, &bounds);
    if (bounds.origin.x != x || bounds.origin.y != y) return false;
    const int width = static_cast<int>(bounds.size.width);
    const int height = static_cast<int>(bounds.size.height);
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(drawn);
    cairo_translate(cr, -x, -y);
    gsk_render_node_draw(node, cr);
    cairo_destroy(cr);
    cairo_surface_flush(drawn);
    const unsigned char* pixels = cairo_image_surface_get_data(drawn);
    const unsigned char* source = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const int drawnStride = cairo_image_surface_get_stride(drawn);
    bool same = true;
    for (int row = 0; row < height && same; ++row) {
        same = std::memcmp(pixels + static_cast<std::size_t>(row) * drawnStride,
                           source + static_cast<std::size_t>(y + row) * stride + x * 4,
                           static_cast<std::size_t>(width) * 4) == 0;
    }
    cairo_surface_destroy(drawn);
    return same;
}

TEST(TiledPictureTest, CoversThePictureWithTilesThatShowItsPixels) {
    // Two and a half tiles wide, one and a bit high: the last column and
    // row are cut to the picture.
    const int width = kSide * 2 + kSide / 2;
    const int height = kSide + 3;
    cairo_surface_t* picture = numberedPicture(width, height, 0);
    host::TiledPicture tiles(width, height);
    ASSERT_EQ(tiles.tileCount(), 6u);
    EXPECT_EQ(tiles.refresh(picture), 6);
    for (std::size_t tile = 0; tile < tiles.tileCount(); ++tile) {
        const int x = static_cast<int>(tile % 3) * kSide;
        const int y = static_cast<int>(tile / 3) * kSide;
        GskRenderNode* node = tiles.node(tile);
        ASSERT_NE(node, nullptr);
        graphene_rect_t bounds;
        gsk_render_node_get_bounds(node, &bounds);
        EXPECT_EQ(bounds.size.width, std::min(kSide, width - x)) << tile;
        EXPECT_EQ(bounds.size.height, std::min(kSide, height - y)) << tile;
        EXPECT_TRUE(tileShows(node, picture, x, y)) << tile;
    }
    // Nothing damaged: nothing made again.
    EXPECT_EQ(tiles.refresh(picture), 0);
    cairo_surface_destroy(picture);
}

TEST(TiledPictureTest, OnlyTheTilesADamageReachesAreMadeAgain) {
    const int width = kSide * 3;
    const int height = kSide * 4;
    cairo_surface_t* before = numberedPicture(width, height, 0);
    host::TiledPicture tiles(width, height);
    tiles.refresh(before);
    std::vector<GskRenderNode*> old;
    for (std::size_t tile = 0; tile < tiles.tileCount(); ++tile) old.push_back(tiles.node(tile));
    // Keeps the old nodes alive, so that a new one cannot take an old address.
    for (GskRenderNode* node : old) gsk_render_node_ref(node);

    // A price row across the screen inside the second row of tiles, and a
    // mark that ends exactly at a tile's edge (it reaches no further tile).
    host::DamageTracker::Damage damage;
    damage.pixels = {ui::Rect{10, kSide + 20, width - 20, 40}, ui::Rect{kSide - 8, kSide * 3 - 8, 8, 8}};
    tiles.invalidate(damage);
    cairo_surface_t* after = numberedPicture(width, height, 7);
    EXPECT_EQ(tiles.refresh(after), 4);
    for (std::size_t tile = 0; tile < tiles.tileCount(); ++tile) {
        const bool remade = tile / 3 == 1 || tile == 6;
        EXPECT_EQ(tiles.node(tile) != old[tile], remade) << tile;
        const int x = static_cast<int>(tile % 3) * kSide;
        const int y = static_cast<int>(tile / 3) * kSide;
        EXPECT_TRUE(tileShows(tiles.node(tile), remade ? after : before, x, y)) << tile;
    }
    for (GskRenderNode* node : old) gsk_render_node_unref(node);
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);
}

}  // namespace
