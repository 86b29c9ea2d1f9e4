#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMPasswordInputVW;

// A row that holds one labelled password input, 20 points in from either
// side; the screens set its caption, placeholder and limit per row.
class PXMPwdInputTableViewCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    // Made on first use, with the old-password placeholder.
    const std::shared_ptr<PXMPasswordInputVW>& pwdInputView();

private:
    std::shared_ptr<PXMPasswordInputVW> pwdInputView_;
};
