/*
 * Carries out drawing verbs on a cairo context. The state is split: colours, global alpha and the
 * flag for a squashed transform live in state_, the rest in cairo, and saveGState and
 * restoreGState move both stacks in step. While the flag is set, paint verbs draw nothing. The
 * source colour is set just before painting, with the alpha worked in, and verbs that bring their
 * own shape put the current path aside meanwhile. Images are painted part by part, from a cached
 * resampled copy where that works and otherwise straight from their surface.
 */
#include "ui/graphics/GraphicsContext.h"

#include "ui/graphics/ScaledImageCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

// Both sides list the six numbers in the same order (a is xx, b is yx, c is xy, d is yy), so
// nothing is transposed; ctm() reads them back the same way.
cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

cairo_fill_rule_t toCairo(FillRule rule) {
    return rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

cairo_line_cap_t toCairo(LineCap cap) {
    switch (cap) {
        case LineCap::butt:
            return CAIRO_LINE_CAP_BUTT;
        case LineCap::round:
            return CAIRO_LINE_CAP_ROUND;
        case LineCap::square:
            return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t toCairo(LineJoin join) {
    switch (join) {
        case LineJoin::miter:
            return CAIRO_LINE_JOIN_MITER;
        case LineJoin::round:
            return CAIRO_LINE_JOIN_ROUND;
        case LineJoin::bevel:
            return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_MITER;
}

cairo_operator_t toCairo(BlendMode mode) {
    switch (mode) {
        case BlendMode::normal: return CAIRO_OPERATOR_OVER;
        case BlendMode::multiply: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::screen: return CAIRO_OPERATOR_SCREEN;
        case BlendMode::overlay: return CAIRO_OPERATOR_OVERLAY;
        case BlendMode::darken: return CAIRO_OPERATOR_DARKEN;
        case BlendMode::lighten: return CAIRO_OPERATOR_LIGHTEN;
        case BlendMode::colorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
        case BlendMode::colorBurn: return CAIRO_OPERATOR_COLOR_BURN;
        case BlendMode::softLight: return CAIRO_OPERATOR_SOFT_LIGHT;
        case BlendMode::hardLight: return CAIRO_OPERATOR_HARD_LIGHT;
        case BlendMode::difference: return CAIRO_OPERATOR_DIFFERENCE;
        case BlendMode::exclusion: return CAIRO_OPERATOR_EXCLUSION;
        case BlendMode::hue: return CAIRO_OPERATOR_HSL_HUE;
        case BlendMode::saturation: return CAIRO_OPERATOR_HSL_SATURATION;
        case BlendMode::color: return CAIRO_OPERATOR_HSL_COLOR;
        case BlendMode::luminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
        case BlendMode::clear: return CAIRO_OPERATOR_CLEAR;
        case BlendMode::copy: return CAIRO_OPERATOR_SOURCE;
        // In cairo the in, out, destination-in and destination-atop operators also act outside the
        // drawn shape: they clear what is there, as far as the clip reaches.
        case BlendMode::sourceIn: return CAIRO_OPERATOR_IN;
        case BlendMode::sourceOut: return CAIRO_OPERATOR_OUT;
        case BlendMode::sourceAtop: return CAIRO_OPERATOR_ATOP;
        case BlendMode::destinationOver: return CAIRO_OPERATOR_DEST_OVER;
        case BlendMode::destinationIn: return CAIRO_OPERATOR_DEST_IN;
        case BlendMode::destinationOut: return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::destinationAtop: return CAIRO_OPERATOR_DEST_ATOP;
        case BlendMode::xorMode: return CAIRO_OPERATOR_XOR;
        case BlendMode::plusLighter: return CAIRO_OPERATOR_ADD;
    }
    // Reached only by a value outside the enumerators, which then paints as normal.
    return CAIRO_OPERATOR_OVER;
}

// Takes the current path aside while a verb builds a path of its own, and
// puts it back afterwards, so that the verb leaves it as it was.
class KeptPath {
public:
    // cairo_save does not cover the path, hence this copy. The copy holds user space coordinates,
    // so the transform must be the same when it is put back as it was here, or the path would
    // move.
    explicit KeptPath(cairo_t* cr) : cr_(cr), path_(cairo_copy_path(cr)) { cairo_new_path(cr); }
    ~KeptPath() {
        cairo_new_path(cr_);
        // Appending a path that failed to copy would put the whole context in an error state, so
        // the current path is then left empty.
        if (path_->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, path_);
        cairo_path_destroy(path_);
    }
    KeptPath(const KeptPath&) = delete;
    KeptPath& operator=(const KeptPath&) = delete;

private:
    cairo_t* cr_;
    cairo_path_t* path_;
};

void addRect(cairo_t* cr, const Rect& r) { cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height()); }

// The three spans that a nine-part image is cut into along one direction:
// the source in pixels and the target in points. Caps that do not fit the
// target shrink together.
struct Spans {
    // Four boundaries make three spans: span i runs from entry i to entry i + 1.
    double source[4];
    double target[4];
};

// Caps come in points, so the image length is brought to points as well. For example, 60 pixels at
// scale 2 with caps of 10 and 10 and a target of 100 from 0 give source cuts 0, 20, 40, 60 and
// target cuts 0, 10, 90, 100. With a target of 10 the caps shrink by half and the target cuts are
// 0, 5, 5, 10, so the middle span is empty.
Spans cutSpans(double pixels, double scale, double startCap, double endCap, double targetStart, double targetLength) {
    const double imageLength = pixels / scale;
    startCap = std::clamp(startCap, 0.0, imageLength);
    // The end cap gets only what the start cap left, so the two source cuts cannot cross.
    endCap = std::clamp(endCap, 0.0, imageLength - startCap);
    const double caps = startCap + endCap;
    const double shrink = caps > targetLength && caps > 0 ? targetLength / caps : 1;
    return {{0, startCap * scale, pixels - endCap * scale, pixels},
            {targetStart, targetStart + startCap * shrink, targetStart + targetLength - endCap * shrink,
             targetStart + targetLength}};
}

// Device pixels closer than this to a whole pixel are taken as whole.
constexpr double kPixelRounding = 1e-6;

// Paints the part from the image's copy resampled to the device pixels it
// covers, when that draws the same as resampling it here; false when the part
// must be drawn straight from the image. Alpha is the context's global alpha;
// a template image paints its tint colour, given with that alpha.
bool paintScaledCopy(cairo_t* cr, const Image& image, const Rect& sourcePixels, const Rect& target, double alpha) {
    // A copy painted over what is there matches the part painted directly
    // only for plain compositing with smooth edges and no turning or flipping.
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT) {
        return false;
    }
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr, &toDevice);
    if (toDevice.xy != 0 || toDevice.yx != 0 || toDevice.xx <= 0 || toDevice.yy <= 0) return false;
    // Device units may be points of a surface with a device scale.
    double pixelsX = 1, pixelsY = 1;
    // Inside a pushed cairo group the drawing lands on the group's surface, so the scale is asked
    // of that one.
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsX, &pixelsY);
    // From user space to device units to pixels: a target x of 5 under scale 2 and offset 3, on a
    // surface with device scale 2, starts at pixel (2 * 5 + 3) * 2 = 26.
    const double startX = (toDevice.xx * target.x() + toDevice.x0) * pixelsX;
    const double startY = (toDevice.yy * target.y() + toDevice.y0) * pixelsY;
    ScaledImageCache::Key key;
    key.sourcePixels = sourcePixels;
    key.width = toDevice.xx * target.width() * pixelsX;
    key.height = toDevice.yy * target.height() * pixelsY;
    // The whole part of the position merely shifts the copy, while the fraction changes how pixels
    // blend and so belongs in the key: starts at 10.25 and 37.25 give the same fraction. Rounding
    // down keeps the fraction from being negative: -0.25 splits into -1 and 0.75.
    const double left = std::floor(startX), top = std::floor(startY);
    key.fractionX = startX - left;
    key.fractionY = startY - top;
    // Pixels that land on pixels (but for rounding) are copied as they are
    // without any help.
    const auto whole = [](double pixels) { return std::abs(pixels - std::round(pixels)) < kPixelRounding; };
    // Size and position must both match: a part 40 pixels wide in a target 20 points wide at
    // device scale 2 qualifies, unless its start falls between two pixels.
    if (std::abs(key.width - sourcePixels.width()) < kPixelRounding &&
        std::abs(key.height - sourcePixels.height()) < kPixelRounding && whole(startX) && whole(startY)) {
        return false;
    }
    ScaledImageCache* cache = ScaledImageCache::of(image.surface());
    // A missing cache or copy is no error. Up to here the context has only been read, so the
    // caller can still draw the part directly.
    if (!cache) return false;
    const std::shared_ptr<const ScaledImageCache::Copy> copy = cache->copyFor(image.surface(), key);
    if (!copy) return false;

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(copy->surface());
    cairo_matrix_t toCopy;
    // Maps device units to the copy: scale to pixels, then take off the whole-pixel start. With a
    // device scale of 2 and left at 26, device x 13 reads the copy at 0.
    cairo_matrix_init(&toCopy, pixelsX, 0, 0, pixelsY, -left, -top);
    cairo_pattern_set_matrix(pattern, &toCopy);
    cairo_save(cr);
    // cairo ties a pattern to the user space in force when it becomes the source or mask, and the
    // matrix above expects device units, so the transform must be reset first. The clip stays
    // where it is.
    cairo_identity_matrix(cr);
    if (image.drawsAsTemplate()) {
        // The dereference relies on drawsAsTemplate holding only when there is a tint colour.
        const Color& tint = *image.tintColor();
        cairo_set_source_rgba(cr, tint.red, tint.green, tint.blue, tint.alpha * alpha);
        // Only the copy's alpha counts here; the colour comes from the tint.
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        // The pattern keeps cairo's default of being transparent outside its surface, so no clip
        // to the target is needed, unlike in paintImagePart.
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    return true;
}

}  // namespace

