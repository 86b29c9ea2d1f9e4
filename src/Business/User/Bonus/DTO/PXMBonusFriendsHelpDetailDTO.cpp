/*
 * Binds a help page to its server fields; the rows come from "friendRankingList", unlike their
 * member's name.
 */
#include "Business/User/Bonus/DTO/PXMBonusFriendsHelpDetailDTO.h"

void PXMBonusFriendsHelpDetailDTO::describeFields(Fields& fields) {
    fields("friendBonus", friendBonus);
    fields("friendCount", friendCount);
    fields("friendRankingListModel", "friendRankingList", friendRankingListModel);
}
