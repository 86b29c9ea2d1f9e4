#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

namespace ui {
class Switch;
}

// The shared settings row: a title in the cell's main label and a small
// switch at the right that reports each change through a block.
class PXMItemSwitchTVCL : public PXMBaseTVCL {
public:
    using SwitchBlock = std::function<void(bool on)>;

    // The switch's tag, by which screens find it in the cell.
    static constexpr int kSwitchTag = 1000;
    // The switch is drawn at this fraction of its size.
    static constexpr double kSwitchScale = 0.6;
    // The scaled switch's visible right edge stands this far inside the content.
    static constexpr double kSwitchRightInset = 15;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    const std::shared_ptr<ui::Switch>& aSwitch() const { return aSwitch_; }
    const SwitchBlock& onSwitchValueChangeBlock() const { return onSwitchValueChangeBlock_; }
    void setOnSwitchValueChangeBlock(SwitchBlock block) { onSwitchValueChangeBlock_ = std::move(block); }

private:
    void setupView();

    std::shared_ptr<ui::Switch> aSwitch_;
    SwitchBlock onSwitchValueChangeBlock_;
};
