#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ui {
class Layer;
}

namespace host {

class HostSurface;

// Finds, frame by frame, the part of the screen whose pixels may have
// changed, so that a host repaints only that part of the picture it keeps.
//
// Each shown layer is remembered with a fingerprint of what decides its own
// pixels (its geometry and appearance as they show now, animations applied;
// where it sits on the screen; the clip, opacity and masks of its
// superlayers; the sibling drawn just before it; for a shadow cast by the
// layer's whole drawing, everything below it) and the screen area it paints
// itself, shadow and border included, cut by its superlayers' clips. A layer
// whose fingerprint changed, or that is marked for display, damages its old
// and its new area; a layer that appeared or went away damages the area it
// has or had. Damage that an unchanged opaque layer drawn above it hides
// whole (a dialog over a live tile's rising hearts) is left out: the picture
// already shows that layer there. Marks for display are taken by the look.
class DamageTracker {
public:
    // The pixels to paint again, as whole device pixels at the tracker's scale.
    struct Damage {
        // Rectangles, each repainted on its own (they may overlap); all of
        // the screen when whole.
        std::vector<ui::Rect> pixels;
        bool whole = false;
        bool isEmpty() const { return pixels.empty(); }
    };

    // Past this share of the screen, a frame repaints the box around all it
    // changed (the whole screen when the box is that): one pass over it costs
    // less than many clipped ones.
    static constexpr double kWholeScreenShare = 0.5;

    explicit DamageTracker(double scale) : scale_(scale) {}

    // Looks at the surface as it shows now and answers what changed since
    // the last look; the first look answers the whole screen.
    Damage look(const HostSurface& surface);
    // The next look answers the whole screen.
    void forget();

private:
    struct Record {
        std::uint64_t fingerprint = 0;
        ui::Rect pixels;
        // The look that last reached the layer, and its place in that look's drawing order.
        std::uint64_t generation = 0;
        std::uint64_t order = 0;
    };
    // What a layer's sublayers take over from it.
    struct Inherited {
        ui::AffineTransform toScreen;
        // Screen points the layer's superlayers let it paint.
        ui::Rect clip;
        std::uint64_t fingerprint = 0;
        // Whether the superlayers show the layer as it draws: unfaded,
        // unmasked, and clipped to rectangles only (clip is then exact).
        bool shownAsDrawn = true;
    };
    // Pixels, and the place in the drawing order of the layer they belong to.
    struct Placed {
        ui::Rect pixels;
        std::uint64_t order = 0;
    };
    // Pixels an opaque layer that did not change paints whole, and its
    // places in this look's drawing order and in the last one's.
    struct Cover {
        ui::Rect pixels;
        std::uint64_t order = 0;
        std::uint64_t orderBefore = 0;
    };
    // What one look gathers on its walk through the trees in drawing order.
    struct Walk {
        // The areas layers that changed paint now, with their places now,
        // and the areas they painted, with their places in the last look.
        std::vector<Placed> damage;
        std::vector<Placed> damageBefore;
        std::vector<Cover> covers;
        std::uint64_t order = 0;
    };
    // Records the shown layer and its sublayers, adding what
    // changed to the damage; answers a fingerprint of all of them.
    // drawnBefore is the sibling (or tree) drawn just before it. A tree's
    // root sits where above places it, without its own position.
    std::uint64_t visit(const ui::Layer& model, const Inherited& above, const ui::Layer* drawnBefore, bool isRoot,
                        Walk& walk);
    // The whole pixels the shown layer paints opaque, whatever lies below
    // (its background, away from rounded corners), placed by toScreen and
    // cut by clip; none when they cannot be known.
    std::vector<ui::Rect> opaquePixels(const ui::Layer& model, const ui::Layer& shown,
                                       const ui::AffineTransform& toScreen, const ui::Rect& clip) const;
    // Whether a cover drawn above the area hides it whole; before tells
    // that the area's place is one of the last look's.
    static bool isHidden(const Placed& area, bool before, const std::vector<Cover>& covers);
    // The area's box in whole device pixels, with one pixel more around it
    // for the smoothing of its edges.
    ui::Rect pixelsAround(const ui::Rect& screenPoints) const;
    // The whole device pixels inside the area.
    ui::Rect pixelsInside(const ui::Rect& screenPoints) const;

    double scale_;
    std::unordered_map<const ui::Layer*, Record> records_;
    std::uint64_t generation_ = 0;
    bool seen_ = false;
};

}  // namespace host