GraphicsContext::GraphicsContext(cairo_t* cr) : cr_(cr) {
    if (!cr) throw std::invalid_argument("a graphics context needs a cairo context");
    cairo_reference(cr_);
    // The platform's defaults differ from cairo's in the line width; the save
    // lets the destructor give the caller its own settings back.
    cairo_save(cr_);
    cairo_set_line_width(cr_, 1);
}

GraphicsContext::~GraphicsContext() {
    // Runs once more than there are open saves, to undo the constructor's own save too; a
    // forgotten restoreGState thus does no harm to the caller's settings. Saves made directly
    // through cairo() are not counted and must be balanced by whoever makes them.
    for (std::size_t i = 0; i <= saved_.size(); ++i) cairo_restore(cr_);
    cairo_destroy(cr_);
}

void GraphicsContext::saveGState() {
    saved_.push_back(state_);
    cairo_save(cr_);
}

void GraphicsContext::restoreGState() {
    // An unmatched restore would pop the constructor's save, and the destructor would then restore
    // once too often, which is an error in cairo.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    cairo_restore(cr_);
}

void GraphicsContext::concatCTM(const AffineTransform& transform) {
    // Once the plane is squashed, further transforms cannot bring it back; only restoreGState can,
    // as the flag is part of the saved state.
    if (!canDraw()) return;
    cairo_matrix_t current;
    cairo_get_matrix(cr_, &current);
    const cairo_matrix_t step = toCairo(transform);
    cairo_matrix_t combined;
    // The first factor is applied first, so the new step acts on user coordinates before the
    // existing transform: after a translation by 10, a scale of 2 sends x = 3 to 3 * 2 + 10 = 16.
    cairo_matrix_multiply(&combined, &step, &current);
    // The inversion works in place, so it is tried on a copy.
    cairo_matrix_t inverse = combined;
    // cairo refuses a transform it cannot invert and stops drawing for good.
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
        // cairo keeps its last invertible transform, which is also what ctm() goes on returning.
        state_.degenerate = true;
        return;
    }
    cairo_set_matrix(cr_, &combined);
}

