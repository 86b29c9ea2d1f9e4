#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The requests of the market area: symbols, categories, the watchlist,
// prices, the quote detail, candles and the minute line. Each builds the
// address and the parameters and hands them to requestDataFromUrl(),
// returning its task. "Account" below: the parameters carry "accountId" of
// the current trading account when there is one (assembleAccountWithParms).
// Every request is a "GET" but the watchlist update, a "PUT" whose body the
// request layer enciphers.
class PXMMarketNetwork : public PXMBaseNetwork {
public:
    // "/market/symbol/industry": no parameters, no account.
    static Task getMarketSymbolIndustryWithModelClass(const ModelClass& modelClass, Completion completion);
    // "/market/symbol/newDetail": "symbolCode"; account.
    static Task getMarketSymbolNewDetailWithModelClass(const ModelClass& modelClass, const std::string& symbolCode,
                                                       Completion completion);
    // "/symbol/category/list": only the account.
    static Task getAllCategorySymbolListWithModelClass(const ModelClass& modelClass, Completion completion);
    // "/market/symbol/page": "categoryCode", "openTimeSharingDiagram",
    // "pageNo" and "pageSize" as integer texts; "symbolCode" when given;
    // "industryCode" and "orderByFiled" when non-empty; account.
    static Task getSymbolListWithCategoryCode(const std::string& categoryCode,
                                              const std::optional<std::string>& symbolCode,
                                              const std::optional<std::string>& industryCode,
                                              const std::optional<std::string>& orderByFiled, int64_t pageNo,
                                              int64_t pageSize, const ModelClass& modelClass, Completion completion);
    // "/symbol/symbol/info": "symbolCode" (empty when absent); account.
    static Task getSymbolInfoWithSymbolCode(const std::optional<std::string>& symbolCode, const ModelClass& modelClass,
                                            Completion completion);
    // "/market/symbol/price": "symbolCodeList", codes the caller joined with
    // "," (empty when absent); account.
    static Task getSymbolsPriceWithSymbolsString(const std::optional<std::string>& symbolsString,
                                                 const ModelClass& modelClass, Completion completion);
    // "/market/watchlist": "openTimeSharingDiagram"; account.
    static Task getWatchListWithModelClass(const ModelClass& modelClass, Completion completion);
    // "PUT" "/market/watchlist/update": "watchlist"; no account.
    static Task updateWatchList(const std::string& watchlist, const ModelClass& modelClass, Completion completion);
    // "/market/symbol/riseFallList": "symbolCode"; no account.
    static Task getRiseFallListWithModelClass(const ModelClass& modelClass, const std::string& symbolCode,
                                              Completion completion);
    // "/trade/query/holdingAndPending": "symbol" (empty when absent); account.
    static Task getHoldingAndPendingListWithModelClass(const ModelClass& modelClass,
                                                       const std::optional<std::string>& symbol, Completion completion);
    // "/market/kLine": "symbolCode", "type" (the period code), "cursor" only
    // when it is not 0; account.
    static Task getKLineWithSymbolCode(const std::string& symbolCode, const std::string& type, int64_t cursor,
                                       const ModelClass& modelClass, Completion completion);
    // "/market/timeSharingDiagram": "symbolCode"; account.
    static Task getTimeSharingDiagramWithSymbolCode(const std::string& symbolCode, const ModelClass& modelClass,
                                                    Completion completion);

    // 1 when the lists need each symbol's minute line (the quote-time column,
    // the grid and the trend-line rows), else 0.
    static int64_t openTimeSharingDiagram();
};
