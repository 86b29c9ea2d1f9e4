#pragma once

#include "Business/Base/PXMTabbedListsVC.h"

#include <memory>
#include <vector>

class PXMMasterRecordListVC;

// The user's records as a master: a bar of two tabs, the weeks and the
// months he was a master, over the two lists paged sideways.
class PXMMasterRecordVC : public PXMTabbedListsVC {
public:
    PXMMasterRecordVC();

    const std::vector<std::shared_ptr<PXMMasterRecordListVC>>& childArray() const { return childArray_; }

    // ViewController overrides:
    void viewDidLoad() override;

protected:
    void setListVisible(std::size_t index, bool visible) override;

private:
    std::vector<std::shared_ptr<PXMMasterRecordListVC>> childArray_;
};
