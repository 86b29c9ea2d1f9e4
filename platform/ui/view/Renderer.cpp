#include "ui/view/Renderer.h"

#include "ui/animation/PropertyAnimation.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/AlphaBlur.h"
#include "ui/view/FrameTimeScope.h"
#include "ui/view/Layer.h"
#include "ui/view/ShadowMask.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace ui {

namespace {

// A shadow's blur is drawn this many standard deviations beyond its shape.
constexpr double kShadowReach = 3;

// Rounds an upright transform's shift to whole device pixels.
void shiftOntoWholePixels(cairo_matrix_t& m, double pixelsX, double pixelsY) {
    if (m.xy != 0 || m.yx != 0) return;
    m.x0 = std::round(m.x0 * pixelsX) / pixelsX;
    m.y0 = std::round(m.y0 * pixelsY) / pixelsY;
}

// A layer as it shows now: its presentation copy while it animates, else itself.
struct Shown {
    std::shared_ptr<Layer> copy;
    const Layer* layer;
};

Shown shownFor(const Layer& model) {
    if (!model.hasAnimations()) return {nullptr, &model};
    auto copy = model.presentation();
    const Layer* layer = copy.get();
    return {std::move(copy), layer};
}

// Higher zPosition on top; otherwise the order of the list.
std::vector<const Layer*> drawingOrder(const Layer& model) {
    std::vector<const Layer*> order;
    order.reserve(model.sublayers().size());
    for (const auto& sublayer : model.sublayers()) order.push_back(sublayer.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Layer* a, const Layer* b) { return a->zPosition() < b->zPosition(); });
    return order;
}

AffineTransform userToDevice(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

Rect deviceClip(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

BezierPath borderShape(const Layer& shown) {
    const double inset = shown.borderWidth() / 2;
    const Rect box = shown.bounds().insetBy(inset, inset);
    const unsigned corners = shown.maskedCorners();
    auto radius = [&](unsigned corner) {
        return (corners & corner) ? std::max(shown.cornerRadius() - inset, 0.0) : 0.0;
    };
    return BezierPath::roundedRect(box, CornerRadii{radius(Layer::minXMinYCorner), radius(Layer::maxXMinYCorner),
                                                    radius(Layer::maxXMaxYCorner), radius(Layer::minXMaxYCorner)});
}

// Device pixels closer than this to a whole pixel are taken as whole.
constexpr double kWholePixelSlack = 1e-6;

// How deep below a sublayer without a background of its own the background
// is looked for that paints over its superlayer's: a list's cell holds its
// content view, which holds the filled rows.
constexpr int kCoverDepth = 2;

}  // namespace

// Whole device pixels that opaque sublayers paint over.
class PixelCover {
public:
    PixelCover() : region_(cairo_region_create()) {}
    ~PixelCover() { cairo_region_destroy(region_); }
    PixelCover(const PixelCover&) = delete;
    PixelCover& operator=(const PixelCover&) = delete;

    bool empty() const { return cairo_region_is_empty(region_); }
    void add(const Rect& pixels) {
        if (const auto box = toBox(pixels)) cairo_region_union_rectangle(region_, &*box);
    }
    bool contains(const Rect& pixels) const {
        const auto box = toBox(pixels);
        return box && cairo_region_contains_rectangle(region_, &*box) == CAIRO_REGION_OVERLAP_IN;
    }
    // The parts of the pixels that nothing covers.
    std::vector<Rect> uncovered(const Rect& pixels) const {
        const auto box = toBox(pixels);
        if (!box) return {pixels};
        cairo_region_t* open = cairo_region_create_rectangle(&*box);
        cairo_region_subtract(open, region_);
        std::vector<Rect> rects(static_cast<std::size_t>(cairo_region_num_rectangles(open)));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            cairo_rectangle_int_t rect;
            cairo_region_get_rectangle(open, static_cast<int>(i), &rect);
            rects[i] = {double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
        }
        cairo_region_destroy(open);
        return rects;
    }

private:
    // Regions count in int: areas beyond that reach are left alone.
    static std::optional<cairo_rectangle_int_t> toBox(const Rect& pixels) {
        constexpr double kReach = 1 << 29;
        if (!(std::abs(pixels.minX()) < kReach && std::abs(pixels.minY()) < kReach && pixels.width() < kReach &&
              pixels.height() < kReach) ||
            pixels.width() <= 0 || pixels.height() <= 0) {
            return std::nullopt;
        }
        return cairo_rectangle_int_t{static_cast<int>(pixels.minX()), static_cast<int>(pixels.minY()),
                                     static_cast<int>(pixels.width()), static_cast<int>(pixels.height())};
    }

    cairo_region_t* region_;
};

void Renderer::drawLayer(const Layer& layer) {
    const Shown shown = shownFor(layer);
    if (shown.layer->isHidden() || shown.layer->opacity() <= 0) return;
    context_.saveGState();
    context_.concatCTM(shown.layer->transformToSuperlayer());
    // A layer on its way somewhere shows no difference half a pixel off, so
    // it moves from whole pixel to whole pixel: drawn or painted from its
    // picture, it then looks the same in every frame it stands still in.
    if (layer.hasAnimations() && LayerPictureCache::suits(layer)) placeOnWholePixels();
    if (skipping_ == Skipping::nothing || reachesClip(layer, *shown.layer)) drawShown(layer, *shown.layer);
    context_.restoreGState();
}

void Renderer::placeOnWholePixels() {
    cairo_t* cr = context_.cairo();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double pixelsX = 1, pixelsY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsX, &pixelsY);
    shiftOntoWholePixels(m, pixelsX, pixelsY);
    cairo_set_matrix(cr, &m);
}

