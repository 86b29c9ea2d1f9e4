#pragma once

#include "ui/controls/Button.h"

#include <functional>
#include <memory>

// An on/off switch drawn with two pictures: a tap turns it over and tells
// switchChangedBlock the new value. Made with switchView().
class PXMSwitch : public ui::Button {
public:
    using SwitchChangedBlock = std::function<void(bool on)>;

    // A new switch, off, sized to its picture.
    static std::shared_ptr<PXMSwitch> switchView();

    bool isOn() const { return on_; }
    // Shows the value as the selected state; the block is not told.
    void setOn(bool on);
    const SwitchChangedBlock& switchChangedBlock() const { return switchChangedBlock_; }
    void setSwitchChangedBlock(SwitchChangedBlock block) { switchChangedBlock_ = std::move(block); }

private:
    void setupSwitch();
    void toggle();

    bool on_ = false;
    SwitchChangedBlock switchChangedBlock_;
};
