#pragma once

#include "ui/kit/RefreshComponent.h"

#include <map>
#include <memory>
#include <string>

namespace ui {

class ActivityIndicator;
class Label;

// A load-more footer right below a scroll view's content that starts
// loading by itself when the list is scrolled to its end: as the content's
// end comes into sight while the content moves on towards it, or when a
// drag that leaves it in sight ends. It shows a spinner while loading and
// a title per state. In noMoreData it loads nothing until reset.
//
// The footer takes its height as room at the bottom of the scroll view's
// content inset for as long as it is attached. A scroll view has at most
// one footer (of / attach).
class RefreshFooter : public RefreshComponent {
public:
    static constexpr double kHeight = 44;

    RefreshFooter();

    // The footer of scrollView, if it has one.
    static std::shared_ptr<RefreshFooter> of(const ScrollView& scrollView);
    // Makes footer the footer of scrollView, in place of any other.
    static void attach(ScrollView& scrollView, const std::shared_ptr<RefreshFooter>& footer);

    // The title shown in a state; none set shows nothing.
    void setTitle(const std::string& title, RefreshState state);
    const std::shared_ptr<Label>& stateLabel() const { return stateLabel_; }
    const std::shared_ptr<ActivityIndicator>& loadingView() const { return loadingView_; }

    // Ends any loading and rests in noMoreData.
    void endRefreshingWithNoMoreData();
    // Leaves noMoreData (or loading) for idle, ready to load again.
    void resetNoMoreData();

    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidChangeContentSize(ScrollView& scrollView) override;
    void layoutSubviews() override;

protected:
    void setState(RefreshState state) override;
    void attachTo(ScrollView& scrollView) override;
    void detachFrom(ScrollView& scrollView) override;

private:
    // Whether the content is taller than what the scroll view shows of it.
    static bool contentFillsView(const ScrollView& scrollView);
    void placeBelowContent(const ScrollView& scrollView);

    std::shared_ptr<Label> stateLabel_;
    std::shared_ptr<ActivityIndicator> loadingView_;
    std::map<RefreshState, std::string> titles_;
    double lastOffsetY_ = 0;
    // What this footer added to the scroll view's bottom inset.
    double heldInset_ = 0;
};

}  // namespace ui
