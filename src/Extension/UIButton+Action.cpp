#include "Extension/UIButton+Action.h"

#include "Extension/AssociatedValue.h"

namespace {

struct TapBlock {
    ButtonBlock block;
    // The events the button already sends to invoke(): the button is its own
    // target once for each event, however often a block is set.
    ui::ControlEvents events = ui::ControlEvents::none;
};

AssociatedValue<ui::View, TapBlock>& buttonBlocks() {
    static AssociatedValue<ui::View, TapBlock> all;
    return all;
}

}  // namespace

void handleButtonSingleTapEvent(ui::Button& button, ui::ControlEvents controlEvents, ButtonBlock block) {
    TapBlock& tap = buttonBlocks().get(button.shared_from_this());
    tap.block = std::move(block);
    const ui::ControlEvents added = controlEvents & ~tap.events;
    if (added == ui::ControlEvents::none) return;
    tap.events = tap.events | added;
    button.addTarget([](ui::Control& sender) { invoke(static_cast<ui::Button&>(sender)); }, added);
}

void invoke(ui::Button& sender) {
    // A copy: the block may replace itself.
    const ButtonBlock block = btn_block(sender);
    if (block) block(sender);
}

ButtonBlock btn_block(const ui::Button& button) {
    const TapBlock* tap = buttonBlocks().find(button);
    return tap ? tap->block : nullptr;
}

void setBtn_block(ui::Button& button, ButtonBlock block) {
    buttonBlocks().get(button.shared_from_this()).block = std::move(block);
}
