#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <string>

struct PXMCouponsDTO;
class PXMCouponsDetailHD;
class PXMCouponsDetailFooter;

// One coupon: the counting header, three rows of facts (a fourth, the
// applicable users, for a new-user coupon) and the footer with the rules and
// the action button. The page shows the record it is given; after a claim
// from its footer it fetches the coupon again and builds a new header and
// footer from the answer.
class PXMCouponsDetailVC : public PXMBaseTBVC {
public:
    static constexpr const char* kCellIdentifier = "CELL_ID";
    static constexpr double kEstimatedRowHeight = 36;

    void setModel(std::shared_ptr<PXMCouponsDTO> model) { model_ = std::move(model); }
    const std::shared_ptr<PXMCouponsDTO>& model() const { return model_; }
    const std::shared_ptr<PXMCouponsDetailHD>& header() const { return header_; }
    const std::shared_ptr<PXMCouponsDetailFooter>& footer() const { return footer_; }

    // The title and value of a fact row.
    std::pair<std::string, std::string> rowAt(int row) const;

    void viewDidLoad() override;
    void p_getCouponDetail();

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_handleHeaderFooter();

    std::shared_ptr<PXMCouponsDTO> model_;
    std::shared_ptr<PXMCouponsDetailHD> header_;
    std::shared_ptr<PXMCouponsDetailFooter> footer_;
};
