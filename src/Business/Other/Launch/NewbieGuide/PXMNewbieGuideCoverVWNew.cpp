/*
 * Builds a page with one wide bubble and one button, in place of the skip button that the base has
 * already made. The bubble's width comes from the screen and its height from the text wrapped to
 * that width. A tap passes through iknowAction to a block that the owner may set after the overlay
 * is built.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVWNew.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/window/Screen.h"

#include <limits>

namespace {

constexpr double kGuideNewSideInset = 10;
constexpr double kGuideNewTop = 75;
constexpr double kGuideNewFontSize = 15;
constexpr double kGuideNewButtonBottom = 120;

}  // namespace

void PXMNewbieGuideCoverVWNew::p_setupViews() {
    hideSkipButton();
    const double s = PXMNewbieGuideTool::scale();
    // The shorter side is the same in either orientation, so the bubble keeps its portrait width.
    const double m = ui::Screen::main().shorterSide();

    const auto bubble = addBubble("Guide_Toggle_Quotation_Detail_Verison");
    const auto iknow = addGuideButton("Btn_IKnow", ui::Color::white(), PXMThemeManager::sharedManager().mainColor,
                                      core::weakCallback(this, [](PXMNewbieGuideCoverVWNew& self) { self.iknowAction(); }));
    // The bubble spans the page between its side insets; the text is
    // measured within that span less the margins, so that it keeps its lines.
    const double span = m - 2 * kGuideNewSideInset * s;
    // With a shorter side of 375 at scale 1 the span is 355 and the text wraps at 345; a measured
    // height of 36 then gives a bubble of 355 × 46.
    const ui::Size measured = boundingRectWithfont(bubble->text(), ui::Font::system(kGuideNewFontSize, ui::FontWeight::medium),
                                                   {span - 2 * PXMNewbieGuideTextLabel::kInset, std::numeric_limits<double>::max()});
    place(*bubble, {span, measured.height + 2 * PXMNewbieGuideTextLabel::kInset},
          {Horizontal::leftInset, kGuideNewSideInset * s, Vertical::top,
           (PXMNewbieGuideTool::statusBarHeight() + kGuideNewTop) * s});
    place(*iknow, {kButtonWidth, kButtonHeight},
          {Horizontal::centreOffset, 0, Vertical::bottom, kGuideNewButtonBottom * s});
}

void PXMNewbieGuideCoverVWNew::iknowAction() {
    if (iknowBlock_) iknowBlock_();
}
