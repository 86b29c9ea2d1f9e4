#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickDepositInputGridSuperViewProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMQuickTopUpInputGridCL;
class PXMTTitleValueVW;
struct PXMMetaTraderCapitalDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The amount row of a withdrawal: how much the current trading account may
// withdraw (following its capital live), the amount tile with withdraw-all,
// one line of notice or error under it, the fee and the amount received,
// and the cash bonus held back. It tells the screen every amount the tile
// reports and answers whether the tile's text may be withdrawn; a notice
// never replaces an error on show. All money is exact decimal, only
// formatted where shown.
class PXMCashOutAmountTVCL : public PXMBaseTVCL,
                             public PXMMetaTraderACTManagerProtocol,
                             public PXMQuickDepositInputGridSuperViewProtocol {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMCashOutAmountTVCL() override;

    // PXMCashOutAmountTipType.
    static constexpr uint64_t kTipNone = 0;
    static constexpr uint64_t kTipNotice = 1;
    static constexpr uint64_t kTipError = 2;
    static constexpr const char* kNoFigure = "--";

    // The smaller of balance - risk and free margin - credit - risk, never
    // below 0; no capital counts as all zero.
    static std::string availableAmount(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital,
                                       const std::optional<std::string>& risk);
    // What withdraw-all fills in: the available amount cut down to cents.
    static std::string allWithdrawalText(const std::string& available);

    void updateMin(const std::optional<std::string>& min, const std::optional<std::string>& max);
    void handleDepositDesc(const std::optional<std::string>& desc, const std::optional<std::string>& risk);
    // The words under the fee: what the fee is made of.
    void setFeeCaption(const std::string& caption);
    void updateFee(const std::string& fee, const std::string& actualAmount);
    // Whether the tile's text may be withdrawn: not empty, within the limits
    // (an upper limit of 0 or none limits nothing) and not above the amount
    // available now; also brings the line under the tile up to date.
    bool checkIsValidInputValue();
    void setReloadBlock(std::function<void()> block) { reloadBlock_ = std::move(block); }
    void setCheckReasonBlock(std::function<void()> block) { checkReasonBlock_ = std::move(block); }

    const std::string& avaiableAmount() const { return avaiableAmount_; }
    const std::string& min() const { return min_; }
    const std::optional<std::string>& max() const { return max_; }
    const std::optional<std::string>& risk() const { return risk_; }
    const std::string& tipString() const { return tipString_; }
    uint64_t tipType() const { return tipType_; }
    const std::shared_ptr<ui::Label>& avaiableAmountLabel() const { return avaiableAmountLabel_; }
    const std::shared_ptr<PXMQuickTopUpInputGridCL>& input() const { return input_; }
    const std::shared_ptr<ui::Button>& allButton() const { return allButton_; }
    const std::shared_ptr<ui::Label>& errorTipLabel() const { return errorTipLabel_; }
    const std::shared_ptr<PXMTTitleValueVW>& feeView() const { return feeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& realAmountView() const { return realAmountView_; }
    const std::shared_ptr<ui::Label>& cashBonusLabel() const { return cashBonusLabel_; }

    // The withdraw-all button's action and the cash-bonus line's tap.
    void p_onAllAction();
    void p_onCheckReasonAction();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

    // PXMQuickDepositInputGridSuperViewProtocol overrides:
    void unselectAll() override;
    void handleError(bool error) override;
    const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
    void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

private:
    void buildAvailableLine();
    void buildBoxes();
    std::shared_ptr<PXMTTitleValueVW> viewWithTitle(const std::string& title, const std::string& content);
    void updateTip(const std::string& text, uint64_t type);
    void reset();
    void showTip();
    std::string p_calcuteAvaiableAmount();
    void setAvaiableAmount(const std::string& amount);

    std::string avaiableAmount_;
    std::string min_ = "0";
    std::optional<std::string> max_;
    std::optional<std::string> risk_;
    std::string tipString_;
    uint64_t tipType_ = kTipNone;
    std::string lastTipNotError_;
    uint64_t lastTipTypeNotError_ = kTipNone;
    CustomAmountBlock customAmountBlock_;
    std::function<void()> reloadBlock_;
    std::function<void()> checkReasonBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> captionLabel_;
    std::shared_ptr<ui::Label> avaiableAmountLabel_;
    std::shared_ptr<PXMQuickTopUpInputGridCL> input_;
    std::shared_ptr<ui::Button> allButton_;
    std::shared_ptr<ui::Label> errorTipLabel_;
    std::shared_ptr<ui::View> feeBox_;
    std::shared_ptr<ui::View> realAmountBox_;
    std::shared_ptr<PXMTTitleValueVW> feeView_;
    std::shared_ptr<PXMTTitleValueVW> realAmountView_;
    std::shared_ptr<ui::Label> cashBonusLabel_;
};
