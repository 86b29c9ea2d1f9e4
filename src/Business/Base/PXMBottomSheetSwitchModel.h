#pragma once

#include "Business/Base/PXMBottomSheetModel.h"

#include <functional>
#include <memory>
#include <string>

// A bottom-sheet row with a switch: its state and the block told each new
// state. Flipping it leaves the sheet open.
class PXMBottomSheetSwitchModel : public PXMBottomSheetModel {
public:
    using SwitchChangeBlock = std::function<void(bool on)>;

    static std::shared_ptr<PXMBottomSheetSwitchModel> modelWithTitle(std::string title, bool on,
                                                                     SwitchChangeBlock block);

    PXMBottomSheetSwitchModel(std::string title, bool on, SwitchChangeBlock block);

    // The state the row shows: its first, then each the switch was turned to.
    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    const SwitchChangeBlock& switchChangeBlock() const { return switchChangeBlock_; }

private:
    bool on_;
    SwitchChangeBlock switchChangeBlock_;
};
