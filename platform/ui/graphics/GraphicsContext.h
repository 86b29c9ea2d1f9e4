#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/ContentMode.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/Image.h"

#include <cairo.h>

#include <vector>

namespace ui {

// How new paint combines with what is already drawn.
enum class BlendMode {
    normal,
    multiply,
    screen,
    overlay,
    darken,
    lighten,
    colorDodge,
    colorBurn,
    softLight,
    hardLight,
    difference,
    exclusion,
    hue,
    saturation,
    color,
    luminosity,
    clear,
    copy,
    sourceIn,
    sourceOut,
    sourceAtop,
    destinationOver,
    destinationIn,
    destinationOut,
    destinationAtop,
    xorMode,
    plusLighter,
};

// The drawing verbs of the platform over a cairo context, in points with y
// growing downwards. Fill and stroke colours, the global alpha and everything
// cairo keeps (transform, clip, line settings, blend mode) are saved and
// restored together. Lines start one point wide. The context keeps its own
// reference to the cairo context and, when it goes, gives it back with the
// settings it came with.
class GraphicsContext {
public:
    explicit GraphicsContext(cairo_t* cr);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // For drawing that the verbs below do not cover, such as laid-out text.
    cairo_t* cairo() const { return cr_; }

    void saveGState();
    // A restore without a matching save does nothing.
    void restoreGState();

    // A transform that would squash the plane flat makes every later drawing
    // up to the matching restore draw nothing, as a view scaled to zero shows nothing.
    void concatCTM(const AffineTransform& transform);
    void translateCTM(double dx, double dy);
    void scaleCTM(double sx, double sy);
    void rotateCTM(double radians);
    // From the current user space to the space the context started in.
    AffineTransform ctm() const;

    void setFillColor(const Color& color) { state_.fillColor = color; }
    void setStrokeColor(const Color& color) { state_.strokeColor = color; }
    const Color& fillColor() const { return state_.fillColor; }
    const Color& strokeColor() const { return state_.strokeColor; }
    // Multiplies the opacity of everything drawn afterwards; cut to 0..1.
    void setAlpha(double alpha);
    double alpha() const { return state_.alpha; }
    void setBlendMode(BlendMode mode);
    void setShouldAntialias(bool antialias);
    // Antialiasing with 16 levels of coverage: cheaper, slightly coarser.
    void setFastAntialias();

    void setLineWidth(double width);
    void setLineCap(LineCap cap);
    void setLineJoin(LineJoin join);
    void setMiterLimit(double limit);
    // Alternating painted and unpainted lengths, starting phase points in.
    // An empty or unusable pattern (a negative length, nothing painted) draws solid lines.
    void setLineDash(double phase, const std::vector<double>& lengths);

    // The current path, which fillPath, strokePath and clip use up.
    void beginPath();
    void addPath(const BezierPath& path);
    void fillPath(FillRule rule = FillRule::nonZero);
    void strokePath();
    void clip(FillRule rule = FillRule::nonZero);

    // A bezier path drawn or clipped with its own line settings and fill rule;
    // the current path is left as it was.
    void fill(const BezierPath& path);
    void stroke(const BezierPath& path);
    void clipTo(const BezierPath& path);

    // Rectangle verbs leave the current path as it was.
    void fillRect(const Rect& rect);
    void strokeRect(const Rect& rect);
    // Makes the rectangle transparent.
    void clearRect(const Rect& rect);
    void clipToRect(const Rect& rect);
    // The area that drawing can still reach, in user space.
    Rect clipBoundingBox() const;

    // Paints the fill colour through the alpha of an A8 mask whose pixels land
    // one to one on the device's pixels, its top left at the origin given in
    // device units (the current transform does not apply).
    void fillThroughMask(cairo_surface_t* mask, Point deviceOrigin);

    // Paints the gradient over the whole clip area, along the line from start
    // to end; beyond the ends only where the options say.
    void drawLinearGradient(const Gradient& gradient, Point start, Point end, GradientDrawingOptions options = {});
    // Paints the gradient from the start circle to the end circle.
    void drawRadialGradient(const Gradient& gradient, Point startCenter, double startRadius, Point endCenter,
                            double endRadius, GradientDrawingOptions options = {});

    // Draws the image stretched over the rectangle: cut in nine with its cap
    // insets when resizable, and as its shape in its tint colour when it is a
    // tinted template.
    void drawImage(const Image& image, const Rect& rect);
    // Draws the image placed in bounds by the content mode, clipped to bounds.
    void drawImage(const Image& image, const Rect& bounds, ContentMode mode);

private:
    struct State {
        Color fillColor = Color::black();
        Color strokeColor = Color::black();
        double alpha = 1;
        // Set once the transform squashed the plane: nothing can be drawn.
        bool degenerate = false;
    };

    bool canDraw() const { return !state_.degenerate; }
    void setSourceColor(const Color& color);
    // Paints the gradient's stops through the pattern, then releases the pattern.
    void paintGradient(cairo_pattern_t* pattern, const Gradient& gradient, GradientDrawingOptions options);
    void paintImagePart(const Image& image, const Rect& sourcePixels, const Rect& target);

    cairo_t* cr_;
    State state_;
    std::vector<State> saved_;
};

}  // namespace ui
