#pragma once

#include "ui/controls/Button.h"

#include <memory>

// Disables the button and spins an indicator in the title's colour 8 points
// right of a centred title, until endLoading.
void startLoading(const std::shared_ptr<ui::Button>& button);
// Removes the indicator, if any, and enables the button again.
void endLoading(ui::Button& button);
