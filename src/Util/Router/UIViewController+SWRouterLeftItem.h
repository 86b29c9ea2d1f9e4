#pragma once

#include <memory>

namespace ui {
class ViewController;
}

// A screen whose navigation stack was presented (a route shown from a
// screen without a stack of its own) gets a done button on the left that
// closes that stack; in a stack that was not presented nothing is added.
void syw_addLeftCloseBarButtonForPresentinNavigation(const std::shared_ptr<ui::ViewController>& screen);
// Dismisses the screen's navigation stack with animation.
void onClosePageAction(ui::ViewController& screen);
