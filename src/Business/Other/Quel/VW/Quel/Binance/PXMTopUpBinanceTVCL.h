#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The row that points a user without crypto to buying some on the exchange
// and to the tutorial video; crypto channels only. The screen opens the two
// addresses; the row only runs the blocks it is given.
class PXMTopUpBinanceTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void setBuyBlock(std::function<void()> block) { buyBlock_ = std::move(block); }
    void setVideoBlock(std::function<void()> block) { videoBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Button>& buyButton() const { return buyButton_; }
    const std::shared_ptr<ui::Button>& videoButton() const { return videoButton_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::function<void()> buyBlock_;
    std::function<void()> videoBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Button> buyButton_;
    std::shared_ptr<ui::Button> videoButton_;
};
