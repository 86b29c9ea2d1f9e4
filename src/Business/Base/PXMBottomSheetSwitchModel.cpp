/*
 * Makes a switch row whose base gets a null select block, so selectBlock() is empty for it; the
 * row's own block takes the new state, and setOn does not call it.
 */
#include "Business/Base/PXMBottomSheetSwitchModel.h"

#include <utility>

std::shared_ptr<PXMBottomSheetSwitchModel> PXMBottomSheetSwitchModel::modelWithTitle(std::string title, bool on,
                                                                                     SwitchChangeBlock block) {
    return std::make_shared<PXMBottomSheetSwitchModel>(std::move(title), on, std::move(block));
}

PXMBottomSheetSwitchModel::PXMBottomSheetSwitchModel(std::string title, bool on, SwitchChangeBlock block)
    : PXMBottomSheetModel(std::move(title), nullptr), on_(on), switchChangeBlock_(std::move(block)) {}
