#pragma once

#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickDepositInputGridSuperViewProtocol.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMQuickTopUpInputGridCLNew;
namespace ui {
class ViewController;
}  // namespace ui

// The last place of the offer header's tier grid: the box in which the user
// types an amount of their own. It wraps the dark custom-amount tile, gives
// it the chosen pay method's limits, passes the tile's reports on to the
// offer screen (an amount within the limits, or none when editing begins)
// and records a rejected amount on the screen; under an accepted amount it
// shows the bonus preview the screen worked out.
class PXMFirstTopupCustomAmountView : public ui::View, public PXMQuickDepositInputGridSuperViewProtocol {
    struct Key {};

public:
    static constexpr double kCornerRadius = 4;

    static std::shared_ptr<PXMFirstTopupCustomAmountView> create();
    explicit PXMFirstTopupCustomAmountView(Key);

    // Takes the pay method's limits; nothing changes for a method with the
    // limits already held.
    void setModel(const std::optional<PXMChannelDTO>& model);
    const std::optional<PXMChannelDTO>& model() const { return model_; }
    void setMinDeposit(const std::optional<std::string>& minDeposit);
    void setMaxDeposit(const std::optional<std::string>& maxDeposit);
    const std::optional<std::string>& minDeposit() const { return minDeposit_; }
    const std::optional<std::string>& maxDeposit() const { return maxDeposit_; }
    // The offer screen, which hears of rejected amounts.
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC_ = screen; }

    // The preview under the amount: the cash bonus when above 0, then the
    // cashback when above 0 after a blank; empty when neither is.
    static std::string bonusPreview(const std::optional<std::string>& cash, const std::optional<std::string>& bonus);
    void handleCash(const std::optional<std::string>& cash, const std::optional<std::string>& bonus);

    const std::shared_ptr<PXMQuickTopUpInputGridCLNew>& inputCell() const { return inputCell_; }

    // PXMQuickDepositInputGridSuperViewProtocol overrides:
    void unselectAll() override;
    void handleError(bool error) override;
    const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
    void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

private:
    void orvel_setupViews();

    std::optional<std::string> minDeposit_;
    std::optional<std::string> maxDeposit_;
    std::optional<PXMChannelDTO> model_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    CustomAmountBlock customAmountBlock_;
    std::shared_ptr<PXMQuickTopUpInputGridCLNew> inputCell_;
};
