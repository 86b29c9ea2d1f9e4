#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"
#include "ui/view/LayerPictureCache.h"
#include "ui/view/ShadowMask.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class GraphicsContext;
class PixelCover;
struct Color;
class Layer;
class View;

// Draws layer trees with cairo as they show now: animated properties at
// their presentation values, hidden layers left out, translucent layers
// composited as a group, corners rounded and clipped, contents, custom
// drawing, sublayers by zPosition, borders on top, masks, and shadows
// blurred beneath.
class Renderer {
public:
    // Pixels per point of the phone's screen.
    static constexpr double kScreenScale = 3;

    // What a renderer leaves undrawn.
    enum class Skipping {
        // Nothing: every shown layer is drawn, clipped or not.
        nothing,
        // Layers whose painting lies wholly outside the context's clip; a
        // small clip is then drawn at a cost of its size.
        outsideClip,
    };

    // With pictures, layers that suit them (LayerPictureCache::suits) are
    // painted from pictures kept there.
    explicit Renderer(GraphicsContext& context, Skipping skipping = Skipping::nothing,
                      LayerPictureCache* pictures = nullptr)
        : context_(context), skipping_(skipping), pictures_(pictures) {}

    // Draws the layer where it sits in its superlayer, whose coordinates the
    // context's user space is in.
    void drawLayer(const Layer& layer);
    // Draws the layer with the top left of its bounds at the context's
    // origin, leaving out its own position and transform.
    void drawLayerInOwnSpace(const Layer& layer);

    // The area the layer and its sublayers may paint as it shows now (shown
    // is its presentation copy while it animates), its shadow included, in
    // its own coordinates.
    static Rect paintedArea(const Layer& model, const Layer& shown) { return coverage(model, shown, true); }

    // An image of the layer's bounds at the scale; nothing for a layer
    // without area.
    static ImagePtr renderImage(const Layer& layer, double scale = kScreenScale);
    // An image of the view and its subviews in the view's bounds.
    static ImagePtr snapshot(const View& view, double scale = kScreenScale);
    // Writes the snapshot as a PNG file; false when it cannot be made or written.
    static bool writePng(const View& view, const std::filesystem::path& file, double scale = kScreenScale);

private:
    // Draws a placed layer; the context is in the layer's own coordinates.
    void drawShown(const Layer& model, const Layer& shown);
    // Everything a placed layer draws, but at full opacity.
    void drawUnfaded(const Layer& model, const Layer& shown);
    // Paints the layer's picture from the cache, made first if it has none;
    // false, painting nothing, when no picture can be kept of it.
    bool drawPicture(const Layer& model, const Layer& shown);
    // A new picture of the layer, whose transform to the device is a shift
    // and an even scale, its pixels on the device's pixels.
    static LayerPictureCache::Picture makePicture(const Layer& model, const Layer& shown,
                                                  const AffineTransform& toDevice, double pixelsPerUnit,
                                                  Point between);
    // Rounds the shift of the context's transform to whole device pixels.
    void placeOnWholePixels();
    // From a sublayer's coordinates to the device's, exactly as drawLayer
    // places it (on whole pixels while it moves, where it is painted from a
    // picture), given where its superlayer is; shown is the sublayer as it
    // shows now.
    AffineTransform placedOnDevice(const AffineTransform& superlayerToDevice, const Layer& model,
                                   const Layer& shown) const;
    // Background, contents, own drawing, sublayers and border.
    void drawBody(const Layer& model, const Layer& shown);
    void drawShadow(const Layer& model, const Layer& shown);
    // Draws the shadow's shape (the outline, or else the layer's body) into a
    // new mask and blurs it.
    static std::shared_ptr<const ShadowMask> makeShadowMask(const Layer& model, const Layer& shown,
                                                            const std::optional<BezierPath>& outline,
                                                            ShadowMask::Key key, const AffineTransform& toDevice,
                                                            Point origin);
    void drawBorder(const Layer& shown);
    // Takes what was drawn into the open group and paints it through the
    // alpha of the mask layer.
    void drawThroughMaskLayer(const Layer& model);
    // The area a layer and its sublayers may paint, in its own coordinates.
    static Rect coverage(const Layer& model, const Layer& shown, bool withShadow);
    static Rect shadowArea(const Layer& shown, const Rect& shape);
    // Whether the layer draws exactly its opaque background shape.
    static bool isSolidShape(const Layer& model, const Layer& shown);
    // Fills the background where no sublayer paints over it.
    void fillBackground(const Layer& shown, const Color& background, const PixelCover& covers);
    // Whether a sublayer paints its opaque background whole, unturned and
    // unmasked; shown is the sublayer as it shows now, placed its placement
    // on the device.
    static bool isOpaqueRectangle(const Layer& model, const Layer& shown, const AffineTransform& placed);
    static bool hasRoundedCorners(const Layer& layer);
    // The whole device pixels a sublayer paints opaque over everything, if it
    // is an opaque rectangle whose edges fall on whole pixels.
    std::optional<Rect> opaqueCoverInPixels(const Layer& model, const Layer& shown,
                                            const AffineTransform& placed) const;
    // The whole device pixels an opaque sublayer with rounded corners paints
    // its background over: its bounds but the corners' squares.
    std::vector<Rect> roundedCoverInPixels(const Layer& model, const Layer& shown,
                                           const AffineTransform& placed) const;
    // Adds the whole device pixels (clipped to clip, on the device) that a
    // sublayer placed so fills with its opaque background, or, while depth
    // lasts, that the sublayers of one without a background fill so: each
    // of them is drawn over anything drawn there before it. Layers that fade,
    // mask or turn add nothing.
    void addPaintedInside(const Layer& model, const Layer& shown, const AffineTransform& placed,
                          std::optional<Rect> clip, int depth, PixelCover& painted) const;
    // The area's box in device pixels, rounded out to whole ones.
    Rect pixelsAround(const Rect& area) const;
    // The same for an area on the device (in its units, before its scale).
    Rect devicePixelsAround(const Rect& device) const;
    // The whole device pixels that lie inside an area on the device.
    Rect devicePixelsInside(const Rect& device) const;
    // An area on the device's box in its pixels, the edges rounded by the given functions.
    Rect wholeDevicePixels(const Rect& device, double (*roundStart)(double), double (*roundEnd)(double)) const;
    // Clips to the mask's shape when the mask is one opaque filled shape;
    // false, leaving the context as it was, for any other mask.
    bool clipToSolidMaskShape(const Layer& mask);
    // Clips to the area rounded out to whole device pixels.
    void clipToPixelsAround(const Rect& area);
    bool onWholePixels(const Rect& rect) const;
    bool onWholeDevicePixels(const Rect& device) const;
    // Whether the placed layer may paint inside the context's clip.
    bool reachesClip(const Layer& model, const Layer& shown) const;

    GraphicsContext& context_;
    Skipping skipping_;
    LayerPictureCache* pictures_;
};

}  // namespace ui
