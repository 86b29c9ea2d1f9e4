#pragma once

#include "ui/controls/Button.h"

// A button with this on shows only a spinner while it is disabled (no
// title, no image) and its normal content again once enabled. Switching it
// on for a disabled button shows the spinner at once.
void setShowLoadingWhenDisabled(ui::Button& button, bool showLoadingWhenDisabled);
bool isShowLoadingWhenDisabled(const ui::Button& button);

// Runs before every set-enabled of a button (installed with the first
// setShowLoadingWhenDisabled); the button's own change follows.
void xp_setEnabled(ui::Button& button, bool enabled);
