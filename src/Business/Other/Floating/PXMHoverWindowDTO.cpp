/*
 * Converts the list of floating windows to JSON text for storage and back. Writing copies the
 * fields without checking them, while reading checks each record and gives up the whole list at
 * the first bad one, so a record with an empty code or a flat frame must not reach the writer.
 * Duplicates and surplus records are the exception: they are dropped quietly.
 */
#include "Business/Other/Floating/PXMHoverWindowDTO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Frames are kept to sane sizes: a stored value beyond any screen is no frame.
constexpr double kStoredFrameLimit = 100000;

// No price is written as null, not left out, so each stored object has the same keys; ordered_json
// keeps them in the order they are assigned.
nlohmann::ordered_json storedPrice(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// A price field: a text, or null / missing for none; anything else is unreadable.
bool readStoredPrice(const nlohmann::json& object, const char* key, std::optional<std::string>& value) {
    // A missing key must be caught before the lookup, as operator[] on a constant object requires
    // the key to exist. The value then stays as the caller set it.
    if (!object.contains(key) || object[key].is_null()) return true;
    if (!object[key].is_string()) return false;
    value = object[key].get<std::string>();
    return true;
}

// Fills the frame only after all four numbers have passed, so a failure leaves it untouched.
// Negative origins are accepted; [10, 100, 80, 0] is refused for its height of 0.
bool readStoredFrame(const nlohmann::json& object, ui::Rect& frame) {
    if (!object.contains("frame")) return false;
    const auto& values = object["frame"];
    if (!values.is_array() || values.size() != 4) return false;
    double numbers[4] = {};
    for (std::size_t index = 0; index < 4; ++index) {
        if (!values[index].is_number()) return false;
        numbers[index] = values[index].get<double>();
        if (!std::isfinite(numbers[index]) || std::fabs(numbers[index]) > kStoredFrameLimit) return false;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return false;
    frame = ui::Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

}  // namespace

std::string PXMHoverWindowDTO::storedTextFromList(const std::vector<std::shared_ptr<PXMHoverWindowDTO>>& list) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& record : list) {
        nlohmann::ordered_json object;
        object["targetViewController"] = nullptr;
        object["frame"] = {record->frame.x(), record->frame.y(), record->frame.width(), record->frame.height()};
        object["price"] = storedPrice(record->price);
        object["yc"] = storedPrice(record->yc);
        object["symbolCode"] = record->symbolCode;
        array.push_back(std::move(object));
    }
    // Throws if a text is not valid UTF-8.
    return array.dump();
}

std::optional<std::vector<std::shared_ptr<PXMHoverWindowDTO>>> PXMHoverWindowDTO::listFromStoredText(
    const std::string& text, std::string& error) {
    // With exceptions off, malformed or empty text comes back as a discarded value instead of a
    // throw.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        error = "the stored value is no list";
        return std::nullopt;
    }
    std::vector<std::shared_ptr<PXMHoverWindowDTO>> list;
    for (const auto& object : parsed) {
        auto record = std::make_shared<PXMHoverWindowDTO>();
        if (!object.is_object() || !object.contains("symbolCode") || !object["symbolCode"].is_string() ||
            object["symbolCode"].get<std::string>().empty()) {
            error = "a stored window has no symbol code";
            return std::nullopt;
        }
        record->symbolCode = object["symbolCode"].get<std::string>();
        if (!readStoredFrame(object, record->frame)) {
            error = "a stored window has no usable frame";
            return std::nullopt;
        }
        if (!readStoredPrice(object, "price", record->price) || !readStoredPrice(object, "yc", record->yc)) {
            error = "a stored window's price is no text";
            return std::nullopt;
        }
        const bool taken = std::any_of(list.begin(), list.end(),
                                       [&record](const auto& kept) { return kept->symbolCode == record->symbolCode; });
        // Reached after the checks, so even a sixth record must be readable. Codes A, B, A, C give
        // A, B, C.
        if (taken || list.size() >= kMaxCount) continue;
        list.push_back(std::move(record));
    }
    // Empty for "[]", which differs from no list at all.
    return list;
}
