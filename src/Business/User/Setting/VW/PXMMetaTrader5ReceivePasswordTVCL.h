#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A way of receiving the trading account's password: what it is, where it
// goes, and the button that sends it.
class PXMMetaTrader5ReceivePasswordTVCL : public PXMBaseTVCL {
public:
    using GetBlock = std::function<void()>;
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 78; }

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& getButton() const { return getButton_; }
    // What a tap on the send button does.
    void setOnGetBlock(GetBlock block) { onGetBlock_ = std::move(block); }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> getButton_;
    GetBlock onGetBlock_;
};
