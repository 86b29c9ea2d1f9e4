#pragma once

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

class GraphicsContext;

// A shape's fill and stroke as coverage masks at the device pixels they land
// on, kept from one frame to the next. Filling or stroking a path costs in
// proportion to the box it spans, row after row, while painting a colour
// through a kept mask is a copy. The masks come out the same whenever the
// shape, its line settings, the edge quality, the linear part of the
// transform and where the origin falls within a pixel are the same: a shape
// moved by whole pixels (a list row scrolling) paints them again as they are.
// The colours are not part of the masks.
class ShapeRaster {
public:
    // Where the user space lands on the device's pixels.
    struct Placement {
        double a = 1, b = 0, c = 0, d = 1;  // the device transform's linear part
        double pixelsX = 1, pixelsY = 1;    // pixels per device unit
        double fractionX = 0, fractionY = 0;
        bool operator==(const Placement&) const = default;
    };
    // Everything the masks' pixels depend on but the shape's elements.
    struct Key {
        bool fills = false;
        FillRule fillRule = FillRule::nonZero;
        bool strokes = false;
        double lineWidth = 1;
        LineCap lineCap = LineCap::butt;
        LineJoin lineJoin = LineJoin::miter;
        double miterLimit = 10;
        std::vector<double> lineDash;
        double lineDashPhase = 0;
        bool fastAntialiasing = false;
        Placement placement;
        bool operator==(const Key&) const = default;
    };
    // Draws the fill or the stroke in opaque black.
    using Painter = std::function<void(GraphicsContext&)>;

    // Masks larger than this many pixels are not kept.
    static constexpr double kLargestPixels = 2048.0 * 2048.0;

    // Where the context's user space lands; none where painting through masks
    // would not show what drawing shows: another blend mode than normal, or
    // edges that are not antialiased.
    static std::optional<Placement> placementIn(const GraphicsContext& context);

    // Draws the masks of the area (in user space, all that the painters can
    // reach); nothing when it is empty or too large.
    static std::shared_ptr<const ShapeRaster> make(Key key, std::vector<BezierPath::Element> shape, const Rect& area,
                                                   const Painter& fill, const Painter& stroke);

    ShapeRaster(const ShapeRaster&) = delete;
    ShapeRaster& operator=(const ShapeRaster&) = delete;
    ~ShapeRaster();

    // Whether the masks are those of the key and shape.
    bool shows(const Key& key, const std::vector<BezierPath::Element>& shape) const {
        return key_ == key && shape_ == shape;
    }
    // Paints the fill colour through the fill mask, then the stroke colour
    // through the stroke mask, where the context's user space lies now.
    void paint(GraphicsContext& context, const Color& fill, const Color& stroke) const;

private:
    ShapeRaster(Key key, std::vector<BezierPath::Element> shape, int x, int y)
        : key_(std::move(key)), shape_(std::move(shape)), x_(x), y_(y) {}
    // An A8 mask of what the painter draws; null when it cannot be made.
    cairo_surface_t* drawMask(int width, int height, const Painter& painter) const;

    Key key_;
    std::vector<BezierPath::Element> shape_;
    // The masks' top left, in pixels from the one that holds the origin.
    int x_ = 0, y_ = 0;
    cairo_surface_t* fillMask_ = nullptr;
    cairo_surface_t* strokeMask_ = nullptr;
};

}  // namespace ui
