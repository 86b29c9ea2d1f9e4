#pragma once

#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// A read-only row with a down arrow: a tap anywhere on its field runs
// tapBlock, which opens the row's picker (bank, account type, birthday).
class PXMCashOutAuthInputArrowCL : public PXMCashOutAuthInputNormalCL {
public:
    // The arrow that marks a field filled by a picker; also the date row's.
    static std::shared_ptr<ui::Button> arrowView();

    using PXMCashOutAuthInputNormalCL::PXMCashOutAuthInputNormalCL;

    std::function<void()> tapBlock;

    // PXMCashOutAuthInputNormalCL overrides:
    void pxm_initUI() override;

private:
    void p_handleGesture();
};
