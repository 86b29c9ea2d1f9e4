#include "StockChart/KLineIndex/IndexInput.h"

#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "StockChart/KLineIndex/LuaIndexState.h"

#include <lua.hpp>

#include <string>

namespace {

// Field names pushed from these constant texts: Lua's string cache knows a
// text it has seen at the same address, so each row skips hashing its keys.
constexpr const char* kOpenField = "open";
constexpr const char* kCloseField = "close";
constexpr const char* kHighField = "high";
constexpr const char* kLowField = "low";
constexpr const char* kVolumeField = "volum";

void setText(lua_State* state, const char* field, const std::string& text) {
    lua_pushlstring(state, text.data(), text.size());
    lua_setfield(state, -2, field);
}

}  // namespace

void IndexInput::push(lua_State* state) const {
    luaL_checkstack(state, 4, "indicator rows");
    if (const auto* rows = std::get_if<const nlohmann::ordered_json*>(&source_)) {
        LuaIndexState::push(state, **rows);
    } else if (const auto* candles = std::get_if<const Candles*>(&source_)) {
        lua_createtable(state, static_cast<int>((*candles)->size()), 0);
        lua_Integer position = 1;
        for (const auto& candle : **candles) {
            lua_createtable(state, 0, 4);
            setText(state, kOpenField, candle->ggOpen());
            setText(state, kCloseField, candle->ggClose());
            setText(state, kHighField, candle->ggHigh());
            setText(state, kLowField, candle->ggLow());
            lua_rawseti(state, -2, position++);
        }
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
