/*
 * Runs one indicator script inside a private Lua state whose memory comes from a LuaArena, and
 * converts values between Lua and JSON. A script is loaded with run(), as text or as the bytecode
 * that compile() made earlier, and the globals it defines then serve call(). The call() overloads
 * funnel into the last one, which looks up the function, has the arguments pushed, makes the
 * protected call and hands over the single result. Conversion recurses through convert,
 * convertTable and convertObject. Each step leaves the Lua stack as high as it found it, and the
 * callers' indices depend on that.
 */
#include "StockChart/KLineIndex/LuaIndexState.h"

#include "StockChart/KLineIndex/LuaArena.h"
#include "core/Log.h"

#include <lua.hpp>

#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kLuaLogTag = "indicator";
// Deeper tables (or a table that holds itself) come back as nothing: the
// results are rows of numbers, two levels deep.
constexpr int kMaxDepth = 32;
// The fields of a result row: a few series per candle.
constexpr std::size_t kUsualFields = 4;

using LuaJson = nlohmann::ordered_json;

// Runs when an error is raised outside a protected call. Lua aborts the process once it returns,
// so the log line is the last trace. The message is null when the error value is neither a string
// nor a number.
int panic(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    core::Log::error(kLuaLogTag, std::string("Lua panicked: ") + (message ? message : "?"));
    return 0;
}

// A string comes out bare, without quotes, and anything else as compact JSON: the table {1, 2}
// gives [1.0,2.0]. Lua strings may hold any bytes, so invalid UTF-8 is replaced; the default
// handler would throw.
std::string describe(const LuaJson& value) {
    return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, LuaJson::error_handler_t::replace);
}

// dumpVar(...): Lua calls it, so nothing may escape it as a C++ exception.
int dumpVar(lua_State* state) {
    std::string text;
    try {
        const int count = lua_gettop(state);
        for (int i = 1; i <= count; ++i) text += describe(LuaIndexState::valueAt(state, i));
    } catch (const std::exception&) {
        text = "?";
    }
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

// The writer lua_dump calls once per piece. Bytecode contains zero bytes, so the size has to be
// passed along; a result other than 0 would stop the dump.
int appendBytecode(lua_State*, const void* data, std::size_t size, void* into) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    return 0;
}

// luaL_requiref sets the global and also leaves the module on the stack, hence the pop.
void openLibrary(lua_State* state, const char* name, lua_CFunction open) {
    luaL_requiref(state, name, open, 1);
    lua_pop(state, 1);
}

LuaJson convert(lua_State* state, int index, int depth);
LuaJson convertObject(lua_State* state, int index, int depth);

// A table keyed exactly 1..n is a list; anything else is an object whose
// number keys become their text.
LuaJson convertTable(lua_State* state, int index, int depth) {
    // The outermost value has depth 0, so a table that holds itself unrolls to 33 levels before
    // nothing ends it. lua_checkstack reports a full stack by its result, where luaL_checkstack
    // would raise an error.
    if (depth > kMaxDepth || !lua_checkstack(state, 3)) return nullptr;
    // Callers pass -1, which would point at something else after the next push.
    index = lua_absindex(state, index);
    const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(state, index));
    // With no border above 0 the table is a list only when it is empty: read
    // it once, as an object (the rows of a result are such tables).
    if (length == 0) return convertObject(state, index, depth);
    // Keys are distinct, so if all are integers within 1..length and there are exactly length of
    // them, they are 1..length. {10, 20, x = 5} has length 2 but three keys and becomes an object
    // with "1", "2" and "x". The walk goes on after a mismatch because lua_next removes its key
    // only at the end of the table.
    bool isSequence = true;
    lua_Integer keys = 0;
    lua_pushnil(state);
    while (lua_next(state, index) != 0) {
        ++keys;
        if (!lua_isinteger(state, -2)) {
            isSequence = false;
        } else {
            const lua_Integer key = lua_tointeger(state, -2);
            if (key < 1 || key > length) isSequence = false;
        }
        // Drops the value only; lua_next needs the key to find the next one.
        lua_pop(state, 1);
    }
    if (isSequence && keys == length) {
        LuaJson list = LuaJson::array();
        list.get_ref<LuaJson::array_t&>().reserve(static_cast<std::size_t>(length));
        for (lua_Integer i = 1; i <= length; ++i) {
            lua_rawgeti(state, index, i);
            list.push_back(convert(state, -1, depth + 1));
            lua_pop(state, 1);
        }
        return list;
    }
    return convertObject(state, index, depth);
}

