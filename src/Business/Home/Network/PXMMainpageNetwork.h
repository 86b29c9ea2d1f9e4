#pragma once

#include "Request/PXMBaseNetwork.h"

#include <string>
#include <vector>

// The home page's requests that the quote detail uses: a symbol's own
// subscriptions of the signed-in user (news analysis, market fluctuation).
class PXMMainpageNetwork : public PXMBaseNetwork {
public:
    static constexpr const char* kMarketAnalyseSubscribeNotification = "kMarketAnalyseSubscribeNotification";

    // "/common/switch/getSymbolSwitch": "symbolCode" and "types" joined by ",";
    // the data lists {"type", "status"}.
    static Task getCommonSwitchWithSymbol(const std::string& symbolCode, const std::vector<std::string>& types,
                                          Completion completion);
    // "PUT" "/common/switch/updateSymbolSwitch": "symbolCode", "status"
    // ("ENABLE" or "DISABLE") and "type" when there is one. An accepted news
    // analysis change is announced.
    static Task updateCommonSwitchWithSymbol(const std::string& symbolCode, const std::string& type, bool status,
                                             Completion completion);
};
