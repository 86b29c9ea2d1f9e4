#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"

#include <memory>

class PXMCashHistoryHD;
struct PXMEnticeCashHistoryDTO;

// The inviter's referral rewards month by month: the total cash over one
// card a month, 20 months to a page with pull-down refresh and load-more.
// A month's card unfolds its payments (PXMCashHistoryCL).
//
// Loads may overlap (a pull-down while a load-more is out): each request
// carries its page and a generation, a stale answer is dropped, and every
// answer is filed as the page it asked for. A page whose "list" or
// "haveNext" is missing or of another type is a failure. The total is asked
// for once, at the first load; a failure leaves "$0".
class PXMEnticeCashHistoryVC : public PXMCommonPagerChildViewController {
public:
    PXMEnticeCashHistoryVC();

    const std::shared_ptr<PXMCashHistoryHD>& header() const { return header_; }
    // The month of a row, shared with its card, which keeps the month's fold
    // state and payments in it.
    std::shared_ptr<PXMEnticeCashHistoryDTO> monthAt(int row) const;

    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_request();
    void p_requestInviterData();

    std::shared_ptr<PXMCashHistoryHD> header_;
};
