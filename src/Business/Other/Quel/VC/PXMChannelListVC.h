#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"

#include <cstdint>
#include <memory>
#include <vector>

class PXMTopUpVC;
namespace ui {
class Button;
}

// The first screen of a deposit: the channels the server offers, one of
// them selected (the first, or the one the screen was opened for), and
// Confirm, which opens the amount screen for it with the whole list. The
// amount screen is made once and comes back for later taps.
class PXMChannelListVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 120;

    explicit PXMChannelListVC(int64_t defaultChannelId = 0);

    int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(int64_t selectIndex);
    // The channels of the last answer, in server order.
    std::vector<PXMChannelDTO> channels() const;
    const std::shared_ptr<ui::Button>& nexButton() const { return nexButton_; }
    const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
    const std::shared_ptr<PXMTopUpVC>& quelViewController() const { return quelViewController_; }

    void p_getChannelList();
    void p_onNextButtonAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_dataSourceChanged();

    int64_t defaultChannelId_ = 0;
    int64_t selectIndex_ = 0;
    std::shared_ptr<ui::Button> nexButton_;
    std::shared_ptr<ui::Button> serviceButton_;
    std::shared_ptr<PXMTopUpVC> quelViewController_;
};
