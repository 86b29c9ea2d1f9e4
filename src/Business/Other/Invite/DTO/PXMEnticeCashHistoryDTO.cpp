#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"

void PXMEnticeCashHistoryDTO::describeFields(Fields& fields) {
    fields("statisticsDate", statisticsDate);
    fields("tradeUserCount", tradeUserCount);
    fields("volume", volume);
    fields("cash", cash);
}
