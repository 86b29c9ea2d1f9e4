#pragma once

#include "Business/Base/PXMTabbedListsVC.h"

#include <memory>
#include <vector>

class PXMMasterMyFollowedListVC;

// The user's own copy-trading orders: a bar of two tabs, the orders copied
// and the orders published as a master, over the two lists paged sideways.
// It always opens on the copied orders; the published list asks for its
// first page when the user first goes to it, and does not scroll while the
// pages are dragged.
class PXMMasterMyFollowedVC : public PXMTabbedListsVC {
public:
    PXMMasterMyFollowedVC();

    const std::vector<std::shared_ptr<PXMMasterMyFollowedListVC>>& childArray() const { return childArray_; }

    // ViewController overrides:
    void viewDidLoad() override;

protected:
    void setListVisible(std::size_t index, bool visible) override;

private:
    std::vector<std::shared_ptr<PXMMasterMyFollowedListVC>> childArray_;
};
