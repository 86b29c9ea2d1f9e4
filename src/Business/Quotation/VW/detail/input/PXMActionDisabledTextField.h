#pragma once

#include "ui/controls/TextField.h"

#include <string_view>

// The text field of the number inputs: it offers no edit action at all (cut,
// copy, paste, select, look up, share), so its text comes only from the
// keypad, through the inputs' key check, or from code.
class PXMActionDisabledTextField : public ui::TextField {
public:
    using ui::TextField::TextField;

    // No for every action, whoever asks.
    bool canPerformAction(std::string_view action) const {
        (void)action;
        return false;
    }
};
