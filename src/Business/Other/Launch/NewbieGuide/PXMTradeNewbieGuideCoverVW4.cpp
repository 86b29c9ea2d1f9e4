/*
 * Lays out three text bubbles and the closing buttons. Two bubbles are positioned by place; the
 * fund bubble has constraints of its own, because it is tied to another bubble and not just to the
 * page.
 */
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW4.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/UIView+Layout.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

void PXMTradeNewbieGuideCoverVW4::p_setupViews() {
    const double s = PXMNewbieGuideTool::scale();
    const double m = ui::Screen::main().shorterSide();

    const auto closed = addBubble("Trade_Guide_History_Closed_Text");
    const auto fund = addBubble("Trade_Guide_History_Fund_Text");
    const auto product = addBubble("Trade_Guide_History_Prodcut_Text");
    addLastPageButtons();

    place(*closed, {117, closed->heightForTextWidth(107)},
          {Horizontal::centreOffset, 30 - m / 4, Vertical::top, PXMNewbieGuideTool::value2208(155 * s, 185 * s)});
    // The bubble is 150 wide, so its text is measured at 140.
    const double fundHeight = fund->heightForTextWidth(140);
    pxm_createMasonries(*fund, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{150, fundHeight});
        pxm_right(make).equalTo(*this).offset(-15 * s);
        // Lining up the bottom edges keeps the two bubbles level below even when their texts wrap
        // to different heights.
        pxm_bottom(make).equalTo(ui::bottomAnchor(*closed));
    });
    // A product text too long for one line across the page wraps inside it.
    ui::Size productSize = product->fittedSize();
    const double widest = m - 30 * s;
    // On a 414 wide screen the limit is 384: a bubble that would be 500 wide becomes 384 wide,
    // with its text wrapped at 374.
    if (productSize.width > widest) productSize = {widest, product->heightForTextWidth(widest - 10)};
    place(*product, productSize,
          {Horizontal::centreOffset, 0, Vertical::top, PXMNewbieGuideTool::value2208(440 * s, 470 * s)});
}
