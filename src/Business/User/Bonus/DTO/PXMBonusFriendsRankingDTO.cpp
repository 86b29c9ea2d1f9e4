/*
 * Binds each ranking member to the server field of the same name, as optional text.
 */
#include "Business/User/Bonus/DTO/PXMBonusFriendsRankingDTO.h"

void PXMBonusFriendsRankingDTO::describeFields(Fields& fields) {
    fields("friendIcon", friendIcon);
    fields("friendName", friendName);
    fields("transactionHands", transactionHands);
    fields("helpExchange", helpExchange);
}
