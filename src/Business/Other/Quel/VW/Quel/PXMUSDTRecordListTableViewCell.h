#pragma once

#include "Business/Other/Quel/VW/Quel/PXMTopUpRecordListTVCL.h"

// A crypto order's row: its second line names the coin and network paid with.
class PXMUSDTRecordListTableViewCell : public PXMTopUpRecordListTVCL {
public:
    using PXMTopUpRecordListTVCL::PXMTopUpRecordListTVCL;

    void setRecordModel(const PXMBaseRemitDTO& recordModel) override;

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
};
