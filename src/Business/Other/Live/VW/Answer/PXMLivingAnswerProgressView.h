#pragma once

#include "ui/view/View.h"

#include <memory>

// One segment of the reward panel's bar: a grey track whose blue fill shows
// how far the watched time has come between two milestones.
class PXMLivingAnswerProgressView : public ui::View {
public:
    PXMLivingAnswerProgressView();

    // The fill's share for value between min and max: none up to min, all
    // from max on (so a segment with min = max fills only past it).
    static double ratio(double value, double min, double max);
    void updateProgress(double value, double min, double max);
    double progress() const { return ratio_; }
    const std::shared_ptr<ui::View>& progressView() const { return progressView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::View> progressView_;
    double ratio_ = 0;
};
