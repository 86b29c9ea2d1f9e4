#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMActivityTopUpInfoDTO.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class PXMFirstTopUpBottomVW;
class PXMFirstTopUpHeaderVW;
class PXMFirstTopupCustomAmountView;
class PXMQuickTopUpCL;
namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

// The screen of a deposit offer, the first-deposit offer of a new customer
// or a limited-time one. The user picks a bonus tier, an amount of their
// own or a pay method's quick amount, and a pay method; the screen works the
// cashback and cash bonus of that choice out itself, in exact decimals, and
// Deposit goes on to the amount screen as an offer's deposit with that
// amount and those values. Nothing is sent to the server or stored here.
//
// Every choice is reconciled with the pay method's limits: a tier the
// current method does not take moves to the first method that takes it, or
// the choice moves to the first tier the method takes; a method that takes
// only its listed amounts takes its first one. An own amount outside the
// limits is kept and tried again when another method is chosen. The offer
// reloads when the header's extra-cashback countdown ends.
class PXMFirstTopUpVC : public PXMBaseTBVC {
public:
    PXMFirstTopUpVC();

    // Whether amount (absent counts as 0) lies within the method's limits,
    // both ends included, compared in decimal.
    static bool fits(const std::optional<std::string>& amount, const PXMChannelDTO& method);
    // Whether the method takes amounts of the user's own.
    static bool allowsOwnAmounts(const PXMChannelDTO& method);
    // A copy of record carrying the cashback (`bonus`) and cash bonus
    // (`cashReward`) of its amount under the offer and the pay method: the
    // offer's factor of the amount, the bonus of the tier with the largest
    // amount not above it (capped by what a limited-time offer has left),
    // and the method's percentages of the amount on top.
    static PXMFirstTopUpNoviceRechargeDTO bonusAndCash(const std::optional<PXMActivityTopUpInfoDTO>& offer,
                                                       const PXMChannelDTO* payMethod,
                                                       const PXMFirstTopUpNoviceRechargeDTO& record);

    // Takes the offer: its first pay method and first tier become the choice.
    void setInfoModel(const std::optional<PXMActivityTopUpInfoDTO>& infoModel);
    const std::optional<PXMActivityTopUpInfoDTO>& infoModel() const { return infoModel_; }
    // The choice as a tier, with its values worked out.
    void setSelectModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& selectModel);
    const std::optional<PXMFirstTopUpNoviceRechargeDTO>& selectModel() const { return selectModel_; }
    // Makes the offer's pay method at index current and reconciles the choice with it.
    void setSelectPayMethodModel(std::optional<std::size_t> index);
    // The current pay method; none without one.
    const PXMChannelDTO* selectPayMethodModel() const;
    std::optional<std::size_t> selectPayMethodIndex() const { return selectPayMethodIndex_; }
    // The last own amount the box refused for the current method's limits.
    void setErrorAmount(const std::optional<std::string>& errorAmount) { errorAmount_ = errorAmount; }
    const std::optional<std::string>& errorAmount() const { return errorAmount_; }

    void p_requestBonusAndCash(const PXMFirstTopUpNoviceRechargeDTO& record, bool isCustom);
    // An amount of the user's own (none: editing began, nothing changes).
    void p_handleCustomAmount(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record);
    void p_handleDepositEnabled();
    // Loads the offer again and starts over from it.
    void p_requestInfo();
    // Deposit: the amount screen as the offer's deposit.
    void p_deposit();
    // Ticks or unticks the agreement box.
    void setPrivacyChecked(bool checked);
    bool privacyChecked() const { return privacyChecked_; }
    // The agreements, pushed over the screen.
    void openAgreements();

    const std::shared_ptr<PXMFirstTopUpHeaderVW>& headerView() const { return headerView_; }
    const std::shared_ptr<PXMFirstTopupCustomAmountView>& customAmountView() const { return customAmountView_; }
    std::shared_ptr<PXMQuickTopUpCL> depositCell() const { return depositCell_.lock(); }
    const std::shared_ptr<PXMFirstTopUpBottomVW>& bottomView() const { return bottomView_; }
    const std::shared_ptr<ui::Button>& privacyButton() const { return privacyButton_; }
    const std::shared_ptr<ui::Label>& privacyLabel() const { return privacyLabel_; }
    // The sections: the quick amounts (when the method has any) before the pay methods.
    bool showsQuickAmounts() const;

    // PXMBaseVC overrides:
    bool pxm_navigationBarHidden() const override { return true; }

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_setupHeaderView();
    void setupBottomView();
    void setupPrivacyView();
    // The header reported the tier at index as selected.
    void tierSelected(std::size_t index);
    // A quick amount was chosen: the box lets its own amount go first.
    void quickAmountChosen(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record);
    // The box reported: a chosen quick amount lets go first.
    void ownAmountTyped(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record);
    // The first listed amount of a method that takes nothing else.
    void takeFirstQuickAmount(const PXMChannelDTO& method);
    void markPayMethod(std::size_t index);
    void clearAmountChoices();
    void showToast(const char* key);
    void takeReloadedOffer(const PXMActivityTopUpInfoDTO& offer);
    // Whether the current method (or the lack of one) lets a tier be chosen.
    bool takesTiers() const;
    bool isFirstDepositOffer() const { return infoModel_ && infoModel_->firstDeposit; }
    int payMethodSection() const { return showsQuickAmounts() ? 1 : 0; }

    std::shared_ptr<PXMFirstTopUpHeaderVW> headerView_;
    std::shared_ptr<PXMFirstTopupCustomAmountView> customAmountView_;
    std::weak_ptr<PXMQuickTopUpCL> depositCell_;
    std::shared_ptr<PXMFirstTopUpBottomVW> bottomView_;
    std::optional<PXMFirstTopUpNoviceRechargeDTO> selectModel_;
    std::optional<std::size_t> selectPayMethodIndex_;
    std::shared_ptr<ui::Button> privacyButton_;
    std::shared_ptr<ui::Label> privacyLabel_;
    std::shared_ptr<ui::View> privacyView_;
    bool privacyChecked_ = true;
    std::optional<std::string> errorAmount_;
    std::optional<PXMActivityTopUpInfoDTO> infoModel_;
};
