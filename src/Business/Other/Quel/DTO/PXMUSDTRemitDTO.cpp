#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"

void PXMUSDTRemitDTO::describeFields(Fields& fields) {
    PXMBaseRemitDTO::describeFields(fields);
    fields("receiveAddress", receiveAddress);
    fields("txId", txId);
    fields("fromId", fromId);
    fields("payChannel", payChannel);
    fields("autoConfirmFlag", autoConfirmFlag);
}
