#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"

#include <memory>

class PXMLabel;
class PXMMasterOrderPanelVW;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One of a master's past orders: symbol, side and lots, the closed profit
// in the colour of its sign, a box of its open price, open and close times,
// levels and bonus, and the followers. Past orders are not copied and take
// no live prices: the row shows the record as it was bound.
class PXMMasterHistoryCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight();

    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);
    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& lotsL() const { return lotsL_; }
    const std::shared_ptr<ui::Label>& profitL() const { return profitL_; }
    const std::shared_ptr<ui::Label>& followsL() const { return followsL_; }
    const std::shared_ptr<PXMMasterOrderPanelVW>& panel() const { return panel_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<PXMMasterFollowListDTO> model_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMLabel> typeL_;
    std::shared_ptr<ui::Label> lotsL_;
    std::shared_ptr<ui::Label> profitL_;
    std::shared_ptr<PXMMasterOrderPanelVW> panel_;
    std::shared_ptr<ui::ImageView> followersIcon_;
    std::shared_ptr<ui::Label> followsL_;
    std::shared_ptr<ui::View> band_;
};
