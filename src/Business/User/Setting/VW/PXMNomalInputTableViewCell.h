#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMNormalInputVW;

// A row that holds one labelled text input, arranged as the password row is.
class PXMNomalInputTableViewCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    // Made on first use, with the old-password placeholder.
    const std::shared_ptr<PXMNormalInputVW>& normalInputView();

private:
    std::shared_ptr<PXMNormalInputVW> normalInputView_;
};
