#pragma once

#include <string>

class TestBroker;

// The per-symbol subscriptions of the broker's users (news analysis and
// market-fluctuation alerts): off until a user turns one on, kept per user,
// symbol and type. Serving them again (at every reset of the broker)
// forgets them.
class TestBrokerSymbolSwitches {
public:
    TestBrokerSymbolSwitches() = delete;

    static void serve(TestBroker& broker);
    static bool isOn(const std::string& userId, const std::string& symbolCode, const std::string& type);
};
