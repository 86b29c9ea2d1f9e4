#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>
#include <string>

class PXMPhoneInputVW;
namespace ui {
class Label;
}

// The holder's phone: the dialling region and the number, told as one text
// (region code, "-", number) on every change, with a hint under it.
class PXMCashOutAuthInputPhoneCL : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 88; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMPhoneInputVW>& phoneInputView() const { return phoneInputView_; }
    const std::shared_ptr<ui::Label>& bottomTextL() const { return bottomTextL_; }
    std::function<void(const std::string& regionPhone)> phoneChangeBlock;

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMPhoneInputVW> phoneInputView_;
    std::shared_ptr<ui::Label> bottomTextL_;
};