AffineTransform Renderer::placedOnDevice(const AffineTransform& superlayerToDevice, const Layer& model,
                                         const Layer& shown) const {
    // The same steps as drawLayer's, so that the figures are the same to the last bit.
    const AffineTransform& step = shown.transformToSuperlayer();
    cairo_matrix_t stepMatrix;
    cairo_matrix_init(&stepMatrix, step.a, step.b, step.c, step.d, step.tx, step.ty);
    cairo_matrix_t superlayerMatrix;
    cairo_matrix_init(&superlayerMatrix, superlayerToDevice.a, superlayerToDevice.b, superlayerToDevice.c,
                      superlayerToDevice.d, superlayerToDevice.tx, superlayerToDevice.ty);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &stepMatrix, &superlayerMatrix);
    if (model.hasAnimations() && LayerPictureCache::suits(model)) {
        double pixelsX = 1, pixelsY = 1;
        cairo_surface_get_device_scale(cairo_get_group_target(context_.cairo()), &pixelsX, &pixelsY);
        shiftOntoWholePixels(m, pixelsX, pixelsY);
    }
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

bool Renderer::reachesClip(const Layer& model, const Layer& shown) const {
    const Rect area = userToDevice(context_.cairo()).apply(coverage(model, shown, true));
    return area.intersects(deviceClip(context_.cairo()));
}

void Renderer::drawLayerInOwnSpace(const Layer& layer) {
    // One drawing shows every animation at one time (addPaintedInside counts on it).
    const FrameTimeScope frameTime;
    const Shown shown = shownFor(layer);
    if (shown.layer->isHidden() || shown.layer->opacity() <= 0) return;
    context_.saveGState();
    context_.translateCTM(-shown.layer->bounds().x(), -shown.layer->bounds().y());
    drawShown(layer, *shown.layer);
    context_.restoreGState();
}

void Renderer::drawShown(const Layer& model, const Layer& shown) {
    if (pictures_ && LayerPictureCache::suits(model) && drawPicture(model, shown)) return;
    cairo_t* cr = context_.cairo();
    const bool translucent = shown.opacity() < 1;
    context_.saveGState();
    if (translucent) {
        // The group is only as large as what the layer can paint.
        context_.clipToRect(coverage(model, shown, true));
        cairo_push_group(cr);
    }
    drawUnfaded(model, shown);
    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, shown.opacity());
    }
    context_.restoreGState();
}

