#pragma once

#include "Business/Base/PXMTabbedListsVC.h"

#include <memory>

class PXMBonusHistroyListVC;
class PXMBonusCashOutVC;

// The bonus history: the bonus records and the redemptions, two pages under
// a bar of two titles. It opens on the records; the redemptions load when
// their page first shows. On the second page a rightward swipe pages back
// instead of closing the screen.
class PXMUserBonusHistoryVC : public PXMTabbedListsVC {
public:
    PXMUserBonusHistoryVC();

    const std::shared_ptr<PXMBonusHistroyListVC>& recordsPage() const { return recordsPage_; }
    const std::shared_ptr<PXMBonusCashOutVC>& cashOutPage() const { return cashOutPage_; }

    void viewDidLoad() override;

protected:
    void setListVisible(std::size_t index, bool visible) override;

private:
    std::shared_ptr<PXMBonusHistroyListVC> recordsPage_;
    std::shared_ptr<PXMBonusCashOutVC> cashOutPage_;
};
