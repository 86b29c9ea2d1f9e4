/*
 * Hands the pager a factory that makes a new gesture container per call, whichever pager asks.
 */
#include "Business/Base/PXMCommonPagerVC.h"

#include "Business/Common/View/PXMFullScreenGestureVW.h"

PXMCommonPagerVC::ScrollViewFactory PXMCommonPagerVC::scrollViewClassInListContainerViewInPagerView(
    ui::PagerView& pagerView) {
    (void)pagerView;
    return [] { return std::make_shared<PXMFullScreenGestureVW>(); };
}
