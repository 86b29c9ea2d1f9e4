#pragma once

#include "Request/Client/PXMHTTPClient.h"
#include "Request/Client/PXMNetworkError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The form transport: parameters travel as a query or a form body, and every
// request times out after 30 seconds. One shared instance carries the API's
// requests and uploads. While logEnable is on (from creation), each request
// and upload writes one diagnostic line off the main thread: method, address
// without query, path parameters or user info, and whether an answer or an
// error came back; never parameters, bodies or header values.
class PXMNetworkRequestManager {
public:
    // The answer's body, or the reason there is none; exactly one of the two.
    using Completion = std::function<void(const std::optional<std::string>& responseObject,
                                          const std::optional<PXMNetworkError>& error)>;
    using Progress = PXMHTTPClient::Progress;
    using Task = PXMHTTPClient::Task;

    static constexpr double kDefaultTimeOutInterval = 30.0;

    static PXMNetworkRequestManager& sharedInstance();

    PXMNetworkRequestManager();
    virtual ~PXMNetworkRequestManager() = default;
    PXMNetworkRequestManager(const PXMNetworkRequestManager&) = delete;
    PXMNetworkRequestManager& operator=(const PXMNetworkRequestManager&) = delete;

    int64_t requestParameterStyle() const { return requestParameterStyle_; }
    double timeOutInterval() const { return timeOutInterval_; }
    void setTimeOutInterval(double seconds) { timeOutInterval_ = seconds; }
    bool isLogEnabled() const { return logEnable_; }
    void logEnable(bool enable) { logEnable_ = enable; }

    // Sends a request with the manager's parameter style and time-out. The
    // completion runs on the main thread, or at once for an invalid address.
    Task requestWithUrl(const std::string& url, const nlohmann::ordered_json& parmars,
                        const nlohmann::ordered_json& httpHeadDic, const std::string& method, Completion completion);

    // Uploads bytes held in memory as the part "file", file name "upload.png",
    // type "image/png", after one text part per parameter.
    Task doUploadWithUrl(const std::string& url, std::string fileData, const nlohmann::ordered_json& parmars,
                         const nlohmann::ordered_json& httpHeadDic, Progress progress, Completion completion);
    // Uploads a file read from disk; formDataPramars may name the part ("name"),
    // its file name ("fileName") and type ("mimeType"), which default as above.
    // A file that cannot be read completes at once with FileReadFailed.
    Task doUploadWithUrl(const std::string& url, const std::filesystem::path& fileURL,
                         const nlohmann::ordered_json& parmars, const nlohmann::ordered_json& formDataPramars,
                         const nlohmann::ordered_json& httpHeadDic, Progress progress, Completion completion);

protected:
    explicit PXMNetworkRequestManager(int64_t requestParameterStyle);

private:
    Task upload(const std::string& url, std::string fileData, const nlohmann::ordered_json& parmars,
                const nlohmann::ordered_json& httpHeadDic, const std::string& fieldName, const std::string& fileName,
                const std::string& mimeType, Progress progress, Completion completion);
    // Writes the diagnostic line when the log is on, then completes.
    static void handleSessionResponseWithTask(bool logEnable, const std::string& method, const std::string& url,
                                              const std::optional<std::string>& responseObject,
                                              const std::optional<PXMNetworkError>& error,
                                              const Completion& completion);
    Completion logged(const std::string& method, const std::string& url, Completion completion) const;
    static std::optional<std::string> contentsOf(const std::filesystem::path& file);
    static std::string formDataEntry(const nlohmann::ordered_json& formData, const char* key, const char* fallback);

    PXMHTTPClient httpClient_;
    int64_t requestParameterStyle_;
    double timeOutInterval_ = kDefaultTimeOutInterval;
    bool logEnable_ = true;
};
