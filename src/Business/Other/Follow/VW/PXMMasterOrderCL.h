#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/VW/PXMMasterOrderPanelVW.h"

#include <array>
#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// What the rows of a master's open and past orders share: symbol, side and
// lots, the profit in the colour of its sign, the box of prices and times
// under the titles each row gives, the followers and the band that parts
// one row from the next. Each row adds what only it shows and places the
// followers and the band.
class PXMMasterOrderCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& lotsL() const { return lotsL_; }
    const std::shared_ptr<ui::Label>& profitL() const { return profitL_; }
    const std::shared_ptr<ui::Label>& followsL() const { return followsL_; }
    const std::shared_ptr<PXMMasterOrderPanelVW>& panel() const { return panel_; }

    // Lays out the symbol, side, lots, profit and the box.
    void layoutSubviews() override;

protected:
    static constexpr double kSide = 15;
    static constexpr double kSymbolHeight = 22;
    static constexpr double kTagTop = 15 + kSymbolHeight + 8;
    static constexpr double kTagHeight = 18;
    static constexpr double kPanelTop = kTagTop + kTagHeight + 12;
    static constexpr double kPanelBottom = kPanelTop + PXMMasterOrderPanelVW::kPanelHeight;
    static constexpr double kIcon = 14;
    static constexpr double kBand = 8;

    // Makes the shared views with the box's six titles; called from pxm_initUI.
    void addOrderViews(const std::array<const char*, PXMMasterOrderPanelVW::kPairs>& titleKeys);
    // Keeps the record and shows its symbol, side, lots and followers; the
    // row fills the box and the profit.
    void showOrder(const std::shared_ptr<PXMMasterFollowListDTO>& model);
    // The profit text and colour of the figure; lays out again only when the text changed.
    void showProfit(const std::string& figure);
    // The followers' icon and text centred on the line at centre, from the
    // left edge to right.
    void layoutFollowers(double centre, double right);
    // The band across the row from top.
    void layoutBand(double top);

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
