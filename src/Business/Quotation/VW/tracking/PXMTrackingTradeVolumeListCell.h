#pragma once

#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"

// A row of the volume top: the ranking row without its trend line, showing
// the traded volume as the server sent it, in the main colour, in place of
// the move.
class PXMTrackingTradeVolumeListCell : public PXMTrackingRiseFallListCL {
public:
    using PXMTrackingRiseFallListCL::PXMTrackingRiseFallListCL;

    // PXMTrackingRiseFallListCL overrides:
    void pxm_initUI() override;

protected:
    void p_handleChg(const PXMTrackingListDTO& model) override;
};
