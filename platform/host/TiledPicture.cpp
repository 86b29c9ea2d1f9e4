/*
 * Cuts a picture into tiles and keeps one cairo render node for each. Damage marks tiles stale,
 * refresh makes just those nodes again from the picture, and append hands the nodes to a snapshot;
 * a frame takes the three in that order. Every tile starts stale, so the first refresh makes them
 * all.
 */
#include "host/TiledPicture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace host {

TiledPicture::TiledPicture(int width, int height, int side)
    : width_(width), height_(height), side_(std::max(side, 1)), columns_((width + side_ - 1) / side_) {
    // GSK registers its kinds of node with GTK's start; pictures are also
    // made without a display.
    g_type_ensure(GSK_TYPE_CAIRO_NODE);
    // Tiles are stored row by row, which invalidate counts on for row * columns_ + column. A width
    // of 300 with side 128 gives 3 columns, the last 44 wide.
    for (int y = 0; y < height; y += side_) {
        for (int x = 0; x < width; x += side_) {
            Tile tile;
            tile.x = x;
            tile.y = y;
            tile.width = std::min(side_, width - x);
            tile.height = std::min(side_, height - y);
            tiles_.push_back(tile);
        }
    }
}

TiledPicture::~TiledPicture() {
    for (Tile& tile : tiles_) {
        if (tile.node) gsk_render_node_unref(tile.node);
    }
}

void TiledPicture::invalidate(const DamageTracker::Damage& damage) {
    // With a width of 0, columns_ is 0 too, and the division below must not be reached.
    if (tiles_.empty()) return;
    const int rows = static_cast<int>(tiles_.size()) / columns_;
    for (const ui::Rect& pixels : damage.pixels) {
        const int left = std::max(0, static_cast<int>(std::floor(pixels.minX())) / side_);
        const int top = std::max(0, static_cast<int>(std::floor(pixels.minY())) / side_);
        // The far edge is exclusive: damage ending at 128 gives 127 / 128 = 0 and leaves column 1
        // alone, while damage ending at 128.5 reaches it.
        const int right = std::min(columns_ - 1, static_cast<int>(std::ceil(pixels.maxX()) - 1) / side_);
        const int bottom = std::min(rows - 1, static_cast<int>(std::ceil(pixels.maxY()) - 1) / side_);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) tiles_[row * columns_ + column].stale = true;
        }
    }
}

int TiledPicture::refresh(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    int made = 0;
    for (Tile& tile : tiles_) {
        if (!tile.stale) continue;
        graphene_rect_t bounds;
        graphene_rect_init(&bounds, float(tile.x), float(tile.y), float(tile.width), float(tile.height));
        GskRenderNode* node = gsk_cairo_node_new(&bounds);
        // The node's context has the node's coordinates: the picture's own.
        cairo_t* cr = gsk_cairo_node_get_draw_context(node);
        // Replaces rather than blends, so the picture's alpha is copied as it is.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Gives up only this object's reference; a snapshot that took the old node holds its own.
        if (tile.node) gsk_render_node_unref(tile.node);
        tile.node = node;
        tile.stale = false;
        ++made;
    }
    return made;
}

void TiledPicture::append(GtkSnapshot* snapshot, double unitsPerPixel) const {
    const bool scaled = unitsPerPixel != 1;
    if (scaled) {
        gtk_snapshot_save(snapshot);
        gtk_snapshot_scale(snapshot, float(unitsPerPixel), float(unitsPerPixel));
    }
    for (const Tile& tile : tiles_) {
        if (tile.node) gtk_snapshot_append_node(snapshot, tile.node);
    }
    if (scaled) gtk_snapshot_restore(snapshot);
}

}  // namespace host
