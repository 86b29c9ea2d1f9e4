#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's price alerts on the server, under "/market/alarm/". The
// enumeration arguments are the values of PXMMarketWarningManager and travel
// as their key strings; prices are decimal texts.
class PXMMarketWarningNetwork : public PXMBaseNetwork {
public:
    static Task newWarningWithRemindType(uint64_t remindType, uint64_t compareType, uint64_t directionType,
                                         const std::optional<std::string>& price,
                                         const std::optional<std::string>& symbolCode, Completion completion);
    static Task changeWarningWithRemindType(uint64_t remindType, uint64_t compareType, uint64_t directionType,
                                            const std::optional<std::string>& warningId,
                                            const std::optional<std::string>& price,
                                            const std::optional<std::string>& symbolCode, bool switchFlag,
                                            Completion completion);
    static Task updateWarningSwitchWithWarningId(const std::optional<std::string>& warningId, bool switchFlag,
                                                 Completion completion);
    // "ids" joined by ","; left out when there are none.
    static Task deleteWarningWithIds(const std::vector<std::string>& ids, Completion completion);
    static Task warningsListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& symbolCode,
                                           Completion completion);
    // "categoryCode" only when it is not empty; otherwise every category.
    static Task allWarningsWithModelClass(const ModelClass& modelClass, const std::string& categoryCode,
                                          Completion completion);

    // The parameters of a delete, for the request above and its tests.
    static nlohmann::ordered_json deleteParameters(const std::vector<std::string>& ids);
};