void Renderer::drawUnfaded(const Layer& model, const Layer& shown) {
    cairo_t* cr = context_.cairo();
    context_.saveGState();
    if (shown.maskPath()) context_.clipTo(*shown.maskPath());
    // A mask that is one opaque shape shows the layer inside the shape, as a
    // mask path does: a clip, without drawing the layer aside first.
    const bool maskGroup = model.mask() && !clipToSolidMaskShape(*model.mask());
    if (maskGroup) {
        // Nothing shows outside what both the layer and its mask can paint,
        // so the group, which starts cleared, need be no larger.
        const Layer& mask = *model.mask();
        const Shown shownMask = shownFor(mask);
        const Rect maskArea = shownMask.layer->transformToSuperlayer().apply(coverage(mask, *shownMask.layer, true));
        clipToPixelsAround(coverage(model, shown, true).intersection(maskArea));
        cairo_push_group(cr);
    }

    if (shown.masksToBounds()) {
        context_.saveGState();
        context_.clipTo(shown.boundsShape());
    }
    // A layer that clips to its bounds cuts its own shadow away, as the
    // platform does: none of it would show, so none is blurred.
    if (shown.hasShadow() && !shown.masksToBounds()) drawShadow(model, shown);
    drawBody(model, shown);
    if (shown.masksToBounds()) context_.restoreGState();

    if (maskGroup) drawThroughMaskLayer(model);
    context_.restoreGState();
}

bool Renderer::drawPicture(const Layer& model, const Layer& shown) {
    cairo_t* cr = context_.cairo();
    double pixelsPerUnit = 1, unused = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsPerUnit, &unused);
    const AffineTransform toDevice = userToDevice(cr);
    // Only a shift and an even scale keep a picture's pixels on the device's.
    if (toDevice.b != 0 || toDevice.c != 0 || toDevice.a != toDevice.d || toDevice.a <= 0) return false;
    const double scale = pixelsPerUnit * toDevice.a;
    // Where the layer's origin falls between device pixels: a picture made
    // at another such place would have to be resampled.
    const auto fraction = [](double pixels) {
        const double part = pixels - std::floor(pixels);
        return part < kWholePixelSlack || part > 1 - kWholePixelSlack ? 0.0 : part;
    };
    const Point between{fraction(toDevice.tx * pixelsPerUnit), fraction(toDevice.ty * pixelsPerUnit)};
    const LayerPictureCache::Picture* picture = pictures_->find(model, scale, between);
    if (!picture) {
        pictures_->keep(model, makePicture(model, shown, toDevice, pixelsPerUnit, between));
        picture = pictures_->find(model, scale, between);
        // Too large to keep, or nothing to show.
        if (!picture) return false;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture->image->surface());
    // From the layer's coordinates to the picture's pixels.
    cairo_matrix_t toPicture;
    cairo_matrix_init(&toPicture, picture->scale, 0, 0, picture->scale, -picture->origin.x * picture->scale,
                      -picture->origin.y * picture->scale);
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_save(cr);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, shown.opacity());
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    return true;
}

LayerPictureCache::Picture Renderer::makePicture(const Layer& model, const Layer& shown,
                                                 const AffineTransform& toDevice, double pixelsPerUnit,
                                                 Point between) {
    LayerPictureCache::Picture picture;
    const Rect area = coverage(model, shown, true);
    if (area.isEmpty()) return picture;
    picture.scale = pixelsPerUnit * toDevice.a;
    picture.between = between;
    // The picture's pixels on the device's: painted at this place between
    // pixels, it is what drawing the layer there gives.
    const double left = std::floor((toDevice.a * area.minX() + toDevice.tx) * pixelsPerUnit);
    const double top = std::floor((toDevice.d * area.minY() + toDevice.ty) * pixelsPerUnit);
    picture.origin = {(left - toDevice.tx * pixelsPerUnit) / picture.scale,
                      (top - toDevice.ty * pixelsPerUnit) / picture.scale};
    const Size size{std::ceil((area.maxX() - picture.origin.x) * picture.scale) / picture.scale,
                    std::ceil((area.maxY() - picture.origin.y) * picture.scale) / picture.scale};
    BitmapContext bitmap(size, picture.scale);
    bitmap.context().translateCTM(-picture.origin.x, -picture.origin.y);
    Renderer(bitmap.context()).drawUnfaded(model, shown);
    picture.image = bitmap.makeImage();
    return picture;
}

