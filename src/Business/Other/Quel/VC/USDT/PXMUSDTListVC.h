#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}

// The crypto networks of a USDT channel, split by the deposit amount into
// those that take it and those that do not. The first network that takes it
// is selected at once; "Btn_Confirm" opens the order on the selected network
// and shows the crypto order screen.
class PXMUSDTListVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 60;
    static constexpr int kAvailableSection = 0;
    static constexpr int kUnavailableSection = 1;

    PXMUSDTListVC(PXMChannelDTO channelModel, std::optional<PXMChannelRateDTO> rateModel, std::optional<std::string> amount);

    // Whether the network takes the amount: both limits present, and the
    // amount between them (inclusive) as decimals. Any text that is no
    // number makes it unavailable.
    static bool isAvailable(const PXMChannelDTO& network, const std::optional<std::string>& amount);

    const std::vector<PXMChannelDTO>& availableList() const { return available_; }
    const std::vector<PXMChannelDTO>& unavailableList() const { return unavailable_; }
    const std::optional<PXMChannelDTO>& selectChannel() const { return selectChannel_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    bool isLoaded() const { return loaded_; }

    void p_onNextButtonAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_getUSDTChannelList();
    const std::vector<PXMChannelDTO>& listOf(int section) const;

    PXMChannelDTO channelModel_;
    std::optional<PXMChannelRateDTO> rateModel_;
    std::optional<std::string> amount_;
    std::optional<PXMChannelDTO> selectChannel_;
    std::vector<PXMChannelDTO> available_;
    std::vector<PXMChannelDTO> unavailable_;
    bool loaded_ = false;
    std::shared_ptr<ui::Button> nextButton_;
};
