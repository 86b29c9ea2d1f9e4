#pragma once

#include "ui/animation/AnimationValue.h"
#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/ContentMode.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Animation;
class GraphicsContext;
class ShadowMask;
class View;

// A rectangle of drawn content in a tree of layers: background, rounded
// corners, border, shadow, image contents, a mask and sublayers. Every view
// has one; layers can also be added on their own. Layers live in
// std::shared_ptr: a layer holds its sublayers strongly and its superlayer
// weakly.
//
// Geometry: bounds is the layer's own coordinate space (its origin scrolls
// the content); position is where the anchor point (in unit coordinates of
// the bounds, the middle by default) sits in the superlayer; the transform
// turns and scales the layer about the anchor point.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    // Corners that cornerRadius rounds, combined with |.
    enum CornerMask : unsigned {
        minXMinYCorner = 1u << 0,  // top left
        maxXMinYCorner = 1u << 1,  // top right
        minXMaxYCorner = 1u << 2,  // bottom left
        maxXMaxYCorner = 1u << 3,  // bottom right
        allCorners = 15u,
    };

    Layer();
    virtual ~Layer();
    Layer& operator=(const Layer&) = delete;

    // Geometry
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);
    Point position() const { return position_; }
    void setPosition(Point position);
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchor);
    // Later siblings and higher zPosition draw on top; zPosition wins.
    double zPosition() const { return zPosition_; }
    void setZPosition(double z);
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);
    // The box the layer covers in its superlayer, transform included. Setting
    // it sets the size of the bounds and the position.
    Rect frame() const;
    void setFrame(const Rect& frame);

    // Appearance
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    unsigned maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned corners);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color);
    // Whether the contents and sublayers are clipped to the rounded bounds.
    // Clipping also cuts away the layer's own shadow.
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    // Whether a host that keeps pictures of layers draws this one and its
    // sublayers once into a picture and shows that while nothing in it
    // changes, wherever the layer moves and however it fades.
    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterize) { shouldRasterize_ = rasterize; }

    // Shadow, drawn blurred under the layer: the shape of shadowPath when set,
    // else the shape of everything the layer draws.
    const Color& shadowColor() const { return shadowColor_; }
    void setShadowColor(const Color& color);
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset);
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius);
    const std::optional<BezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<BezierPath> path);
    bool hasShadow() const { return shadowOpacity_ > 0 && shadowColor_.alpha > 0; }

    // Masks: the layer shows only where the mask layer (in this layer's
    // coordinates) has alpha, or only inside the mask path.
    const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask);
    const std::optional<BezierPath>& maskPath() const { return maskPath_; }
    void setMaskPath(std::optional<BezierPath> path);

    // Image contents, placed in the bounds by the gravity.
    const ImagePtr& contents() const { return contents_; }
    void setContents(ImagePtr image);
    ContentMode contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(ContentMode gravity);

    // The tree
    std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    void addSublayer(std::shared_ptr<Layer> layer);
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling);
    void insertSublayerAbove(std::shared_ptr<Layer> layer, const Layer* sibling);
    void removeFromSuperlayer();
    // The view whose layer this is, if any.
    View* view() const { return view_; }

    // Coordinates: maps points of this layer's bounds space to the
    // superlayer's, and between any two layers (through the roots of their
    // trees, which share one space, as windows share the screen).
    AffineTransform transformToSuperlayer() const;
    AffineTransform transformToRoot() const;
    Point convertPoint(Point point, const Layer* to) const;
    Rect convertRect(const Rect& rect, const Layer* to) const;

    // Drawing. A layer's own drawing runs in its bounds space, over the
    // background and contents and under the sublayers; the base draws the
    // owning view's draw().
    void setNeedsDisplay() {
        changed();
        needsDisplay_ = true;
        ++displayMarks_;
    }
    bool needsDisplay() const { return needsDisplay_; }
    // How often the layer was marked for display: a fingerprint of its own
    // drawing that, unlike the mark, stays when the layer is drawn.
    std::uint64_t displayMarks() const { return displayMarks_; }
    void clearNeedsDisplay() const { needsDisplay_ = false; }
    virtual void drawInContext(GraphicsContext& context) const;
    // Whether drawInContext is cut to the bounds, as a bitmap backing store is.
    virtual bool clipsDrawingToBounds() const { return true; }
    // Whether that cut also rounds the masked corners, as it does for a layer
    // whose drawing is its fill (a gradient); other drawing, like contents,
    // keeps its square corners unless masksToBounds clips it.
    virtual bool roundsDrawingCorners() const { return false; }
    // The area, in the layer's own coordinates, that its own drawing may reach.
    virtual Rect drawingExtent() const { return bounds_; }
    // The shape of the background, border and clipping: the bounds with the
    // masked corners rounded.
    BezierPath boundsShape() const;

    // Animations, on the run loop's clock. Adding copies the animation; an
    // animation with the key of one already running replaces it, and the old
    // one stops unfinished.
    void addAnimation(const Animation& animation, std::string key = {});
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    const Animation* animationForKey(std::string_view key) const;
    std::vector<std::string> animationKeys() const;
    bool hasAnimations() const { return !animations_.empty(); }
    // Whether an animation has not reached its end yet.
    bool hasRunningAnimations() const;
    // Whether every animation only moves, turns, scales or fades the layer
    // (position, transform or opacity), leaving what it draws as it is.
    bool animatesOnlyPlacement() const;
    // A copy of this layer's own properties (no sublayers) as they show now,
    // with the running animations applied. Rendering draws this; the layer
    // itself keeps the model values.
    std::shared_ptr<Layer> presentation() const;
    bool isPresentation() const { return isPresentation_; }
    // Called by the animation driver: ends the animations whose time is up
    // and collects their stop calls. Returns the clock time (ms) at which the
    // next one ends, infinity when none is running.
    double advanceAnimations(double nowMs, std::vector<std::function<void()>>& stopCalls);

    // Properties by key path, for animations.
    virtual std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const;
    virtual bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value);

