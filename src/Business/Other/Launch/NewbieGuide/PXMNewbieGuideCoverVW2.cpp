/*
 * Places one bubble and the hint, both centred and measured from the top independently of each
 * other.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW2.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/controls/Label.h"

void PXMNewbieGuideCoverVW2::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();
    const double sb = PXMNewbieGuideTool::statusBarHeight();
    const auto top = [s, sb](double a, double b) { return (sb + PXMNewbieGuideTool::value2208(a, b)) * s; };

    const auto line = addBubble("Guide_Line_Tip_Text");
    const auto hint = addNextStepHint();
    // The width is fixed at 200 and the height follows from the text wrapped at 190, which leaves
    // the bubble's margin of 5 on either side.
    place(*line, {200, line->heightForTextWidth(190)}, {Horizontal::centreOffset, 0, Vertical::top, top(320, 340)});
    place(*hint, hint->frame().size, {Horizontal::centreOffset, 0, Vertical::top, top(550, 620)});
}
