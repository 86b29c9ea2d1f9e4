/*
 * Runs a choice's handler with the action itself as argument, skipping an empty handler, since
 * calling one would throw.
 */
#include "ui/controller/AlertAction.h"

namespace ui {

AlertAction::AlertAction(std::string title, AlertActionStyle style, Handler handler)
    : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

void AlertAction::perform() {
    if (handler_) handler_(*this);
}

}  // namespace ui
