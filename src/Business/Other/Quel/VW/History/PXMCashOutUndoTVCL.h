#pragma once

#include "Business/Other/Quel/VW/History/PXMRechargeHistoryTVCL.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// The history row of a withdrawal that can still be revoked: the plain row
// with the status moved to the bottom left and a revoke button on its line.
class PXMCashOutUndoTVCL : public PXMRechargeHistoryTVCL {
public:
    using PXMRechargeHistoryTVCL::PXMRechargeHistoryTVCL;

    static double tableViewRowHeight() { return 130; }

    void setUndoBlock(std::function<void()> block) { undoBlock_ = std::move(block); }
    const std::shared_ptr<ui::Button>& undoButton() const { return undoButton_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void onUndoAction();

    std::shared_ptr<ui::Button> undoButton_;
    std::function<void()> undoBlock_;
};
