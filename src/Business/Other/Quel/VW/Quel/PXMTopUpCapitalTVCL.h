#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"

#include <memory>

class PXMLabel;
class PXMTTitleValueVW;
namespace ui {
class Label;
}

// A card of the current trading account's floating profit, equity and
// margin level, kept current by the trading-account service for the row's
// whole life (on screen or not). Missing values show as zero; without an
// account all three read zero. A screen only places it: it needs no model.
class PXMTopUpCapitalTVCL : public PXMBaseTVCL, public PXMMetaTraderACTManagerProtocol {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMTopUpCapitalTVCL() override;

    static double tableViewRowHeight() { return 120; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& markLabel() const { return markLabel_; }
    const std::shared_ptr<PXMTTitleValueVW>& totalProfitView() const { return totalProfitView_; }
    const std::shared_ptr<PXMTTitleValueVW>& totalEquityView() const { return totalEquityView_; }
    const std::shared_ptr<PXMTTitleValueVW>& marginLevelView() const { return marginLevelView_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

private:
    std::shared_ptr<ui::View> shadowView_;
    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> markLabel_;
    std::shared_ptr<PXMTTitleValueVW> totalProfitView_;
    std::shared_ptr<PXMTTitleValueVW> totalEquityView_;
    std::shared_ptr<PXMTTitleValueVW> marginLevelView_;
};
