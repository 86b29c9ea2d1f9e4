#pragma once

#include "Business/Other/Quel/VW/Card/PXMCardAddTVCL.h"

// A saved card's read-only detail: the card form's row without the
// security-code input, which takes no room and never shows.
class PXMCardInfoTableViewCell : public PXMCardAddTVCL {
public:
    using PXMCardAddTVCL::PXMCardAddTVCL;

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
};
