/*
 * Plays a shake as a chain of animations, each started by the completion of the one before. The
 * overloads fill in defaults and end in the last one, which packs the settings into one shared,
 * unchanging record. From there shakeStep calls itself with the sign flipped and the count raised,
 * and the lambdas waiting in the chain keep the record alive.
 */
#include "Extension/UIView+Shake.h"

#include "ui/view/Layer.h"

#include <numbers>

namespace {

constexpr int kDefaultTimes = 5;
constexpr double kDefaultDelta = 5;
constexpr double kDefaultSpeed = 0.03;

struct Shake {
    std::weak_ptr<ui::View> view;
    int times = 0;
    double delta = 0;
    double speed = 0;
    PXMShakeDirection direction = PXMShakeDirection::horizontal;
    ShakeCompletion completion;
};

// Offsets are measured from rest, not from the last position, so they do not add up: with a delta
// of 5 the view goes to +5, then to -5. As a rotation, a delta of 5 is pi * 5 / 1000 radians,
// about 0.9 degrees.
ui::AffineTransform offsetFor(const Shake& shake, int sign) {
    switch (shake.direction) {
        case PXMShakeDirection::horizontal:
            return ui::AffineTransform::makeTranslation(shake.delta * sign, 0);
        case PXMShakeDirection::vertical:
            return ui::AffineTransform::makeTranslation(0, shake.delta * sign);
        case PXMShakeDirection::rotation:
            return ui::AffineTransform::makeRotation(std::numbers::pi * shake.delta / 1000 * sign);
    }
    return ui::AffineTransform::identity();
}

void animateTransform(const std::shared_ptr<const Shake>& shake, const ui::AffineTransform& transform,
                      std::function<void()> then) {
    const auto view = shake->view.lock();
    // A null view given to shake ends here as well, without its completion.
    if (!view) return;
    // The first block borrows locals by reference, so it must run within this call; the completion
    // owns what it needs. Its bool is ignored, so the chain goes on whatever the value.
    ui::View::animate(
        shake->speed, [&] { view->layer()->setTransform(transform); }, [then = std::move(then)](bool) { then(); });
}

// One move; after the last, the way back to rest and the completion.
void shakeStep(const std::shared_ptr<const Shake>& shake, int sign, int stepCount) {
    animateTransform(shake, offsetFor(*shake, sign), [shake, sign, stepCount] {
        // The count starts at 0, so 5 times means moves at counts 0 to 5, six in all; with the way
        // back that takes 7 * 0.03 = 0.21 seconds. Zero or negative times still give one move and
        // the return.
        if (stepCount < shake->times) {
            shakeStep(shake, -sign, stepCount + 1);
            return;
        }
        animateTransform(shake, ui::AffineTransform::identity(), [shake] {
            if (shake->completion) shake->completion();
        });
    });
}

}  // namespace

void shake(const std::shared_ptr<ui::View>& view) { shake(view, kDefaultTimes, kDefaultDelta); }

void shake(const std::shared_ptr<ui::View>& view, int times, double delta) { shake(view, times, delta, kDefaultSpeed); }

void shake(const std::shared_ptr<ui::View>& view, int times, double delta, ShakeCompletion completion) {
    shake(view, times, delta, kDefaultSpeed, std::move(completion));
}

void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed) {
    shake(view, times, delta, speed, PXMShakeDirection::horizontal);
}

void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed, ShakeCompletion completion) {
    shake(view, times, delta, speed, PXMShakeDirection::horizontal, std::move(completion));
}

void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed,
           PXMShakeDirection shakeDirection) {
    shake(view, times, delta, speed, shakeDirection, nullptr);
}

void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed,
           PXMShakeDirection shakeDirection, ShakeCompletion completion) {
    shakeStep(std::make_shared<const Shake>(Shake{view, times, delta, speed, shakeDirection, std::move(completion)}), 1,
              0);
}