// Every key of the table, number keys as their text; no key at all is an
// empty list. Read in one pass, with room for a result row's few fields made
// up front: walking the keys is what costs, more than growing a larger object.
LuaJson convertObject(lua_State* state, int index, int depth) {
    LuaJson object = LuaJson::object();
    // An ordered_json object is a vector of pairs in insertion order, which is why it can reserve.
    // The fields keep the order in which lua_next yields them.
    object.get_ref<LuaJson::object_t&>().reserve(kUsualFields);
    lua_pushnil(state);
    while (lua_next(state, index) != 0) {
        std::string key;
        // The type is checked before lua_tolstring, because that call turns a number into a string
        // in place and a changed key would confuse lua_next.
        if (lua_type(state, -2) == LUA_TSTRING) {
            std::size_t size = 0;
            const char* text = lua_tolstring(state, -2, &size);
            key.assign(text, size);
        } else if (lua_isinteger(state, -2)) {
            key = std::to_string(lua_tointeger(state, -2));
        } else if (lua_type(state, -2) == LUA_TNUMBER) {
            key = LuaJson(lua_tonumber(state, -2)).dump();
        } else {
            // A key of another type is named by its type, so both true and false become "boolean"
            // and the one read later wins.
            key = luaL_typename(state, -2);
        }
        object[key] = convert(state, -1, depth + 1);
        lua_pop(state, 1);
    }
    if (object.empty()) return LuaJson::array();
    return object;
}

// Integers become doubles as well, so 3 comes back as 3.0. Strings are copied by length and keep
// embedded zeros. Nil, functions and userdata all become null.
LuaJson convert(lua_State* state, int index, int depth) {
    switch (lua_type(state, index)) {
        case LUA_TNUMBER:
            return static_cast<double>(lua_tonumber(state, index));
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* text = lua_tolstring(state, index, &size);
            return std::string(text, size);
        }
        case LUA_TBOOLEAN:
            return lua_toboolean(state, index) != 0;
        case LUA_TTABLE:
            return convertTable(state, index, depth);
        default:
            return nullptr;
    }
}

}  // namespace

// arena_ is declared before state_ and so exists when lua_newstate first allocates from it. The
// panic handler goes in before the libraries, which are opened outside any protected call.
LuaIndexState::LuaIndexState()
    : arena_(std::make_unique<LuaArena>()), state_(lua_newstate(LuaArena::allocate, arena_.get())) {
    lua_atpanic(state_, panic);
    lua_gc(state_, LUA_GCSTOP, 0);
    openLibrary(state_, "_G", luaopen_base);
    openLibrary(state_, LUA_TABLIBNAME, luaopen_table);
    openLibrary(state_, LUA_STRLIBNAME, luaopen_string);
    openLibrary(state_, LUA_MATHLIBNAME, luaopen_math);
    lua_register(state_, "dumpVar", dumpVar);
}

// The body runs before the members are destroyed, so the arena is still there while lua_close
// releases objects through it.
LuaIndexState::~LuaIndexState() { lua_close(state_); }

// Loading and running each leave one error value on failure, so both share the path below. The
// chunk's own return values are discarded.
std::optional<std::string> LuaIndexState::run(const std::string& chunk) {
    if (luaL_loadbuffer(state_, chunk.data(), chunk.size(), "indicator") == LUA_OK &&
        lua_pcall(state_, 0, 0, 0) == LUA_OK) {
        return std::nullopt;
    }
    // The text belongs to Lua, so it is copied before the pop. An error value such as a table has
    // no text and shows as "?".
    const char* message = lua_tostring(state_, -1);
    std::string description = std::string("Could not parse script: ") + (message ? message : "?");
    lua_pop(state_, 1);
    return description;
}

