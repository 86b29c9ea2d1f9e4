/*
 * Serves a news feed whose items are computed from their index on each request, with nothing
 * stored here. The list handler first collects the indexes that match the category, then cuts out
 * the page and builds only those items. Likes come from TestBrokerAnalysis, so an item shows the
 * signed-in user's like as it stands at that moment. The index alone decides an item's headline,
 * category, figures and pictures, which keeps them the same from one request to the next.
 */
#include "support/TestBrokerNews.h"

#include "support/TestBroker.h"
#include "support/TestBrokerAnalysis.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kNewsHourMs = 3'600'000;

struct NewsCategory {
    const char* code;
    const char* name;
};
constexpr std::array<NewsCategory, 3> kNewsCategories{
    {{"MARKETS", "Markets"}, {"ECONOMY", "Economy"}, {"CRYPTO", "Crypto"}}};

// With 40 items and 8 headlines each text appears five times; items 0 and 8 share a title and
// differ by id, 1000 and 1008.
constexpr std::array<const char*, 8> kNewsHeadlines{
    "Gold climbs as the dollar eases ahead of the jobs report",
    "Oil steadies after a week of swings on supply worries",
    "Central bank holds rates and signals patience on cuts",
    "Bitcoin tests its yearly high as inflows return",
    "Euro firms after stronger factory data from Germany",
    "Tech shares lead the index higher into the close",
    "Yen weakens as bond yields rise across the curve",
    "Copper gains on hopes of firmer demand from China",
};

// Index 0 is the newest item, stamped with the current time, and each further index is one hour
// older.
Json newsItem(const TestBroker& broker, int index, const std::string& userId) {
    const int64_t id = 1000 + index;
    // Without a signed-in user the item is shown as not liked. A like also adds one to "support":
    // item 9 has 5 + 9 % 7 = 7, or 8 when liked.
    const bool liked = !userId.empty() && TestBrokerAnalysis::isLiked(userId, "NEWS", id);
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    Json item = {{"id", id},
                 {"title", kNewsHeadlines[static_cast<std::size_t>(index) % kNewsHeadlines.size()]},
                 {"source", "Vexlin Newsroom"},
                 {"time", nowMs - index * kNewsHourMs},
                 {"pageviews", 300 + index * 23},
                 {"support", 5 + index % 7 + (liked ? 1 : 0)},
                 {"supportFlag", liked},
                 {"jumpURL", broker.url("/news/article?id=" + std::to_string(id))}};
    // Items 0, 3, 6 and 9 use pictures 0, 3, 2 and 1. The test on index % 3 matches the one in
    // newsCategoryOf, so every MARKETS item has a thumbnail and no other category does.
    if (index % 3 == 0) item["thumbnail"] = broker.url("/static/news-" + std::to_string(index % 4) + ".png");
    if (index == 0) item["bannerImg"] = broker.url("/static/news-banner.png");
    return item;
}

// Deals the categories out in turn, giving MARKETS 14 of the 40 items and the other two 13 each.
// The 3 must stay equal to the size of kNewsCategories.
const char* newsCategoryOf(int index) { return kNewsCategories[static_cast<std::size_t>(index) % 3].code; }

}  // namespace

void TestBrokerNews::serve(TestBroker& broker) {
    broker.on("GET", "/news/category", [](const TestBrokerRequest&) {
        Json list = Json::array();
        for (const NewsCategory& category : kNewsCategories) {
            list.push_back({{"categoryCode", category.code}, {"categoryName", category.name}});
        }
        return TestBroker::envelope(200, "success", std::move(list));
    });
    broker.on("GET", "/news/list", [&broker](const TestBrokerRequest& request) {
        const auto category = request.parameter("category");
        // Leaving the parameter out is an error, unlike sending it empty, which selects every
        // item.
        if (!category) return TestBroker::envelope(400, "category is required");
        std::vector<int> indexes;
        for (int index = 0; index < kItemCount; ++index) {
            if (category->empty() || *category == newsCategoryOf(index)) indexes.push_back(index);
        }
        // Raising both values to at least 1 keeps the first position below from going negative.
        const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 1));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", kPageSize));
        const auto total = static_cast<int64_t>(indexes.size());
        const std::string userId = broker.users().signedInUser(request);
        Json list = Json::array();
        // Page 2 of 20 covers positions 20 to 39. A page past the end starts at or beyond total,
        // so the loop does not run and the list is empty.
        for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
            list.push_back(newsItem(broker, indexes[static_cast<std::size_t>(at)], userId));
        }
        // More pages follow only if items remain after this one: for 40 items page 1 says yes (20
        // < 40) and page 2 no (40 < 40).
        return TestBroker::envelope(200, "success", TestBroker::paged(std::move(list), pageNo * pageSize < total));
    });
    // Answers any id with a page that shows it, whether or not the feed has such an item; a
    // missing id shows as 0.
    broker.on("GET", "/news/article", [](const TestBrokerRequest& request) {
        const std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>News</title></head>"
                                 "<body><h1>Article " +
                                 std::to_string(request.number("id", 0)) + "</h1></body></html>";
        return TestAnswer{200, {{"Content-Type", "text/html; charset=utf-8"}}, html};
    });
}
