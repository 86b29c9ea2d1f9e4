/*
 * Installs a PagerListRefreshView as the pager; the false leaves its sideways pan not waiting for
 * the back swipe.
 */
#include "Business/Base/PXMNestPagerListRefreshViewController.h"

#include "ui/kit/PagerListRefreshView.h"

void PXMNestPagerListRefreshViewController::customPager() {
    installPager(ui::PagerListRefreshView::create(
                     std::dynamic_pointer_cast<PXMNestPagerListRefreshViewController>(shared_from_this())),
                 false);
}
