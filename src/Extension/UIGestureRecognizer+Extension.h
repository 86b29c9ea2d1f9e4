#pragma once

#include "ui/event/GestureRecognizer.h"

#include <functional>
#include <memory>

using GestureBlock = std::function<void(ui::GestureRecognizer& recognizer)>;

// Keeps the block as the recognizer's action (replacing an earlier one) and
// makes the recognizer its own target, handled by action().
void addAction(const std::shared_ptr<ui::GestureRecognizer>& recognizer, GestureBlock block);
// Runs the kept block: a long press only as it begins, any other recognizer
// every time it fires.
void action(ui::GestureRecognizer& recognizer);

// A new recognizer of the kind (a tap or a long press) running the block.
template <typename Recognizer>
std::shared_ptr<Recognizer> recognizerWithBlock(GestureBlock block) {
    auto recognizer = std::make_shared<Recognizer>();
    addAction(recognizer, std::move(block));
    return recognizer;
}
