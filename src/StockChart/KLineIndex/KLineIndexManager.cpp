/*
 * Runs indicator scripts written in Lua and hands their results back as C++ values. Each public
 * getter only names a script, its entry function and the order of the price fields, then goes
 * through compute. That takes the compiled chunk from script, which reads and compiles on the
 * first request for a name, runs it in a new interpreter and calls the entry. The chunks in
 * scripts_ are the only thing one request leaves behind for the next.
 */
#include "StockChart/KLineIndex/KLineIndexManager.h"

#include "StockChart/KLineIndex/LuaIndexState.h"
#include "core/Log.h"
#include "core/Paths.h"

#include <lua.hpp>

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kIndexLogTag = "indicator";
constexpr const char* kLibrary = "IndexLibrary";

// Gives the whole file unchanged, as binary mode does no newline translation. Only a file that
// cannot be opened gives none; an empty one gives an empty string.
std::optional<std::string> readScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

KLineIndexManager& KLineIndexManager::shareInstans() {
    // Built on the first call and kept until the program ends, so its compiled scripts are shared
    // by all callers.
    static KLineIndexManager manager(core::Paths::resource("IndexLuaCode"));
    return manager;
}

KLineIndexManager::KLineIndexManager(std::filesystem::path scriptFolder) : scriptFolder_(std::move(scriptFolder)) {}

// The reference stays valid while other scripts are added, because a std::map does not move its
// entries; compute relies on that while it holds the chunk.
const KLineIndexManager::Script& KLineIndexManager::script(const std::string& name) {
    if (const auto found = scripts_.find(name); found != scripts_.end()) return found->second;
    const auto library = readScript(scriptFolder_ / (std::string(kLibrary) + ".lua"));
    const auto text = readScript(scriptFolder_ / (name + ".lua"));
    Script script;
    if (library && text) {
        // The space keeps the library's last word apart from the script's first: "end" followed by
        // "local" would otherwise read as the single name "endlocal".
        LuaIndexState::Compiled compiled = LuaIndexState::compile(*library + " " + *text);
        script.bytecode = std::move(compiled.bytecode);
        script.failure = std::move(compiled.failure);
    } else {
        core::Log::warning(kIndexLogTag, "indicator script " + name + " or its library is missing");
    }
    // Missing files and failed compilations are stored too, so neither is tried again, and the
    // warning about a missing file is logged once per name.
    return scripts_.emplace(name, std::move(script)).first->second;
}

std::optional<IndexResult> KLineIndexManager::compute(const std::string& name, const std::string& entry,
                                                      const IndexInput& rows,
                                                      const std::vector<std::string>& fieldNames, const Json& param) {
    const Script& chunk = script(name);
    // A new state per request keeps globals set by one script from reaching the next.
    LuaIndexState state;
    // Neither failure returns early. The call below is still made, and the result stays empty
    // unless the reading callback fills it. A compile failure is logged again on each request,
    // since it is kept with the script.
    if (chunk.failure) {
        core::Log::warning(kIndexLogTag, *chunk.failure);
    } else if (const auto failure = state.run(chunk.bytecode)) {
        core::Log::warning(kIndexLogTag, *failure);
    }
    // The two extra arguments are the rows and the parameters: one price field makes 3 arguments,
    // three fields make 5. The callback below must push exactly this many.
    const int count = static_cast<int>(fieldNames.size()) + 2;
    std::optional<IndexResult> result;
    state.call(
        entry, count,
        [&](lua_State* lua) {
            rows.push(lua);
            for (const std::string& field : fieldNames) lua_pushlstring(lua, field.data(), field.size());
            LuaIndexState::push(lua, param);
            return count;
        },
        [&result](lua_State* lua, int index) { result = IndexResult::read(lua, index); });
    // The result was read into C++ values inside the callback, while the interpreter's stack still
    // held it, so it can outlive the state.
    return result;
}

// "MA" selects the file MA.lua, and "MAIndex" is the function called once that file has run. The
// other getters follow the same pattern, so renaming a script or its entry means changing the
// strings here.
std::optional<IndexResult> KLineIndexManager::getMAIndexWith(const IndexInput& rows, const Json& param,
                                                             const std::string& priceString) {
    return compute("MA", "MAIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getEMAIndexWith(const IndexInput& rows, const Json& param,
                                                              const std::string& priceString) {
    return compute("EMA", "EMAIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getBOLLIndexWith(const IndexInput& rows, const Json& param,
                                                               const std::string& priceString) {
    return compute("BOLL", "BOLLIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getMACDIndexWith(const IndexInput& rows, const Json& param,
                                                               const std::string& priceString) {
    return compute("MACD", "MACDIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getRSIIndexWith(const IndexInput& rows, const Json& param,
                                                              const std::string& priceString) {
    return compute("RSI", "RSIIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getMAVOLIndexWith(const IndexInput& rows, const Json& param,
                                                                const std::string& priceString) {
    return compute("MAVOL", "MAVOLIndex", rows, {priceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getBBIIndexWith(const IndexInput& rows, const Json& param,
                                                              const std::string& priceString) {
    return compute("BBI", "BBIIndex", rows, {priceString}, param);
}

// The fields reach the script by position, not in the order of this signature: a caller passing
// "high", "low", "close" has "low", "high", "close" pushed. All are plain strings, so the compiler
// would not notice a swap.
std::optional<IndexResult> KLineIndexManager::getKDJIndexWith(const IndexInput& rows, const Json& param,
                                                              const std::string& highPriceString,
                                                              const std::string& lowPriceString,
                                                              const std::string& closePriceString) {
    return compute("KDJ", "KDJIndex", rows, {lowPriceString, highPriceString, closePriceString}, param);
}

// Here the script's order is the same as the signature's, unlike in the KDJ, ATR and TD getters.
std::optional<IndexResult> KLineIndexManager::getMikeIndexWith(const IndexInput& rows, const Json& param,
                                                               const std::string& highPriceString,
                                                               const std::string& lowPriceString,
                                                               const std::string& closePriceString) {
    return compute("MIKE", "MIKEIndex", rows, {highPriceString, lowPriceString, closePriceString}, param);
}

std::optional<IndexResult> KLineIndexManager::getAtrIndexWith(const IndexInput& rows, const Json& param,
                                                              const std::string& highPriceString,
                                                              const std::string& lowPriceString,
                                                              const std::string& closePriceString) {
    return compute("ATR", "ATRIndex", rows, {lowPriceString, highPriceString, closePriceString}, param);
}

// This order is used by no other getter: "high", "low", "close" go out as "low", "close", "high".
std::optional<IndexResult> KLineIndexManager::getTDIndexWith(const IndexInput& rows, const Json& param,
                                                             const std::string& highPriceString,
                                                             const std::string& lowPriceString,
                                                             const std::string& closePriceString) {
    return compute("TD", "TDIndex", rows, {lowPriceString, closePriceString, highPriceString}, param);
}
