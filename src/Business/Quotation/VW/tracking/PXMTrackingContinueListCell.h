#pragma once

#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"

#include <memory>

class PXMLabel;
namespace ui {
class ImageView;
}

// A row of the consecutive rises and falls: the ranking row without its
// trend line; the move sits level with the symbol, and under it a badge in
// the direction colour gives the number of days with an up or down arrow.
class PXMTrackingContinueListCell : public PXMTrackingRiseFallListCL {
public:
    using PXMTrackingRiseFallListCL::PXMTrackingRiseFallListCL;

    const std::shared_ptr<PXMLabel>& daysLabel() const { return daysLabel_; }
    const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }

    // PXMTrackingRiseFallListCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

protected:
    void p_handleChg(const PXMTrackingListDTO& model) override;

private:
    std::shared_ptr<PXMLabel> daysLabel_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
};
