#pragma once

#include "host/DamageTracker.h"

#include <cstddef>
#include <vector>

typedef struct _GskRenderNode GskRenderNode;
typedef struct _GdkSnapshot GdkSnapshot;
typedef GdkSnapshot GtkSnapshot;
typedef struct _cairo_surface cairo_surface_t;

namespace host {

// The kept picture of the screen handed to GTK as square tiles, each a
// node of its own holding its pixels, made again only when damage reaches
// it. From frame to frame GTK gets the same nodes but where the screen
// changed, so it redraws only there: its cairo renderer paints just the
// changed part of the window, and its GL renderer keeps each node's upload
// while the node stays. Cairo nodes, not textures: the cairo renderer
// converts every texture's pixels on each frame it draws, and textures
// made anew frame after frame cost the GL renderer more than one picture
// of the whole window did.
class TiledPicture {
public:
    // Sides of a tile in device pixels.
    static constexpr int kTileSide = 128;

    // Tiles of side × side over a picture of width × height device pixels,
    // all to be made.
    TiledPicture(int width, int height, int side = kTileSide);
    ~TiledPicture();
    TiledPicture(const TiledPicture&) = delete;
    TiledPicture& operator=(const TiledPicture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t tileCount() const { return tiles_.size(); }

    // The tiles the damage reaches are made again on the next refresh.
    void invalidate(const DamageTracker::Damage& damage);
    // Makes the invalidated tiles anew from the picture's pixels (an image
    // surface of the tiles' size); answers how many it made.
    int refresh(cairo_surface_t* picture);
    // Adds every tile to the snapshot, each device pixel unitsPerPixel of
    // the snapshot's units wide.
    void append(GtkSnapshot* snapshot, double unitsPerPixel) const;
    // The tile's node, in device pixels, as the last refresh made it; none before.
    GskRenderNode* node(std::size_t tile) const { return tiles_[tile].node; }

private:
    struct Tile {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        GskRenderNode* node = nullptr;
        bool stale = true;
    };

    int width_;
    int height_;
    int side_;
    int columns_;
    std::vector<Tile> tiles_;
};

}  // namespace host
