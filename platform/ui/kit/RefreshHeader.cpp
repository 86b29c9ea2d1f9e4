/*
 * A scroll step turns the offset into a pulled share and, under a finger, moves the state between
 * idle and pulling; letting go while pulling starts the refresh. setState then picks the frames
 * and, on entering or leaving refreshing, adds or takes back room at the top of the scroll view.
 * heldInset_ records that room, so that the resting offset leaves it out and no more is taken back
 * than was added.
 */
#include "ui/kit/RefreshHeader.h"

#include "ui/controls/ImageView.h"
#include "ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

RefreshHeader::RefreshHeader() : gifView_(std::make_shared<ImageView>()) {
    setFrame({0, -kHeight, 0, kHeight});
    gifView_->setContentMode(ContentMode::center);
    addSubview(gifView_);
}

std::shared_ptr<RefreshHeader> RefreshHeader::of(const ScrollView& scrollView) {
    for (const auto& subview : scrollView.subviews()) {
        if (auto header = std::dynamic_pointer_cast<RefreshHeader>(subview)) return header;
    }
    return nullptr;
}

void RefreshHeader::attach(ScrollView& scrollView, const std::shared_ptr<RefreshHeader>& header) {
    const auto current = of(scrollView);
    if (current == header) return;
    if (current) current->removeFromSuperview();
    if (header) scrollView.insertSubview(header, 0);
}

void RefreshHeader::setImages(std::vector<ImagePtr> images, double duration, RefreshState state) {
    frames_[state] = Frames{std::move(images), duration};
    if (state == this->state()) showFrames();
}

void RefreshHeader::setImages(const std::vector<ImagePtr>& images, double duration) {
    for (const RefreshState state :
         {RefreshState::idle, RefreshState::pulling, RefreshState::refreshing, RefreshState::noMoreData}) {
        setImages(images, duration, state);
    }
}

void RefreshHeader::setPullingPercent(double percent) {
    pullingPercent_ = percent;
    // In the other states the share is only remembered, so a playing animation is not restarted by
    // scrolling.
    if (state() == RefreshState::idle) showFrames();
}

// Idle shows the frame matching the pull; the other states play.
void RefreshHeader::showFrames() {
    const auto found = frames_.find(state());
    if (found == frames_.end() || found->second.images.empty()) return;
    const Frames& frames = found->second;
    gifView_->stopAnimating();
    if (state() == RefreshState::idle || frames.images.size() == 1) {
        const auto count = frames.images.size();
        // With 10 frames, a pull of 0.35 shows index 3; a full pull or more is held at index 9. A
        // lone frame is index 0 in any state.
        const auto index = std::min(count - 1, static_cast<std::size_t>(std::max(0.0, pullingPercent_) * count));
        gifView_->setImage(frames.images[index]);
        return;
    }
    gifView_->setAnimationImages(frames.images);
    gifView_->setAnimationDuration(frames.duration);
    gifView_->startAnimating();
}

double RefreshHeader::restingOffsetY(const ScrollView& scrollView) const {
    // With an adjusted top inset of 88 the content rests at -88. While 54 is held the inset reads
    // 142, and taking the 54 off still gives -88.
    return -(scrollView.adjustedContentInset().top - heldInset_);
}

void RefreshHeader::scrollViewDidScroll(ScrollView& scrollView) {
    if (isRefreshing()) return;
    const double offsetY = scrollView.contentOffset().y;
    const double happenOffsetY = restingOffsetY(scrollView);
    if (offsetY > happenOffsetY) {
        // Skipped once the share is 0, so ordinary scrolling down the list does not set the image
        // at every step.
        if (pullingPercent_ != 0) setPullingPercent(0);
        return;
    }
    // Resting at -88, the turning point is -142: an offset of -115 is half a pull, going past -142
    // under a finger arms the refresh, and coming back to -142 disarms it.
    const double pullingOffsetY = happenOffsetY - kHeight;
    setPullingPercent((happenOffsetY - offsetY) / kHeight);
    // Content that moves without a finger still updates the frame but cannot change the state.
    if (!scrollView.isDragging()) return;
    if (state() == RefreshState::idle && offsetY < pullingOffsetY) {
        setState(RefreshState::pulling);
    } else if (state() == RefreshState::pulling && offsetY >= pullingOffsetY) {
        setState(RefreshState::idle);
    }
}

// Let go while pulling: the refresh starts and the content comes to rest with the header in sight.
void RefreshHeader::scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point& targetContentOffset) {
    (void)velocity;
    if (state() != RefreshState::pulling) return;
    beginRefreshing();
    // The block may already have ended the refresh, in which case the target stays as it was.
    // Otherwise the adjusted inset includes the header's height by now, because beginRefreshing
    // went through holdInset.
    if (isRefreshing()) targetContentOffset.y = -scrollView.adjustedContentInset().top;
}

void RefreshHeader::setState(RefreshState state) {
    const RefreshState previous = this->state();
    // Without this, a repeated call could hold or release the inset twice.
    if (previous == state) return;
    RefreshComponent::setState(state);
    showFrames();
    const auto scrollView = this->scrollView();
    if (!scrollView) return;
    if (state == RefreshState::refreshing) {
        holdInset(*scrollView);
    } else if (previous == RefreshState::refreshing) {
        releaseInset(*scrollView);
    }
}

void RefreshHeader::holdInset(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    inset.top += kHeight;
    heldInset_ = kHeight;
    scrollView.setContentInset(inset);
    // Started from code (no finger on the content): bring the header into sight.
    if (!scrollView.isDragging()) {
        scrollView.setContentOffset({scrollView.contentOffset().x, -scrollView.adjustedContentInset().top}, true);
    }
}

void RefreshHeader::releaseInset(ScrollView& scrollView) {
    // Read before the inset shrinks, as that can move the content and the slide below needs the
    // old place.
    const Point offset = scrollView.contentOffset();
    EdgeInsets inset = scrollView.contentInset();
    inset.top -= heldInset_;
    heldInset_ = 0;
    scrollView.setContentInset(inset);
    const double top = -scrollView.adjustedContentInset().top;
    // Ended while the content still slides up to the header (a quick answer
    // to a refresh started far down the list): it comes to rest at the top
    // the list keeps, not where the header was.
    if (scrollView.isScrollAnimating()) {
        scrollView.setContentOffset({offset.x, top}, true);
        return;
    }
    // Content scrolled further down the list stays where it is. With a top of -88, an offset of
    // -142 slides back, while one of -50 is left alone.
    if (offset.y >= top) return;
    // The inset change snapped the content to its new top; slide there from where it was instead.
    scrollView.setContentOffset(offset);
    scrollView.setContentOffset({offset.x, top}, true);
}

void RefreshHeader::attachTo(ScrollView& scrollView) {
    setFrame({0, -kHeight, scrollView.bounds().width(), kHeight});
    setNeedsLayout();
}

void RefreshHeader::detachFrom(ScrollView& scrollView) {
    // Only a header that leaves in the middle of a refresh has room to give back, and it does so
    // without a slide.
    if (heldInset_ == 0) return;
    EdgeInsets inset = scrollView.contentInset();
    inset.top -= heldInset_;
    heldInset_ = 0;
    scrollView.setContentInset(inset);
}

void RefreshHeader::layoutSubviews() {
    if (const auto scrollView = this->scrollView()) {
        // Taken afresh at each layout, so the width follows a resized scroll view.
        setFrame({0, -kHeight, scrollView->bounds().width(), kHeight});
    }
    gifView_->setFrame(bounds());
    View::layoutSubviews();
}

}  // namespace ui
