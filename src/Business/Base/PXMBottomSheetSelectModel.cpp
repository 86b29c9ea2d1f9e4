/*
 * Makes a choice row on top of the plain one: title and block go to the base, and only the chosen
 * flag, fixed at construction, is kept here.
 */
#include "Business/Base/PXMBottomSheetSelectModel.h"

#include <utility>

std::shared_ptr<PXMBottomSheetSelectModel> PXMBottomSheetSelectModel::modelWithTitle(std::string title, bool selected,
                                                                                     SelectBlock block) {
    return std::make_shared<PXMBottomSheetSelectModel>(std::move(title), selected, std::move(block));
}

PXMBottomSheetSelectModel::PXMBottomSheetSelectModel(std::string title, bool selected, SelectBlock block)
    : PXMBottomSheetModel(std::move(title), std::move(block)), selected_(selected) {}
