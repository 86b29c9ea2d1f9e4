/*
 * Creation takes two steps because setUp needs a shared_ptr to the finished pager.
 */
#include "ui/kit/PagerListRefreshView.h"

namespace ui {

std::shared_ptr<PagerListRefreshView> PagerListRefreshView::create(const std::shared_ptr<PagerViewDelegate>& delegate) {
    auto pager = std::make_shared<PagerListRefreshView>(delegate);
    pager->setUp();
    return pager;
}

}  // namespace ui