protected:
    // Copies the properties and, for a moment, the tree links; presentation()
    // drops the links from the copy.
    Layer(const Layer& other) = default;
    // A copy of the most derived kind, for presentation().
    virtual std::shared_ptr<Layer> copyForPresentation() const;
    // Every animatable setter calls this before changing the value, so that a
    // change inside a view animation block animates from what shows now.
    void willChange(std::string_view keyPath);
    // Tells the host that what shows may have changed (FrameRequest), unless
    // this is a presentation copy.
    void changed() const;

private:
    friend class View;
    friend class Renderer;

    struct RunningAnimation {
        std::string key;
        std::shared_ptr<Animation> animation;
        double startMs = 0;
        bool stopped = false;
    };

    void attachSublayer(const std::shared_ptr<Layer>& layer);
    std::size_t indexOfSublayer(const Layer* layer) const;
    void stopUnfinished(RunningAnimation& running);
    void notifyViewOfBoundsChange(Size oldSize);

    Rect bounds_;
    Point position_;
    Point anchorPoint_{0.5, 0.5};
    double zPosition_ = 0;
    AffineTransform transform_;
    bool hidden_ = false;
    double opacity_ = 1;
    std::optional<Color> backgroundColor_;
    double cornerRadius_ = 0;
    unsigned maskedCorners_ = allCorners;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    bool masksToBounds_ = false;
    bool shouldRasterize_ = false;
    Color shadowColor_ = Color::black();
    Size shadowOffset_{0, -3};
    double shadowOpacity_ = 0;
    double shadowRadius_ = 3;
    std::optional<BezierPath> shadowPath_;
    std::shared_ptr<Layer> mask_;
    std::optional<BezierPath> maskPath_;
    ImagePtr contents_;
    ContentMode contentsGravity_ = ContentMode::scaleToFill;
    mutable bool needsDisplay_ = true;
    std::uint64_t displayMarks_ = 0;

    std::weak_ptr<Layer> superlayer_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    View* view_ = nullptr;
    std::vector<RunningAnimation> animations_;
    bool isPresentation_ = false;
    // The renderer's last shadow mask of this layer, kept for the next frame.
    mutable std::shared_ptr<const ShadowMask> shadowMask_;
};

}  // namespace ui
