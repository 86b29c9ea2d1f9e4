#pragma once

#include <map>
#include <string>
#include <tuple>

class TestBroker;

// The per-symbol subscriptions of the broker's users (news analysis and
// market-fluctuation alerts): off until a user turns one on, kept per user,
// symbol and type until the broker is reset.
class TestBrokerSymbolSwitches {
public:
    void serve(TestBroker& broker);
    void reset() { states_.clear(); }
    bool isOn(const std::string& userId, const std::string& symbolCode, const std::string& type) const;

private:
    std::map<std::tuple<std::string, std::string, std::string>, bool> states_;
};
