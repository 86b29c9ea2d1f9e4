#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class TestBroker;

// The market analysis and the users' likes: 60 items over the broker's
// symbols, newest first, in pages of 20. "/news/analysis/list" narrows them
// by the symbols' "categoryCode" (all without one), and
// "/news/analysis/listBySymbolCode" to one symbol. Each item carries the
// signed-in user's like and whether the user subscribes to the symbol's
// analysis ("NEWS_ANALYSIS" symbol switch). "/social/support" keeps each
// user's likes of analysis ("ANALYSIS") and news ("NEWS") items; signed
// out it answers 402. Serving again (at every reset) forgets the likes.
class TestBrokerAnalysis {
public:
    static constexpr int kItemCount = 60;
    static constexpr int kPageSize = 20;

    TestBrokerAnalysis() = delete;

    static void serve(TestBroker& broker);
    static bool isLiked(const std::string& userId, const std::string& type, int64_t id);
    // The item as the signed-in user (none: "") sees it.
    static nlohmann::ordered_json item(int index, const std::string& userId);
};
