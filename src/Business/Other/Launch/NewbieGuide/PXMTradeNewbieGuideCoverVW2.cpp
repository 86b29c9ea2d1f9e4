/*
 * Lays out five text bubbles from top to bottom, each at a height chosen by screen style. Those
 * with a set width get their height from wrapping the text, the others take their natural size.
 */
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW2.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "ui/window/Screen.h"

void PXMTradeNewbieGuideCoverVW2::p_setupViews() {
    anchorSkipButtonRight();
    const double s = PXMNewbieGuideTool::scale();
    const double m = ui::Screen::main().shorterSide();
    // The stop-loss bubble spans from 15·s after the left edge to 235·s before the right.
    const double w = m - 235 * s - 15 * s;
    // Scales both candidates before the style picks one: top(420, 450) at scale 1 is 420 in the
    // 2208 style and 450 in the 2688 style.
    const auto top = [s](double a, double b) { return PXMNewbieGuideTool::value2208(a * s, b * s); };

    const auto position = addBubble("Trade_Guide_Postiton_Text");
    const auto product = addBubble("Trade_Guide_Product_Text");
    const auto stops = addBubble("Trade_Guide_SL_TP_Text");
    const auto close = addBubble("Trade_Guide_Close_Text");
    const auto next = addBubble("Guide_Next_Step_Text");
    place(*position, position->fittedSize(), {Horizontal::centreOffset, 10 - m / 4, Vertical::top, top(135, 150)});
    place(*product, {210, product->heightForTextWidth(200)}, {Horizontal::leftInset, 15 * s, Vertical::top, top(420, 450)});
    // At a shorter side of 414 the scale is 1, so w is 414 - 250 = 164 and the text wraps at 154,
    // leaving room for the two margins.
    place(*stops, {w, stops->heightForTextWidth(w - 10)}, {Horizontal::rightInset, 235 * s, Vertical::top, top(495, 520)});
    place(*close, close->fittedSize(), {Horizontal::rightInset, 6 * s, Vertical::top, top(565, 590)});
    place(*next, next->fittedSize(), {Horizontal::centreOffset, 0, Vertical::top, top(650, 680)});
}
