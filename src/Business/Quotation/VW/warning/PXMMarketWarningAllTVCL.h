#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMMarketWarningDTO;
namespace ui {
class Label;
}

// One alert in all alerts: its side, condition and price, its repetition,
// and a "closed" tag while it is switched off.
class PXMMarketWarningAllTVCL : public PXMBaseTVCL {
public:
    static constexpr double kTextLeft = 15;

    using PXMBaseTVCL::PXMBaseTVCL;
    static double tableViewRowHeight() { return 55; }

    const std::shared_ptr<PXMMarketWarningDTO>& model() const { return model_; }
    // Fills the labels; none leaves them as they are.
    void setModel(std::shared_ptr<PXMMarketWarningDTO> model);
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }
    const std::shared_ptr<ui::Label>& closeL() const { return closeL_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

protected:
    // Where the texts start; the manage-mode twin moves them right.
    virtual double textLeft() const { return kTextLeft; }

private:
    std::shared_ptr<PXMMarketWarningDTO> model_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> descL_;
    std::shared_ptr<ui::Label> closeL_;
};
