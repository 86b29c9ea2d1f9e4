#pragma once

#include "StockChart/KLineIndex/IndexRow.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

struct lua_State;

// The single result of an indicator script. The usual one, a list with one
// table of numbers per candle keyed by field name, is read off the Lua stack
// straight into the rows the layers draw: building a general value first and
// the rows from it cost more than the script's own work. Any other result
// keeps the general converted value (LuaIndexState's conversions) and gives
// the rows the layers take from it.
class IndexResult {
public:
    using Json = nlohmann::ordered_json;

    explicit IndexResult(IndexRows rows) : value_(std::move(rows)) {}
    explicit IndexResult(Json value) : value_(std::move(value)) {}

    // The value at the index; none for nil.
    static std::optional<IndexResult> read(lua_State* state, int index);

    // What the layers draw: one row per list entry, with the numbers of each
    // entry's fields (other values left out); none unless the result is a
    // list of field tables.
    std::optional<IndexRows> rows() const&;
    std::optional<IndexRows> rows() &&;
    // The result as the general converted value.
    Json json() const;

private:
    static std::optional<IndexRows> rowsOf(const Json& value);

    std::variant<IndexRows, Json> value_;
};
