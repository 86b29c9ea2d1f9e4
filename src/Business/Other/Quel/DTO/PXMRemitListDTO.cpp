#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"

void PXMRemitListDTO::describeFields(Fields& fields) {
    PXMBaseRemitDTO::describeFields(fields);
    fields("receiptAccountName", receiptAccountName);
    fields("receiptBank", receiptBank);
    fields("receiptCardNo", receiptCardNo);
    fields("receiptBranch", receiptBranch);
    fields("swiftCode", swiftCode);
    fields("ifscCode", ifscCode);
    fields("userActualMoney", userActualMoney);
    fields("userCardNo", userCardNo);
    fields("userName", userName);
    fields("userTime", userTime);
}
