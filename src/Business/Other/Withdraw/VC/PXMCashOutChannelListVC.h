#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <memory>
#include <vector>

class PXMCashOutVC;
struct PXMCashOutChannelDTO;
namespace ui {
class Button;
}

// The withdrawal channels to choose from when the server offers several:
// one row each, the first marked at the start, and Confirm, which pushes
// the amount screen for the marked channel with the whole list to switch
// between. The amount screen is made once and comes back, with what it
// holds, on every later confirm.
class PXMCashOutChannelListVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 120;

    PXMCashOutChannelListVC();

    int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(int64_t selectIndex);
    // The channels in the list, in server order.
    std::vector<std::shared_ptr<const PXMCashOutChannelDTO>> channels();
    const std::shared_ptr<ui::Button>& nexButton() const { return nexButton_; }
    const std::shared_ptr<PXMCashOutVC>& drawViewController() const { return drawViewController_; }

    void p_onNextButtonAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    int64_t selectIndex_ = 0;
    std::shared_ptr<ui::Button> nexButton_;
    std::shared_ptr<PXMCashOutVC> drawViewController_;
};
