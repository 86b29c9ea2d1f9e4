#pragma once

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

// Pushes a new sign-in screen, animated, onto the screen's navigation stack;
// the block (when given) runs when that sign-in screen goes away, whether
// the user signed in or not. A screen in no stack shows no sign-in screen
// and the block runs at once.
void jumpToLoginControllerAndCloseBlock(ui::ViewController& receiver, std::function<void()> block);
