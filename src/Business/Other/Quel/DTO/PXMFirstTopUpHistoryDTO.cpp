#include "Business/Other/Quel/DTO/PXMFirstTopUpHistoryDTO.h"

void PXMFirstTopUpHistoryDTO::describeFields(Fields& fields) {
    fields("icon", icon);
    fields("money", money);
    fields("name", name);
    fields("time", time);
    fields("orderTime", orderTime);
}
