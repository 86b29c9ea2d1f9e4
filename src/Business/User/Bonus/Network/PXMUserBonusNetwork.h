#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>

// The requests of the trading bonus, all under "/activity/bonus/". The paged
// lists send "pageNum" and "pageSize" as numbers. Outcomes reach the
// caller's completion; nothing is shown here.
class PXMUserBonusNetwork : public PXMBaseNetwork {
public:
    // "GET" "bonusInfo", no parameters: the summary.
    static Task getBonusInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "bonusExchange", no parameters: redeems what the server decides.
    static Task exchangeBonusWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "exchangeRecord": a page of redemptions.
    static Task bonusExchangeRecordsWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                               Completion onCompletionBlock);
    // "POST" "bonusRecord": a page of bonus records.
    static Task bonusRecordsWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                       Completion onCompletionBlock);
    // "GET" "recommendTask", no parameters: the recommended tasks.
    static Task bonusRecommandTaskWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "friendHelpDetail": a page of the friends' help.
    static Task bonusFriendsHelpDetailWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                                 Completion onCompletionBlock);
};
