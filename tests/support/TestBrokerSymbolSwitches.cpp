#include "support/TestBrokerSymbolSwitches.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include <map>
#include <sstream>
#include <tuple>

namespace {

using Json = nlohmann::ordered_json;

bool knownType(const std::string& type) { return type == "NEWS_ANALYSIS" || type == "MARKET_FLUCTUATION"; }

// One broker serves at a time; its reset serves the endpoints again.
std::map<std::tuple<std::string, std::string, std::string>, bool>& states() {
    static std::map<std::tuple<std::string, std::string, std::string>, bool> all;
    return all;
}

}  // namespace

bool TestBrokerSymbolSwitches::isOn(const std::string& userId, const std::string& symbolCode,
                                    const std::string& type) {
    const auto found = states().find({userId, symbolCode, type});
    return found != states().end() && found->second;
}

void TestBrokerSymbolSwitches::serve(TestBroker& broker) {
    states().clear();
    broker.on("GET", "/common/switch/getSymbolSwitch", [&broker](const TestBrokerRequest& request) {
        // Signed out, every subscription reads off.
        const std::string userId = broker.users().signedInUser(request);
        const std::string symbol = request.parameter("symbolCode").value_or("");
        if (symbol.empty()) return TestBroker::envelope(400, "symbolCode is required");
        Json list = Json::array();
        std::istringstream types(request.parameter("types").value_or(""));
        for (std::string type; std::getline(types, type, ',');) {
            if (!knownType(type)) continue;
            const bool on = !userId.empty() && TestBrokerSymbolSwitches::isOn(userId, symbol, type);
            list.push_back({{"type", type}, {"status", on ? "ENABLE" : "DISABLE"}});
        }
        return TestBroker::envelope(200, "success", std::move(list));
    });
    broker.on("PUT", "/common/switch/updateSymbolSwitch", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string symbol = request.parameter("symbolCode").value_or("");
        const std::string type = request.parameter("type").value_or("");
        const auto status = request.parameter("status");
        if (symbol.empty() || !knownType(type) || (status != "ENABLE" && status != "DISABLE")) {
            return TestBroker::envelope(400, "symbolCode, a known type and status ENABLE or DISABLE are required");
        }
        states()[{userId, symbol, type}] = status == "ENABLE";
        return TestBroker::envelope(200, "success");
    });
}
