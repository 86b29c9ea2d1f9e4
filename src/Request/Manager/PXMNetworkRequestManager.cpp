#include "Request/Manager/PXMNetworkRequestManager.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kUploadFieldName = "file";
constexpr const char* kUploadFileName = "upload.png";
constexpr const char* kUploadMimeType = "image/png";

}  // namespace

PXMNetworkRequestManager& PXMNetworkRequestManager::sharedInstance() {
    // Never destroyed: answers may still arrive while the process ends.
    static auto* manager = new PXMNetworkRequestManager();
    return *manager;
}

PXMNetworkRequestManager::PXMNetworkRequestManager() : PXMNetworkRequestManager(PXMHTTPClient::kParameterStyleForm) {}

PXMNetworkRequestManager::PXMNetworkRequestManager(int64_t requestParameterStyle)
    : requestParameterStyle_(requestParameterStyle) {}

PXMNetworkRequestManager::Task PXMNetworkRequestManager::requestWithUrl(const std::string& url,
                                                                        const nlohmann::ordered_json& parmars,
                                                                        const nlohmann::ordered_json& httpHeadDic,
                                                                        const std::string& method,
                                                                        Completion completion) {
    return httpClient_.pxm_dataTaskWithURL(
        url, method, parmars, httpHeadDic, requestParameterStyle_, timeOutInterval_,
        [completion](const std::optional<std::string>& body) { completion(body, std::nullopt); },
        [completion](const PXMNetworkError& error) { completion(std::nullopt, error); });
}

PXMNetworkRequestManager::Task PXMNetworkRequestManager::doUploadWithUrl(const std::string& url, std::string fileData,
                                                                         const nlohmann::ordered_json& parmars,
                                                                         const nlohmann::ordered_json& httpHeadDic,
                                                                         Progress progress, Completion completion) {
    return upload(url, std::move(fileData), parmars, httpHeadDic, kUploadFieldName, kUploadFileName, kUploadMimeType,
                  std::move(progress), std::move(completion));
}

PXMNetworkRequestManager::Task PXMNetworkRequestManager::doUploadWithUrl(const std::string& url,
                                                                         const std::filesystem::path& fileURL,
                                                                         const nlohmann::ordered_json& parmars,
                                                                         const nlohmann::ordered_json& formDataPramars,
                                                                         const nlohmann::ordered_json& httpHeadDic,
                                                                         Progress progress, Completion completion) {
    auto fileData = contentsOf(fileURL);
    if (!fileData) {
        completion(std::nullopt, PXMNetworkError::fileReadFailed());
        return nullptr;
    }
    return upload(
        url, std::move(*fileData), parmars, httpHeadDic, formDataEntry(formDataPramars, "name", kUploadFieldName),
        formDataEntry(formDataPramars, "fileName", kUploadFileName),
        formDataEntry(formDataPramars, "mimeType", kUploadMimeType), std::move(progress), std::move(completion));
}

PXMNetworkRequestManager::Task PXMNetworkRequestManager::upload(
    const std::string& url, std::string fileData, const nlohmann::ordered_json& parmars,
    const nlohmann::ordered_json& httpHeadDic, const std::string& fieldName, const std::string& fileName,
    const std::string& mimeType, Progress progress, Completion completion) {
    return httpClient_.pxm_uploadWithURL(
        url, parmars, httpHeadDic, std::move(fileData), fieldName, fileName, mimeType, timeOutInterval_,
        std::move(progress), [completion](const std::optional<std::string>& body) { completion(body, std::nullopt); },
        [completion](const PXMNetworkError& error) { completion(std::nullopt, error); });
}

std::optional<std::string> PXMNetworkRequestManager::contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return contents;
}

std::string PXMNetworkRequestManager::formDataEntry(const nlohmann::ordered_json& formData, const char* key,
                                                    const char* fallback) {
    if (formData.is_object() && formData.contains(key) && formData[key].is_string()) {
        return formData[key].get<std::string>();
    }
    return fallback;
}
