#pragma once

#include "ui/view/View.h"

#include <memory>

// One segment of the opening step bar: a grey pill-shaped track and a fill
// in the brand colour that grows from the left over the whole segment once
// the segment is filled. A filled segment stays filled.
class PXMOpenAccountFlowProgressItemView : public ui::View {
public:
    static constexpr double kFillSeconds = 0.25;

    PXMOpenAccountFlowProgressItemView();

    const std::shared_ptr<ui::View>& bottomGrayView() const { return bottomGrayView_; }
    const std::shared_ptr<ui::View>& topProgressView() const { return topProgressView_; }
    bool isFilled() const { return filled_; }

    // Fills the segment, growing linearly over kFillSeconds when animated.
    void fill(bool animated);

    // View overrides:
    void layoutSubviews() override;

private:
    ui::Rect fillFrame() const;

    std::shared_ptr<ui::View> bottomGrayView_;
    std::shared_ptr<ui::View> topProgressView_;
    bool filled_ = false;
};
