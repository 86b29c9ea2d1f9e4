#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Request/PXMBaseNetwork.h"

#include <memory>

// What the lists of copyable orders share (a master's latest and past
// orders, the user's copied and published ones): one section of the
// answers' records, pages of 20 with pull-down refresh and load-more, the
// empty state for an empty first page and the network-error state for a
// failed load while nothing shows (its button only hides it). An answer
// that is no page of records counts as a failed load. The page's records
// are shared, writable, with its rows, which re-price them in place.
class PXMMasterOrderListVC : public PXMCommonPagerChildViewController {
public:
    // The record of that row; none outside the list.
    std::shared_ptr<PXMMasterFollowListDTO> recordAt(int row);

    void viewDidLoad() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;

protected:
    // Asks for page pageNo() of kPageSize.
    virtual void requestPage(PXMBaseNetwork::Completion done) = 0;
    // Requests page pageNo() and shows the answer by the list rule.
    void loadPage();
    // The copy flow for the record, hosted by host.
    static void follow(const std::weak_ptr<ui::ViewController>& host,
                       const std::shared_ptr<PXMMasterFollowListDTO>& record);

private:
    void takeAnswer(const PXMResponseResult& result);
};