void Renderer::drawBody(const Layer& model, const Layer& shown) {
    // Filling is most of a frame, and much of it is painted over at once:
    // a list's cell and its content view fill the same rows with the same
    // colour, a scroll view hides the one behind it. What opaque sublayers
    // cover whole is left out: the background under them, and sublayers
    // drawn below them.
    const std::vector<const Layer*> order = drawingOrder(model);
    // The background is also left out inside rounded opaque sublayers (a
    // list's cards on their row), away from their corners.
    // So is the background under opaque views deeper down (a list's cells,
    // their content views filling them).
    PixelCover covers;
    PixelCover painted;
    std::vector<bool> underCovers(order.size());
    const AffineTransform toDevice = userToDevice(context_.cairo());
    for (std::size_t i = order.size(); i-- > 0;) {
        const Layer& sublayer = *order[i];
        const Shown sub = shownFor(sublayer);
        const AffineTransform placed = placedOnDevice(toDevice, sublayer, *sub.layer);
        if (!covers.empty()) {
            underCovers[i] = covers.contains(devicePixelsAround(placed.apply(coverage(sublayer, *sub.layer, true))));
        }
        if (const auto cover = opaqueCoverInPixels(sublayer, *sub.layer, placed)) {
            covers.add(*cover);
            painted.add(*cover);
            continue;
        }
        const std::vector<Rect> rounded = roundedCoverInPixels(sublayer, *sub.layer, placed);
        for (const Rect& inner : rounded) painted.add(inner);
        if (rounded.empty()) addPaintedInside(sublayer, *sub.layer, placed, std::nullopt, kCoverDepth, painted);
    }
    if (const auto& background = shown.backgroundColor(); background && background->alpha > 0) {
        fillBackground(shown, *background, painted);
    }
    if (shown.contents()) context_.drawImage(*shown.contents(), shown.bounds(), shown.contentsGravity());
    context_.saveGState();
    if (shown.clipsDrawingToBounds()) {
        if (shown.roundsDrawingCorners() && hasRoundedCorners(shown)) context_.clipTo(shown.boundsShape());
        else context_.clipToRect(shown.bounds());
    }
    shown.drawInContext(context_);
    context_.restoreGState();
    model.clearNeedsDisplay();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!underCovers[i]) drawLayer(*order[i]);
    }
    drawBorder(shown);
}

void Renderer::drawBorder(const Layer& shown) {
    if (shown.borderWidth() <= 0 || shown.borderColor().alpha <= 0) return;
    BezierPath border = borderShape(shown);
    border.setLineWidth(shown.borderWidth());
    context_.setStrokeColor(shown.borderColor());
    context_.stroke(border);
}

void Renderer::drawThroughMaskLayer(const Layer& model) {
    cairo_t* cr = context_.cairo();
    cairo_pattern_t* body = cairo_pop_group(cr);
    cairo_push_group(cr);
    drawLayer(*model.mask());
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, body);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(body);
}

