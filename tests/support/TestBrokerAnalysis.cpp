/*
 * Generates a fixed run of market analyses from their index and keeps the likes users give them.
 * The two list endpoints choose indexes by category or symbol, and a shared helper cuts out the
 * page and builds each item for the user who asks. The support endpoint changes the set of likes
 * that the items read, so a like shows in the next list. That set is shared by the whole process
 * and is emptied whenever the endpoints are served.
 */
#include "support/TestBrokerAnalysis.h"

#include "support/TestBroker.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerSymbolSwitches.h"
#include "support/TestBrokerUsers.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kAnalysisHourMs = 3'600'000;
constexpr int64_t kAnalysisBaseLikes = 11;

// One broker serves at a time; its reset serves the endpoints again.
std::set<std::tuple<std::string, std::string, int64_t>>& analysisLikes() {
    static std::set<std::tuple<std::string, std::string, int64_t>> all;
    return all;
}

const TestMarketSymbol& analysisSymbol(int index) {
    const auto& symbols = TestBrokerMarkets::symbols();
    // The step of 7 makes neighbouring items differ in symbol, and the remainder keeps the
    // position inside the table. The same index always gives the same symbol, so the filters and
    // the built items agree.
    return symbols[static_cast<std::size_t>(index * 7) % symbols.size()];
}

Json analysisPage(const std::vector<int>& indexes, const TestBrokerRequest& request, const std::string& userId) {
    // Page numbers and sizes below 1 are raised to 1, which keeps the first position from going
    // negative.
    const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 1));
    const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", TestBrokerAnalysis::kPageSize));
    const auto total = static_cast<int64_t>(indexes.size());
    Json list = Json::array();
    // With 25 matches and a page size of 10, page 2 covers positions 10 to 19 and reports more,
    // since 20 < 25. Page 3 covers 20 to 24 and reports none. A page past the end is an empty
    // list.
    for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
        list.push_back(TestBrokerAnalysis::item(indexes[static_cast<std::size_t>(at)], userId));
    }
    return TestBroker::paged(std::move(list), pageNo * pageSize < total);
}

}  // namespace

bool TestBrokerAnalysis::isLiked(const std::string& userId, const std::string& type, int64_t id) {
    return analysisLikes().count({userId, type, id}) > 0;
}

Json TestBrokerAnalysis::item(int index, const std::string& userId) {
    const TestMarketSymbol& symbol = analysisSymbol(index);
    // Ids start at 1 because the support endpoint refuses 0, its default for a missing id.
    const int64_t id = index + 1;
    const bool liked = !userId.empty() && isLiked(userId, "ANALYSIS", id);
    // Of every three items the middle one falls: index 0 is up, 1 down, 2 up.
    const bool up = index % 3 != 1;
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    const bool subscribed = !userId.empty() && TestBrokerSymbolSwitches::isOn(userId, symbol.code, "NEWS_ANALYSIS");
    return {{"id", id},
            {"name", symbol.code},
            {"catalog", symbol.category},
            {"predictDirection", up ? "UP" : "DOWN"},
            {"content", symbol.name + (up ? " holds above its rising trend line; buyers defend every dip, and a close "
                                            "over the week's high would open the way to the next resistance."
                                          : " slips under its moving averages; sellers lean on each rebound, and "
                                            "a break of the day's low would extend the fall.")},
            {"createTime", std::to_string(nowMs - index * kAnalysisHourMs)},
            {"pageviews", 120 + index * 17},
            {"support", kAnalysisBaseLikes + index % 9 + (liked ? 1 : 0)},
            {"supportFlag", liked},
            {"subscribeStatus", subscribed ? "ENABLE" : "DISABLE"},
            {"jumpURL", "vexlin://qzr/quotation/detail?symbolCode=" + symbol.code}};
}

void TestBrokerAnalysis::serve(TestBroker& broker) {
    // The set outlives any broker object, so without this the likes of an earlier test would show
    // up in the next.
    analysisLikes().clear();
    broker.on("GET", "/news/analysis/list", [&broker](const TestBrokerRequest& request) {
        const std::string category = request.parameter("categoryCode").value_or("");
        std::vector<int> indexes;
        for (int index = 0; index < kItemCount; ++index) {
            if (category.empty() || analysisSymbol(index).category == category) indexes.push_back(index);
        }
        return TestBroker::envelope(200, "success",
                                    analysisPage(indexes, request, broker.users().signedInUser(request)));
    });
    broker.on("GET", "/news/analysis/listBySymbolCode", [&broker](const TestBrokerRequest& request) {
        const std::string code = request.parameter("symbolCode").value_or("");
        std::vector<int> indexes;
        for (int index = 0; index < kItemCount; ++index) {
            if (analysisSymbol(index).code == code) indexes.push_back(index);
        }
        return TestBroker::envelope(200, "success",
                                    analysisPage(indexes, request, broker.users().signedInUser(request)));
    });
    broker.on("GET", "/social/support", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string type = request.parameter("type").value_or("");
        const int64_t id = request.number("supportId", 0);
        const auto flag = request.parameter("supportFlag");
        const bool on = flag == "1" || flag == "true";
        // A missing flag equals none of the four accepted texts, so it is refused here rather than
        // taken as a withdrawn like.
        if ((type != "ANALYSIS" && type != "NEWS") || id <= 0 || (!on && flag != "0" && flag != "false")) {
            return TestBroker::envelope(400, "supportId, type ANALYSIS or NEWS and supportFlag are required");
        }
        if (on) {
            // Repeating a request changes nothing: a second like is not stored twice, and
            // withdrawing an absent one still gets 200.
            analysisLikes().insert({userId, type, id});
        } else {
            analysisLikes().erase({userId, type, id});
        }
        return TestBroker::envelope(200, "success");
    });
}
