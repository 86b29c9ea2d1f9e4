#include "Extension/UIGestureRecognizer+Extension.h"

#include "Extension/AssociatedValue.h"

#include "ui/event/LongPressGestureRecognizer.h"

namespace {

struct Kept {
    GestureBlock block;
    // The recognizer is its own target once, however often a block is set.
    bool isTarget = false;
};

AssociatedValue<ui::GestureRecognizer, Kept>& gestureBlocks() {
    static AssociatedValue<ui::GestureRecognizer, Kept> all;
    return all;
}

}  // namespace

void addAction(const std::shared_ptr<ui::GestureRecognizer>& recognizer, GestureBlock block) {
    Kept& kept = gestureBlocks().get(recognizer);
    kept.block = std::move(block);
    if (kept.isTarget) return;
    kept.isTarget = true;
    recognizer->addTarget([](ui::GestureRecognizer& fired) { action(fired); });
}

void action(ui::GestureRecognizer& recognizer) {
    const Kept* kept = gestureBlocks().find(recognizer);
    if (!kept || !kept->block) return;
    if (dynamic_cast<ui::LongPressGestureRecognizer*>(&recognizer) &&
        recognizer.state() != ui::GestureRecognizerState::began) {
        return;
    }
    // A copy: the block may replace itself.
    const GestureBlock run = kept->block;
    run(recognizer);
}
