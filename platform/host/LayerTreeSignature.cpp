/*
 * Folds the properties of layers, word by word, into one 64-bit hash that can be compared between
 * frames. The public functions differ in which parts they feed to a fresh Hasher: placement,
 * appearance, or the whole subtree by way of addLayer and addContents, which call each other. The
 * order of the add calls is part of the result, so values are comparable only when they come from
 * the same function. A property that affects drawing but is not added here would change without a
 * repaint.
 */
#include "host/LayerTreeSignature.h"

#include "host/HostSurface.h"
#include "ui/view/View.h"
#include "ui/view/Layer.h"
#include "ui/view/ShapeLayer.h"

#include <bit>
#include <optional>

namespace host {

namespace {

// One multiply and shift a 64-bit word: quick enough to fingerprint every
// layer each frame, and good enough to tell two frames apart.
class Hasher {
public:
    // The odd multiplier and the shift are both reversible, so from the same state two different
    // words give two different states. The shift brings high bits down, since a multiplication
    // carries only upward.
    void add(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
    }
    // Compares bits, not numbers: 0.0 and -0.0 give different hashes, which costs at most a
    // needless repaint.
    void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
    void add(bool value) { add(static_cast<std::uint64_t>(value)); }
    void add(const void* pointer) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
    void add(ui::Point p) { add(p.x), add(p.y); }
    void add(ui::Size s) { add(s.width), add(s.height); }
    void add(const ui::Rect& r) { add(r.origin), add(r.size); }
    void add(const ui::Color& c) { add(c.red), add(c.green), add(c.blue), add(c.alpha); }
    void add(const ui::AffineTransform& t) { add(t.a), add(t.b), add(t.c), add(t.d), add(t.tx), add(t.ty); }
    void add(const ui::BezierPath& path) {
        // The count goes in first, so that the end of the path cannot be confused with the values
        // added after it.
        add(static_cast<std::uint64_t>(path.elements().size()));
        for (const auto& element : path.elements()) {
            add(static_cast<std::uint64_t>(element.kind));
            for (const ui::Point& point : element.points) add(point);
        }
    }
    template <typename T>
    void add(const std::optional<T>& value) {
        // Presence is added before the value, so an empty optional differs from one that holds a
        // zero.
        add(value.has_value());
        if (value) add(*value);
    }

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addShape(Hasher& hasher, const ui::ShapeLayer& shape) {
    hasher.add(shape.path());
    hasher.add(shape.fillColor());
    hasher.add(static_cast<std::uint64_t>(shape.fillRule()));
    hasher.add(shape.strokeColor());
    hasher.add(shape.lineWidth());
    for (double dash : shape.lineDashPattern()) hasher.add(dash);
    hasher.add(shape.lineDashPhase());
    hasher.add(static_cast<std::uint64_t>(shape.lineCap()));
    hasher.add(static_cast<std::uint64_t>(shape.lineJoin()));
    hasher.add(shape.miterLimit());
    hasher.add(shape.strokeStart());
    hasher.add(shape.strokeEnd());
}

// Where the layer sits in its superlayer and how faded it is.
void addPlacement(Hasher& hasher, const ui::Layer& layer) {
    hasher.add(layer.position());
    hasher.add(layer.anchorPoint());
    hasher.add(layer.zPosition());
    hasher.add(layer.transform());
    hasher.add(layer.opacity());
}

// What the layer itself draws in its own coordinates, without its sublayers.
void addAppearance(Hasher& hasher, const ui::Layer& layer) {
    hasher.add(layer.bounds());
    hasher.add(layer.backgroundColor());
    hasher.add(layer.cornerRadius());
    hasher.add(static_cast<std::uint64_t>(layer.maskedCorners()));
    hasher.add(layer.borderWidth());
    hasher.add(layer.borderColor());
    hasher.add(layer.masksToBounds());
    hasher.add(layer.shadowColor());
    hasher.add(layer.shadowOffset());
    hasher.add(layer.shadowOpacity());
    hasher.add(layer.shadowRadius());
    hasher.add(layer.shadowPath());
    hasher.add(layer.maskPath());
    // Contents count by address, so a new object changes the hash even if it looks the same.
    hasher.add(layer.contents().get());
    hasher.add(static_cast<std::uint64_t>(layer.contentsGravity()));
    // These let a layer marked for display change the hash when none of its other properties did.
    hasher.add(layer.needsDisplay());
    hasher.add(layer.displayMarks());
    if (const auto* shape = dynamic_cast<const ui::ShapeLayer*>(&layer)) addShape(hasher, *shape);
}

void addLayer(Hasher& hasher, const ui::Layer& layer);

// The layer's appearance, its mask and its sublayers.
void addContents(Hasher& hasher, const ui::Layer& layer) {
    addAppearance(hasher, layer);
    if (layer.mask()) addLayer(hasher, *layer.mask());
    // Sublayer counts record the nesting: a child that holds a grandchild adds 1, 1, 0 from the
    // root down, while two childless children add 2, 0, 0.
    hasher.add(static_cast<std::uint64_t>(layer.sublayers().size()));
    for (const auto& sublayer : layer.sublayers()) addLayer(hasher, *sublayer);
}

void addLayer(Hasher& hasher, const ui::Layer& layer) {
    // The address tells apart two layers with equal properties, so replacing one by its twin
    // counts as a change.
    hasher.add(&layer);
    hasher.add(layer.isHidden());
    // Nothing of a hidden layer shows, whatever else it holds.
    if (layer.isHidden()) return;
    addPlacement(hasher, layer);
    addContents(hasher, layer);
}

}  // namespace

std::uint64_t LayerTreeSignature::of(const ui::Layer& root) {
    Hasher hasher;
    addLayer(hasher, root);
    return hasher.value();
}

std::uint64_t LayerTreeSignature::ofLayerAlone(const ui::Layer& layer) {
    Hasher hasher;
    // No address goes in here, so two layers with the same placement and appearance give the same
    // value.
    addPlacement(hasher, layer);
    addAppearance(hasher, layer);
    return hasher.value();
}

std::uint64_t LayerTreeSignature::ofContents(const ui::Layer& layer) {
    Hasher hasher;
    // The hidden test in addLayer is bypassed for this layer, so its contents are hashed even
    // while it is hidden; hidden sublayers are still cut short.
    hasher.add(&layer);
    addContents(hasher, layer);
    return hasher.value();
}

std::uint64_t LayerTreeSignature::of(const HostSurface& surface) {
    Hasher hasher;
    // Trees are added bottom to top, so a change in their stacking changes the value too.
    for (const auto& tree : surface.trees()) {
        hasher.add(tree.origin);
        addLayer(hasher, *tree.root->layer());
    }
    return hasher.value();
}

}  // namespace host
