#include "StockChart/KLineIndex/KLineIndexManager.h"

#include "StockChart/KLineIndex/LuaIndexState.h"
#include "core/Log.h"
#include "core/Paths.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kLogTag = "indicator";
constexpr const char* kLibrary = "IndexLibrary";

std::optional<std::string> readScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

KLineIndexManager& KLineIndexManager::shareInstans() {
    static KLineIndexManager manager(core::Paths::resource("IndexLuaCode"));
    return manager;
}

KLineIndexManager::KLineIndexManager(std::filesystem::path scriptFolder) : scriptFolder_(std::move(scriptFolder)) {}

const std::string& KLineIndexManager::scriptText(const std::string& name) {
    if (const auto found = scriptTexts_.find(name); found != scriptTexts_.end()) return found->second;
    const auto library = readScript(scriptFolder_ / (std::string(kLibrary) + ".lua"));
    const auto script = readScript(scriptFolder_ / (name + ".lua"));
    std::string text;
    if (library && script) {
        text = *library + " " + *script;
    } else {
        core::Log::warning(kLogTag, "indicator script " + name + " or its library is missing");
    }
    return scriptTexts_.emplace(name, std::move(text)).first->second;
}

std::optional<KLineIndexManager::Json> KLineIndexManager::compute(const std::string& script, const std::string& entry,
                                                                  const Json& rows, std::vector<std::string> fieldNames,
                                                                  const Json& param) {
    LuaIndexState state;
    if (const auto failure = state.run(scriptText(script))) core::Log::warning(kLogTag, *failure);
    std::vector<Json> names(fieldNames.begin(), fieldNames.end());
    LuaIndexState::Arguments arguments{rows};
    arguments.insert(arguments.end(), names.begin(), names.end());
    arguments.push_back(param);
    return state.call(entry, arguments).value;
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getMAIndexWith(const Json& rows, const Json& param,
                                                                         const std::string& priceString) {
    return compute("MA", "MAIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getEMAIndexWith(const Json& rows, const Json& param,
                                                                          const std::string& priceString) {
    return compute("EMA", "EMAIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getBOLLIndexWith(const Json& rows, const Json& param,
                                                                           const std::string& priceString) {
    return compute("BOLL", "BOLLIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getMACDIndexWith(const Json& rows, const Json& param,
                                                                           const std::string& priceString) {
    return compute("MACD", "MACDIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getRSIIndexWith(const Json& rows, const Json& param,
                                                                          const std::string& priceString) {
    return compute("RSI", "RSIIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getMAVOLIndexWith(const Json& rows, const Json& param,
                                                                            const std::string& priceString) {
    return compute("MAVOL", "MAVOLIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getBBIIndexWith(const Json& rows, const Json& param,
                                                                          const std::string& priceString) {
    return compute("BBI", "BBIIndex", rows, {priceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getKDJIndexWith(const Json& rows, const Json& param,
                                                                          const std::string& highPriceString,
                                                                          const std::string& lowPriceString,
                                                                          const std::string& closePriceString) {
    return compute("KDJ", "KDJIndex", rows, {lowPriceString, highPriceString, closePriceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getMikeIndexWith(const Json& rows, const Json& param,
                                                                           const std::string& highPriceString,
                                                                           const std::string& lowPriceString,
                                                                           const std::string& closePriceString) {
    return compute("MIKE", "MIKEIndex", rows, {highPriceString, lowPriceString, closePriceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getAtrIndexWith(const Json& rows, const Json& param,
                                                                          const std::string& highPriceString,
                                                                          const std::string& lowPriceString,
                                                                          const std::string& closePriceString) {
    return compute("ATR", "ATRIndex", rows, {lowPriceString, highPriceString, closePriceString}, param);
}

std::optional<KLineIndexManager::Json> KLineIndexManager::getTDIndexWith(const Json& rows, const Json& param,
                                                                         const std::string& highPriceString,
                                                                         const std::string& lowPriceString,
                                                                         const std::string& closePriceString) {
    return compute("TD", "TDIndex", rows, {lowPriceString, closePriceString, highPriceString}, param);
}
