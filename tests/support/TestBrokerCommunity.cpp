/*
 * Serves a fixed list of groups whose joined marks depend on the user asking. Both handlers share
 * one map of joined group ids per user: a join adds an id that the list holds, and the next list
 * turns that group's status to "JOINED". Since serve() makes the map, calling it again starts
 * without earlier joins.
 */
#include "support/TestBrokerCommunity.h"

#include "support/TestBroker.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using JoinedGroups = std::map<std::string, std::set<std::string>>;

// Built anew at each call, so the list handler can change statuses in its copy without touching
// another user's answer.
Json communityGroups(TestBroker& broker) {
    return Json::array({
        {{"id", "1"},
         {"associationId", TestBrokerCommunity::kJoinedGroupId},
         {"name", "Vexlin traders"},
         {"icon", broker.url("/static/menu-copy.png")},
         {"appUrl", "whatsapp://chat?code=vexlin"},
         {"htmlUrl", broker.url("/groups/whatsapp")},
         {"rewardCashback", "0"},
         {"sort", "1"},
         {"status", "JOINED"}},
        {{"id", "2"},
         {"associationId", TestBrokerCommunity::kTelegramGroupId},
         {"name", "Vexlin cashback club"},
         {"icon", broker.url("/static/menu-help.png")},
         {"appUrl", TestBrokerCommunity::kTelegramAppUrl},
         {"htmlUrl", broker.url("/groups/telegram")},
         {"rewardCashback", TestBrokerCommunity::kRewardCashback},
         {"sort", "2"},
         {"status", "UNJOINED"}},
        {{"id", "3"},
         {"name", "Vexlin news"},
         {"icon", broker.url("/static/menu-history.png")},
         {"htmlUrl", broker.url("/groups/news")},
         {"rewardCashback", "3"},
         {"sort", "3"},
         {"status", "UNJOINED"}},
        {{"id", "4"},
         {"associationId", TestBrokerCommunity::kLetterCaseGroupId},
         {"name", "Vexlin LINE"},
         {"appUrl", "line://ti/g/vexlin"},
         {"htmlUrl", broker.url("/groups/line")},
         {"sort", "4"},
         {"status", "joined"}},
    });
}

}  // namespace

void TestBrokerCommunity::serve(TestBroker& broker) {
    // The handlers own the map together and keep it alive after serve() returns.
    const auto joined = std::make_shared<JoinedGroups>();
    broker.on("GET", "/association/list", [&broker, joined](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return TestBroker::envelope(402, "Please sign in");
        Json groups = communityGroups(broker);
        for (auto& group : groups) {
            const std::string id = group.value("associationId", "");
            // A group without an associationId reads as "" here, and joining never stores an empty
            // id, so it keeps its status.
            if ((*joined)[user].contains(id)) group["status"] = "JOINED";
        }
        return TestBroker::envelope(200, "success", groups);
    });
    broker.on("POST", "/association/join", [&broker, joined](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return TestBroker::envelope(402, "Please sign in");
        const std::string id = request.parameter("associationId").value_or("");
        for (const auto& group : communityGroups(broker)) {
            // Without the empty check, a request lacking the id would match the group that has
            // none and be answered as joined. Joining twice succeeds and leaves one entry in the
            // set.
            if (!id.empty() && group.value("associationId", "") == id) {
                (*joined)[user].insert(id);
                return TestBroker::envelope(200, "success");
            }
        }
        return TestBroker::envelope(400, "No such group");
    });
}
