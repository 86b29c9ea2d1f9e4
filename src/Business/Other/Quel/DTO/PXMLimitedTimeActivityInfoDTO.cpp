#include "Business/Other/Quel/DTO/PXMLimitedTimeActivityInfoDTO.h"

void PXMLimitedTimeActivityInfoDTO::describeFields(Fields& fields) {
    fields("acquiredCashBonus", acquiredCashBonus);
    fields("cashBonusLimit", cashBonusLimit);
    fields("endTime", endTime);
    fields("startTime", startTime);
}
