#include "host/DamageTracker.h"

#include "host/HostSurface.h"
#include "host/LayerTreeSignature.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>

namespace host {

namespace {

std::uint64_t mixed(std::uint64_t seed, std::uint64_t value) {
    // The 64-bit finaliser of MurmurHash3 over the pair: any changed bit of
    // either changes the result.
    std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb93fe53bcca9ull;
    x ^= x >> 33;
    return x;
}

std::uint64_t mixed(std::uint64_t seed, double value) { return mixed(seed, std::bit_cast<std::uint64_t>(value)); }

std::uint64_t mixed(std::uint64_t seed, const ui::Rect& rect) {
    return mixed(mixed(mixed(mixed(seed, rect.x()), rect.y()), rect.width()), rect.height());
}

std::uint64_t mixed(std::uint64_t seed, const ui::AffineTransform& t) {
    for (const double value : {t.a, t.b, t.c, t.d, t.tx, t.ty}) seed = mixed(seed, value);
    return seed;
}

// Higher zPosition on top; otherwise the order of the list, as drawn.
std::vector<const ui::Layer*> sublayersInDrawingOrder(const ui::Layer& model) {
    std::vector<const ui::Layer*> order;
    order.reserve(model.sublayers().size());
    bool raised = false;
    for (const auto& sublayer : model.sublayers()) {
        order.push_back(sublayer.get());
        raised = raised || sublayer->zPosition() != 0;
    }
    if (!raised) return order;
    std::stable_sort(order.begin(), order.end(),
                     [](const ui::Layer* a, const ui::Layer* b) { return a->zPosition() < b->zPosition(); });
    return order;
}

double areaOf(const ui::Rect& rect) { return rect.width() * rect.height(); }

// The two rectangles whose box adds the least area to what they cover.
std::pair<std::size_t, std::size_t> cheapestPair(const std::vector<ui::Rect>& rects) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    double bestGrowth = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const double growth = areaOf(rects[i].unionWith(rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                bestGrowth = growth;
                best = {i, j};
            }
        }
    }
    return best;
}

