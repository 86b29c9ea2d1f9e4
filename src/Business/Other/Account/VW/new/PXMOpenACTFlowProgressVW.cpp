/*
 * Draws a caption over a row of equal segments, using fixed frames computed once in the
 * constructor. Segments are found again by tag, so no list of them is kept. next() raises the
 * counter, fills the matching segment and rewrites the caption from the same counter.
 */
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProgressVW.h"

#include "Business/Other/Account/VW/new/PXMOpenAccountFlowProgressItemView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <string>

namespace {

// The segments start at 27 - 2 = 25, which leaves 7 points free under the caption.
constexpr double kStepCaptionHeight = 18;

}  // namespace

std::shared_ptr<PXMOpenACTFlowProgressVW> PXMOpenACTFlowProgressVW::viewWithSteps(int64_t steps, int64_t currentStep) {
    return std::make_shared<PXMOpenACTFlowProgressVW>(steps, currentStep);
}

PXMOpenACTFlowProgressVW::PXMOpenACTFlowProgressVW(int64_t steps, int64_t currentStep)
    : steps_(steps), currentStep_(currentStep), stepLabel_(std::make_shared<ui::Label>()) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);

    stepLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    stepLabel_->setTextColor(theme.titleColor);
    stepLabel_->setTextAlignment(ui::TextAlignment::left);
    stepLabel_->setFrame({kSideInset, 0, width - 2 * kSideInset, kStepCaptionHeight});
    addSubview(stepLabel_);
    updateCaption();

    // Without steps there is nothing to divide the width by; only the caption remains.
    if (steps_ <= 0) return;
    // On a width of 375 with 4 steps, (375 - 40 - 36) / 4 = 74.75; the second segment then starts
    // at 20 + 86.75 = 106.75.
    const double segmentWidth =
        (width - 2 * kSideInset - kSegmentGap * static_cast<double>(steps_ - 1)) / static_cast<double>(steps_);
    for (int64_t step = 1; step <= steps_; ++step) {
        auto item = std::make_shared<PXMOpenAccountFlowProgressItemView>();
        item->setFrame({kSideInset + (segmentWidth + kSegmentGap) * static_cast<double>(step - 1),
                        kHeight - kSegmentHeight, segmentWidth, kSegmentHeight});
        item->setTag(kSegmentTagBase + static_cast<int>(step));
        addSubview(item);
        // Steps already reached appear filled at once, without animation.
        if (step <= currentStep_) item->fill(false);
    }
}

std::shared_ptr<PXMOpenAccountFlowProgressItemView> PXMOpenACTFlowProgressVW::segment(int64_t step) {
    if (step < 1 || step > steps_) return nullptr;
    return std::dynamic_pointer_cast<PXMOpenAccountFlowProgressItemView>(
        viewWithTag(kSegmentTagBase + static_cast<int>(step)));
}

void PXMOpenACTFlowProgressVW::next() {
    if (currentStep_ >= steps_) return;
    // Raised first, because the fill and the caption both use the new value: from 1/4, segment 2
    // fills and the caption reads 2/4.
    ++currentStep_;
    if (const auto item = segment(currentStep_)) item->fill(true);
    updateCaption();
}

void PXMOpenACTFlowProgressVW::updateCaption() {
    stepLabel_->setText(std::to_string(currentStep_) + "/" + std::to_string(steps_));
}
