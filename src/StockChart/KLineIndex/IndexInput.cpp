#include "StockChart/KLineIndex/IndexInput.h"

#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "StockChart/KLineIndex/LuaIndexState.h"

#include <lua.hpp>

#include <string>

namespace {

// The field names of a candle row, in the order they are pushed.
constexpr const char* kCandleFields[] = {"open", "close", "high", "low"};
constexpr int kCandleFieldCount = 4;
constexpr const char* kVolumeField = "volum";

}  // namespace

void IndexInput::push(lua_State* state) const {
    luaL_checkstack(state, 4, "indicator rows");
    if (const auto* rows = std::get_if<const nlohmann::ordered_json*>(&source_)) {
        LuaIndexState::push(state, **rows);
    } else if (const auto* candles = std::get_if<const Candles*>(&source_)) {
        // The field names go on the stack once and are copied into each row,
        // and the rows are new tables without metatables: raw sets skip
        // looking the names up and checking for metamethods 4,000 times.
        luaL_checkstack(state, kCandleFieldCount + 4, "indicator rows");
        const int firstField = lua_gettop(state) + 1;
        for (const char* field : kCandleFields) lua_pushstring(state, field);
        lua_createtable(state, static_cast<int>((*candles)->size()), 0);
        lua_Integer position = 1;
        for (const auto& candle : **candles) {
            lua_createtable(state, 0, kCandleFieldCount);
            const std::string prices[kCandleFieldCount] = {candle->ggOpen(), candle->ggClose(), candle->ggHigh(),
                                                           candle->ggLow()};
            for (int field = 0; field < kCandleFieldCount; ++field) {
                lua_pushvalue(state, firstField + field);
                lua_pushlstring(state, prices[field].data(), prices[field].size());
                lua_rawset(state, -3);
            }
            lua_rawseti(state, -2, position++);
        }
        // The list takes the place of the first name; the names go.
        lua_replace(state, firstField);
        lua_settop(state, firstField);
    } else {
        const Volumes& volumes = *std::get<const Volumes*>(source_);
        lua_createtable(state, static_cast<int>(volumes.size()), 0);
        lua_Integer position = 1;
        for (const auto& volume : volumes) {
            lua_createtable(state, 0, 1);
            lua_pushnumber(state, volume->ggVolume());
            lua_setfield(state, -2, kVolumeField);
            lua_rawseti(state, -2, position++);
        }
    }
}
