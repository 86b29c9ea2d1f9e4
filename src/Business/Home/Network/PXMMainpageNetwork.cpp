#include "Business/Home/Network/PXMMainpageNetwork.h"

#include "Request/PXMResponseResult.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kNewsAnalysisType = "NEWS_ANALYSIS";

}  // namespace

PXMMainpageNetwork::Task PXMMainpageNetwork::getCommonSwitchWithSymbol(const std::string& symbolCode,
                                                                       const std::vector<std::string>& types,
                                                                       Completion completion) {
    std::string joined;
    for (const auto& type : types) joined += (joined.empty() ? "" : ",") + type;
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/getSymbolSwitch"),
                              {{"symbolCode", symbolCode}, {"types", joined}}, PXMNetGET, nullptr,
                              std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::updateCommonSwitchWithSymbol(const std::string& symbolCode,
                                                                          const std::string& type, bool status,
                                                                          Completion completion) {
    nlohmann::ordered_json parms{{"symbolCode", symbolCode}, {"status", status ? "ENABLE" : "DISABLE"}};
    if (!type.empty()) parms["type"] = type;
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/updateSymbolSwitch"), parms, PXMNetPUT, nullptr,
                              [type, completion = std::move(completion)](const PXMResponseResult& result) {
                                  if (result.isSuccess() && type == kNewsAnalysisType) {
                                      core::NotificationCenter::defaultCenter().post(
                                          kMarketAnalyseSubscribeNotification);
                                  }
                                  if (completion) completion(result);
                              });
}
