/*
 * Makes a plain sheet row by moving its title and block in; neither can be replaced later, as
 * there are only getters.
 */
#include "Business/Base/PXMBottomSheetModel.h"

#include <utility>

std::shared_ptr<PXMBottomSheetModel> PXMBottomSheetModel::modelWithTitle(std::string title, SelectBlock selectBlock) {
    return std::make_shared<PXMBottomSheetModel>(std::move(title), std::move(selectBlock));
}

PXMBottomSheetModel::PXMBottomSheetModel(std::string title, SelectBlock selectBlock)
    : title_(std::move(title)), selectBlock_(std::move(selectBlock)) {}
