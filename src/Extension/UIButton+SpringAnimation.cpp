#include "Extension/UIButton+SpringAnimation.h"

#include "Extension/AssociatedValue.h"
#include "core/WeakSelf.h"

#include <optional>
#include <vector>

namespace {

constexpr double kDefaultDuration = 1;
constexpr double kDefaultDampingRatio = 0.6;
constexpr double kDefaultVelocity = 5;
constexpr double kDefaultTransformScale = 0.8;
constexpr double kReleaseInsideDelay = 0.2;

struct Spring {
    std::optional<float> duration;
    std::optional<float> dampingRatio;
    std::optional<float> velocity;
    std::optional<float> transformScale;
    std::vector<ui::Control::ActionId> actions;
};

// Keyed by the button, which the functions below reach only by reference.
AssociatedValue<ui::View, Spring>& springs() {
    static AssociatedValue<ui::View, Spring> all;
    return all;
}

Spring* springOf(const ui::Button& button) { return springs().find(button); }

Spring& springFor(ui::Button& button) { return springs().get(button.shared_from_this()); }

double read(const ui::Button& button, std::optional<float> Spring::* value, double fallback) {
    const Spring* spring = springOf(button);
    return spring && (spring->*value) ? static_cast<double>(*(spring->*value)) : fallback;
}

void springTo(ui::Button& button, const ui::AffineTransform& transform, double delay) {
    const std::weak_ptr<ui::Button> weak = core::weakSelf(&button);
    ui::View::animate(
        k_duration(button), delay, k_dampingRatio(button), k_velocity(button), ui::AnimationOptions{},
        [&] { button.setTransform(transform); },
        [weak](bool) {
            if (const auto view = weak.lock()) view->setTransform(ui::AffineTransform::identity());
        });
}

ui::Button& asButton(ui::Control& sender) { return static_cast<ui::Button&>(sender); }

}  // namespace

void zt_addTouchUpSpringAnimation(ui::Button& button) { zt_addTouchUpSpringAnimation(button, 1, 0.4, 20); }

void zt_addTouchUpSpringAnimation(ui::Button& button, double duration, double dampingRatio, double velocity) {
    setK_duration(button, duration);
    setK_dampingRatio(button, dampingRatio);
    setK_velocity(button, velocity);
    setK_transformScale(button, kDefaultTransformScale);
    Spring& spring = springFor(button);
    // The button is its own target once, however often this is called.
    if (!spring.actions.empty()) return;
    spring.actions.push_back(button.addTarget([](ui::Control& sender) { zt_didButtonTouchDown(asButton(sender)); },
                                              ui::ControlEvents::touchDown));
    spring.actions.push_back(button.addTarget(
        [](ui::Control& sender) { zt_didButtonTouchUpOutSide(asButton(sender)); }, ui::ControlEvents::touchUpOutside));
    spring.actions.push_back(button.addTarget(
        [](ui::Control& sender) { zt_didButtonTouchUpInside(asButton(sender)); }, ui::ControlEvents::touchUpInside));
}

void zt_removeTouchUpSpringAnimation(ui::Button& button) {
    Spring* spring = springOf(button);
    if (!spring) return;
    for (const auto id : spring->actions) button.removeTarget(id);
    spring->actions.clear();
}

double k_duration(const ui::Button& button) { return read(button, &Spring::duration, kDefaultDuration); }
void setK_duration(ui::Button& button, double duration) { springFor(button).duration = static_cast<float>(duration); }

double k_dampingRatio(const ui::Button& button) { return read(button, &Spring::dampingRatio, kDefaultDampingRatio); }
void setK_dampingRatio(ui::Button& button, double dampingRatio) {
    springFor(button).dampingRatio = static_cast<float>(dampingRatio);
}

double k_velocity(const ui::Button& button) { return read(button, &Spring::velocity, kDefaultVelocity); }
void setK_velocity(ui::Button& button, double velocity) { springFor(button).velocity = static_cast<float>(velocity); }

double k_transformScale(const ui::Button& button) {
    return read(button, &Spring::transformScale, kDefaultTransformScale);
}
void setK_transformScale(ui::Button& button, double transformScale) {
    springFor(button).transformScale = static_cast<float>(transformScale);
}

void zt_didButtonTouchDown(ui::Button& button) {
    const double scale = k_transformScale(button);
    springTo(button, ui::AffineTransform::makeScale(scale, scale), 0);
}

void zt_didButtonTouchUpOutSide(ui::Button& button) { springTo(button, ui::AffineTransform::identity(), 0); }

void zt_didButtonTouchUpInside(ui::Button& button) {
    springTo(button, ui::AffineTransform::identity(), kReleaseInsideDelay);
}
