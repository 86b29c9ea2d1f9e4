#include "host/TiledPicture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace host {

TiledPicture::TiledPicture(int width, int height)
    : width_(width), height_(height), columns_((width + kTileSide - 1) / kTileSide) {
    for (int y = 0; y < height; y += kTileSide) {
        for (int x = 0; x < width; x += kTileSide) {
            Tile tile;
            tile.x = x;
            tile.y = y;
            tile.width = std::min(kTileSide, width - x);
            tile.height = std::min(kTileSide, height - y);
            tiles_.push_back(tile);
        }
    }
}

TiledPicture::~TiledPicture() {
    for (Tile& tile : tiles_) {
        if (tile.texture) g_object_unref(tile.texture);
    }
}

void TiledPicture::invalidate(const DamageTracker::Damage& damage) {
    if (tiles_.empty()) return;
    const int rows = static_cast<int>(tiles_.size()) / columns_;
    for (const ui::Rect& pixels : damage.pixels) {
        const int left = std::max(0, static_cast<int>(std::floor(pixels.minX())) / kTileSide);
        const int top = std::max(0, static_cast<int>(std::floor(pixels.minY())) / kTileSide);
        const int right = std::min(columns_ - 1, static_cast<int>(std::ceil(pixels.maxX()) - 1) / kTileSide);
        const int bottom = std::min(rows - 1, static_cast<int>(std::ceil(pixels.maxY()) - 1) / kTileSide);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) tiles_[row * columns_ + column].stale = true;
        }
    }
}

int TiledPicture::refresh(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    const unsigned char* pixels = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    int made = 0;
    std::vector<unsigned char> copy;
    for (Tile& tile : tiles_) {
        if (!tile.stale) continue;
        const std::size_t rowBytes = static_cast<std::size_t>(tile.width) * 4;
        copy.resize(rowBytes * tile.height);
        for (int row = 0; row < tile.height; ++row) {
            std::memcpy(copy.data() + row * rowBytes,
                        pixels + static_cast<std::size_t>(tile.y + row) * stride + static_cast<std::size_t>(tile.x) * 4,
                        rowBytes);
        }
        GBytes* bytes = g_bytes_new(copy.data(), copy.size());
        // Cairo's ARGB32 is GDK's default memory layout: premultiplied, in
        // the machine's own byte order.
        GdkTexture* texture = gdk_memory_texture_new(tile.width, tile.height, GDK_MEMORY_DEFAULT, bytes, rowBytes);
        g_bytes_unref(bytes);
        if (tile.texture) g_object_unref(tile.texture);
        tile.texture = texture;
        tile.stale = false;
        ++made;
    }
    return made;
}

void TiledPicture::append(GtkSnapshot* snapshot, double unitsPerPixel) const {
    for (const Tile& tile : tiles_) {
        if (!tile.texture) continue;
        const graphene_rect_t bounds =
            GRAPHENE_RECT_INIT(static_cast<float>(tile.x * unitsPerPixel), static_cast<float>(tile.y * unitsPerPixel),
                               static_cast<float>(tile.width * unitsPerPixel),
                               static_cast<float>(tile.height * unitsPerPixel));
        gtk_snapshot_append_texture(snapshot, tile.texture, &bounds);
    }
}

}  // namespace host
