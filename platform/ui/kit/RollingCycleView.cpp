/*
 * Two item views take turns here: current_ is on show while next_ waits hidden until roll() fills
 * it, slides both up and swaps their roles. create() runs setup() only after construction, because
 * shared_from_this needs a shared_ptr that already owns the object. setItemCount() starts or stops
 * the timer that drives roll(), and rolling_ keeps layout passes from moving the views in
 * mid-roll.
 */
#include "ui/kit/RollingCycleView.h"

#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

namespace ui {

std::shared_ptr<RollingCycleView> RollingCycleView::create(int64_t intervalMs, ItemFactory factory, FillItem fill) {
    auto view = std::make_shared<RollingCycleView>(intervalMs, std::move(factory), std::move(fill));
    view->setup();
    return view;
}

RollingCycleView::RollingCycleView(int64_t intervalMs, ItemFactory factory, FillItem fill)
    : intervalMs_(intervalMs), factory_(std::move(factory)), fill_(std::move(fill)) {}

RollingCycleView::~RollingCycleView() {
    if (timer_) timer_->invalidate();
}

void RollingCycleView::setup() {
    // During a roll the items lie partly above and below the bounds, and clipping hides those
    // parts.
    setClipsToBounds(true);
    current_ = factory_();
    next_ = factory_();
    next_->setHidden(true);
    addSubview(current_);
    addSubview(next_);
    const auto weak = core::weakSelf(this);
    ViewGestureRecognizers::add(shared_from_this(), std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        const auto self = weak.lock();
        // currentIndex_ is 0 for an empty carousel too, so the count decides whether there is an
        // item to report.
        if (self && self->tapHandler_ && self->itemCount_ > 0) self->tapHandler_(self->currentIndex_);
    }));
}

void RollingCycleView::setItemCount(int count) {
    itemCount_ = count > 0 ? count : 0;
    currentIndex_ = 0;
    rolling_ = false;
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (itemCount_ > 0) fill_(*current_, 0);
    placeItems();
    if (itemCount_ < 2) return;
    timer_ = core::Timer::schedule(intervalMs_, true,
                                   core::weakCallback(this, [](RollingCycleView& self, core::Timer&) { self.roll(); }));
}

void RollingCycleView::roll() {
    if (itemCount_ < 2) return;
    const double height = bounds().size.height;
    // Wraps at the end: with 3 items, index 2 is followed by (2 + 1) % 3 = 0.
    const int nextIndex = (currentIndex_ + 1) % itemCount_;
    fill_(*next_, nextIndex);
    next_->setFrame(Rect{0, height, bounds().size.width, height});
    next_->setHidden(false);
    // The index moves on as the roll starts, so a tap in mid-roll already reports the incoming
    // item.
    currentIndex_ = nextIndex;
    std::swap(current_, next_);
    // Weak: an animation cut short must not keep the items (and their layers' animations) alive.
    const std::weak_ptr<View> rolledIn = current_;
    const std::weak_ptr<View> rolledOut = next_;
    rolling_ = true;
    const auto weak = core::weakSelf(this);
    View::animate(
        kRollSeconds,
        [rolledIn, rolledOut, height] {
            if (const auto in = rolledIn.lock()) in->setFrame(Rect{0, 0, in->frame().size.width, height});
            if (const auto out = rolledOut.lock()) out->setFrame(Rect{0, -height, out->frame().size.width, height});
        },
        [weak, rolledOut](bool) {
            if (const auto out = rolledOut.lock()) out->setHidden(true);
            if (const auto self = weak.lock()) self->rolling_ = false;
        });
}

void RollingCycleView::adjustWhenControllerViewWillAppear() {
    rolling_ = false;
    // roll() has swapped the views by now, so it is the incoming item that ends up whole.
    View::performWithoutAnimation([this] { placeItems(); });
}

void RollingCycleView::placeItems() {
    const Rect whole{0, 0, bounds().size.width, bounds().size.height};
    current_->setFrame(whole);
    next_->setFrame(whole);
    next_->setHidden(true);
    // With no items fill_ is not called, so the view would show blank or outdated content.
    current_->setHidden(itemCount_ == 0);
}

void RollingCycleView::layoutSubviews() {
    View::layoutSubviews();
    if (!rolling_) placeItems();
}

}  // namespace ui
