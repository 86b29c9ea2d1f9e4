/*
 * Places the hint from the top of the page and two bubbles from its bottom, so the bubbles keep
 * their distance from the lower edge on a taller screen.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW4.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/controls/Label.h"

void PXMNewbieGuideCoverVW4::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();
    const double sb = PXMNewbieGuideTool::statusBarHeight();
    const auto top = [s, sb](double a, double b) { return (sb + PXMNewbieGuideTool::value2208(a, b)) * s; };
    // Gives a distance up from the bottom edge, so the status bar plays no part; the figures are
    // scaled before value2208 chooses.
    const auto bottom = [s](double a, double b) { return PXMNewbieGuideTool::value2208(a * s, b * s); };

    const auto hint = addNextStepHint();
    const auto step3 = addBubble("Guide_Trade_Step3_Text");
    const auto step4 = addBubble("Guide_Trade_Step4_Text");
    place(*hint, hint->frame().size, {Horizontal::centreOffset, 0, Vertical::top, top(150, 200)});
    place(*step3, {200, step3->heightForTextWidth(190)}, {Horizontal::centreOffset, 0, Vertical::bottom, bottom(280, 333)});
    place(*step4, step4->fittedSize(), {Horizontal::centreOffset, 0, Vertical::bottom, bottom(80, 85)});
}
