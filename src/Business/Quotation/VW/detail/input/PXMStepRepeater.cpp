/*
 * Turns the state changes of a long press into calls of one step block. Each button given to
 * attachTo gets its own recognizer with its direction captured, but all of them share one timer
 * and one stored direction. The timer is invalidated before a new start and on destruction, so at
 * most one is ever live.
 */
#include "Business/Quotation/VW/detail/input/PXMStepRepeater.h"

#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

#include <utility>

PXMStepRepeater::PXMStepRepeater(StepBlock step) : step_(std::move(step)) {}

PXMStepRepeater::~PXMStepRepeater() { stop(); }

void PXMStepRepeater::attachTo(const std::shared_ptr<ui::View>& button, bool isAdd) {
    auto recognizer = std::make_shared<ui::LongPressGestureRecognizer>(core::weakCallback(
        this, [isAdd](PXMStepRepeater& repeater, ui::GestureRecognizer& sender) { repeater.onLongPress(sender, isAdd); }));
    ui::ViewGestureRecognizers::add(button, recognizer);
}

bool PXMStepRepeater::isRepeating() const { return timer_ && timer_->isValid(); }

void PXMStepRepeater::onLongPress(const ui::GestureRecognizer& recognizer, bool isAdd) {
    switch (recognizer.state()) {
    case ui::GestureRecognizerState::began:
        start(isAdd);
        break;
    case ui::GestureRecognizerState::changed:
        break;
    default:  // ended, cancelled or failed: no finger holds the button any more
        stop();
        break;
    }
}

void PXMStepRepeater::start(bool isAdd) {
    // Clears a timer that another button's press may still be running; the newer direction then
    // wins.
    stop();
    isLongTapAdd_ = isAdd;
    timer_ = core::Timer::schedule(
        kRepeatIntervalMs, true, core::weakSelf(this),
        core::weakCallback(this, [](PXMStepRepeater& repeater, core::Timer&) { repeater.step_(repeater.isLongTapAdd_); }));
    // The timer already exists here, so isRepeating answers true inside this first step.
    step_(isAdd);
}

void PXMStepRepeater::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
