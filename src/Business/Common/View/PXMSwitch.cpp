/*
 * Keeps an on/off value and mirrors it in the button's selected state, which picks the picture. A
 * tap runs toggle, which changes the value first and then calls the block.
 */
#include "Business/Common/View/PXMSwitch.h"
#include "core/WeakSelf.h"

std::shared_ptr<PXMSwitch> PXMSwitch::switchView() {
    auto view = std::make_shared<PXMSwitch>();
    view->setupSwitch();
    return view;
}

void PXMSwitch::setupSwitch() {
    setImage(ui::Image::named("orvel_image_switch_off"), ui::ControlState::normal);
    setImage(ui::Image::named("orvel_image_switch_on"), ui::ControlState::selected);
    sizeToFit();
    // Held weakly, so the handler the switch stores does not keep the switch itself alive.
    const auto weakSelf = core::weakSelf(this);
    addTarget(
        [weakSelf](ui::Control&) {
            if (auto self = weakSelf.lock()) self->toggle();
        },
        ui::ControlEvents::touchUpInside);
}

void PXMSwitch::setOn(bool on) {
    on_ = on;
    setSelected(on);
}

void PXMSwitch::toggle() {
    setOn(!on_);
    if (switchChangedBlock_) switchChangedBlock_(isSelected());
}
