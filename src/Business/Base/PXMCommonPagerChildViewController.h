#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "ui/kit/PagerViewListViewDelegate.h"

// A list of a pager screen: a table screen whose table scrolls together
// with the pager's header and bar. Every scroll of the table is handed to
// the pager through scrollCallback; a subclass that overrides
// scrollViewDidScroll calls this one too, or the header and bar stop
// following the list.
class PXMCommonPagerChildViewController : public PXMBaseTBVC, public ui::PagerViewListViewDelegate {
public:
    using PXMBaseTBVC::PXMBaseTBVC;

    const ScrollCallback& scrollCallback() const { return scrollCallback_; }

    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override { return tableView(); }
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback_ = std::move(callback); }
    // Nothing in the base; a list that refreshes its data whenever its page
    // comes up does it here.
    void listDidAppear() override {}

    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    ScrollCallback scrollCallback_;
};
