/*
 * Installs a list-refresh pager bound to this screen; shared_from_this needs a shared_ptr to own
 * the screen already, so customPager cannot run in a constructor.
 */
#include "Business/Base/PXMCommonPagerListRefreshViewController.h"

#include "ui/kit/PagerListRefreshView.h"

void PXMCommonPagerListRefreshViewController::customPager() {
    installPager(ui::PagerListRefreshView::create(
                     std::dynamic_pointer_cast<PXMCommonPagerListRefreshViewController>(shared_from_this())),
                 false);
}
