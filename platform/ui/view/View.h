#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/ContentMode.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/FrameRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class GraphicsContext;
class Layer;

// Curves of view animations.
enum class AnimationCurve { easeInOut, easeIn, easeOut, linear };

struct AnimationOptions {
    AnimationCurve curve = AnimationCurve::easeInOut;
    // Plays for ever (until replaced or removed).
    bool repeat = false;
    // Each play runs forwards and then backwards.
    bool autoreverse = false;
};

// Ownership, for every view and every class built on it:
// - Views live in std::shared_ptr (make them with std::make_shared).
// - A view owns its subviews: they live while they are in the tree, or while
//   something else (a controller, a reuse queue) holds them too.
// - A view does not own its superview. It keeps a plain back pointer that the
//   superview sets and clears itself: when the view leaves and when the
//   superview is destroyed. So the pointer never dangles, and a view can take
//   subviews in its constructor, before any shared_ptr owns it (which a
//   weak_ptr would not allow). superview() hands out a shared_ptr to it.
// - Delegates, data sources and targets are held weakly; callbacks that call
//   back into a view or its controller capture it weakly (core::weakSelf), so
//   that nothing outside the tree keeps a screen alive.
// Make views light: state lives in models, decisions in controllers.
//
// A rectangle on screen that draws itself and holds subviews. Every view is
// backed by a Layer, which keeps its geometry and appearance and draws it;
// the view tree and the layer tree stay in step.
//
// Geometry: frame is where the view sits in its superview; bounds is its own
// coordinate space, whose origin scrolls the content; center is the middle of
// the frame; transform turns and scales the view about its center.
class View : public std::enable_shared_from_this<View> {
public:
    // What intrinsicContentSize gives along an axis with no size of its own.
    static constexpr double kNoIntrinsicMetric = -1;

    View();
    explicit View(const Rect& frame);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const std::shared_ptr<Layer>& layer() const { return layer_; }

    // Geometry (the model values: what the view is set to, not what an
    // animation shows on the way there)
    Rect frame() const;
    void setFrame(const Rect& frame);
    Rect bounds() const;
    void setBounds(const Rect& bounds);
    Point center() const;
    void setCenter(Point center);
    AffineTransform transform() const;
    void setTransform(const AffineTransform& transform);

    // Appearance
    double alpha() const;
    void setAlpha(double alpha);
    bool isHidden() const;
    void setHidden(bool hidden);
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    std::optional<Color> backgroundColor() const;
    void setBackgroundColor(std::optional<Color> color);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // A name for tools that look at the screen (journeys, the view tree);
    // no screen depends on it, and none is set unless a screen gives one.
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // The hierarchy
    std::shared_ptr<View> superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    // Adding a view that has another superview moves it.
    void addSubview(std::shared_ptr<View> view);
    void insertSubview(std::shared_ptr<View> view, std::size_t index);
    void insertSubviewAbove(std::shared_ptr<View> view, const View* sibling);
    void insertSubviewBelow(std::shared_ptr<View> view, const View* sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const View* view);
    void sendSubviewToBack(const View* view);
    // This view or the first of its descendants (depth first) with the tag.
    std::shared_ptr<View> viewWithTag(int tag);
    // Whether this view is view or one of its subviews, at any depth.
    bool isDescendantOf(const View* view) const;

    // Coordinates between views; a null view means the coordinates of the
    // top of this view's tree (the window's, once the view is in one).
    Point convertPointTo(Point point, const View* view) const;
    Point convertPointFrom(Point point, const View* view) const;
    Rect convertRectTo(const Rect& rect, const View* view) const;
    Rect convertRectFrom(const Rect& rect, const View* view) const;

