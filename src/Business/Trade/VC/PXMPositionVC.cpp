/*
 * Fills the trade tab's position page with a list view pinned to all four edges, and keeps any
 * account state already on the page in front of it.
 */
#include "Business/Trade/VC/PXMPositionVC.h"

#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/ConstraintMaker.h"

void PXMPositionVC::viewDidLoad() {
    view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    PXMMetaTraderBaseStatusVC::viewDidLoad();
    positionListView_ = PXMPositionListView::create();
    ui::View& page = *view();
    // A newly added subview lands on top of those already there, which is why a state shown
    // earlier has to be brought forward afterwards.
    pxm_addChildView(page, positionListView_);
    pxm_createMasonries(*positionListView_, [&page](ui::ConstraintMaker& make) { make.edges().equalTo(page); });
    // An account state shown while the page was built stays in front of the list.
    if (const auto state = pageLoadView(page)) page.bringSubviewToFront(state.get());
}
