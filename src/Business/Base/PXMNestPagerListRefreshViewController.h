#pragma once

#include "Business/Base/PXMNestPagerViewController.h"

// The nested pager screen whose lists each carry their own pull-down
// refresh (see PXMCommonPagerListRefreshViewController).
class PXMNestPagerListRefreshViewController : public PXMNestPagerViewController {
public:
    void customPager() override;
};
