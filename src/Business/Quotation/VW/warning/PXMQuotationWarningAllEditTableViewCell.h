#pragma once

#include "Business/Quotation/VW/warning/PXMMarketWarningAllTVCL.h"

// The alert row of the manage mode: its texts start under the header's
// select box column.
class PXMQuotationWarningAllEditTableViewCell : public PXMMarketWarningAllTVCL {
public:
    using PXMMarketWarningAllTVCL::PXMMarketWarningAllTVCL;

protected:
    double textLeft() const override { return 36; }
};
