#pragma once

#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <functional>

// Takes the screen out of its navigation stack, without animation, so that
// going back skips it. Nothing when it is in no stack.
void removeCurrentInStack(ui::ViewController& screen);

// Takes every other screen of the given kind out of the screen's stack,
// without animation.
void removeInStackExceptSelfWhere(ui::ViewController& screen,
                                  const std::function<bool(const ui::ViewController&)>& isOfClass);
template <typename Screen>
void removeClassInStackExceptSelfWithCls(ui::ViewController& screen) {
    removeInStackExceptSelfWhere(
        screen, [](const ui::ViewController& candidate) { return dynamic_cast<const Screen*>(&candidate); });
}