LuaIndexState::Compiled LuaIndexState::compile(const std::string& source) {
    lua_State* state = luaL_newstate();
    lua_atpanic(state, panic);
    Compiled compiled;
    if (luaL_loadbuffer(state, source.data(), source.size(), "indicator") == LUA_OK) {
        // The last argument, 0, keeps the debug information, so errors raised from the bytecode
        // can still name their script line.
        lua_dump(state, appendBytecode, &compiled.bytecode, 0);
    } else {
        const char* message = lua_tostring(state, -1);
        compiled.failure = std::string("Could not parse script: ") + (message ? message : "?");
    }
    lua_close(state);
    return compiled;
}

LuaIndexState::CallResult LuaIndexState::call(const std::string& function, const Arguments& arguments) {
    return call(function, static_cast<int>(arguments.size()), [&arguments](lua_State* state) {
        for (const LuaJson& argument : arguments) push(state, argument);
        return static_cast<int>(arguments.size());
    });
}

LuaIndexState::CallResult LuaIndexState::call(const std::string& function, int maxArguments,
                                              const ArgumentPusher& pushArguments) {
    CallResult result;
    result.error = call(function, maxArguments, pushArguments, [&result](lua_State* state, int index) {
        LuaJson value = valueAt(state, index);
        // Whatever converts to null, a returned function as much as nil, leaves value empty while
        // error stays empty too.
        if (!value.is_null()) result.value = std::move(value);
    });
    return result;
}

std::string LuaIndexState::call(const std::string& function, int maxArguments, const ArgumentPusher& pushArguments,
                                const ResultReader& readResult) {
    // Every way out restores this height, so a failed call leaves nothing behind for the next one.
    const int top = lua_gettop(state_);
    lua_getglobal(state_, function.c_str());
    if (!lua_isfunction(state_, -1)) {
        lua_settop(state_, top);
        return "Function " + function + " not found";
    }
    if (!lua_checkstack(state_, maxArguments + 8)) {
        lua_settop(state_, top);
        return "function " + function + " threw an error: too many arguments";
    }
    // The count must match what was pushed: lua_pcall takes that many values and expects the
    // function right below them.
    const int count = pushArguments(state_);
    if (lua_pcall(state_, count, 1, 0) != LUA_OK) {
        const std::string error = describe(valueAt(state_, -1));
        lua_settop(state_, top);
        return "function " + function + " threw an error: " + error;
    }
    // Exactly one result was requested, and Lua supplies nil if the function returned none, so the
    // top is always the result.
    readResult(state_, lua_gettop(state_));
    lua_settop(state_, top);
    return {};
}

// Three slots cover a table, a key and a value; each nested call reserves its own.
void LuaIndexState::push(lua_State* state, const LuaJson& value) {
    luaL_checkstack(state, 3, "nested value");
    switch (value.type()) {
        case LuaJson::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            lua_pushlstring(state, text.data(), text.size());
            break;
        }
        // Integers and floats stay apart, since Lua 5.3 prints 5 and 5.0 differently.
        case LuaJson::value_t::number_integer:
            lua_pushinteger(state, value.get<int64_t>());
            break;
        case LuaJson::value_t::number_unsigned:
            lua_pushinteger(state, static_cast<lua_Integer>(value.get<uint64_t>()));
            break;
        case LuaJson::value_t::number_float:
            lua_pushnumber(state, value.get<double>());
            break;
        case LuaJson::value_t::boolean:
            lua_pushboolean(state, value.get<bool>());
            break;
        case LuaJson::value_t::array: {
            lua_createtable(state, static_cast<int>(value.size()), 0);
            lua_Integer position = 1;
            // A null element still uses up its position: [1, null, 3] fills 1 and 3 and leaves 2
            // unset. In an object, a null field is simply absent.
            for (const LuaJson& element : value) {
                push(state, element);
                lua_rawseti(state, -2, position++);
            }
            break;
        }
        case LuaJson::value_t::object: {
            lua_createtable(state, 0, static_cast<int>(value.size()));
            for (const auto& [key, element] : value.items()) {
                lua_pushlstring(state, key.data(), key.size());
                push(state, element);
                lua_rawset(state, -3);
            }
            break;
        }
        default:
            lua_pushnil(state);
            break;
    }
}

LuaJson LuaIndexState::valueAt(lua_State* state, int index) { return convert(state, index, 0); }
