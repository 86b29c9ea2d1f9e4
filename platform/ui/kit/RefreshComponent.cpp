/*
 * Ties a control to the scroll view it is put into: joining one registers it as an observer and
 * then calls attachTo, and a move away undoes both while the old superview can still be reached. A
 * superview of another kind is ignored.
 */
#include "ui/kit/RefreshComponent.h"

#include "ui/scroll/ScrollView.h"

namespace ui {

RefreshComponent::~RefreshComponent() = default;

std::shared_ptr<ScrollView> RefreshComponent::scrollView() const {
    return std::dynamic_pointer_cast<ScrollView>(superview());
}

void RefreshComponent::beginRefreshing() {
    if (state_ == RefreshState::refreshing) return;
    // The state changes before the block runs, so a block that calls beginRefreshing again does
    // not start a second refresh.
    setState(RefreshState::refreshing);
    // A copy: the block may replace itself, or drop the last owner of this control.
    const RefreshingBlock block = refreshingBlock_;
    if (block) block();
}

void RefreshComponent::endRefreshing() { setState(RefreshState::idle); }

void RefreshComponent::setState(RefreshState state) { state_ = state; }

void RefreshComponent::willMoveToSuperview(View* newSuperview) {
    (void)newSuperview;
    if (const auto current = scrollView()) {
        current->removeScrollObserver(this);
        detachFrom(*current);
    }
}

void RefreshComponent::didMoveToSuperview() {
    const auto current = scrollView();
    if (!current) return;
    current->addScrollObserver(std::dynamic_pointer_cast<ScrollViewDelegate>(shared_from_this()));
    attachTo(*current);
}

}  // namespace ui
