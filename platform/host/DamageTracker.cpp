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
    Walk walk;
    const ui::Layer* before = nullptr;
    for (const auto& tree : surface.trees()) {
        const ui::Layer& root = *tree.root->layer();
        Inherited top;
        // A tree's root is drawn in its own space, its bounds' top left at
        // the tree's origin.
        top.toScreen = ui::AffineTransform::makeTranslation(tree.origin.x - root.bounds().x(),
                                                            tree.origin.y - root.bounds().y());
        top.clip = screen;
        visit(root, top, before, true, walk);
        before = &root;
    }
    std::vector<ui::Rect> changed;
    for (const Placed& area : walk.damage) {
        if (!isHidden(area, false, walk.covers)) changed.push_back(area.pixels);
    }
    for (const Placed& area : walk.damageBefore) {
        if (!isHidden(area, true, walk.covers)) changed.push_back(area.pixels);
    }
    // What went away is repainted wherever it was: nothing tells what lay above it.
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

bool DamageTracker::isHidden(const Placed& area, bool before, const std::vector<Cover>& covers) {
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
        const std::uint64_t coverOrder = before ? cover.orderBefore : cover.order;
        return coverOrder > area.order && cover.pixels.intersection(area.pixels) == area.pixels;
    });
}

std::vector<ui::Rect> DamageTracker::opaquePixels(const ui::Layer& model, const ui::Layer& shown,
                                                  const ui::AffineTransform& toScreen, const ui::Rect& clip) const {
    const auto& background = shown.backgroundColor();
    if (!background || background->alpha < 1 || shown.opacity() < 1) return {};
    if (model.hasAnimations() || model.mask() || shown.maskPath() || shown.bounds().isEmpty()) return {};
    // Turned or flipped, the rectangle is no longer one on the screen.
    if (toScreen.b != 0 || toScreen.c != 0 || toScreen.a <= 0 || toScreen.d <= 0) return {};
    const ui::Rect bounds = shown.bounds();
    const bool rounded = shown.cornerRadius() > 0 && shown.maskedCorners() != 0;
    // The arcs stay inside the corners' squares, so the background fills
    // the two bands between them whole.
    const double radius = rounded ? std::min({shown.cornerRadius(), bounds.width() / 2, bounds.height() / 2}) : 0;
    std::vector<ui::Rect> pixels;
    for (const ui::Rect& band : {bounds.insetBy(radius, 0), bounds.insetBy(0, radius)}) {
        const ui::Rect inside = pixelsInside(toScreen.apply(band).intersection(clip));
        if (!inside.isEmpty()) pixels.push_back(inside);
        if (!rounded) break;
    }
    return pixels;
}

std::uint64_t DamageTracker::visit(const ui::Layer& model, const Inherited& above, const ui::Layer* drawnBefore,
                                   bool isRoot, Walk& walk) {
    // The mark is taken now: what it asks for is repainted with this frame.
    const bool marked = model.needsDisplay();
    model.clearNeedsDisplay();
    const std::shared_ptr<ui::Layer> copy = model.hasAnimations() ? model.presentation() : nullptr;
    const ui::Layer& shown = copy ? *copy : model;
    // What the renderer leaves out paints nothing, and nor do its sublayers.
    if (shown.isHidden() || shown.opacity() <= 0) return 0;
    const std::uint64_t order = ++walk.order;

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
    const bool roundedClip = shown.masksToBounds() && shown.cornerRadius() > 0 && shown.maskedCorners() != 0;
    inside.shownAsDrawn = above.shownAsDrawn && shown.opacity() >= 1 && !model.mask() && !shown.maskPath() &&
                          !roundedClip;

    std::uint64_t below = own;
    const ui::Layer* previous = nullptr;
    for (const ui::Layer* sublayer : sublayersInDrawingOrder(model)) {
        below = mixed(below, visit(*sublayer, inside, previous, false, walk));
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
    record.order = order;
    const auto [before, isNew] = records_.try_emplace(&model, record);
    if (isNew) {
        walk.damage.push_back({record.pixels, order});
    } else {
        if (marked || before->second.fingerprint != record.fingerprint) {
            walk.damageBefore.push_back({before->second.pixels, before->second.order});
            walk.damage.push_back({record.pixels, order});
        } else if (above.shownAsDrawn) {
            // Unchanged, it shows in the picture already wherever it paints opaque.
            for (const ui::Rect& pixels : opaquePixels(model, shown, inside.toScreen, above.clip)) {
                walk.covers.push_back({pixels, order, before->second.order});
            }
        }
        before->second = record;
    }
    return below;
}

ui::Rect DamageTracker::pixelsInside(const ui::Rect& screenPoints) const {
    if (screenPoints.isEmpty()) return {};
    // Edges that are whole but for rounding stay where they are.
    const auto inward = [this](double points, double (*round)(double)) {
        const double pixels = points * scale_;
        return std::abs(pixels - std::round(pixels)) < 1e-6 ? std::round(pixels) : round(pixels);
    };
    const double left = inward(screenPoints.minX(), std::ceil);
    const double top = inward(screenPoints.minY(), std::ceil);
    const double right = inward(screenPoints.maxX(), std::floor);
    const double bottom = inward(screenPoints.maxY(), std::floor);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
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
