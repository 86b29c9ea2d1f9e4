#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

// The home area's endpoints and the per-symbol ones that quote detail,
// analysis and tracking screens share: notices, per-symbol switches,
// analysis lists, likes and the recommendation list. Each completion
// receives one PXMResponseResult on the main thread.
class PXMMainpageNetwork : public PXMBaseNetwork {
public:
    // Posted after a successful "NEWS_ANALYSIS" switch change, before the
    // caller's completion, with {"name": symbol code, "enable": "ENABLE" or "DISABLE"}.
    static constexpr const char* kMarketAnalyseSubscribeNotification = "kMarketAnalyseSubscribeNotification";
    static constexpr const char* kSwitchTypeNewsAnalysis = "NEWS_ANALYSIS";
    static constexpr const char* kSwitchTypeMarketFluctuation = "MARKET_FLUCTUATION";

    static Task getNoticeListWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task getRevenuRankingWithCompletionBlock(Completion completion);
    // The category is left out when empty, so that every analysis comes.
    static Task getAnalyzeListWithModelClass(const ModelClass& modelClass, const std::string& categoryCode,
                                             int64_t pageNo, int64_t pageSize, Completion completion);
    static Task getAnalyzeListBySymbolWithModelClass(const ModelClass& modelClass, const std::string& symbolCode,
                                                     int64_t pageNo, int64_t pageSize, Completion completion);
    // The type is left out when empty.
    static Task updateCommonSwitchWithSymbol(const std::string& symbol, const std::string& type, bool status,
                                             Completion completion);
    // The types travel joined by ",".
    static Task getCommonSwitchWithSymbol(const std::string& symbol, const std::vector<std::string>& types,
                                          Completion completion);
    static Task socialSupportWithSupportId(int64_t supportId, bool flag, const std::string& type,
                                           Completion completion);
};
