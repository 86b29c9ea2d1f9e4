#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The requests of copy trading: copyable orders, masters, their rankings and
// likes. Callers choose the record class of each answer. Paged lists send the
// page as "pageNum" and its size as "pageSize"; their answers carry
// {"list", "haveNext"}. An optional text key is left out when its value is
// absent or empty, unless noted. A request that names no order or master
// (where one is required) would ask the broker for nothing: it is not sent,
// and completes with the local failure.
class PXMMasterNetwork : public PXMBaseNetwork {
public:
    // "GET" "/follow/master/profitRankingDate": the days the daily profit ranking covers.
    static Task getProfitTimeWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/follow/master/profitRankingList": one day's profit ranking, "daysAgo" days back.
    static Task profitRankingList(const ModelClass& modelClass, int64_t daysAgo, int64_t pageNo, int64_t pageSize,
                                  Completion onCompletionBlock);
    // "GET" "/follow/master/masterRankingList": "rankingRequest" "WEEK" or "MONTH".
    static Task geniusRankingList(const ModelClass& modelClass, const std::optional<std::string>& type,
                                  Completion onCompletionBlock);
    // "GET" "/follow/master/masterInfo": "masterUserId" ("" without one), "masterType".
    static Task geniusGeniusInfo(const ModelClass& modelClass, const std::optional<std::string>& geniusId,
                                 const std::optional<std::string>& masterType, Completion onCompletionBlock);
    // "GET" "/follow/order/orderList": the feed of one "category" sorted by
    // "orderCondition" ("SCORE", "TIME", "PROFIT" or "PEOPLE").
    static Task followListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& category,
                                         const std::optional<std::string>& orderCondition, int64_t pageNo,
                                         int64_t pageSize, Completion completionBlock);
    // "GET" "/follow/order/orderListBySymbolCode": the feed of one symbol;
    // "symbolCode" goes whenever given, even empty.
    static Task followListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& symbolCode,
                                         int64_t pageNo, int64_t pageSize, Completion completionBlock);
    // "GET" "/follow/likeMaster/followList": the masters the user likes.
    static Task focusListWithModelClass(const ModelClass& modelClass, int64_t pageNum, int64_t pageSize,
                                        Completion completionBlock);
    // "GET" "/follow/likeMaster/follow": likes a master ("followFlag" true) or stops liking him.
    static Task focusGeniusWithfollowFlag(bool followFlag, const std::optional<std::string>& masterUserId,
                                          Completion completionBlock);
    // "GET" "/follow/order/masterOrderList", "type" "NEW": a master's copyable orders.
    static Task geniusLatestOrderListWithModelClass(const ModelClass& modelClass, int64_t pageNum, int64_t pageSize,
                                                    const std::optional<std::string>& geniusId,
                                                    Completion completionBlock);
    // "GET" "/follow/order/masterOrderList", "type" "HISTORY": a master's past orders.
    static Task geniusHistoryOrderListWithModelClass(const ModelClass& modelClass, int64_t pageNum, int64_t pageSize,
                                                     const std::optional<std::string>& geniusId,
                                                     Completion completionBlock);
    // "POST" "/follow/order/publishOrder": publishes the user's open position
    // "openOrderId" of the current trading account ("accountId", "" without one).
    static Task geniusPushOrderWithId(const std::optional<std::string>& openOrderId, Completion completionBlock);
    // "GET" "/follow/order/orderDetail": one copyable order by "followOrderId".
    static Task geniusOrderDetailWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& orderId,
                                                Completion completionBlock);
    // "POST" "/follow/order/mineOrder": the orders the user published
    // ("mineOrderType" "PUBLISH", when published is true) or copied ("FOLLOW").
    static Task geniusMyOrderListWithModelClass(const ModelClass& modelClass, bool published, int64_t pageNum,
                                                int64_t pageSize, Completion completionBlock);
    // "GET" "/follow/master/masterEject": the master award pop-up.
    static Task geniusEjectWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/follow/master/profitRankingPopup": the profit-ranking pop-up.
    static Task getProfitRankingPopupWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/follow/master/beMasterHistory": "masterType" "MONTH" or "WEEK".
    static Task beGeniusHistoryWithModelClass(const ModelClass& modelClass, bool isMonth, int64_t pageNo,
                                              int64_t pageSize, Completion completionBlock);
    // "GET" "/follow/master/masterAlternativeProgress": the way to the master title.
    static Task geniusAlternativeProgressWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/follow/master/mine", no parameters: the signed-in user's
    // copy-trading state (callers pass PXMMyMasterDTO).
    static Task geniusInfoMineWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/follow/master/dailyTradeData": a master's daily results;
    // "masterType" only when it is a usable text.
    static Task geniusDailyTradeDataWithModelClass(const ModelClass& modelClass,
                                                   const std::optional<std::string>& masterType,
                                                   const std::optional<std::string>& masterUserId,
                                                   Completion completionBlock);
    // "GET" "/follow/master/portfolio": a master's holdings by category, the same keys.
    static Task geniusportfolioWithModelClass(const ModelClass& modelClass,
                                              const std::optional<std::string>& masterType,
                                              const std::optional<std::string>& masterUserId,
                                              Completion completionBlock);
};
