#pragma once

#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {

class ScrollView;

// Where a pull-to-refresh control stands. A header goes idle -> pulling
// (dragged far enough that letting go refreshes) -> refreshing; a load-more
// footer goes idle -> refreshing, or rests in noMoreData, where it loads
// nothing until reset.
enum class RefreshState { idle, pulling, refreshing, noMoreData };

// What pull-down headers and load-more footers share: a place in a scroll
// view (as its subview, following its scrolling as an observer), a state and
// the block that a refresh runs.
class RefreshComponent : public View, public ScrollViewDelegate {
public:
    using RefreshingBlock = std::function<void()>;

    ~RefreshComponent() override;

    const RefreshingBlock& refreshingBlock() const { return refreshingBlock_; }
    void setRefreshingBlock(RefreshingBlock block) { refreshingBlock_ = std::move(block); }

    RefreshState state() const { return state_; }
    bool isRefreshing() const { return state_ == RefreshState::refreshing; }
    // Enters the refreshing state and runs the block; nothing while refreshing.
    void beginRefreshing();
    // Back to idle, whatever the state.
    void endRefreshing();

    // The scroll view this control lies in, if any.
    std::shared_ptr<ScrollView> scrollView() const;

protected:
    // Moves to a state; subclasses extend it to show the state and move the
    // content, calling the base first.
    virtual void setState(RefreshState state);
    // Takes its place in the scroll view it joined, and gives it back on leaving.
    virtual void attachTo(ScrollView& scrollView) = 0;
    virtual void detachFrom(ScrollView& scrollView) = 0;

    void willMoveToSuperview(View* newSuperview) override;
    void didMoveToSuperview() override;

private:
    RefreshState state_ = RefreshState::idle;
    RefreshingBlock refreshingBlock_;
};

}  // namespace ui
