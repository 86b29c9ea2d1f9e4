#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include <memory>

// One tab of the user's records as a master: his past weeks (or months),
// newest first, 20 to a page, each a section of its dates and final rank
// over the card of its four conditions. An answer that is no page of
// records is a failed load. The monthly list does not scroll while the
// pages are dragged.
class PXMMasterRecordListVC : public PXMCommonPagerChildViewController {
public:
    explicit PXMMasterRecordListVC(bool isMonth) : isMonth_(isMonth) {}

    bool isMonth() const { return isMonth_; }
    std::shared_ptr<const PXMMasterRecordDTO> recordAt(int index) const;
    // The pager tells the list whether it is the settled page shown.
    void sg_onPageControllerIsVisableChanged(bool visible);

    void viewDidLoad() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_request();
    void takePage(const PXMResponseResult& result);

    bool isMonth_ = false;
};
