/*
 * An order list whose one piece of state is the master's id, which goes out with each page
 * request.
 */
#pragma once

#include "Business/Other/Follow/VC/PXMMasterOrderListVC.h"

#include <memory>
#include <string>

// A master's past orders, newest first; they are not copied.
class PXMMasterHistoryVC : public PXMMasterOrderListVC {
public:
    // Stores the id and reloads nothing: set it before the view loads, because viewDidLoad starts
    // the first refresh.
    void setGeniusId(const std::string& geniusId) { geniusId_ = geniusId; }
    const std::string& geniusId() const { return geniusId_; }

    void viewDidLoad() override;

    // TableView overrides:
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void requestPage(PXMBaseNetwork::Completion done) override;

private:
    std::string geniusId_;
};
