/*
 * Binds the closed-order count and the category list to their JSON keys.
 */
#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"

void PXMMasterPortfolioModel::describeFields(Fields& fields) {
    fields("closeCount", closeCount);
    fields("tradeDataListByCategoryCode", tradeDataListByCategoryCode);
}
