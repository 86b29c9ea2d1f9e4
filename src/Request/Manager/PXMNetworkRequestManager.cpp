#include "Request/Manager/PXMNetworkRequestManager.h"

#include "core/Log.h"
#include "core/WorkerPool.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kUploadFieldName = "file";
constexpr const char* kUploadFileName = "upload.png";
constexpr const char* kUploadMimeType = "image/png";
constexpr const char* kRequestManagerLogTag = "PXMNetworkRequestManager";

// A request its caller cancelled (a newer one took its place) has not failed.
const char* outcomeOf(const std::optional<PXMNetworkError>& error) {
    if (!error) return "answer";
    const bool cancelled = error->transport && error->transport->kind == net::HttpErrorKind::Cancelled;
    return cancelled ? "cancelled" : "error";
}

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
    Completion finish = logged(method, url, std::move(completion));
    return httpClient_.pxm_dataTaskWithURL(
        url, method, parmars, httpHeadDic, requestParameterStyle_, timeOutInterval_,
        [finish](const std::optional<std::string>& body) { finish(body, std::nullopt); },
        [finish](const PXMNetworkError& error) { finish(std::nullopt, error); });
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
    Completion finish = logged("POST", url, std::move(completion));
    return httpClient_.pxm_uploadWithURL(
        url, parmars, httpHeadDic, std::move(fileData), fieldName, fileName, mimeType, timeOutInterval_,
        std::move(progress), [finish](const std::optional<std::string>& body) { finish(body, std::nullopt); },
        [finish](const PXMNetworkError& error) { finish(std::nullopt, error); });
}

PXMNetworkRequestManager::Completion PXMNetworkRequestManager::logged(const std::string& method,
                                                                      const std::string& url,
                                                                      Completion completion) const {
    // The switch as it stood when the request left: the block holds no manager.
    return [logEnable = logEnable_, method, url, completion = std::move(completion)](
               const std::optional<std::string>& responseObject, const std::optional<PXMNetworkError>& error) {
        handleSessionResponseWithTask(logEnable, method, url, responseObject, error, completion);
    };
}

void PXMNetworkRequestManager::handleSessionResponseWithTask(bool logEnable, const std::string& method,
                                                             const std::string& url,
                                                             const std::optional<std::string>& responseObject,
                                                             const std::optional<PXMNetworkError>& error,
                                                             const Completion& completion) {
    if (logEnable) {
        // Only the redacted address is kept: the full one may carry parameters in its query.
        std::string line = method + " " + core::Log::redactedUrl(url) + " -> " + outcomeOf(error);
        core::WorkerPool::shared().run([line = std::move(line)] { core::Log::info(kRequestManagerLogTag, line); });
    }
    completion(responseObject, error);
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