// Rectangles that overlap or lie close are joined into the box around them,
// where that box is not much larger than the two: a moved layer's old and
// new places become one repaint. Past a few rectangles, the nearest ones are
// joined until a few are left: twenty labels changing down a list repaint
// little more than the labels, not the box around the list.
std::vector<ui::Rect> joinedNearby(std::vector<ui::Rect> rects) {
    constexpr double kLargerAtMost = 1.5;
    constexpr std::size_t kMostRects = 32;
    bool joined = true;
    while (joined && rects.size() > 1) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const ui::Rect box = rects[i].unionWith(rects[j]);
                if (areaOf(box) <= kLargerAtMost * (areaOf(rects[i]) + areaOf(rects[j]))) {
                    rects[i] = box;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    while (rects.size() > kMostRects) {
        const auto [first, second] = cheapestPair(rects);
        rects[first] = rects[first].unionWith(rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return rects;
}

}  // namespace

DamageTracker::Damage DamageTracker::look(const HostSurface& surface) {
    const ui::Size size = surface.size();
    const ui::Rect screen{0, 0, size.width, size.height};
    const ui::Rect screenPixels{0, 0, std::ceil(size.width * scale_), std::ceil(size.height * scale_)};

    // Records are kept in place from frame to frame; those this look does
    // not reach belong to layers that went away.
    ++generation_;
    std::vector<ui::Rect> changed;
    const ui::Layer* before = nullptr;
    for (const auto& tree : surface.trees()) {
        const ui::Layer& root = *tree.root->layer();
        Inherited top;
        // A tree's root is drawn in its own space, its bounds' top left at
        // the tree's origin.
        top.toScreen = ui::AffineTransform::makeTranslation(tree.origin.x - root.bounds().x(),
                                                            tree.origin.y - root.bounds().y());
        top.clip = screen;
        visit(root, top, before, true, changed);
        before = &root;
    }
    for (auto it = records_.begin(); it != records_.end();) {
        if (it->second.generation == generation_) {
            ++it;
            continue;
        }
        changed.push_back(it->second.pixels);
        it = records_.erase(it);
    }

    Damage damage;
    if (!seen_) {
        seen_ = true;
        damage.whole = true;
        damage.pixels = {screenPixels};
        return damage;
    }
    double area = 0;
    for (const ui::Rect& rect : changed) {
        const ui::Rect inside = rect.intersection(screenPixels);
        if (inside.isEmpty()) continue;
        damage.pixels.push_back(inside);
    }
    damage.pixels = joinedNearby(std::move(damage.pixels));
    for (const ui::Rect& rect : damage.pixels) area += rect.width() * rect.height();
    if (area > kWholeScreenShare * screenPixels.width() * screenPixels.height()) {
        // One pass over the box around it all: cards moving under a fixed
        // bar leave the bars alone.
        ui::Rect box = damage.pixels.front();
        for (const ui::Rect& rect : damage.pixels) box = box.unionWith(rect);
        damage.whole = box == screenPixels;
        damage.pixels = {box};
    }
    return damage;
}

void DamageTracker::forget() {
    records_.clear();
    seen_ = false;
}

std::uint64_t DamageTracker::visit(const ui::Layer& model, const Inherited& above, const ui::Layer* drawnBefore,
                                   bool isRoot, std::vector<ui::Rect>& damage) {
    // The mark is taken now: what it asks for is repainted with this frame.
    const bool marked = model.needsDisplay();
    model.clearNeedsDisplay();
    const std::shared_ptr<ui::Layer> copy = model.hasAnimations() ? model.presentation() : nullptr;
    const ui::Layer& shown = copy ? *copy : model;
    // What the renderer leaves out paints nothing, and nor do its sublayers.
    if (shown.isHidden() || shown.opacity() <= 0) return 0;

    Inherited inside;
    inside.toScreen = isRoot ? above.toScreen : shown.transformToSuperlayer().concatenating(above.toScreen);
    inside.clip = above.clip;
    if (shown.masksToBounds()) inside.clip = inside.clip.intersection(inside.toScreen.apply(shown.bounds()));
    if (shown.maskPath()) inside.clip = inside.clip.intersection(inside.toScreen.apply(shown.maskPath()->bounds()));

    // Which sibling it is drawn over: a change of order repaints the layers
    // whose neighbour changed, without moving every later sibling.
    std::uint64_t own = mixed(above.fingerprint, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(drawnBefore)));
    own = mixed(own, LayerTreeSignature::ofLayerAlone(shown));
    own = mixed(own, inside.toScreen);
    own = mixed(own, inside.clip);
    if (model.mask()) own = mixed(own, LayerTreeSignature::of(*model.mask()));
    inside.fingerprint = own;

    std::uint64_t below = own;
    const ui::Layer* previous = nullptr;
    for (const ui::Layer* sublayer : sublayersInDrawingOrder(model)) {
        below = mixed(below, visit(*sublayer, inside, previous, false, damage));
        previous = sublayer;
    }

    // A shadow cast by all the layer draws changes with any of it.
    const bool shadowOfEverything = shown.hasShadow() && !shown.shadowPath();
    Record record;
    record.fingerprint = shadowOfEverything ? below : own;
    ui::Rect area = shown.bounds().unionWith(shown.drawingExtent());
    if (shown.hasShadow()) area = area.unionWith(ui::Renderer::paintedArea(model, shown));
    record.pixels = pixelsAround(inside.toScreen.apply(area).intersection(inside.clip));

    record.generation = generation_;
    const auto [before, isNew] = records_.try_emplace(&model, record);
    if (isNew) {
        damage.push_back(record.pixels);
    } else {
        if (marked || before->second.fingerprint != record.fingerprint) {
            damage.push_back(before->second.pixels);
            damage.push_back(record.pixels);
        }
        before->second = record;
    }
    return below;
}

ui::Rect DamageTracker::pixelsAround(const ui::Rect& screenPoints) const {
    if (screenPoints.isEmpty()) return {};
    const double left = std::floor(screenPoints.minX() * scale_) - 1;
    const double top = std::floor(screenPoints.minY() * scale_) - 1;
    const double right = std::ceil(screenPoints.maxX() * scale_) + 1;
    const double bottom = std::ceil(screenPoints.maxY() * scale_) + 1;
    return {left, top, right - left, bottom - top};
}

}  // namespace host
