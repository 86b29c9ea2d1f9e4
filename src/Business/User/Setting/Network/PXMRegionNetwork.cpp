/*
 * Each request here adds its path to the base address and hands over to requestDataFromUrl, which
 * returns the task; the completion is moved along, not called here. They differ in path, method,
 * parameters and model class.
 */
#include "Business/User/Setting/Network/PXMRegionNetwork.h"

PXMRegionNetwork::Task PXMRegionNetwork::getUserRegionWithModelClass(const ModelClass& modelClass,
                                                                     Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/user/region"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(completion));
}

PXMRegionNetwork::Task PXMRegionNetwork::getAvaiableRegionListWithModelClass(const ModelClass& modelClass,
                                                                             Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/user/region/available"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(completion));
}

// Uses PUT, since it changes the user's record. The "region" parameter is sent even without a
// code, as an empty text, unlike in getIsInLicenseRegion.
PXMRegionNetwork::Task PXMRegionNetwork::updateRegion(const std::optional<std::string>& code,
                                                      const ModelClass& modelClass, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/user/region/update"),
                              nlohmann::ordered_json{{"region", code.value_or("")}}, PXMNetPUT, modelClass,
                              std::move(completion));
}

PXMRegionNetwork::Task PXMRegionNetwork::getIsInLicenseRegion(const std::optional<std::string>& code,
                                                              Completion completion) {
    // Starts as an empty object and gains "region" only for a present code; a code that is present
    // but empty is still sent.
    auto parameters = nlohmann::ordered_json::object();
    if (code) parameters["region"] = *code;
    // The answer is a plain boolean, so an empty ModelClass is passed in place of a record type.
    return requestDataFromUrl(urlWithSuffixPath("/user/region/inLicenseRegion"), parameters, PXMNetGET,
                              ModelClass(), std::move(completion));
}
