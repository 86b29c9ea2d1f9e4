#include "Util/PXMSymbolSideModel.h"

std::shared_ptr<PXMSymbolSideModel> PXMSymbolSideModel::modelWithSymbol(const std::string& symbol, int side) {
    auto model = std::make_shared<PXMSymbolSideModel>();
    model->symbol = symbol;
    model->side = side;
    return model;
}
