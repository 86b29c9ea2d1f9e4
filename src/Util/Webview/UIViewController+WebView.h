#pragma once

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

// Pushes a new sign-in screen, animated, onto the screen's navigation stack;
// the block (when given) runs when that sign-in screen goes away, whether
// the user signed in or not. Nothing when the screen is in no stack.
void jumpToLoginControllerAndCloseBlock(ui::ViewController& receiver, std::function<void()> block);
