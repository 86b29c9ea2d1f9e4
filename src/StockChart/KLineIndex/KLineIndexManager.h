#pragma once

#include "StockChart/KLineIndex/IndexInput.h"
#include "StockChart/KLineIndex/IndexResult.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Computes technical indicators by running the bundle's Lua scripts. Each
// request runs the shared library and the indicator's script in a fresh
// interpreter and calls the script's entry function with the rows, the names
// of the price fields and the parameters; the single result comes back (see
// IndexResult), or nothing when the script is missing, fails or returns nil.
// Only the assembled scripts are kept between requests, compiled once: a
// request loads their bytecode instead of parsing the texts again. Main
// thread only.
class KLineIndexManager {
public:
    using Json = nlohmann::ordered_json;

    // The manager over the bundle's "IndexLuaCode" folder.
    static KLineIndexManager& shareInstans();
    // A manager over the scripts of another folder.
    explicit KLineIndexManager(std::filesystem::path scriptFolder);

    // rows, price field, parameters
    std::optional<IndexResult> getMAIndexWith(const IndexInput& rows, const Json& param,
                                              const std::string& priceString);
    std::optional<IndexResult> getEMAIndexWith(const IndexInput& rows, const Json& param,
                                               const std::string& priceString);
    std::optional<IndexResult> getBOLLIndexWith(const IndexInput& rows, const Json& param,
                                                const std::string& priceString);
    std::optional<IndexResult> getMACDIndexWith(const IndexInput& rows, const Json& param,
                                                const std::string& priceString);
    std::optional<IndexResult> getRSIIndexWith(const IndexInput& rows, const Json& param,
                                               const std::string& priceString);
    std::optional<IndexResult> getMAVOLIndexWith(const IndexInput& rows, const Json& param,
                                                 const std::string& priceString);
    std::optional<IndexResult> getBBIIndexWith(const IndexInput& rows, const Json& param,
                                               const std::string& priceString);
    // rows, low, high, close, parameters
    std::optional<IndexResult> getKDJIndexWith(const IndexInput& rows, const Json& param,
                                               const std::string& highPriceString, const std::string& lowPriceString,
                                               const std::string& closePriceString);
    // rows, high, low, close, parameters
    std::optional<IndexResult> getMikeIndexWith(const IndexInput& rows, const Json& param,
                                                const std::string& highPriceString, const std::string& lowPriceString,
                                                const std::string& closePriceString);
    // rows, low, high, close, parameters
    std::optional<IndexResult> getAtrIndexWith(const IndexInput& rows, const Json& param,
                                               const std::string& highPriceString, const std::string& lowPriceString,
                                               const std::string& closePriceString);
    // rows, low, close, high, parameters
    std::optional<IndexResult> getTDIndexWith(const IndexInput& rows, const Json& param,
                                              const std::string& highPriceString, const std::string& lowPriceString,
                                              const std::string& closePriceString);

private:
    struct Script {
        // Bytecode of the joined texts, or empty with a failure to log.
        std::string bytecode;
        std::optional<std::string> failure;
    };
    // The library text, one space and the indicator's text, read and
    // compiled once: a missing file stays missing for the life of the manager.
    const Script& script(const std::string& name);
    // Rows, then the field names, then the parameters, as the entry expects them.
    std::optional<IndexResult> compute(const std::string& script, const std::string& entry, const IndexInput& rows,
                                       const std::vector<std::string>& fieldNames, const Json& param);

    std::filesystem::path scriptFolder_;
    std::map<std::string, Script> scripts_;
};
