#pragma once

#include "ui/controls/Button.h"

#include <functional>

using PXMButtonLockedBlock = std::function<void(ui::Button& button)>;

// A locked button lies under a dark mask (with the "icon_lock" image when
// the bundle has it) and sends none of its actions: a tap runs the locked
// block instead. Unlocking lets the actions through again.
void setIsLocked(ui::Button& button, bool isLocked);
bool isLocked(const ui::Button& button);
void setLockedBlock(ui::Button& button, PXMButtonLockedBlock lockedBlock);
PXMButtonLockedBlock lockedBlock(const ui::Button& button);

// Shows or removes the mask as the locked flag says.
void pxm_updateLockMaskView(ui::Button& button);
// Run around every button's own operations once locking is in use: whether
// an action may go out (a locked button runs its block instead), and the
// mask kept in front after a layout pass.
bool pxm_lock_sendAction(ui::Button& button);
void pxm_lock_layoutSubviews(ui::Button& button);
