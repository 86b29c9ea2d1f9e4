#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

class TestBroker;

// The broker's copy trading: 45 copyable orders of six masters on twelve
// symbols of its feed, opened near the feed's prices, some closed in part or
// in full, with the rates of each profit currency. It serves the feed by
// category and sort condition ("SCORE", "TIME", "PROFIT", "PEOPLE") and by
// symbol, in pages of 20, a master's current and past orders, one order's
// detail (an unknown id is an error) and the user's own copied orders
// (those the user's positions copied) and published ones (a master's
// positions published, each once).
class TestBrokerFollow {
public:
    static constexpr std::size_t kOrderCount = 45;
    static constexpr int kPageSize = 20;

    // Registers the endpoints and forgets every user's copies.
    static void serve(TestBroker& broker);
    // The user opened a position copying that order: it joins the user's
    // copied orders (once) and counts one more follower. False, changing
    // nothing, for an id the broker never made.
    static bool recordCopy(const std::string& userId, const std::string& followOrderId);
    // Every copyable order, in the order the broker made them (oldest first).
    static const nlohmann::ordered_json& orders();
    // The order of that id; nullptr for an id the broker never made.
    static const nlohmann::ordered_json* order(const std::string& followOrderId);
};
