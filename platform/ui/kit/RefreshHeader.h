#pragma once

#include "ui/graphics/Image.h"
#include "ui/kit/RefreshComponent.h"

#include <map>
#include <memory>
#include <vector>

namespace ui {

class ImageView;

// A pull-down header above a scroll view's content that refreshes when the
// content is pulled down past it and let go, or when told to. It shows
// animated images: while idle the frame that matches how far the content is
// pulled, in the other states the frames playing.
//
// While refreshing, the header stays in sight: the scroll view's top inset
// grows by the header's height, and shrinks back when the refresh ends.
// A scroll view has at most one header (of / attach).
class RefreshHeader : public RefreshComponent {
public:
    static constexpr double kHeight = 54;
    // Seconds the content takes to slide back once a refresh ends.
    static constexpr double kSlideBackDuration = 0.4;

    RefreshHeader();

    // The header of scrollView, if it has one.
    static std::shared_ptr<RefreshHeader> of(const ScrollView& scrollView);
    // Makes header the header of scrollView, in place of any other.
    static void attach(ScrollView& scrollView, const std::shared_ptr<RefreshHeader>& header);

    // The frames shown in a state, playing over duration seconds.
    void setImages(std::vector<ImagePtr> images, double duration, RefreshState state);
    // The same frames in every state.
    void setImages(const std::vector<ImagePtr>& images, double duration);
    const std::shared_ptr<ImageView>& gifView() const { return gifView_; }

    // How far the content is pulled down, in header heights (0 at rest).
    double pullingPercent() const { return pullingPercent_; }

    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point& targetContentOffset) override;
    void layoutSubviews() override;

protected:
    void setState(RefreshState state) override;
    void attachTo(ScrollView& scrollView) override;
    void detachFrom(ScrollView& scrollView) override;

private:
    struct Frames {
        std::vector<ImagePtr> images;
        double duration = 0;
    };

    void setPullingPercent(double percent);
    void showFrames();
    // The offset at which the header starts to show.
    double restingOffsetY(const ScrollView& scrollView) const;
    void holdInset(ScrollView& scrollView);
    void releaseInset(ScrollView& scrollView);

    std::shared_ptr<ImageView> gifView_;
    std::map<RefreshState, Frames> frames_;
    double pullingPercent_ = 0;
    // What this header added to the scroll view's top inset while refreshing.
    double heldInset_ = 0;
};

}  // namespace ui
