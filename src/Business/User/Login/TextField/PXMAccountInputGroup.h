#pragma once

#include "ui/graphics/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class PXMEmailTextFieldVW;
class PXMPhoneTextFieldVW;
class PXMSmsCodeTextFieldVW;

namespace ui {
class Button;
class View;
}  // namespace ui

// The account part of the sign-in, registration and forgot-password
// screens: the e-mail and phone tabs, and the e-mail box and the phone box
// (with its dialling region) in the same place, of which only the box of
// the mode shows; the other keeps its text. On the screens that send a code,
// the code box is kept pointed at the account of the mode, so switching the
// mode never needs retyping.
//
// The screen owns the group and decides what a mode switch does: a tab tap
// tells tabTappedBlock, and the screen then calls setEmailMode, which
// selects the tab. changedBlock hears every change of either box (the phone
// box's region or number, the e-mail text).
class PXMAccountInputGroup : public std::enable_shared_from_this<PXMAccountInputGroup> {
    struct Key {};

public:
    // Sign-in boxes start from, and keep, the remembered sign-in account.
    struct Options {
        bool phoneIsLogin = false;
        bool emailIsLogin = false;
    };

    // Boxes of the frame's size; starts in phone mode.
    static std::shared_ptr<PXMAccountInputGroup> create(const ui::Rect& boxFrame, Options options);
    PXMAccountInputGroup(Key, const ui::Rect& boxFrame, Options options);

    const std::shared_ptr<ui::Button>& emailTab() const { return emailTab_; }
    const std::shared_ptr<ui::Button>& phoneTab() const { return phoneTab_; }
    const std::shared_ptr<PXMEmailTextFieldVW>& emailBox() const { return emailBox_; }
    const std::shared_ptr<PXMPhoneTextFieldVW>& phoneBox() const { return phoneBox_; }

    std::function<void(bool email)> tabTappedBlock;
    std::function<void()> changedBlock;

    // The code box to keep pointed at the account of the mode; pointed at once.
    void setCodeBox(const std::shared_ptr<PXMSmsCodeTextFieldVW>& codeBox);

    bool isEmailMode() const { return emailMode_; }
    // Selects the mode's tab, shows only the mode's box and points the code box at it.
    void setEmailMode(bool email);

    // The account of the mode as sent: the e-mail text, or the region-joined
    // number (which a sign-in phone box remembers as it is read).
    std::string account() const;
    // What the user typed in the mode's box: the e-mail text or the bare number.
    std::string typedAccount() const;
    // The request's word for the mode: "EMAIL" or "PHONE".
    const char* requestType() const;
    // The local check before anything is sent: a well-formed e-mail address,
    // or a number of at least the settings' phoneLength; the warning shows
    // under the mode's box.
    bool checkAccount() const;

    // The tabs, 20 high: the first 20 from the container's left and `top`
    // below `below`, the second 24 right of the first.
    void layOutTabs(ui::View& container, ui::View& below, double top, bool emailFirst);
    // Both boxes in the same place: 20 from either side of the container,
    // `top` below `below`, as high as the taller needs (a wrapped warning).
    void layOutBoxes(ui::View& container, ui::View& below, double top);

private:
    void wire();
    void pointCodeBox();

    bool emailMode_ = false;
    std::shared_ptr<ui::Button> emailTab_;
    std::shared_ptr<ui::Button> phoneTab_;
    std::shared_ptr<PXMEmailTextFieldVW> emailBox_;
    std::shared_ptr<PXMPhoneTextFieldVW> phoneBox_;
    std::weak_ptr<PXMSmsCodeTextFieldVW> codeBox_;
};
