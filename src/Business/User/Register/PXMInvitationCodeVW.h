#pragma once

#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class TextField;
}  // namespace ui

// The folding invitation-code section of the registration form. Closed it is
// one line: a text button and a check box beside it. Opened (a tap on either)
// a rounded field shows below the line, with a paste button inside it.
//
// The code is whatever the field holds, typed or pasted: no limit, no filter,
// no trimming, and it is never stored on the device. The section sends
// nothing and checks nothing; the registration screen reads the field when
// the user registers, open or closed. The field keeps its text when the
// section closes.
//
// The owner constrains the view to its own width and to normalHeight; the
// view changes that height constraint itself as it opens and closes.
class PXMInvitationCodeVW : public ui::View, public ui::TextFieldDelegate {
    struct Key {};

public:
    static constexpr double normalHeight = 16;
    static constexpr double selectedHeight = 76;
    static constexpr double kToggleSeconds = 0.25;

    static std::shared_ptr<PXMInvitationCodeVW> create();
    explicit PXMInvitationCodeVW(Key);

    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
    // The code to send: the field's text, empty when none.
    std::string invitationCode() const;
    bool isOpen() const;

    const std::shared_ptr<ui::Button>& selectButton() const { return selectButton_; }
    const std::shared_ptr<ui::Button>& enterCodeButton() const { return enterCodeButton_; }
    const std::shared_ptr<ui::Button>& pasteButton() const { return pasteButton_; }
    const std::shared_ptr<ui::View>& bottomContentView() const { return bottomContentView_; }

    // Told after each opening or closing, once the new height constraint is
    // in place, so that the owner can make room.
    std::function<void()> toggledBlock;

    // Opens a closed section and closes an open one; the keyboard goes away.
    void p_selectAction();
    // The field's text becomes the pasteboard's whole text, untrimmed; an
    // empty pasteboard empties the field.
    void pasteAction();

private:
    void p_setupViews();
    void setupField();

    std::shared_ptr<ui::Button> enterCodeButton_;
    std::shared_ptr<ui::Button> selectButton_;
    std::shared_ptr<ui::View> bottomContentView_;
    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Button> pasteButton_;
};
