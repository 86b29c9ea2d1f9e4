#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <variant>
#include <vector>

class KLineAbstract;
class VolumeAbstract;
struct lua_State;

// The rows an indicator script receives as its first argument: one Lua table
// per candle. Either rows already held as JSON values, or the candles
// themselves, which go straight into Lua tables with no JSON in between
// (the same tables JsonFromObj and JsonFrmVolums describe: the four price
// texts as "open", "close", "high" and "low", or the volume as "volum").
// Holds what it is given by reference: it lives only for one computation.
class IndexInput {
public:
    using Candles = std::vector<std::shared_ptr<KLineAbstract>>;
    using Volumes = std::vector<std::shared_ptr<VolumeAbstract>>;

    // Rows as JSON values (a test's probe rows, for one).
    IndexInput(const nlohmann::ordered_json& rows) : source_(&rows) {}  // NOLINT: rows convert implicitly
    static IndexInput prices(const Candles& candles) { return IndexInput(&candles); }
    static IndexInput volumes(const Volumes& volumes) { return IndexInput(&volumes); }

    // Pushes the rows as one list table onto the stack.
    void push(lua_State* state) const;

private:
    explicit IndexInput(const Candles* candles) : source_(candles) {}
    explicit IndexInput(const Volumes* volumes) : source_(volumes) {}

    std::variant<const nlohmann::ordered_json*, const Candles*, const Volumes*> source_;
};
