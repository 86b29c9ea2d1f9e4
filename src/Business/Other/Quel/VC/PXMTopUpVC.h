#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "Extension/BackButtonHandlerProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMSafeServiceVW;
class PXMTopUpAmountTVCL;
class PXMTopUpBinanceTVCL;
class PXMTopUpFirstTopUpAmountTVCL;
class PXMTopUpPaxyWayTVCL;
class PXMWebViewVC;
namespace host {
struct ScriptMessage;
}
namespace ui {
class Button;
}

// The second step of a deposit: how much to pay through one channel. It
// shows the amount row and the selected-channel row, asks the server for the
// channel's rate, and Next goes on by the channel's payment road. The web
// payment roads: the payment page inside the app, whose reported order ends
// in the result question and the progress screen, or in the system browser.
// An offer's deposit (activity deposit) takes its amount from the chosen
// tier: a fixed-amount row, and no switching of the channel; Back asks
// first whether to give the offer up.
class PXMTopUpVC : public PXMBaseTBVC, public BackButtonHandlerProtocol {
public:
    static constexpr int kAmountRow = 1;
    static constexpr int kChannelRow = 0;
    static constexpr int kFixedAmountRow = 2;
    static constexpr int kBinanceRow = 3;
    static constexpr const char* kRechargeEvent = "rechargeEvent";
    static constexpr std::size_t kMaxOrderNoLength = 64;

    PXMTopUpVC();

    // Before the view loads a channel is only stored; after, every change
    // renews the rows and the rate.
    void setChannelModel(const std::optional<PXMChannelDTO>& channelModel);
    const std::optional<PXMChannelDTO>& channelModel() const { return channelModel_; }
    void setChannels(std::vector<PXMChannelDTO> channels) { channels_ = std::move(channels); }
    const std::vector<PXMChannelDTO>& channels() const { return channels_; }

    void setIsActivityDeposit(bool isActivityDeposit) { isActivityDeposit_ = isActivityDeposit; }
    bool isActivityDeposit() const { return isActivityDeposit_; }
    // The offer's tier; a tier also fixes the amount to its money.
    void setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model);
    const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model() const { return model_; }
    void setBonusTag(std::optional<std::string> bonusTag) { bonusTag_ = std::move(bonusTag); }

    const std::optional<std::string>& amount() const { return amount_; }
    const std::optional<PXMChannelRateDTO>& rateChannelModel() const { return rateChannelModel_; }
    const std::optional<std::string>& h5OrderNo() const { return h5OrderNo_; }
    const std::shared_ptr<ui::Button>& nexButton() const { return nexButton_; }
    // The link to the channel's past orders: shown for bank-transfer and crypto channels.
    const std::shared_ptr<ui::Button>& recordButton() const { return recordButton_; }
    const std::optional<std::string>& binanceBuyUrl() const { return binanceBuyUrl_; }
    const std::optional<std::string>& binanceVideoUrl() const { return binanceVideoUrl_; }
    const std::shared_ptr<PXMSafeServiceVW>& safeView() const { return safeView_; }
    std::shared_ptr<PXMTopUpAmountTVCL> amountCell() const { return amountCell_.lock(); }
    std::shared_ptr<PXMTopUpPaxyWayTVCL> paxyWayCell() const { return paxyWayCell_.lock(); }
    std::shared_ptr<PXMTopUpFirstTopUpAmountTVCL> firstDepositAmountCell() const {
        return firstDepositAmountCell_.lock();
    }

    // The origin ("scheme://host[:port]") of a web address; nothing for an
    // address that is not http or https.
    static std::optional<std::string> originOfAddress(const std::string& address);
    // Whether an order number is letters, digits, "-" and "_", 1 to 64 of them.
    static bool isValidOrderNo(const std::string& orderNo);
    // The order number of a payment page's message, when the message is
    // "rechargeEvent" from the page itself at the payment page's origin with
    // a well-formed number; a message from anywhere else reports nothing.
    static std::optional<std::string> orderNoOfMessage(const host::ScriptMessage& message,
                                                       const std::string& paymentOrigin);

    void p_onNextButtonAction();
    void p_onRecordListAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // BackButtonHandlerProtocol overrides:
    bool navigationShouldPopOnBackButton() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_updateChannelModel();
    // The row type of each section: the amount, the channel, and for a
    // crypto channel the crypto-purchase row.
    std::vector<int> p_rowTypes() const;
    std::shared_ptr<ui::TableViewCell> amountRow(ui::TableView& tableView);
    std::shared_ptr<ui::TableViewCell> binanceRow(ui::TableView& tableView);
    void p_getChannelRate();
    void p_showChannelSheet();
    void p_showSafety();
    // The card road: the saved cards in select mode.
    void doCreditRecharge();
    // The bank-transfer road: a new order, then its order screen.
    void doRemitRecharge();
    // The crypto road: the channel's networks.
    void doUSDTRecharge();
    void p_getUSDTTutorial();
    void p_updateRecordButton();
    void doH5Recharge(bool external);
    void openPaymentPage(const std::string& address);
    void onPageClosed();

    std::optional<PXMChannelDTO> channelModel_;
    std::vector<PXMChannelDTO> channels_;
    bool isActivityDeposit_ = false;
    std::optional<PXMFirstTopUpNoviceRechargeDTO> model_;
    std::optional<std::string> bonusTag_;
    std::optional<std::string> amount_;
    std::optional<PXMChannelRateDTO> rateChannelModel_;
    std::optional<std::string> h5OrderNo_;
    bool isLoaded_ = false;
    std::weak_ptr<PXMTopUpAmountTVCL> amountCell_;
    std::weak_ptr<PXMTopUpPaxyWayTVCL> paxyWayCell_;
    std::weak_ptr<PXMTopUpFirstTopUpAmountTVCL> firstDepositAmountCell_;
    std::shared_ptr<ui::Button> nexButton_;
    std::shared_ptr<ui::Button> recordButton_;
    std::optional<std::string> binanceBuyUrl_;
    std::optional<std::string> binanceVideoUrl_;
    std::shared_ptr<PXMSafeServiceVW> safeView_;
};
