#include "Business/Other/Account/PXMKycInfoModel.h"

void PXMKycInfoModel::describeFields(Fields& fields) {
    fields("status", status);
    fields("bonus", bonus);
    fields("rejectReason", rejectReason);
}
