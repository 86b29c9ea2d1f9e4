#pragma once

#include "Business/Other/Follow/VC/PXMMasterOrderListVC.h"

#include <memory>

// One tab of the user's copy-trading orders: the masters' orders the user
// copied (each a feed row without its follow button), or, published, the
// user's own orders as a master (open ones as latest-order rows that can be
// copied again, those closed in full as past-order rows). Its first page is
// asked for when its view first loads.
class PXMMasterMyFollowedListVC : public PXMMasterOrderListVC {
public:
    explicit PXMMasterMyFollowedListVC(bool isPublish) : isPublish_(isPublish) {}

    bool isPublish() const { return isPublish_; }
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
    // The pager tells the list whether it is the settled page shown: the
    // published list scrolls only then.
    void setVisible(bool visible);

    void viewDidLoad() override;

    // TableView overrides:
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void requestPage(PXMBaseNetwork::Completion done) override;

private:
    bool isPublish_ = false;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
};
