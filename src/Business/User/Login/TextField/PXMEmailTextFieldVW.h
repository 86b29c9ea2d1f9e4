#pragma once

#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include <memory>

class PXMEmailTipVW;

// The e-mail box: while the user types, a list under the box completes the
// address with common mail domains; a chosen address becomes the box's text
// and reaches valueChangedBlock. The list lives in the box's superview (the
// box clips its contents) and hides when editing ends.
//
// A sign-in box (isLogin) starts from the remembered sign-in e-mail of the
// session and remembers every text the user types or picks.
class PXMEmailTextFieldVW : public PXMTextFieldVW {
public:
    static constexpr double kTipTopGap = 16;

    static std::shared_ptr<PXMEmailTextFieldVW> initWithFrame(const ui::Rect& frame) {
        return PXMTextFieldVW::initWithFrame<PXMEmailTextFieldVW>(frame);
    }

    PXMEmailTextFieldVW(Key key, const ui::Rect& frame) : PXMTextFieldVW(key, frame) {}

    bool isLogin() const { return isLogin_; }
    // true fills the field with the remembered sign-in e-mail.
    void setIsLogin(bool isLogin);
    const std::shared_ptr<PXMEmailTipVW>& emailTipView() const { return emailTipView_; }

    void editChanged(ui::TextField& textField) override;
    bool shouldEndEditing(ui::TextField& textField) override;

protected:
    void setupViews() override;
    void didMoveToSuperview() override;

private:
    void rememberIfLogin(const std::string& text);

    bool isLogin_ = false;
    std::shared_ptr<PXMEmailTipVW> emailTipView_;
};
