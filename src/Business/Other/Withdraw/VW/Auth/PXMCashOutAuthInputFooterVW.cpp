#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputFooterVW.h"

#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kAuthFooterCorner = 16;

}  // namespace

void PXMCashOutAuthInputFooterVW::p_setupViews() {
    setClipsToBounds(true);
    contentView()->setClipsToBounds(true);
    // Only the lower half of the rounded piece shows: it closes the card, and
    // the footer's remaining 10 points are the gap to the next one.
    auto bottom = std::make_shared<ui::View>(
        ui::Rect{0, -kAuthFooterCorner, PXMCashOutAuthInputNormalCL::cardWidth(), 2 * kAuthFooterCorner});
    bottom->setBackgroundColor(ui::Color::white());
    zt_addRoundedCorners(*bottom, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner,
                         {kAuthFooterCorner, kAuthFooterCorner});
    pxm_addChildView(*contentView(), bottom);
}