void GraphicsContext::translateCTM(double dx, double dy) { concatCTM(AffineTransform::makeTranslation(dx, dy)); }

void GraphicsContext::scaleCTM(double sx, double sy) { concatCTM(AffineTransform::makeScale(sx, sy)); }

void GraphicsContext::rotateCTM(double radians) { concatCTM(AffineTransform::makeRotation(radians)); }

AffineTransform GraphicsContext::ctm() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void GraphicsContext::setAlpha(double alpha) {
    // std::clamp lets NaN through, so a value that is not finite is ignored and the former alpha
    // stays.
    if (std::isfinite(alpha)) state_.alpha = std::clamp(alpha, 0.0, 1.0);
}

void GraphicsContext::setBlendMode(BlendMode mode) { cairo_set_operator(cr_, toCairo(mode)); }

void GraphicsContext::setShouldAntialias(bool antialias) {
    cairo_set_antialias(cr_, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void GraphicsContext::setFastAntialias() { cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST); }

void GraphicsContext::setLineWidth(double width) {
    // A negative width becomes 0, while a width that is not finite leaves the former one in place.
    if (std::isfinite(width)) cairo_set_line_width(cr_, std::max(width, 0.0));
}

void GraphicsContext::setLineCap(LineCap cap) { cairo_set_line_cap(cr_, toCairo(cap)); }

void GraphicsContext::setLineJoin(LineJoin join) { cairo_set_line_join(cr_, toCairo(join)); }

void GraphicsContext::setMiterLimit(double limit) {
    if (std::isfinite(limit)) cairo_set_miter_limit(cr_, limit);
}

void GraphicsContext::setLineDash(double phase, const std::vector<double>& lengths) {
    // cairo stops drawing for good on an unusable pattern, so such a pattern means solid lines.
    if (!BezierPath::isUsableDash(lengths) || !std::isfinite(phase)) {
        cairo_set_dash(cr_, nullptr, 0, 0);
        return;
    }
    cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), phase);
}

