#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include <functional>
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
// channel: what it holds carries over, the channel row names the new
// channel and it loads anew.
class PXMCashOutVC : public PXMBaseTBVC {
public:
    using Channel = std::shared_ptr<const PXMCashOutChannelDTO>;
    using Channels = std::vector<Channel>;

    static constexpr int kAmountSection = 0;
    static constexpr int kChannelSection = 1;
    // Account check answers: no account yet, and an account that must be corrected.
    static constexpr int64_t kCodeNoAccount = 1001;
    static constexpr int64_t kCodeAccountToCorrect = 1002;

    // Where an account check's answer leads.
    enum class AccountRoute {
        summary,   // the saved account's summary
        newForm,   // the form, adding an account
        editForm,  // the form, changing the answer's account
        message,   // no screen; the server's message
        none,      // no screen and no message
    };
    // The own account's check: 200 with an account to its summary; 200
    // without one, 1001, and 1002 without one to a new form; 1002 with one
    // to the form changing it; any other code to the message.
    static AccountRoute ownAccountRoute(const PXMResponseResult& answer);
    // The gateway account's check: 200 with an account to its summary, 200
    // without one to a new form, 1001 and 1002 to the form with the answer's
    // account (a new one without); any other code to nothing.
    static AccountRoute zotaAccountRoute(const PXMResponseResult& answer);

    // Whether Next may be pressed: a channel, a valid amount, a known fee
    // ("--" when not) and more than 0 to receive.
    static bool continueAllowed(bool hasChannel, bool validAmount, const std::string& received);
    // The bonus-deduction warning's message for the amount, with the loss
    // filled in; nothing when no warning is due (a risk amount or loss
    // factor that is absent, 0 or less).
    static std::optional<std::string> bonusWarningMessage(const PXMCashOutPageInfoDTO* pageInfo,
                                                          const std::string& amount);
    // The bonus-deduction warning over parent: the message, the page's
    // reason folded under its toggle, Cancel and Continue, which runs onContinue.
    static void showBonusWarning(const std::string& message, const PXMCashOutPageInfoDTO& pageInfo,
                                 const std::shared_ptr<ui::ViewController>& parent, std::function<void()> onContinue);

    PXMCashOutVC();

    // The bar button of the withdrawal screens: the funding history on its withdrawal tab.
    static std::shared_ptr<ui::BarButtonItem> withdrawalHistoryItem();

    // A new channel shows in the channel row at once, also when the screen
    // comes back with it from the channel list; the fee rule held was the
    // last channel's and goes.
    void setChannelModel(Channel channelModel);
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
    // The amount received after the fee for the amount on show; "--" when unknown.
    const std::string& receivedAmount() const { return receivedAmount_; }

    // Next's action.
    void p_onNextButtonAction();
    // Whether Next may be pressed for the tile's text now; enables or
    // disables it to match and keeps the amount only when the tile's text is valid.
    bool p_checkEnableStatus();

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
    void p_showFee();
    // What the fee on show is made of; the bare word while no rule is known.
    std::string feeCaption() const;
    // Checks the account the channel pays into and opens what the answer leads to.
    void p_withdrawalAction(const std::string& amount);
    void p_checkOwnAccount(const std::string& amount);
    void p_checkZotaAccount(const std::string& amount);
    void p_openOwnAccount(const PXMResponseResult& answer, const std::string& amount);
    void p_openZotaAccount(const PXMResponseResult& answer, const std::string& amount);

    Channel channelModel_;
    Channels channels_;
    bool canExchange_ = false;
    std::optional<std::string> amount_;
    std::string receivedAmount_ = "--";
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