void Renderer::drawShadow(const Layer& model, const Layer& shown) {
    cairo_t* cr = context_.cairo();
    AffineTransform toDevice = userToDevice(cr);
    // Device units may be points of a surface that has a device scale. The
    // mask is made at the surface's pixel density: painting it then needs no
    // resampling, which costs far more than blurring at full size.
    double pixelsPerUnit = 1, unused = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsPerUnit, &unused);
    const double unitsPerPoint = std::sqrt(std::abs(toDevice.determinant()));
    if (unitsPerPoint <= 0 || pixelsPerUnit <= 0) return;
    const double sigma = shown.shadowRadius() * unitsPerPoint;
    // A blurred shadow half a pixel off shows no difference, so it is cast
    // from the nearest whole pixel: a layer gliding across the screen then
    // keeps its mask instead of blurring a new one every frame.
    if (sigma * pixelsPerUnit >= 1) {
        toDevice.tx = std::round(toDevice.tx * pixelsPerUnit) / pixelsPerUnit;
        toDevice.ty = std::round(toDevice.ty * pixelsPerUnit) / pixelsPerUnit;
    }

    // The shape that casts the shadow, when it is a plain shape; otherwise
    // everything the layer draws does.
    std::optional<BezierPath> outline;
    if (shown.shadowPath()) outline = *shown.shadowPath();
    else if (isSolidShape(model, shown)) outline = shown.boundsShape();

    const Rect shape = outline ? outline->bounds() : coverage(model, shown, false);
    const double reach = kShadowReach * sigma + 1;
    const Size offset = shown.shadowOffset();
    const Rect area = toDevice.apply(shape.offsetBy(offset.width, offset.height))
                          .insetBy(-reach, -reach)
                          .intersection(deviceClip(cr).insetBy(-reach, -reach));
    if (area.isEmpty()) return;

    // Pixels counted from the one that holds the layer's origin, so that a
    // layer moved by whole pixels keeps its mask.
    const double originX = toDevice.tx * pixelsPerUnit, originY = toDevice.ty * pixelsPerUnit;
    const double pixelX = std::floor(originX), pixelY = std::floor(originY);
    ShadowMask::Key key;
    key.a = toDevice.a;
    key.b = toDevice.b;
    key.c = toDevice.c;
    key.d = toDevice.d;
    key.fractionX = originX - pixelX;
    key.fractionY = originY - pixelY;
    key.pixelsPerUnit = pixelsPerUnit;
    const double left = std::floor(area.minX() * pixelsPerUnit), top = std::floor(area.minY() * pixelsPerUnit);
    key.x = static_cast<int>(left - pixelX);
    key.y = static_cast<int>(top - pixelY);
    key.width = static_cast<int>(std::ceil(area.maxX() * pixelsPerUnit) - left);
    key.height = static_cast<int>(std::ceil(area.maxY() * pixelsPerUnit) - top);
    key.sigma = sigma;
    key.offsetX = offset.width;
    key.offsetY = offset.height;
    if (outline) {
        key.fillRule = outline->fillRule();
        key.shape = outline->elements();
    }
    const Point origin{left / pixelsPerUnit, top / pixelsPerUnit};

    std::shared_ptr<const ShadowMask> mask = model.shadowMask_;
    if (!outline || !mask || !(mask->key() == key)) {
        mask = makeShadowMask(model, shown, outline, std::move(key), toDevice, origin);
        // Only a shape's shadow can be known to stay the same.
        model.shadowMask_ = outline ? mask : nullptr;
    }

    const Color color = shown.shadowColor();
    context_.saveGState();
    context_.setFillColor(color.withAlpha(color.alpha * shown.shadowOpacity()));
    context_.fillThroughMask(mask->surface(), origin);
    context_.restoreGState();
}

std::shared_ptr<const ShadowMask> Renderer::makeShadowMask(const Layer& model, const Layer& shown,
                                                           const std::optional<BezierPath>& outline,
                                                           ShadowMask::Key key, const AffineTransform& toDevice,
                                                           Point origin) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, key.width, key.height);
    cairo_surface_set_device_scale(surface, key.pixelsPerUnit, key.pixelsPerUnit);
    {
        cairo_t* cr = cairo_create(surface);
        GraphicsContext silhouette(cr);
        cairo_destroy(cr);
        silhouette.translateCTM(-origin.x, -origin.y);
        silhouette.concatCTM(toDevice);
        silhouette.translateCTM(key.offsetX, key.offsetY);
        silhouette.setFillColor(Color::black());
        if (outline) silhouette.fill(*outline);
        else Renderer(silhouette).drawBody(model, shown);
    }
    AlphaBlur::blur(surface, key.sigma * key.pixelsPerUnit);
    return std::make_shared<const ShadowMask>(std::move(key), surface);
}

bool Renderer::onWholePixels(const Rect& rect) const {
    const AffineTransform toDevice = userToDevice(context_.cairo());
    if (toDevice.b != 0 || toDevice.c != 0) return false;
    return onWholeDevicePixels(toDevice.apply(rect));
}

