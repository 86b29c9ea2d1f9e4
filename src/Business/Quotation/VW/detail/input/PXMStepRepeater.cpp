#include "Business/Quotation/VW/detail/input/PXMStepRepeater.h"

#include "core/Timer.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

#include <utility>

PXMStepRepeater::PXMStepRepeater(StepBlock step) : step_(std::move(step)) {}

PXMStepRepeater::~PXMStepRepeater() { stop(); }

void PXMStepRepeater::attachTo(const std::shared_ptr<ui::View>& button, bool isAdd) {
    auto recognizer = std::make_shared<ui::LongPressGestureRecognizer>(
        [weak = weak_from_this(), isAdd](ui::GestureRecognizer& sender) {
            if (const auto self = weak.lock()) self->onLongPress(sender, isAdd);
        });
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
    stop();
    isLongTapAdd_ = isAdd;
    timer_ = core::Timer::schedule(kRepeatIntervalMs, true, weak_from_this(),
                                   [weak = weak_from_this()](core::Timer&) {
                                       if (const auto self = weak.lock()) self->step_(self->isLongTapAdd_);
                                   });
    step_(isAdd);
}

void PXMStepRepeater::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
