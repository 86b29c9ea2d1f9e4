#include "Request/PXMNetWorkConfig.h"

#include "Request/DESEncryptor.h"

#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMGeneralConfigPreferences.h"

#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/Url.h"

namespace {

// The device header; filled by the first request, emptied by a reset.
std::optional<nlohmann::ordered_json>& deviceHeaderCache() {
    static std::optional<nlohmann::ordered_json> cache;
    return cache;
}

const core::UrlAllowedCharacters& formValueCharacters() {
    static const core::UrlAllowedCharacters allowed = [] {
        core::UrlAllowedCharacters set = core::Url::queryAllowedCharacters();
        for (char c : std::string_view(":#[]@!$&'()*+,;=")) set.reset(static_cast<std::size_t>(c));
        return set;
    }();
    return allowed;
}

std::string compactJSON(const nlohmann::ordered_json& value) {
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace

nlohmann::ordered_json PXMNetWorkConfig::requestGeneralDeviceInfoHeaderFiled() {
    auto& cache = deviceHeaderCache();
    if (!cache) {
        observeAdvertisingIdentifierChanges();
        cache = nlohmann::ordered_json{
            {"GeneralParam", compactJSON(PXMGeneralConfigPreferences::networkDeviceInfoConfig())}};
    }
    return *cache;
}

void PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled() { deviceHeaderCache().reset(); }

void PXMNetWorkConfig::reset() { resetGeneralDeviceInfoHeaderFiled(); }

nlohmann::ordered_json PXMNetWorkConfig::requestAppAccountHeaderFiled(const std::optional<std::string>& token) {
    return {{"Authorization", token && !token->empty() ? "Bearer " + *token : std::string()}};
}

std::optional<nlohmann::ordered_json> PXMNetWorkConfig::encryptRequestArgument(const nlohmann::ordered_json& parameters,
                                                                               int64_t method) {
    std::string text;
    const bool hasParameters = parameters.is_object() && !parameters.empty();
    if (method == kEncryptMethodForm) text = formText(parameters);
    if (method == kEncryptMethodJSON && hasParameters) text = compactJSON(parameters);
    return encryptRequestArgumentString(text);
}

std::optional<nlohmann::ordered_json> PXMNetWorkConfig::encryptRequestArgumentString(std::string_view text) {
    const std::string stamp = timeStamp();
    auto data = DESEncryptor::encyptPostData(text, stamp, PXMDeploymentSettings::shared().bodyCipherKeyTable());
    if (!data) return std::nullopt;
    return nlohmann::ordered_json{{"data", std::move(*data)}, {"stamp", stamp}};
}

std::optional<std::string> PXMNetWorkConfig::urlWithDomian(const std::optional<std::string>& domain,
                                                           std::string_view path) {
    if (!domain || domain->empty() || path.empty()) return std::nullopt;
    return *domain + (path.front() == '/' ? "" : "/") + std::string(path);
}

std::string PXMNetWorkConfig::formText(const nlohmann::ordered_json& parameters) {
    std::string text;
    if (!parameters.is_object()) return text;
    for (const auto& item : parameters.items()) {
        std::string pair = item.key() + "=" + formValue(item.value());
        // A first pair shorter than two characters ("=") gives way to the next one.
        if (text.size() < 2) {
            text = std::move(pair);
        } else {
            text += "&" + pair;
        }
    }
    return text;
}

std::string PXMNetWorkConfig::timeStamp() { return std::to_string(core::RunLoop::main().clock().wallMs()); }

std::string PXMNetWorkConfig::formValue(const nlohmann::ordered_json& value) {
    if (value.is_string()) return urlEncoded(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number()) return value.dump();
    if (value.is_null()) return {};
    // A list or an object travels as its JSON text, encoded so that it cannot
    // be read as further pairs.
    return urlEncoded(compactJSON(value));
}

std::string PXMNetWorkConfig::urlEncoded(std::string_view text) {
    return core::Url::percentEncode(text, formValueCharacters());
}

void PXMNetWorkConfig::observeAdvertisingIdentifierChanges() {
    // Registered once, for the life of the process, like the cache it empties.
    static const core::NotificationCenter::Token token = core::NotificationCenter::defaultCenter().addObserver(
        kIDFADidChangeNotification, nullptr, [](const core::Notification&) { reset(); });
}