bool Renderer::onWholeDevicePixels(const Rect& device) const {
    double pixelsX = 1, pixelsY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(context_.cairo()), &pixelsX, &pixelsY);
    auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-6; };
    return whole(device.minX() * pixelsX) && whole(device.maxX() * pixelsX) && whole(device.minY() * pixelsY) &&
           whole(device.maxY() * pixelsY);
}

void Renderer::clipToPixelsAround(const Rect& area) {
    cairo_t* cr = context_.cairo();
    double pixelsX = 1, pixelsY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsX, &pixelsY);
    const Rect pixels = pixelsAround(area);
    cairo_matrix_t toUser;
    cairo_get_matrix(cr, &toUser);
    // Edges on whole pixels cut no pixel in part, so what is drawn inside
    // looks exactly as it would unclipped.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, pixels.x() / pixelsX, pixels.y() / pixelsY, pixels.width() / pixelsX, pixels.height() / pixelsY);
    cairo_clip(cr);
    cairo_set_matrix(cr, &toUser);
}

void Renderer::fillBackground(const Layer& shown, const Color& background, const PixelCover& covers) {
    const Rect bounds = shown.bounds();
    if (covers.empty() || bounds.isEmpty() || !onWholePixels(bounds)) {
        context_.setFillColor(background);
        context_.fill(shown.boundsShape());
        return;
    }
    const Rect pixels = pixelsAround(bounds);
    // Only square corners leave the background a set of whole pixels.
    if (shown.cornerRadius() > 0 && shown.maskedCorners() != 0) {
        if (covers.contains(pixels)) return;
        context_.setFillColor(background);
        context_.fill(shown.boundsShape());
        return;
    }
    // Only what the clip lets through is filled: a screen's background under
    // a small repaint is then one or two boxes, not every gap of the screen.
    const Rect reached = pixels.intersection(devicePixelsAround(deviceClip(context_.cairo())));
    if (reached.isEmpty()) return;
    const std::vector<Rect> open = covers.uncovered(reached);
    if (open.empty()) return;
    double pixelsX = 1, pixelsY = 1;
    cairo_t* cr = context_.cairo();
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsX, &pixelsY);
    BezierPath area;
    for (const Rect& rect : open) {
        area.append(BezierPath::rect({rect.x() / pixelsX, rect.y() / pixelsY, rect.width() / pixelsX,
                                      rect.height() / pixelsY}));
    }
    context_.saveGState();
    cairo_identity_matrix(cr);
    context_.setFillColor(background);
    context_.fill(area);
    context_.restoreGState();
}

bool Renderer::isOpaqueRectangle(const Layer& model, const Layer& shown, const AffineTransform& placed) {
    const auto& background = shown.backgroundColor();
    if (shown.isHidden() || shown.opacity() < 1 || !background || background->alpha < 1) return false;
    if (shown.maskPath() || model.mask() || shown.bounds().isEmpty()) return false;
    // Turned or flipped, the rectangle is no longer one on the device.
    return placed.b == 0 && placed.c == 0 && placed.a > 0 && placed.d > 0;
}

bool Renderer::hasRoundedCorners(const Layer& layer) { return layer.cornerRadius() > 0 && layer.maskedCorners() != 0; }

std::optional<Rect> Renderer::opaqueCoverInPixels(const Layer& model, const Layer& shown,
                                                  const AffineTransform& placed) const {
    if (!isOpaqueRectangle(model, shown, placed) || hasRoundedCorners(shown)) return std::nullopt;
    const Rect area = placed.apply(shown.bounds());
    // Edges inside a pixel let some of what lies below through.
    if (!onWholeDevicePixels(area)) return std::nullopt;
    return devicePixelsAround(area);
}

std::vector<Rect> Renderer::roundedCoverInPixels(const Layer& model, const Layer& shown,
                                                 const AffineTransform& placed) const {
    if (!isOpaqueRectangle(model, shown, placed) || !hasRoundedCorners(shown)) return {};
    // The arcs stay inside the corners' squares (a radius is never more than
    // half a side), so the background fills every pixel wholly inside the
    // rest of the bounds.
    const Rect bounds = shown.bounds();
    const double radius = std::min({shown.cornerRadius(), bounds.width() / 2, bounds.height() / 2});
    std::vector<Rect> inner;
    for (const Rect& band : {bounds.insetBy(radius, 0), bounds.insetBy(0, radius)}) {
        const Rect pixels = devicePixelsInside(placed.apply(band));
        if (pixels.width() > 0 && pixels.height() > 0) inner.push_back(pixels);
    }
    return inner;
}

