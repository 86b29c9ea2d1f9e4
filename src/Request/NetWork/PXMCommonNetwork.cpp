#include "Request/NetWork/PXMCommonNetwork.h"

#include "core/Log.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUploadPath = "/common/upload";
constexpr const char* kAudioMimeType = "audio/amr";

}  // namespace

const std::vector<std::string>& PXMCommonNetwork::menuTypes() {
    static const std::vector<std::string> types = {"INDEX", "MINE", "MINE_SERVICE"};
    return types;
}

PXMCommonNetwork::Task PXMCommonNetwork::startAppWithModelClass(const ModelClass& modelClass, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/start"), Json::object(), PXMNetPUT, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::updateFCMToken(const std::string& token, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/fcmToken"), {{"token", token}}, PXMNetPUT, nullptr,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::checkVersionUpdateWithModelClass(const ModelClass& modelClass,
                                                                          Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/update"), Json::object(), PXMNetGET, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getCommonSwitchWithTypes(const std::vector<std::string>& types,
                                                                  Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/getSwitchList"), {{"types", joinedKeys(types)}},
                              PXMNetGET, nullptr, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getCommonSwitchWithType(const std::string& type, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/getSwitch"), {{"type", type}}, PXMNetGET, nullptr,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::updateCommonSwitchWithType(const std::string& type, bool status,
                                                                    Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/updateSwitch"),
                              {{"type", type}, {"status", status ? "ENABLE" : "DISABLE"}}, PXMNetPUT, nullptr,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getFrontConfig(const std::vector<std::string>& keys,
                                                        const ModelClass& modelClass, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/config"), {{"keys", joinedKeys(keys)}}, PXMNetGET,
                              modelClass, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getFrontConfigText(const std::vector<std::string>& keys,
                                                            const ModelClass& modelClass, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/text"), {{"keys", joinedKeys(keys)}}, PXMNetGET,
                              modelClass, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::requestBannerWithType(const std::string& type, const ModelClass& modelClass,
                                                               Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/banner"), {{"type", type}}, PXMNetGET, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getCommonMenuWithModelClass(const ModelClass& modelClass, std::size_t type,
                                                                     Completion completion) {
    if (type >= menuTypes().size()) {
        core::Log::error("PXMCommonNetwork", "unknown menu number " + std::to_string(type));
        parseOCResponseObject(std::nullopt, modelClass, PXMNetworkError::invalidURL("unknown menu number"),
                              std::move(completion));
        return nullptr;
    }
    return requestDataFromUrl(urlWithSuffixPath("/front/common/menu"), {{"type", menuTypes()[type]}}, PXMNetGET,
                              modelClass, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getServieSupportListWithModelClass(const ModelClass& modelClass,
                                                                            Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/support"), Json::object(), PXMNetGET, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::profitPostList(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                                        Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/common/profitPost"),
                              {{"pageNo", std::to_string(pageNo)}, {"pageSize", std::to_string(pageSize)}}, PXMNetGET,
                              modelClass, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getCommonSymbolListWithModelClass(const ModelClass& modelClass,
                                                                           Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("market/common/symbol/list"), Json::object(), PXMNetGET, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::getRegionCodeListWithModelClass(const ModelClass& modelClass,
                                                                         Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/common/region/code"), Json::object(), PXMNetGET, modelClass,
                              std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::surveySubmit(const nlohmann::ordered_json& parameters, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/survey/submit"), parameters, generateRequestHeader(),
                              PXMNetPOST, nullptr, kEncryptJSON, std::move(completion));
}

PXMCommonNetwork::Task PXMCommonNetwork::doUploadImage(const ui::Image& image, const std::optional<std::string>& type,
                                                       double compression, const ModelClass& modelClass,
                                                       Progress progress, Completion completion) {
    const auto url = urlWithSuffixPath(kUploadPath);
    const std::vector<uint8_t> jpeg = image.jpegData(compression);
    if (!url || jpeg.empty()) {
        core::Log::error("PXMCommonNetwork", url ? "the image could not be encoded" : "url can not be nil");
        parseOCResponseObject(std::nullopt, modelClass, PXMNetworkError::invalidURL("nothing to upload"),
                              std::move(completion));
        return nullptr;
    }
    return PXMNetworkRequestManager::sharedInstance().doUploadWithUrl(
        *url, std::string(jpeg.begin(), jpeg.end()), uploadParameters(type), generateRequestHeader(),
        std::move(progress),
        [modelClass, completion = std::move(completion), token = sentToken()](
            const std::optional<std::string>& responseObject, const std::optional<PXMNetworkError>& error) {
            parseOCResponseObject(responseObject, modelClass, error, completion, token);
        });
}

PXMCommonNetwork::Task PXMCommonNetwork::doUploadDataWithPath(const std::filesystem::path& path,
                                                              const std::optional<std::string>& type, Progress progress,
                                                              Completion completion) {
    const auto url = urlWithSuffixPath(kUploadPath);
    if (!url) {
        core::Log::error("PXMCommonNetwork", "url can not be nil");
        parseOCResponseObject(std::nullopt, nullptr, PXMNetworkError::invalidURL("url can not be nil"),
                              std::move(completion));
        return nullptr;
    }
    const Json formData = {{"name", "file"}, {"fileName", path.filename().string()}, {"mimeType", kAudioMimeType}};
    return PXMNetworkRequestManager::sharedInstance().doUploadWithUrl(
        *url, path, uploadParameters(type), formData, generateRequestHeader(), std::move(progress),
        [completion = std::move(completion), token = sentToken()](const std::optional<std::string>& responseObject,
                                                                   const std::optional<PXMNetworkError>& error) {
            parseOCResponseObject(responseObject, nullptr, error, completion, token);
        });
}

std::string PXMCommonNetwork::joinedKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += key + ",";
    if (!joined.empty()) joined.pop_back();
    return joined;
}

nlohmann::ordered_json PXMCommonNetwork::uploadParameters(const std::optional<std::string>& type) {
    return {{"uploadType", type.value_or("")}};
}