// Runs right before painting, not in the setters, so that the latest alpha counts and no source
// left by another verb is used. A colour of alpha 0.5 under a global alpha of 0.5 paints at 0.25.
void GraphicsContext::setSourceColor(const Color& color) {
    cairo_set_source_rgba(cr_, color.red, color.green, color.blue, color.alpha * state_.alpha);
}

void GraphicsContext::beginPath() { cairo_new_path(cr_); }

void GraphicsContext::addPath(const BezierPath& path) {
    if (canDraw()) path.addTo(cr_);
}

void GraphicsContext::fillPath(FillRule rule) {
    if (!canDraw()) {
        // The path is used up even when nothing can be drawn. cairo's restore does not remove it,
        // so it would otherwise join the next path built.
        cairo_new_path(cr_);
        return;
    }
    cairo_set_fill_rule(cr_, toCairo(rule));
    setSourceColor(state_.fillColor);
    cairo_fill(cr_);
}

// Uses the line settings held by cairo, whereas stroke() takes them from the bezier path.
void GraphicsContext::strokePath() {
    if (!canDraw()) {
        cairo_new_path(cr_);
        return;
    }
    setSourceColor(state_.strokeColor);
    cairo_stroke(cr_);
}

// A clip can only narrow the one in force; to widen it again, restore a state saved earlier.
// Skipping it while nothing can be drawn loses nothing, since the restore that ends that condition
// brings back an older clip anyway.
void GraphicsContext::clip(FillRule rule) {
    if (!canDraw()) {
        cairo_new_path(cr_);
        return;
    }
    cairo_set_fill_rule(cr_, toCairo(rule));
    cairo_clip(cr_);
}

void GraphicsContext::fill(const BezierPath& path) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    path.addTo(cr_);
    cairo_set_fill_rule(cr_, toCairo(path.fillRule()));
    setSourceColor(state_.fillColor);
    cairo_fill(cr_);
}

