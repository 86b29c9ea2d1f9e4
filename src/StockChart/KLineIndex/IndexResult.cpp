#include "StockChart/KLineIndex/IndexResult.h"

#include "StockChart/KLineIndex/LuaIndexState.h"

#include <lua.hpp>

namespace {

// Reads the table at the index as a row of numbers by field name; false when
// it is anything else (a key that is no text, a value that is no number, no
// key at all, a list part), which the general conversion then decides on.
// Room is made for as many fields as the row before had: a script's rows
// usually all carry the same fields.
bool readRow(lua_State* state, int index, IndexRow& row, std::size_t expectedFields) {
    if (lua_type(state, index) != LUA_TTABLE || lua_rawlen(state, index) != 0) return false;
    row.reserve(expectedFields);
    lua_pushnil(state);
    while (lua_next(state, index) != 0) {
        if (lua_type(state, -2) != LUA_TSTRING || lua_type(state, -1) != LUA_TNUMBER) {
            lua_pop(state, 2);
            return false;
        }
        std::size_t size = 0;
        const char* field = lua_tolstring(state, -2, &size);
        row.appendNew(std::string_view(field, size), static_cast<double>(lua_tonumber(state, -1)));
        lua_pop(state, 1);
    }
    return !row.empty();
}

// The list at the index as rows, in one walk over its keys; none unless its
// keys are exactly 1..n and every entry is a row.
std::optional<IndexRows> readRows(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TTABLE || !lua_checkstack(state, 4)) return std::nullopt;
    index = lua_absindex(state, index);
    const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(state, index));
    if (length == 0) return std::nullopt;
    IndexRows rows(static_cast<std::size_t>(length));
    lua_Integer keys = 0;
    std::size_t fields = 1;
    lua_pushnil(state);
    while (lua_next(state, index) != 0) {
        const lua_Integer key = lua_isinteger(state, -2) ? lua_tointeger(state, -2) : 0;
        if (key < 1 || key > length ||
            !readRow(state, lua_gettop(state), rows[static_cast<std::size_t>(key - 1)], fields)) {
            lua_pop(state, 2);
            return std::nullopt;
        }
        fields = rows[static_cast<std::size_t>(key - 1)].size();
        ++keys;
        lua_pop(state, 1);
    }
    if (keys != length) return std::nullopt;
    return rows;
}

}  // namespace

std::optional<IndexResult> IndexResult::read(lua_State* state, int index) {
    if (lua_isnil(state, index)) return std::nullopt;
    if (auto rows = readRows(state, index)) return IndexResult(std::move(*rows));
    return IndexResult(LuaIndexState::valueAt(state, index));
}

std::optional<IndexRows> IndexResult::rows() const& {
    if (const auto* rows = std::get_if<IndexRows>(&value_)) return *rows;
    return rowsOf(std::get<Json>(value_));
}

std::optional<IndexRows> IndexResult::rows() && {
    if (auto* rows = std::get_if<IndexRows>(&value_)) return std::move(*rows);
    return rowsOf(std::get<Json>(value_));
}

IndexResult::Json IndexResult::json() const {
    if (const auto* value = std::get_if<Json>(&value_)) return *value;
    Json list = Json::array();
    for (const IndexRow& row : std::get<IndexRows>(value_)) {
        Json fields = Json::object();
        for (const auto& [field, value] : row) fields[field] = value;
        list.push_back(std::move(fields));
    }
    return list;
}

std::optional<IndexRows> IndexResult::rowsOf(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    IndexRows rows;
    rows.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_object()) return std::nullopt;
        IndexRow row;
        row.reserve(element.size());
        for (const auto& [field, number] : element.items()) {
            if (number.is_number()) row.emplace(field, number.get<double>());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
