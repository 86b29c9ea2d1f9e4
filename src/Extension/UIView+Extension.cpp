/*
 * Attaches a tap or long press to a view: interaction is switched on, then recognizerWithBlock
 * wraps the block in a recognizer of the right kind, so a second call adds a second recognizer.
 */
#include "Extension/UIView+Extension.h"

#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

void addAction(const std::shared_ptr<ui::View>& view, GestureBlock block) {
    view->setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(view, recognizerWithBlock<ui::TapGestureRecognizer>(std::move(block)));
}

void addLongPressAction(const std::shared_ptr<ui::View>& view, GestureBlock block) {
    view->setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(view, recognizerWithBlock<ui::LongPressGestureRecognizer>(std::move(block)));
}
