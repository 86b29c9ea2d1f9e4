#pragma once

#include "Business/Base/PXMPagerBaseVC.h"

// The base of pager screens whose lists hold sideways-paging content of
// their own, or that sit inside another pager (the Markets tab, the trade
// tab): semibold titles and a plain list container. A list with its own
// sideways pager names it as nestContentScrollView, so that the two never
// scroll together.
class PXMNestPagerViewController : public PXMPagerBaseVC {
public:
    // Whether the screen allows the back swipe; nothing in the base consults it.
    virtual bool isSupportSideBack() const { return true; }

protected:
    ui::FontWeight titleFontWeight() const override { return ui::FontWeight::semibold; }
};
