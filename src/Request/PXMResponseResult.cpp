#include "Request/PXMResponseResult.h"

#include "Info/BundleEx.h"
#include "core/JsonParsing.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

std::string_view withoutLeadingSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

// The leading whole number of a text (" -12abc" gives -12), clamped to 64 bits; 0 without one.
int64_t leadingInteger(std::string_view text) {
    text = withoutLeadingSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr auto kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        const int digit = c - '0';
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Failures that come before the request leaves: nothing reached the server.
bool wasNeverSent(const PXMNetworkError& error) {
    using Kind = PXMNetworkError::Kind;
    return error.kind == Kind::InvalidURL || error.kind == Kind::FileReadFailed || error.kind == Kind::EncipherFailed;
}

int64_t clampedCode(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

PXMResponseResult PXMResponseResult::responseResultWithOCResponseObject(
    const std::optional<std::string>& responseObject, const std::optional<PXMNetworkError>& error) {
    PXMResponseResult result;
    result.originResponseData_ = responseObject;
    if (!responseObject || error) {
        result.setLocalFailure();
        result.answerLost_ = !(error && wasNeverSent(*error));
        return result;
    }
    auto envelope = core::parseOrderedJson(*responseObject);
    if (!envelope || !envelope->is_object()) {
        result.setLocalFailure();
        result.answerLost_ = true;
        return result;
    }
    parseOCResponesDic(std::move(*envelope), result);
    return result;
}

void PXMResponseResult::parseOCResponesDic(nlohmann::ordered_json envelope, PXMResponseResult& result) {
    result.responseCode_ = envelope.contains("code") ? integerValue(envelope["code"]) : 0;
    if (envelope.contains("msg") && envelope["msg"].is_string())
        result.responseMessage_ = envelope["msg"].get<std::string>();
    if (!envelope.contains("data")) return;
    auto& data = envelope["data"];
    if (data.is_object() && data.contains("list") && data.contains("haveNext")) {
        result.haveNext_ = boolValue(data["haveNext"]);
        result.isPage_ = data["list"].is_array() && data["haveNext"].is_boolean();
        result.responseData_ = std::move(data["list"]);
        return;
    }
    // A page that is one record (its entries inside it) carries the flag beside them.
    if (data.is_object() && data.contains("haveNext")) result.haveNext_ = boolValue(data["haveNext"]);
    result.responseData_ = std::move(data);
}

PXMResponseResult PXMResponseResult::pageAnswer() const {
    if (!isSuccess() || isPage_) return *this;
    PXMResponseResult failure;
    failure.originResponseData_ = originResponseData_;
    failure.setLocalFailure();
    return failure;
}

bool PXMResponseResult::enabelForKey(const std::string& key) const {
    const auto* data = rawData();
    if (!isSuccess() || !data) return false;
    auto isKey = [&key](const nlohmann::ordered_json& entry) {
        return entry.is_object() && entry.contains("type") && entry["type"] == key;
    };
    auto isEnabled = [](const nlohmann::ordered_json& entry) {
        return entry.contains("status") && entry["status"] == "ENABLE";
    };
    if (data->is_object()) return isKey(*data) && isEnabled(*data);
    if (!data->is_array()) return false;
    for (const auto& entry : *data) {
        if (isKey(entry)) return isEnabled(entry);
    }
    return false;
}

void PXMResponseResult::mapResponseData(const ModelClass& modelClass) {
    const auto* data = rawData();
    if (!data) return;
    if (data->is_null()) {
        responseData_ = std::monostate();
        return;
    }
    if (!modelClass) return;
    if (data->is_object()) {
        Record record = modelClass(*data);
        if (record) {
            responseData_ = std::move(record);
        } else {
            responseData_ = std::monostate();
        }
        return;
    }
    if (data->is_array()) {
        std::vector<Record> records;
        for (const auto& element : *data) {
            if (!element.is_object()) continue;
            if (Record record = modelClass(element)) records.push_back(std::move(record));
        }
        responseData_ = std::move(records);
    }
}

std::string PXMResponseResult::refusalMessage() const {
    if (!isSuccess() && responseMessage_ && !responseMessage_->empty()) return *responseMessage_;
    return BundleEx::mainBundle().localizedStringForKey("Net_Error");
}

void PXMResponseResult::setLocalFailure() {
    responseCode_ = kCodeLocalFailure;
    responseMessage_ = BundleEx::mainBundle().localizedStringForKey("Net_Error");
    responseData_ = std::monostate();
}

int64_t PXMResponseResult::integerValue(const nlohmann::ordered_json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        return unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : static_cast<int64_t>(unsignedValue);
    }
    if (value.is_number_float()) return clampedCode(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return leadingInteger(value.get<std::string>());
    return 0;
}

bool PXMResponseResult::boolValue(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (!value.is_string()) return false;
    std::string_view text = withoutLeadingSpace(value.get_ref<const std::string&>());
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    while (!text.empty() && text.front() == '0') text.remove_prefix(1);
    return !text.empty() && std::string_view("YyTt123456789").find(text.front()) != std::string_view::npos;
}