void GraphicsContext::stroke(const BezierPath& path) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    // Confines the path's own line settings to this stroke. The restore comes before kept is
    // destroyed and leaves the path alone, which is why both are needed.
    cairo_save(cr_);
    cairo_set_line_width(cr_, path.lineWidth());
    cairo_set_line_cap(cr_, toCairo(path.lineCapStyle()));
    cairo_set_line_join(cr_, toCairo(path.lineJoinStyle()));
    cairo_set_miter_limit(cr_, path.miterLimit());
    cairo_set_dash(cr_, path.lineDash().data(), static_cast<int>(path.lineDash().size()), path.lineDashPhase());
    path.addTo(cr_);
    setSourceColor(state_.strokeColor);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void GraphicsContext::clipTo(const BezierPath& path) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    path.addTo(cr_);
    cairo_set_fill_rule(cr_, toCairo(path.fillRule()));
    cairo_clip(cr_);
}

void GraphicsContext::fillRect(const Rect& rect) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    // A lone rectangle covers the same area under either fill rule, so the rule left by an earlier
    // verb does not matter.
    addRect(cr_, rect);
    setSourceColor(state_.fillColor);
    cairo_fill(cr_);
}

void GraphicsContext::strokeRect(const Rect& rect) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    addRect(cr_, rect);
    setSourceColor(state_.strokeColor);
    cairo_stroke(cr_);
}

void GraphicsContext::clearRect(const Rect& rect) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    cairo_save(cr_);
    // Clearing takes no account of the source colour or the global alpha, so neither is set. The
    // surrounding save keeps the operator from reaching later drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    addRect(cr_, rect);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void GraphicsContext::clipToRect(const Rect& rect) {
    if (!canDraw()) return;
    KeptPath kept(cr_);
    // There is no save around this clip, so it lasts until the caller's next restoreGState.
    addRect(cr_, rect);
    cairo_clip(cr_);
}

Rect GraphicsContext::clipBoundingBox() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Under a rotated transform this is the upright box around the clip in user space, so it can
    // be larger than the area really reachable.
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void GraphicsContext::fillThroughMask(cairo_surface_t* mask, Point deviceOrigin) {
    if (!canDraw()) return;
    cairo_save(cr_);
    // With the transform reset, the origin given to cairo_mask_surface is read in device units and
    // the mask is neither scaled nor turned.
    cairo_identity_matrix(cr_);
    setSourceColor(state_.fillColor);
    cairo_mask_surface(cr_, mask, deviceOrigin.x, deviceOrigin.y);
    cairo_restore(cr_);
}

void GraphicsContext::paintGradient(cairo_pattern_t* pattern, const Gradient& gradient,
                                    GradientDrawingOptions options) {
    // The ends are padded with the end colours; a side that must stay empty
    // gets a hard step to transparent right at its end.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    const std::vector<Color>& colors = gradient.colors();
    const std::vector<double>& locations = gradient.locations();
    auto addStop = [pattern](double offset, const Color& c) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.red, c.green, c.blue, c.alpha);
    };
    if (!options.drawsBeforeStartLocation) {
        // cairo keeps stops at one offset in the order they were added, so the transparent stop
        // must come first: it pads the side before 0, and the first colour holds from 0 on. If the
        // first real stop is at 0.3, that colour also fills 0 to 0.3.
        addStop(0, Color::clear());
        addStop(0, colors.front());
    }
    for (std::size_t i = 0; i < colors.size(); ++i) addStop(locations[i], colors[i]);
    if (!options.drawsAfterEndLocation) {
        // The mirror image of the start: the last colour holds up to 1, and the transparent stop
        // added after it pads what lies beyond.
        addStop(1, colors.back());
        addStop(1, Color::clear());
    }
    cairo_set_source(cr_, pattern);
    // The stops carry the colours' own alpha only, so the global alpha is applied here.
    cairo_paint_with_alpha(cr_, state_.alpha);
    cairo_pattern_destroy(pattern);
}

void GraphicsContext::drawLinearGradient(const Gradient& gradient, Point start, Point end,
                                         GradientDrawingOptions options) {
    // Tested before the pattern is created, because it is paintGradient that releases it.
    if (!canDraw()) return;
    paintGradient(cairo_pattern_create_linear(start.x, start.y, end.x, end.y), gradient, options);
}

