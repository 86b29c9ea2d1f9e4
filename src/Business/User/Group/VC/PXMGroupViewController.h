#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Group/DTO/PXMGroupListDTO.h"

#include <memory>
#include <vector>

class PXMGroupHD;

// The community groups page, reached through the route table: the broker's
// groups in the server's order with their cashback and the user's
// membership, under a dark header; a row opens its group and reports the
// join. The list loads once per visit.
class PXMGroupViewController : public PXMBaseTBVC {
public:
    PXMGroupViewController();

    const std::shared_ptr<PXMGroupHD>& header() const { return header_; }
    // The groups shown, in the server's order; rows mark them joined.
    const std::vector<std::shared_ptr<PXMGroupListDTO>>& groups() const { return groups_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_request();
    void groupListAnswered(const PXMResponseResult& result);

    std::shared_ptr<PXMGroupHD> header_;
    std::vector<std::shared_ptr<PXMGroupListDTO>> groups_;
};
