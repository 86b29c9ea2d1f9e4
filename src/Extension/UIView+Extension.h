#pragma once

#include "Extension/UIGestureRecognizer+Extension.h"

#include "ui/view/View.h"

#include <memory>

// Turns interaction on and adds a tap / long-press recognizer running the
// block; recognizers added before stay.
void addAction(const std::shared_ptr<ui::View>& view, GestureBlock block);
void addLongPressAction(const std::shared_ptr<ui::View>& view, GestureBlock block);
