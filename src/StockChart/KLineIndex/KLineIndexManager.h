#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Computes technical indicators by running the bundle's Lua scripts. Each
// request runs the shared library and the indicator's script in a fresh
// interpreter and calls the script's entry function with the rows, the names
// of the price fields and the parameters; the single result comes back as a
// JSON value, or nothing when the script is missing, fails or returns nil.
// Only the assembled script texts are kept between requests. Main thread only.
class KLineIndexManager {
public:
    using Json = nlohmann::ordered_json;

    // The manager over the bundle's "IndexLuaCode" folder.
    static KLineIndexManager& shareInstans();
    // A manager over the scripts of another folder.
    explicit KLineIndexManager(std::filesystem::path scriptFolder);

    // rows, price field, parameters
    std::optional<Json> getMAIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getEMAIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getBOLLIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getMACDIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getRSIIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getMAVOLIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    std::optional<Json> getBBIIndexWith(const Json& rows, const Json& param, const std::string& priceString);
    // rows, low, high, close, parameters
    std::optional<Json> getKDJIndexWith(const Json& rows, const Json& param, const std::string& highPriceString,
                                        const std::string& lowPriceString, const std::string& closePriceString);
    // rows, high, low, close, parameters
    std::optional<Json> getMikeIndexWith(const Json& rows, const Json& param, const std::string& highPriceString,
                                         const std::string& lowPriceString, const std::string& closePriceString);
    // rows, low, high, close, parameters
    std::optional<Json> getAtrIndexWith(const Json& rows, const Json& param, const std::string& highPriceString,
                                        const std::string& lowPriceString, const std::string& closePriceString);
    // rows, low, close, high, parameters
    std::optional<Json> getTDIndexWith(const Json& rows, const Json& param, const std::string& highPriceString,
                                       const std::string& lowPriceString, const std::string& closePriceString);

private:
    // The library text, one space and the indicator's text, read once: a
    // missing file stays missing for the life of the manager.
    const std::string& scriptText(const std::string& name);
    // Rows, then the field names, then the parameters, as the entry expects them.
    std::optional<Json> compute(const std::string& script, const std::string& entry, const Json& rows,
                                std::vector<std::string> fieldNames, const Json& param);

    std::filesystem::path scriptFolder_;
    std::map<std::string, std::string> scriptTexts_;
};
