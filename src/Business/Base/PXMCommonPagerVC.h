#pragma once

#include "Business/Base/PXMPagerBaseVC.h"

// The base of pager screens whose lists are plain lists (the community
// tab, the coupons page, the leaderboard): bold titles, and a list container
// that at its first page leaves a rightward swipe to the back swipe.
class PXMCommonPagerVC : public PXMPagerBaseVC {
public:
    ScrollViewFactory scrollViewClassInListContainerViewInPagerView(ui::PagerView& pagerView) override;

protected:
    ui::FontWeight titleFontWeight() const override { return ui::FontWeight::bold; }
};