void Renderer::addPaintedInside(const Layer& model, const Layer& shown, const AffineTransform& placed,
                                std::optional<Rect> clip, int depth, PixelCover& painted) const {
    // A layer painted from a picture is left out, and so is one that
    // animates outside a frame's fixed time: it could show elsewhere when it
    // is drawn.
    if (pictures_ && LayerPictureCache::suits(model)) return;
    if (model.hasAnimations() && !FrameTimeScope::nowMs()) return;
    if (shown.isHidden() || shown.opacity() < 1 || shown.maskPath() || model.mask() || shown.bounds().isEmpty()) return;
    if (placed.b != 0 || placed.c != 0 || placed.a <= 0 || placed.d <= 0) return;
    Rect area = placed.apply(shown.bounds());
    if (clip) area = area.intersection(*clip);
    if (area.isEmpty()) return;
    if (const auto& background = shown.backgroundColor(); background && background->alpha >= 1) {
        // Its background fills every pixel wholly inside it; only square
        // corners fill the whole rectangle.
        if (hasRoundedCorners(shown)) return;
        const Rect pixels = devicePixelsInside(area);
        if (pixels.width() > 0 && pixels.height() > 0) painted.add(pixels);
        return;
    }
    if (depth == 0) return;
    // A container without a background of its own: what its sublayers fill.
    if (shown.masksToBounds()) {
        if (hasRoundedCorners(shown)) return;
        clip = area;
    }
    for (const auto& inner : model.sublayers()) {
        const Shown sub = shownFor(*inner);
        addPaintedInside(*inner, *sub.layer, placedOnDevice(placed, *inner, *sub.layer), clip, depth - 1, painted);
    }
}

Rect Renderer::pixelsAround(const Rect& area) const {
    return devicePixelsAround(userToDevice(context_.cairo()).apply(area));
}

Rect Renderer::devicePixelsAround(const Rect& device) const { return wholeDevicePixels(device, std::floor, std::ceil); }

Rect Renderer::devicePixelsInside(const Rect& device) const {
    const Rect pixels = wholeDevicePixels(device, std::ceil, std::floor);
    return {pixels.x(), pixels.y(), std::max(pixels.width(), 0.0), std::max(pixels.height(), 0.0)};
}

Rect Renderer::wholeDevicePixels(const Rect& device, double (*roundStart)(double), double (*roundEnd)(double)) const {
    double pixelsX = 1, pixelsY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(context_.cairo()), &pixelsX, &pixelsY);
    // Rounding first keeps edges that are whole but for rounding where they are.
    const auto snap = [](double pixels, double (*round)(double)) {
        return std::abs(pixels - std::round(pixels)) < kWholePixelSlack ? std::round(pixels) : round(pixels);
    };
    const double left = snap(device.minX() * pixelsX, roundStart);
    const double top = snap(device.minY() * pixelsY, roundStart);
    const double right = snap(device.maxX() * pixelsX, roundEnd);
    const double bottom = snap(device.maxY() * pixelsY, roundEnd);
    return {left, top, right - left, bottom - top};
}

