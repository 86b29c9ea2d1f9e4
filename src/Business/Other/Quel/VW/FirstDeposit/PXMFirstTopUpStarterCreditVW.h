#pragma once

#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class Label;
}  // namespace ui

// One bonus tier in the offer header's grid: the amount, the extra cash
// bonus it earns and its percentage tag. It shows whether it is the chosen
// tier and reports every tap, also on the chosen tile; the header decides
// which tile is chosen and the offer screen whether a tier may be taken.
class PXMFirstTopUpStarterCreditVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMFirstTopUpStarterCreditVW> create();
    explicit PXMFirstTopUpStarterCreditVW(Key);

    // A reward as the offer shows it: "$" and its shortest decimal form, with
    // "+" in front unless it is negative ("+$10.5", "$-5"); an absent
    // reward is "+$0".
    static std::string cashText(const std::optional<std::string>& reward);

    const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model() const { return model_; }
    // Fills the texts; nothing stores or changes for no tier.
    void setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    std::function<void()> selectBlock;

    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& cashL() const { return cashL_; }
    const std::shared_ptr<PXMLabel>& percentLabel() const { return percentLabel_; }

private:
    void p_setupViews();
    void applyLook();

    std::optional<PXMFirstTopUpNoviceRechargeDTO> model_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> cashL_;
    std::shared_ptr<PXMLabel> percentLabel_;
    bool selected_ = false;
};
