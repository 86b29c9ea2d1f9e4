#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What every API request needs besides its path and parameters: the device
// header "GeneralParam" (built once, then cached until a reset), the header
// "Authorization", the joining of the API base with a path, and the enciphered
// body {"data", "stamp"} that replaces the parameters of every "POST" and
// "PUT". Nothing of the parameters, the plain text or the body is ever logged.
// Main thread only, but for enciphering, which may run anywhere.
class PXMNetWorkConfig {
public:
    static constexpr int64_t kEncryptMethodForm = 1;
    static constexpr int64_t kEncryptMethodJSON = 2;
    // Posted when the advertising identifier changed: the device header is rebuilt.
    static constexpr const char* kIDFADidChangeNotification = "kIDFADidChangeNotification";

    PXMNetWorkConfig() = delete;

    // {"GeneralParam": the device parameters as compact JSON text}, cached.
    static nlohmann::ordered_json requestGeneralDeviceInfoHeaderFiled();
    // Drop the cached device header; the next request builds it again (after a
    // change of language, or of the advertising identifier).
    static void resetGeneralDeviceInfoHeaderFiled();
    static void reset();

    // {"Authorization": "Bearer " and the token, or "" without a token}.
    static nlohmann::ordered_json requestAppAccountHeaderFiled(const std::optional<std::string>& token);

    // The body {"data", "stamp"} of the parameters' form text (method 1) or
    // JSON text (method 2); any other method enciphers the empty text. Nothing
    // when the cipher fails, for instance on a key table that is not 24 bytes:
    // the request must then not be sent.
    static std::optional<nlohmann::ordered_json> encryptRequestArgument(const nlohmann::ordered_json& parameters,
                                                                        int64_t method = kEncryptMethodForm);
    // The body of the text, stamped with the current time.
    static std::optional<nlohmann::ordered_json> encryptRequestArgumentString(std::string_view text);

    // The base followed by the path, with "/" put in front of a path without
    // one; nothing when either is missing or empty.
    static std::optional<std::string> urlWithDomian(const std::optional<std::string>& domain, std::string_view path);

    // The parameters as "key=value" pairs joined by "&", in their own order;
    // text values percent-encoded, numbers in decimal, truth values as 1 and 0.
    static std::string formText(const nlohmann::ordered_json& parameters);
    // Milliseconds since 1970 by the run loop's clock, as decimal text.
    static std::string timeStamp();

private:
    static std::string formValue(const nlohmann::ordered_json& value);
    // Percent-encodes everything but letters, digits, "-._~", "/" and "?".
    static std::string urlEncoded(std::string_view text);
    static void observeAdvertisingIdentifierChanges();
};
