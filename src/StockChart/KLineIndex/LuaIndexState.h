#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LuaArena;
struct lua_State;

// One fresh Lua 5.3 interpreter for one indicator computation, closed when
// the object goes, so no global of one run is seen by another. It opens only
// the base, table, string and math libraries (no io, os, package, coroutine,
// utf8 or debug), keeps its memory in an arena of its own with the garbage
// collector stopped (nothing outlives the computation), logs a panic instead
// of dying silently, and defines
// dumpVar(...), which returns the textual descriptions of its arguments
// joined together.
//
// Values cross as JSON values: strings, integers, floats, truth values,
// arrays (tables keyed 1..n) and objects (tables keyed by name) go in; a
// result comes back as nothing (nil), a double for any number, a string, an
// array for a sequence table or an object for a table with any other key.
class LuaIndexState {
public:
    // The outcome of a call: the converted result (nothing for nil), or the
    // description of why there is none.
    struct CallResult {
        std::optional<nlohmann::ordered_json> value;
        std::string error;
    };

    LuaIndexState();
    ~LuaIndexState();
    LuaIndexState(const LuaIndexState&) = delete;
    LuaIndexState& operator=(const LuaIndexState&) = delete;

    // Loads the text (or the bytecode compile() made of one) as one chunk
    // and runs it once. The description of a failure, "Could not parse
    // script: ...", or nothing on success.
    std::optional<std::string> run(const std::string& chunk);
    // Compiles the text without running it, in a state of its own, into
    // bytecode that run() loads without parsing again; or the description of
    // the failure, as run() gives it.
    struct Compiled {
        std::string bytecode;
        std::optional<std::string> failure;
    };
    static Compiled compile(const std::string& source);

    // Calls the global function with the arguments in order, protected,
    // for one result.
    using Arguments = std::vector<std::reference_wrapper<const nlohmann::ordered_json>>;
    CallResult call(const std::string& function, const Arguments& arguments);
    // The same with arguments that push themselves: pushArguments puts them
    // on the stack in order and answers how many it pushed.
    using ArgumentPusher = std::function<int(lua_State*)>;
    CallResult call(const std::string& function, int maxArguments, const ArgumentPusher& pushArguments);
    // The same, with the result read off the stack by readResult (called
    // with the result's index only when the call succeeds): for a caller
    // that wants the result in a form of its own. The description of the
    // failure, or empty.
    using ResultReader = std::function<void(lua_State*, int index)>;
    std::string call(const std::string& function, int maxArguments, const ArgumentPusher& pushArguments,
                     const ResultReader& readResult);

    // JSON to Lua and back, as above.
    static void push(lua_State* state, const nlohmann::ordered_json& value);
    static nlohmann::ordered_json valueAt(lua_State* state, int index);

private:
    std::unique_ptr<LuaArena> arena_;
    lua_State* state_;
};
