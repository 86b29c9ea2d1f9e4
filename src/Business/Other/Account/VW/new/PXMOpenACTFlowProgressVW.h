#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>

namespace ui {
class Label;
}
class PXMOpenAccountFlowProgressItemView;

// The step bar of the live-account opening: the caption "current/steps" at
// the left over one thin segment per step, the segments up to the current
// step filled. It only moves forward, one step at a time, never past the
// last. One screen's shorter side wide and 27 points high.
class PXMOpenACTFlowProgressVW : public ui::View {
public:
    static constexpr double kHeight = 27;
    static constexpr double kSideInset = 20;
    static constexpr double kSegmentGap = 12;
    static constexpr double kSegmentHeight = 2;
    // Segment i (from 1) carries the tag kSegmentTagBase + i.
    static constexpr int kSegmentTagBase = 10000;

    static std::shared_ptr<PXMOpenACTFlowProgressVW> viewWithSteps(int64_t steps, int64_t currentStep);
    PXMOpenACTFlowProgressVW(int64_t steps, int64_t currentStep);

    int64_t steps() const { return steps_; }
    int64_t currentStep() const { return currentStep_; }
    const std::shared_ptr<ui::Label>& stepLabel() const { return stepLabel_; }
    // The segment of step (from 1); nullptr outside 1 to steps.
    std::shared_ptr<PXMOpenAccountFlowProgressItemView> segment(int64_t step);

    // One step on, filling its segment with animation; nothing on the last step.
    void next();

private:
    void updateCaption();

    int64_t steps_;
    int64_t currentStep_;
    std::shared_ptr<ui::Label> stepLabel_;
};
