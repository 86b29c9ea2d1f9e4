#include "Business/Other/Quel/DTO/PXMFirstTopUpActivityInfoDTO.h"

void PXMFirstTopUpActivityInfoDTO::describeFields(Fields& fields) {
    fields("extraCashbackRemainingTime", extraCashbackRemainingTime);
}
