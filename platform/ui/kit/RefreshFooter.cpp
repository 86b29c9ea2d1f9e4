/*
 * Starts a load from two places, a scroll step and the end of a drag, and both act only while the
 * footer is idle and not hidden. Whoever runs the load must therefore end it, or no further one
 * starts. A state change drives the title and the spinner, while the frame is set from the content
 * size on attaching, on a content size change and at layout.
 */
#include "ui/kit/RefreshFooter.h"

#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Label.h"
#include "ui/scroll/ScrollView.h"

namespace ui {

namespace {

constexpr double kTitleFontSize = 14;
// Room between the spinner and the title beside it.
constexpr double kSpinnerGap = 20;

}  // namespace

RefreshFooter::RefreshFooter()
    : stateLabel_(std::make_shared<Label>()), loadingView_(std::make_shared<ActivityIndicator>()) {
    setFrame({0, 0, 0, kHeight});
    stateLabel_->setFont(Font::system(kTitleFontSize, FontWeight::bold));
    stateLabel_->setTextColor(Color::rgb255(90, 90, 90));
    stateLabel_->setTextAlignment(TextAlignment::center);
    loadingView_->setColor(Color::rgb255(150, 150, 150));
    addSubview(stateLabel_);
    addSubview(loadingView_);
}

std::shared_ptr<RefreshFooter> RefreshFooter::of(const ScrollView& scrollView) {
    for (const auto& subview : scrollView.subviews()) {
        if (auto footer = std::dynamic_pointer_cast<RefreshFooter>(subview)) return footer;
    }
    return nullptr;
}

void RefreshFooter::attach(ScrollView& scrollView, const std::shared_ptr<RefreshFooter>& footer) {
    const auto current = of(scrollView);
    if (current == footer) return;
    // The old footer leaves before the new one joins, so two never lie in the scroll view
    // together. A null footer only removes the present one.
    if (current) current->removeFromSuperview();
    if (footer) scrollView.addSubview(footer);
}

void RefreshFooter::setTitle(const std::string& title, RefreshState state) {
    if (const auto own = titles_.find(state); own != titles_.end() && own->second == title) return;
    titles_[state] = title;
    // Titles for other states are just stored; setState puts them up when their state comes.
    if (state == this->state()) stateLabel_->setText(title);
    setNeedsLayout();
}

void RefreshFooter::endRefreshingWithNoMoreData() { setState(RefreshState::noMoreData); }

void RefreshFooter::resetNoMoreData() { setState(RefreshState::idle); }

void RefreshFooter::setState(RefreshState state) {
    // Ending a load that is not running stops here and leaves label and spinner alone.
    if (this->state() == state) return;
    RefreshComponent::setState(state);
    const auto title = titles_.find(state);
    stateLabel_->setText(title == titles_.end() ? std::string() : title->second);
    if (state == RefreshState::refreshing) {
        loadingView_->startAnimating();
    } else {
        loadingView_->stopAnimating();
    }
    setNeedsLayout();
}

bool RefreshFooter::contentFillsView(const ScrollView& scrollView) {
    // Content that fits exactly counts as short, since the comparison is strict.
    return scrollView.adjustedContentInset().top + scrollView.contentSize().height > scrollView.bounds().height();
}

// Moving on towards the end, with the end of the content coming into sight.
void RefreshFooter::scrollViewDidScroll(ScrollView& scrollView) {
    const double offsetY = scrollView.contentOffset().y;
    const double previousY = lastOffsetY_;
    // Stored before the early return, so that the direction is judged from the latest offset even
    // after steps passed over while loading or hidden.
    lastOffsetY_ = offsetY;
    if (state() != RefreshState::idle || isHidden() || !contentFillsView(scrollView)) return;
    // With content 1000 high, a view of 600 and an adjusted bottom inset of 44, this is 1000 - 600
    // + 44 - 44 = 400, where the content's end meets the view's bottom edge. A step from 390 to
    // 400 starts a load; one from 420 to 410 does not.
    const double endInSight =
        scrollView.contentSize().height - scrollView.bounds().height() + scrollView.adjustedContentInset().bottom - kHeight;
    if (offsetY >= endInSight && offsetY > previousY) beginRefreshing();
}

// A drag let go with the end in sight; for content shorter than the view, any drag upwards.
void RefreshFooter::scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
    (void)willDecelerate;
    if (state() != RefreshState::idle || isHidden()) return;
    const double offsetY = scrollView.contentOffset().y;
    const EdgeInsets inset = scrollView.adjustedContentInset();
    if (!contentFillsView(scrollView)) {
        // Short content rests at minus the top inset, so a larger offset means it was dragged up.
        if (offsetY > -inset.top) beginRefreshing();
        return;
    }
    // The same figures give 444 here: the whole footer has to show, whichever way the content last
    // moved.
    if (offsetY >= scrollView.contentSize().height + inset.bottom - scrollView.bounds().height()) beginRefreshing();
}

void RefreshFooter::scrollViewDidChangeContentSize(ScrollView& scrollView) { placeBelowContent(scrollView); }

void RefreshFooter::placeBelowContent(const ScrollView& scrollView) {
    setFrame({0, scrollView.contentSize().height, scrollView.bounds().width(), kHeight});
}

void RefreshFooter::attachTo(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    inset.bottom += kHeight;
    heldInset_ = kHeight;
    scrollView.setContentInset(inset);
    lastOffsetY_ = scrollView.contentOffset().y;
    placeBelowContent(scrollView);
}

void RefreshFooter::detachFrom(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    // Takes off only what was added instead of restoring a saved inset, so changes made by others
    // in the meantime survive.
    inset.bottom -= heldInset_;
    heldInset_ = 0;
    scrollView.setContentInset(inset);
}

void RefreshFooter::layoutSubviews() {
    if (const auto scrollView = this->scrollView()) placeBelowContent(*scrollView);
    const Rect area = bounds();
    stateLabel_->setFrame(area);
    const Size spinner = loadingView_->intrinsicContentSize();
    double centerX = area.width() / 2;
    if (!stateLabel_->text().empty()) {
        // In a width of 320 with a title 100 wide, the spinner's centre moves from 160 to 160 -
        // (50 + 20) = 90. Without a title it stays in the middle.
        centerX -= stateLabel_->sizeThatFits(area.size).width / 2 + kSpinnerGap;
    }
    loadingView_->setFrame({centerX - spinner.width / 2, (area.height() - spinner.height) / 2, spinner.width,
                            spinner.height});
    View::layoutSubviews();
}

}  // namespace ui
