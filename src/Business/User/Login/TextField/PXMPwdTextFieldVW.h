#pragma once

#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include <memory>

// The password box: secure entry and, in place of the clear button, an eye
// button that shows or hides the text. The button starts selected, and
// selected means hidden.
class PXMPwdTextFieldVW : public PXMTextFieldVW {
public:
    static std::shared_ptr<PXMPwdTextFieldVW> initWithFrame(const ui::Rect& frame) {
        return PXMTextFieldVW::initWithFrame<PXMPwdTextFieldVW>(frame);
    }

    PXMPwdTextFieldVW(Key key, const ui::Rect& frame) : PXMTextFieldVW(key, frame) {}

    const std::shared_ptr<ui::Button>& securityButton() const { return securityButton_; }

protected:
    void setupViews() override;
    void setRightView() override;

private:
    std::shared_ptr<ui::Button> securityButton_;
};
