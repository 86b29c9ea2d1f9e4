#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"

#include <cstdint>
#include <memory>

struct PXMCouponsDTO;
class PXMCouponsTVCL;

// A coupon list of the coupons pager, 20 coupons to a page: the archived
// coupons here, the available ones in the subclass. A row opens the detail.
//
// Loads may overlap (a pull-down while a load-more is out): each request
// carries its page number and a generation, only the latest request's answer
// is filed, under the page it asked for, and a failed later page puts the
// page number back so the next load-more asks for it again.
class PXMCouponsArchiveVC : public PXMCommonPagerChildViewController {
public:
    PXMCouponsArchiveVC() : PXMCouponsArchiveVC(kArchiveType) {}

    int64_t listType() const { return listType_; }
    // The coupon of a row; nothing past the end.
    std::shared_ptr<PXMCouponsDTO> couponAt(int row) const;
    void getListData();

    void viewDidLoad() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    static constexpr int64_t kArchiveType = 1;

    explicit PXMCouponsArchiveVC(int64_t listType) : listType_(listType) {}
    // Gives a row its blocks after its coupon; the archive gives none.
    virtual void configureCell(PXMCouponsTVCL& cell, const std::shared_ptr<PXMCouponsDTO>& coupon);

private:
    void takePage(const PXMResponseResult& result, const PageRequest& request);

    int64_t listType_;
};
