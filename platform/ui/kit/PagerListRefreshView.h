#pragma once

#include "ui/kit/PagerView.h"

namespace ui {

// The pager whose lists carry their own pull-down refresh: while the main
// table rests at its top, the current list can be pulled down past its own
// top, under the pinned bar.
class PagerListRefreshView : public PagerView {
public:
    static std::shared_ptr<PagerListRefreshView> create(const std::shared_ptr<PagerViewDelegate>& delegate);
    using PagerView::PagerView;

protected:
    bool listMayPullDownAtTop() const override { return true; }
};

}  // namespace ui
