#include "Business/Quotation/Network/PXMMarketWarningNetwork.h"

#include "Business/Quotation/Manager/PXMMarketWarningManager.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

Json warningText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(""); }

Json warningKeys(uint64_t remindType, uint64_t compareType, uint64_t directionType) {
    return Json{{"alarmType", warningText(PXMMarketWarningManager::keyStringWithRemindType(remindType))},
                {"compareOperator", warningText(PXMMarketWarningManager::keyStringWithCompareType(compareType))},
                {"direction", warningText(PXMMarketWarningManager::keyStringWithDirectionType(directionType))}};
}

}  // namespace

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::newWarningWithRemindType(
    uint64_t remindType, uint64_t compareType, uint64_t directionType, const std::optional<std::string>& price,
    const std::optional<std::string>& symbolCode, Completion completion) {
    Json parms = warningKeys(remindType, compareType, directionType);
    parms["price"] = warningText(price);
    parms["symbolCode"] = warningText(symbolCode);
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/add"), parms, PXMNetPOST, nullptr,
                              std::move(completion));
}

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::changeWarningWithRemindType(
    uint64_t remindType, uint64_t compareType, uint64_t directionType, const std::optional<std::string>& warningId,
    const std::optional<std::string>& price, const std::optional<std::string>& symbolCode, bool switchFlag,
    Completion completion) {
    Json parms = warningKeys(remindType, compareType, directionType);
    parms["id"] = warningText(warningId);
    parms["price"] = warningText(price);
    parms["symbolCode"] = warningText(symbolCode);
    parms["switchFlag"] = switchFlag;
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/update"), parms, PXMNetPOST, nullptr,
                              std::move(completion));
}

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::updateWarningSwitchWithWarningId(
    const std::optional<std::string>& warningId, bool switchFlag, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/updateSwitch"),
                              Json{{"id", warningText(warningId)}, {"switchFlag", switchFlag}}, PXMNetPOST, nullptr,
                              std::move(completion));
}

Json PXMMarketWarningNetwork::deleteParameters(const std::vector<std::string>& ids) {
    Json parms = Json::object();
    if (ids.empty()) return parms;
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
    parms["ids"] = joined;
    return parms;
}

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::deleteWarningWithIds(const std::vector<std::string>& ids,
                                                                           Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/del"), deleteParameters(ids), PXMNetPOST, nullptr,
                              std::move(completion));
}

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::warningsListWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& symbolCode, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/list"), Json{{"symbolCode", warningText(symbolCode)}},
                              PXMNetGET, modelClass, std::move(completion));
}

PXMMarketWarningNetwork::Task PXMMarketWarningNetwork::allWarningsWithModelClass(const ModelClass& modelClass,
                                                                                const std::string& categoryCode,
                                                                                Completion completion) {
    Json parms = Json::object();
    if (!categoryCode.empty()) parms["categoryCode"] = categoryCode;
    return requestDataFromUrl(urlWithSuffixPath("/market/alarm/allAlarm"), parms, PXMNetGET, modelClass,
                              std::move(completion));
}
