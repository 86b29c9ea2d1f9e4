/*
 * Puts a PXMPositionListView into a bottom sheet of a fixed size. The size comes from the screen's
 * shorter and longer sides, so turning the device does not change it, and setupViews applies it to
 * both the list's constraints and the sheet's frame. The top corners are rounded later, in a
 * delayed step.
 */
#include "Business/Other/Live/New/View/ORVELZegoLivePositionSheet.h"

#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/window/Screen.h"

namespace {

constexpr unsigned kPositionSheetTopCorners = 1u | 2u;

}  // namespace

std::shared_ptr<ORVELZegoLivePositionSheet> ORVELZegoLivePositionSheet::sheet() {
    return create<ORVELZegoLivePositionSheet>();
}

ui::Size ORVELZegoLivePositionSheet::sheetSize() {
    return ui::Size{zt_shorterSide(), kHeightShare * ui::Screen::main().longerSide()};
}

void ORVELZegoLivePositionSheet::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    positionListView_ = PXMPositionListView::create();
    // The list needs the sheet as a shared pointer, so setupViews cannot run from a constructor.
    positionListView_->setParentSheet(std::static_pointer_cast<PXMBaseAlertSTVW>(shared_from_this()));
    pxm_addChildView(*this, positionListView_);
    const ui::Size size = sheetSize();
    pxm_createMasonries(*positionListView_, [this, size](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
    // Only the size is replaced and the origin is kept. On a screen with a longer side of 800 the
    // height is 480.
    setFrame(ui::Rect{frame().x(), frame().y(), size.width, size.height});
    layoutIfNeeded();
    // The callback holds the sheet weakly, so a sheet dismissed within the 250 ms is not kept
    // alive for its corners.
    core::dispatchAfter(kCornerDelayMs, core::weakCallback(this, [](ORVELZegoLivePositionSheet& sheet) {
                            zt_addRoundedCorners(sheet, kPositionSheetTopCorners,
                                                 ui::Size{kTopCornerRadius, kTopCornerRadius});
                        }));
}