void GraphicsContext::drawRadialGradient(const Gradient& gradient, Point startCenter, double startRadius,
                                         Point endCenter, double endRadius, GradientDrawingOptions options) {
    if (!canDraw() || !std::isfinite(startRadius) || !std::isfinite(endRadius)) return;
    // A negative radius would put the pattern, and with it the context, in an error state.
    paintGradient(cairo_pattern_create_radial(startCenter.x, startCenter.y, std::max(startRadius, 0.0), endCenter.x,
                                              endCenter.y, std::max(endRadius, 0.0)),
                  gradient, options);
}

void GraphicsContext::paintImagePart(const Image& image, const Rect& sourcePixels, const Rect& target) {
    // Cutting in nine gives empty parts where a cap is zero or the middle has no room. The
    // divisions below also need a target with area.
    if (target.isEmpty() || sourcePixels.isEmpty()) return;
    if (paintScaledCopy(cr_, image, sourcePixels, target, state_.alpha)) return;
    // A surface of its own for the part makes padding and smoothing stop at the part's edge;
    // otherwise pixels of the neighbouring parts would bleed in.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(image.surface(), sourcePixels.x(), sourcePixels.y(),
                                                               sourcePixels.width(), sourcePixels.height());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    // Padding keeps the part's edges sharp instead of fading them into nothing.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, sourcePixels.width() / target.width(), sourcePixels.height() / target.height());
    // The translation takes effect before the scale, so the target's corner maps to 0: with a
    // target from x 10, 20 wide, and a source 40 wide, x 15 reads pixel (15 - 10) * 2 = 10.
    cairo_matrix_translate(&toPixels, -target.x(), -target.y());
    cairo_pattern_set_matrix(pattern, &toPixels);

    cairo_save(cr_);
    addRect(cr_, target);
    // The padded pattern covers the whole plane, so this clip is what holds the paint to the
    // target.
    cairo_clip(cr_);
    if (image.drawsAsTemplate()) {
        setSourceColor(*image.tintColor());
        cairo_mask(cr_, pattern);
    } else {
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, state_.alpha);
    }
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect) {
    if (!canDraw() || rect.isEmpty() || image.pixelWidth() == 0 || image.pixelHeight() == 0) return;
    // paintImagePart builds its clip rectangle on the current path, which must therefore start out
    // empty. Each clip uses its rectangle up, so keeping the path once serves all the parts.
    KeptPath kept(cr_);
    const double pixelWidth = image.pixelWidth();
    const double pixelHeight = image.pixelHeight();
    if (!image.isResizable()) {
        paintImagePart(image, {0, 0, pixelWidth, pixelHeight}, rect);
        return;
    }
    const EdgeInsets& caps = image.capInsets();
    const Spans columns = cutSpans(pixelWidth, image.scale(), caps.left, caps.right, rect.minX(), rect.width());
    const Spans rows = cutSpans(pixelHeight, image.scale(), caps.top, caps.bottom, rect.minY(), rect.height());
    // Corners keep their size unless the caps had to shrink, the parts between them stretch in one
    // direction, and the centre stretches in both.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{columns.source[column], rows.source[row],
                              columns.source[column + 1] - columns.source[column],
                              rows.source[row + 1] - rows.source[row]};
            const Rect target{columns.target[column], rows.target[row],
                              columns.target[column + 1] - columns.target[column],
                              rows.target[row + 1] - rows.target[row]};
            paintImagePart(image, source, target);
        }
    }
}

void GraphicsContext::drawImage(const Image& image, const Rect& bounds, ContentMode mode) {
    if (!canDraw()) return;
    saveGState();
    clipToRect(bounds);
    // The placed rectangle can overhang the bounds, as with scaleAspectFill, so the clip has to be
    // set before this call; the save and restore around it keep that clip from outlasting the
    // image.
    drawImage(image, contentModeRect(mode, image.size(), bounds));
    restoreGState();
}

}  // namespace ui
