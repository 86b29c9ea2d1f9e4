/*
 * Hangs the positions panel below the base class's row. The height function and the constraints
 * share the same two gaps, so a row given that height leaves the panel exactly its panelHeight().
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionTVCL.h"

#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"
#include "Extension/UIView+Common.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kPanelGapAbove = 5;
constexpr double kPanelGapBelow = 10;

}  // namespace

// Folded, the panel adds 5 + 25 + 10 = 40 to the base row; unfolded with two positions it adds 5 +
// 95 + 10 = 110.
double PXMSymbolListPositionTVCL::rowHeightWithPositionCount(int64_t positionCount, bool isOpen) {
    return tableViewRowHeight() + kPanelGapAbove + PXMSymbolListPositionVW::panelHeight(positionCount, isOpen) +
           kPanelGapBelow;
}

void PXMSymbolListPositionTVCL::pxm_initUI() {
    PXMSymbolListTVCL::pxm_initUI();
    positionView_ = PXMSymbolListPositionVW::create();
    pxm_addChildView(*contentView(), positionView_);
    ui::ConstraintMaker::makeConstraints(*positionView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(15);
        make.right().equalTo(*contentView()).offset(-15);
        make.top().equalTo(ui::bottomAnchor(*container())).offset(kPanelGapAbove);
        make.bottom().equalTo(*contentView()).offset(-kPanelGapBelow);
    });
}

void PXMSymbolListPositionTVCL::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    if (!symbolModel) return;
    PXMSymbolListTVCL::setSymbolModel(symbolModel);
    // The base call took a copy of the pointer, so the move has to stay last.
    positionView_->setModel(std::move(symbolModel));
}
