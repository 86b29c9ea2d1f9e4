#include "Business/Quotation/DTO/PXMTrackingTypeModel.h"

void PXMTrackingTypeModel::describeFields(Fields& fields) {
    fields("title", title);
    fields("type", type);
    fields("isSelected", isSelected);
}
