#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCashOutAmountTVCL;
class PXMSafeServiceVW;
struct PXMCashOutChannelDTO;
struct PXMCashOutFeeInfoDTO;
struct PXMCashOutPageInfoDTO;
namespace ui {
class BarButtonItem;
class Button;
}  // namespace ui

// How much to withdraw through one channel. Every appearance (and every
// channel switch) loads the channel's page information, its fee rule and
// whether the user has made a first deposit, all three together under one
// loading indicator; then the amount row gets the limits and notice, and
// the cash-bonus rules show once per screen object. The amount row reports
// each amount; the screen keeps it, with its fee and the amount received,
// only while the row finds it valid, so it never holds an amount other than
// the one on show. The screen object may be pushed again with another
// channel: what it holds carries over and it loads anew.
//
// Next has no action yet and stays disabled.
class PXMCashOutVC : public PXMBaseTBVC {
public:
    using Channel = std::shared_ptr<const PXMCashOutChannelDTO>;
    using Channels = std::vector<Channel>;

    static constexpr int kAmountSection = 0;
    static constexpr int kChannelSection = 1;

    PXMCashOutVC();

    // The bar button of the withdrawal screens: the funding history on its withdrawal tab.
    static std::shared_ptr<ui::BarButtonItem> withdrawalHistoryItem();

    void setChannelModel(Channel channelModel) { channelModel_ = std::move(channelModel); }
    const Channel& channelModel() const { return channelModel_; }
    void setChannels(Channels channels) { channels_ = std::move(channels); }
    const Channels& channels() const { return channels_; }
    void setCanExchange(bool canExchange) { canExchange_ = canExchange; }
    bool canExchange() const { return canExchange_; }

    const std::optional<std::string>& amount() const { return amount_; }
    const std::shared_ptr<const PXMCashOutPageInfoDTO>& pageInfoModel() const { return pageInfoModel_; }
    const std::shared_ptr<const PXMCashOutFeeInfoDTO>& feeInfoModel() const { return feeInfoModel_; }
    bool depositedFlag() const { return depositedFlag_; }
    bool isAlerted() const { return isAlerted_; }
    bool isLoading() const { return isLoading_; }
    std::shared_ptr<PXMCashOutAmountTVCL> amoutCell() const { return amoutCell_.lock(); }
    const std::shared_ptr<ui::Button>& nexButton() const { return nexButton_; }
    const std::shared_ptr<ui::Button>& rulesButton() const { return rulesButton_; }
    const std::shared_ptr<PXMSafeServiceVW>& safeView() const { return safeView_; }

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void buildButtons();
    void buildTable();
    void p_loadData();
    void p_loaded();
    void p_showCashBonusNotice();
    void p_showRules();
    void p_showSafety();
    void p_showChannelSheet();
    void p_amountReported(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record);
    // The amount row's text checked afresh: kept with its fee when valid,
    // dropped otherwise.
    void p_checkAmount();
    void p_showFee();

    Channel channelModel_;
    Channels channels_;
    bool canExchange_ = false;
    std::optional<std::string> amount_;
    std::weak_ptr<PXMCashOutAmountTVCL> amoutCell_;
    std::shared_ptr<const PXMCashOutPageInfoDTO> pageInfoModel_;
    std::shared_ptr<const PXMCashOutFeeInfoDTO> feeInfoModel_;
    bool depositedFlag_ = false;
    bool isAlerted_ = false;
    bool isLoading_ = false;
    std::shared_ptr<ui::Button> nexButton_;
    std::shared_ptr<ui::Button> rulesButton_;
    std::shared_ptr<PXMSafeServiceVW> safeView_;
};
