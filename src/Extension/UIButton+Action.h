#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/ControlEvents.h"

#include <functional>
#include <memory>

using ButtonBlock = std::function<void(ui::Button& button)>;

// A tap block instead of a target: the block (replacing an earlier one) runs
// for the events, through invoke().
void handleButtonSingleTapEvent(ui::Button& button, ui::ControlEvents controlEvents, ButtonBlock block);
// Runs the button's block with the sender; nothing without one.
void invoke(ui::Button& sender);

ButtonBlock btn_block(const ui::Button& button);
void setBtn_block(ui::Button& button, ButtonBlock block);
