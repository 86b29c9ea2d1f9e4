#pragma once

#include "Business/Other/Follow/VC/PXMMasterOrderListVC.h"

#include <memory>
#include <string>

// A master's open copyable orders, newest first, each with its live profit
// and a button that copies it from the host screen.
class PXMMasterDealVC : public PXMMasterOrderListVC {
public:
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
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
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::string geniusId_;
};
