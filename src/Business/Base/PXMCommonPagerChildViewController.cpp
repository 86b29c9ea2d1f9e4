/*
 * Forwards table scrolls to the pager, dropping them until a callback is set.
 */
#include "Business/Base/PXMCommonPagerChildViewController.h"

void PXMCommonPagerChildViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (scrollCallback_) scrollCallback_(scrollView);
}
