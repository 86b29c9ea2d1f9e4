#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

struct PXMMarketWarningDTO;
namespace ui {
class Label;
class Switch;
}  // namespace ui

// One alert of the symbol's list: its side, condition and price, its
// repetition, and an on/off switch whose flips go to switchChangedBlock with
// the row's alert (the row changes nothing itself).
class PXMMarketWarningTVCL : public PXMBaseTVCL {
public:
    using SwitchChangedBlock = std::function<void(const std::shared_ptr<PXMMarketWarningDTO>& alert)>;
    static constexpr double kSwitchScale = 0.6;

    using PXMBaseTVCL::PXMBaseTVCL;
    static double tableViewRowHeight() { return 56; }

    const std::shared_ptr<PXMMarketWarningDTO>& model() const { return model_; }
    // Fills the row; none changes nothing else.
    void setModel(std::shared_ptr<PXMMarketWarningDTO> model);
    void setSwitchChangedBlock(SwitchChangedBlock block) { switchChangedBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }
    const std::shared_ptr<ui::Switch>& switchView() const { return switchView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMMarketWarningDTO> model_;
    SwitchChangedBlock switchChangedBlock_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> descL_;
    std::shared_ptr<ui::Switch> switchView_;
};