    // Layout. setNeedsLayout marks the view; layoutIfNeeded lays out every
    // marked view of the tree it starts from (beginning with the topmost
    // marked ancestor), parents before their subviews.
    void setNeedsLayout() {
        needsLayout_ = true;
        FrameRequest::post();
    }
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    // Places the subviews; the base applies the constraint layout, if one is
    // installed (see setLayoutEngineHook).
    virtual void layoutSubviews();
    // Constraint layout plugs in here, so that views stay free of it: the hook
    // runs from the base layoutSubviews and sets the subviews' frames.
    static void setLayoutEngineHook(std::function<void(View&)> hook);
    // Runs after each layoutSubviews of a layout pass, whatever the view's
    // class, so that the application can follow the layout of any view.
    static void setDidLayoutSubviewsHook(std::function<void(View&)> hook);
    // Constraints are brought up to date, subviews first, before a layout pass.
    virtual void updateConstraints() {}
    void setNeedsUpdateConstraints() { needsUpdateConstraints_ = true; }
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    void updateConstraintsIfNeeded();

    // Sizes. The base sizeThatFits gives the current size; sizeToFit takes
    // what sizeThatFits gives, keeping the frame's origin.
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();
    // The size the content needs by itself, kNoIntrinsicMetric along an axis
    // where it has none (the base has none in both).
    virtual Size intrinsicContentSize() const;
    // The content changed its natural size: the superview lays out again.
    void invalidateIntrinsicContentSize();
    // Where a view that shows text has the baselines of its first and last
    // lines, in points below the vertical centre of its bounds (text sits
    // centred, so this holds at any height). None for a view without text of
    // its own, whose baselines are its bottom edge. A change comes with
    // invalidateIntrinsicContentSize.
    struct BaselineOffsets {
        double first = 0;
        double last = 0;
    };
    virtual std::optional<BaselineOffsets> baselineOffsetsFromCenter() const { return std::nullopt; }

    // Drawing. draw() paints custom content in bounds coordinates over the
    // background and under the subviews; rect is the area to paint.
    void setNeedsDisplay();
    virtual void draw(GraphicsContext& context, const Rect& rect);

    // Touches. hitTest gives the deepest visible, interactive view under the
    // point (in this view's coordinates): hidden views, views at alpha below
    // 0.01 and views with interaction off take nothing, nor do their
    // subviews; a point outside a view's bounds goes to none of its subviews
    // unless the view overrides pointInside.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;

    // Animation on the run loop's clock. The changes take effect at once in
    // the model; what shows moves there over the duration (seconds).
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, double delay, AnimationOptions options,
                        const std::function<void()>& changes, std::function<void(bool finished)> completion = {});
    // A spring: a damping ratio below 1 overshoots; the initial velocity is in
    // whole distances per second.
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        AnimationOptions options, const std::function<void()>& changes,
                        std::function<void(bool finished)> completion = {});
    static void performWithoutAnimation(const std::function<void()>& changes);

protected:
    // For a view backed by a layer of another kind (a gradient, a shape, a
    // canvas): the layer becomes this view's and must not belong to another.
    explicit View(std::shared_ptr<Layer> layer);

    // Hierarchy hooks.
    virtual void willMoveToSuperview(View* newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void didAddSubview(View* subview) { (void)subview; }
    virtual void willRemoveSubview(View* subview) { (void)subview; }

private:
    friend class Layer;

    // Called by the layer when the size of its bounds changed.
    void boundsSizeDidChange();
    // Takes this view out of its superview's subviews and its layer out of
    // the layer tree, without the hooks.
    void detachFromSuperview();
    void attachSubview(const std::shared_ptr<View>& view, std::size_t index);
    std::size_t indexOfSubview(const View* view) const;
    void layoutTree();
    // The layer below which a subview inserted at index goes; none for the top.
    const Layer* layerAtSubviewIndex(std::size_t index) const;

    std::shared_ptr<Layer> layer_;
    // Not owned: see the ownership rule at the top of this file.
    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    ContentMode contentMode_ = ContentMode::scaleToFill;
    int tag_ = 0;
    std::string identifier_;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    bool needsUpdateConstraints_ = true;
};

}  // namespace ui
