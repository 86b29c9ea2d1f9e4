/*
 * Places the hint and two bubbles from the top of the third guide page. Their positions are
 * independent, so a text that grows taller does not push the next element down.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW3.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/controls/Label.h"

namespace {

// The second step's bubble is wider than its text by 30 rather than 10.
constexpr double kGuideStep2ExtraWidth = 20;

}  // namespace

void PXMNewbieGuideCoverVW3::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();
    const double sb = PXMNewbieGuideTool::statusBarHeight();
    const auto top = [s, sb](double a, double b) { return (sb + PXMNewbieGuideTool::value2208(a, b)) * s; };

    const auto hint = addNextStepHint();
    const auto step1 = addBubble("Guide_Trade_Step1_Text");
    const auto step2 = addBubble("Guide_Trade_Step2_Text");
    place(*hint, hint->frame().size, {Horizontal::centreOffset, 0, Vertical::top, top(100, 100)});
    place(*step1, step1->fittedSize(), {Horizontal::rightInset, 10 * s, Vertical::top, top(250, 280)});
    const ui::Size step2Size = step2->fittedSize();
    // Only the width is enlarged: a fitted size of 140 × 28 becomes 160 × 28. Being centred, the
    // bubble gains 10 on either side, and its lines stay as they were fitted.
    place(*step2, {step2Size.width + kGuideStep2ExtraWidth, step2Size.height},
          {Horizontal::centreOffset, 0, Vertical::top, top(610, 630)});
}