bool Renderer::clipToSolidMaskShape(const Layer& mask) {
    // A shape whose only animation is its path's (a window's disc growing
    // into a page) clips by the path as it shows at this frame.
    const bool onlyPathMoves = std::ranges::all_of(mask.animationKeys(), [&mask](const std::string& key) {
        const auto* animation = dynamic_cast<const PropertyAnimation*>(mask.animationForKey(key));
        return animation && animation->keyPath() == "path";
    });
    if (!onlyPathMoves || !dynamic_cast<const ShapeLayer*>(&mask)) return false;
    const Shown shownMask = shownFor(mask);
    const auto* shape = dynamic_cast<const ShapeLayer*>(shownMask.layer);
    if (!shape || shape->isHidden() || shape->opacity() < 1 || shape->masksToBounds()) {
        return false;
    }
    if (!shape->sublayers().empty() || shape->mask() || shape->maskPath() || shape->contents() || shape->hasShadow()) {
        return false;
    }
    if ((shape->backgroundColor() && shape->backgroundColor()->alpha > 0) || shape->borderWidth() > 0) return false;
    if (!shape->path() || shape->path()->isEmpty() || !shape->fillColor() || shape->fillColor()->alpha < 1) {
        return false;
    }
    if (shape->strokeColor() && shape->strokeColor()->alpha > 0 && shape->lineWidth() > 0) return false;
    cairo_t* cr = context_.cairo();
    cairo_matrix_t toUser;
    cairo_get_matrix(cr, &toUser);
    BezierPath outline = *shape->path();
    outline.setFillRule(shape->fillRule());
    context_.saveGState();
    context_.concatCTM(shape->transformToSuperlayer());
    const AffineTransform toShape = context_.ctm();
    context_.restoreGState();
    const cairo_matrix_t placed{toShape.a, toShape.b, toShape.c, toShape.d, toShape.tx, toShape.ty};
    cairo_set_matrix(cr, &placed);
    context_.clipTo(outline);
    cairo_set_matrix(cr, &toUser);
    return true;
}

bool Renderer::isSolidShape(const Layer& model, const Layer& shown) {
    // An opaque background hides what the layer draws over it, so the
    // shadow's shape is the background's when nothing reaches past it.
    const auto& background = shown.backgroundColor();
    if (!background || background->alpha < 1 || shown.contents()) return false;
    // A rectangle inset this far from the bounds lies inside the rounded corners.
    const double cornerInset = shown.cornerRadius() * (1 - std::sqrt(0.5));
    const Rect inner = shown.bounds().insetBy(cornerInset, cornerInset);
    if (shown.drawingExtent().unionWith(shown.bounds()) != shown.bounds()) return false;
    for (const auto& sublayer : model.sublayers()) {
        const Shown sub = shownFor(*sublayer);
        if (sub.layer->isHidden()) continue;
        const Rect area = sub.layer->transformToSuperlayer().apply(coverage(*sublayer, *sub.layer, true));
        if (inner.isEmpty() || inner.unionWith(area) != inner) return false;
    }
    return true;
}

Rect Renderer::shadowArea(const Layer& shown, const Rect& shape) {
    const double reach = kShadowReach * shown.shadowRadius() + 1;
    return shape.offsetBy(shown.shadowOffset().width, shown.shadowOffset().height).insetBy(-reach, -reach);
}

Rect Renderer::coverage(const Layer& model, const Layer& shown, bool withShadow) {
    Rect area = shown.masksToBounds() ? shown.bounds() : shown.drawingExtent();
    if (!shown.masksToBounds()) {
        for (const auto& sublayer : model.sublayers()) {
            const Shown sub = shownFor(*sublayer);
            if (sub.layer->isHidden()) continue;
            area = area.unionWith(sub.layer->transformToSuperlayer().apply(coverage(*sublayer, *sub.layer, true)));
        }
        if (withShadow && shown.hasShadow()) {
            area = area.unionWith(shadowArea(shown, shown.shadowPath() ? shown.shadowPath()->bounds() : area));
        }
    }
    if (shown.maskPath()) area = area.intersection(shown.maskPath()->bounds());
    return area;
}

ImagePtr Renderer::renderImage(const Layer& layer, double scale) {
    const Size size = layer.bounds().size;
    if (size.width <= 0 || size.height <= 0) return nullptr;
    BitmapContext bitmap(size, scale);
    Renderer(bitmap.context()).drawLayerInOwnSpace(layer);
    return bitmap.makeImage();
}

ImagePtr Renderer::snapshot(const View& view, double scale) { return renderImage(*view.layer(), scale); }

bool Renderer::writePng(const View& view, const std::filesystem::path& file, double scale) {
    const ImagePtr image = snapshot(view, scale);
    if (!image) return false;
    const std::vector<uint8_t> bytes = image->pngData();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace ui

