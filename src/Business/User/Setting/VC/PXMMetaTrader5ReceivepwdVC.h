#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <vector>

// Sends the live trading account's password again, by SMS to the phone or
// by e-mail to the address of the account's opening, after a confirmation.
// It always names the live account, whichever account is current. A way
// whose address the opening does not hold is not offered.
class PXMMetaTrader5ReceivepwdVC : public PXMBaseTBVC {
public:
    PXMMetaTrader5ReceivepwdVC() = default;

    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // The ways offered, in order: true for SMS, false for e-mail.
    const std::vector<bool>& deliveries() const { return deliveries_; }
    void getMT5PwdWityMobileType(bool mobile);

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void confirmDelivery(bool mobile);

    std::vector<bool> deliveries_;
};
