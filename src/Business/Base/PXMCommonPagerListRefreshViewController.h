#pragma once

#include "Business/Base/PXMCommonPagerVC.h"

// A pager screen whose lists each carry their own pull-down refresh: at the
// very top the current list can be pulled down under the pinned bar. Its
// lists' sideways pan does not wait for the back swipe.
class PXMCommonPagerListRefreshViewController : public PXMCommonPagerVC {
public:
    void customPager() override;
};
