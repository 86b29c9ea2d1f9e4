/*
 * Serves the figures of thirty sample masters: a profile, daily results, a portfolio by category,
 * and the likes users give them. Most answers are computed on request from one constant table,
 * searched by user id, with the last digit of the id as the seed for generated numbers. The likes
 * and an optional refusal message are the state that changes; they live in static variables inside
 * functions, shared by whatever brokers run in the process. serve has to run first, because it
 * returns both to their sample state and registers the handlers that use them.
 */
#include "support/TestBrokerMasters.h"

#include "support/TestBroker.h"
#include "support/TestBrokerFollow.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A master's figures for one period.
struct MasterFigures {
    const char* lastProfitPercent;
    const char* totalProfit;
    const char* lossProfit;
    int64_t profitCount;
    int64_t lossCount;
};

// Rows fill these fields by position, so their order has to match the table. The last character of
// userId must be a digit from 1 to 6, because the daily points use it as a seed and the portfolio
// as its number of categories; the sample user's portfolio has a fixed count instead.
struct MasterProfile {
    const char* userId;
    const char* title;  // "WEEK", "MONTH", "BOTH" or ""
    MasterFigures week;
    MasterFigures month;
    const char* volumeKey;  // "volume", "totalVolume" or none
    const char* volume;
    int64_t masterDays;
    // A base to which the current likes are added. Two more counts in the profile are derived from
    // it.
    int64_t fansCount;
    int64_t tradeCycle;
    const char* mostCategoryName;
};

constexpr const char* kSampleMasterId = TestBrokerUsers::kSampleUserId;

// Row order matters: rows from index 7, M-201, are the sample user's first likes and pair one by
// one with the 23 names in kLikedMasterNames. A row inserted before or among them shifts the
// names, so both tables have to change together.
constexpr std::array<MasterProfile, 30> kMasterProfiles = {{
    {"M-101", "BOTH", {"38.25", "1234.5", "-310.2", 2, 1}, {"61.8", "5890.75", "-1204.1", 40, 12}, "volume", "18.6",
     132, 1408, 125, "Forex"},
    {"M-102", "WEEK", {"12.5", "402", "-96.5", 1, 2}, {"20.1", "880.4", "-205", 9, 6}, "totalVolume", "4.2", 45, 260,
     7200, "Metals"},
    {"M-103", "", {"-4.75", "-35", "-120.75", 0, 3}, {"-8.2", "-410.3", "-560.9", 3, 9}, "", "", 0, 31, 0, ""},
    {"M-104", "MONTH", {"21.1", "610.25", "-80", 3, 1}, {"33.4", "2210", "-460.5", 22, 7}, "volume", "9.75", 210,
     905, 7201, "Metals"},
    {"M-105", "", {"7.06", "88.1", "-12.4", 2, 2}, {"9.9", "140", "-52", 6, 6}, "volume", "1.1", 0, 12, 3600,
     "Indices"},
    {"M-106", "WEEK", {"55", "2750", "-150", 7, 1}, {"72.5", "6100.5", "-900", 31, 5}, "totalVolume", "25", 18,
     3377, 59, "Crypto"},
    {kSampleMasterId, "BOTH", {"5.5", "120.4", "-40", 4, 2}, {"11.25", "480", "-130.6", 15, 8}, "volume", "3.4", 60,
     44, 900, "Forex"},
    // Masters the sample user likes at start: traders of every kind, some without master status.
    {"M-201", "WEEK", {"14.2", "520", "-75", 5, 2}, {"19.8", "1400", "-210", 18, 7}, "volume", "6.5", 88, 640, 5400,
     "Forex"},
    {"M-202", "", {"-2.3", "-18", "-60.5", 1, 2}, {"3.1", "45.2", "-90", 4, 4}, "volume", "0.8", 0, 25, 1800, ""},
    {"M-203", "MONTH", {"9.75", "300", "-44", 3, 1}, {"27.6", "2050", "-380", 20, 6}, "volume", "11.2", 150, 1020,
     2600, "Indices"},
    {"M-204", "BOTH", {"31", "1710", "-240", 9, 2}, {"48.9", "4400", "-800", 35, 9}, "volume", "21", 301, 2210,
     900, "Metals"},
    {"M-205", "", {"1.05", "12", "-8", 1, 1}, {"0.5", "9.5", "-22", 2, 2}, "", "", 0, 8, 600, ""},
    {"M-206", "WEEK", {"8.8", "240", "-31", 4, 1}, {"12", "610", "-120", 11, 5}, "volume", "3.9", 40, 330, 4100,
     "Energy"},
    {"M-211", "MONTH", {"6.1", "150", "-50", 2, 1}, {"17.7", "1200", "-300", 14, 6}, "volume", "7.25", 75, 410, 3000,
     "Crypto"},
    {"M-212", "", {"-6.4", "-70", "-130", 1, 4}, {"-1.2", "-20", "-240", 5, 7}, "", "", 0, 17, 1200, ""},
    {"M-213", "WEEK", {"22.4", "980", "-110", 6, 1}, {"25", "1800", "-420", 19, 8}, "volume", "9.1", 64, 770, 2000,
     "Forex"},
    {"M-214", "BOTH", {"17.35", "760", "-95", 5, 2}, {"36.2", "3100", "-600", 27, 9}, "volume", "15.5", 220, 1590,
     1500, "Metals"},
    {"M-215", "", {"3.3", "40", "-15", 2, 1}, {"4.4", "88", "-40", 3, 3}, "volume", "1.2", 0, 9, 700, ""},
    {"M-216", "MONTH", {"4.9", "110", "-38", 2, 2}, {"14.6", "950", "-270", 13, 6}, "volume", "5.6", 97, 380, 3900,
     "Indices"},
    {"M-221", "WEEK", {"11.9", "430", "-70", 4, 2}, {"15.1", "900", "-190", 12, 6}, "volume", "4.4", 33, 290, 2500,
     "Energy"},
    {"M-222", "", {"0.4", "5", "-12", 1, 1}, {"-0.9", "-14", "-55", 2, 3}, "", "", 0, 6, 400, ""},
    {"M-223", "BOTH", {"26.6", "1300", "-160", 8, 1}, {"41", "3700", "-700", 30, 8}, "volume", "18", 260, 1980,
     1100, "Crypto"},
    {"M-224", "MONTH", {"5.5", "130", "-45", 2, 1}, {"21.3", "1500", "-330", 16, 7}, "volume", "8", 120, 560, 3300,
     "Forex"},
    {"M-225", "WEEK", {"13.3", "470", "-80", 5, 2}, {"16.4", "1000", "-230", 13, 7}, "volume", "5", 51, 350, 2700,
     "Metals"},
    {"M-226", "", {"-1.1", "-9", "-30", 1, 2}, {"2.2", "30", "-60", 3, 3}, "", "", 0, 11, 900, ""},
    {"M-231", "MONTH", {"7.7", "200", "-52", 3, 1}, {"23.8", "1650", "-350", 17, 6}, "volume", "9.9", 140, 690, 2900,
     "Indices"},
    {"M-232", "WEEK", {"18.8", "800", "-90", 6, 2}, {"20.2", "1350", "-280", 15, 6}, "volume", "6.1", 70, 480, 2300,
     "Energy"},
    {"M-233", "", {"2.75", "30", "-20", 1, 1}, {"1.9", "26", "-48", 2, 2}, "", "", 0, 14, 800, ""},
    {"M-234", "BOTH", {"29.1", "1500", "-210", 8, 2}, {"44.4", "4000", "-750", 32, 9}, "volume", "19.5", 280, 2050,
     1000, "Forex"},
    {"M-235", "MONTH", {"3.6", "90", "-33", 2, 2}, {"12.9", "800", "-250", 12, 6}, "volume", "4.75", 59, 300, 3600,
     "Crypto"},
}};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// unknown id, which callers have to check.
const MasterProfile* masterProfileOf(const std::string& userId) {
    for (const MasterProfile& profile : kMasterProfiles) {
        if (userId == profile.userId) return &profile;
    }
    return nullptr;
}

// The names of the masters outside the copy-trading feed, in table order from "M-201".
constexpr std::array<const char*, 23> kLikedMasterNames = {
    "Blue Harbor", "Quiet Compass", "Silver Fox", "Iron Candle", "Slow River", "Crude Pilot", "Satoshi Sailor",
    "Red Tide",    "Early Bird",    "Gold Rush",  "Calm Waters", "Dow Walker", "Oil Baron",  "Small Steps",
    "Coin Keeper", "Cable Rider",   "Bullion Ann", "Lucky Penny", "Index Ian", "Gas Giant",  "Patient Pat",
    "Euro Eve",    "Chain Charlie",
};

// The masters the sample user likes at start, in the order liked.
std::vector<std::string> masterStartingLikes() {
    std::vector<std::string> ids;
    for (std::size_t index = 7; index < kMasterProfiles.size(); ++index) ids.emplace_back(kMasterProfiles[index].userId);
    return ids;
}

// Looks in the copy-trading feed first, so its names win. Otherwise the id's place among the
// starting likes picks the name: M-204 is fourth there, so index 3 gives "Iron Candle". An id
// found in neither place becomes "Trader " plus the id.
std::string masterNicknameOf(const std::string& userId) {
    for (const TestBrokerFollow::Master& master : TestBrokerFollow::masters()) {
        if (userId == master.userId) return master.nickname;
    }
    const auto liked = masterStartingLikes();
    for (std::size_t index = 0; index < liked.size(); ++index) {
        if (liked[index] == userId) return kLikedMasterNames[index];
    }
    return "Trader " + userId;
}

bool masterHoldsStatus(const MasterProfile& profile) { return std::string(profile.title) != ""; }

// Who likes which master: user id to master ids, in the order liked.
std::map<std::string, std::vector<std::string>>& masterLikes() {
    static std::map<std::string, std::vector<std::string>> likes;
    return likes;
}

bool masterLiked(const std::vector<std::string>& liked, const std::string& masterUserId) {
    return std::find(liked.begin(), liked.end(), masterUserId) != liked.end();
}

// While a message is set, like and unlike requests fail with it; an empty optional lets them
// through.
std::optional<std::string>& masterLikeRefusal() {
    static std::optional<std::string> refusal;
    return refusal;
}

// Counts users, since the like handler keeps an id at most once in a user's list. Right after
// serve, M-201 has one like, from the sample user, so its profile shows 640 + 1 = 641 fans.
int64_t masterLikeCount(const std::string& masterUserId) {
    int64_t count = 0;
    for (const auto& entry : masterLikes()) count += masterLiked(entry.second, masterUserId) ? 1 : 0;
    return count;
}

// 2026-12-20 00:00 UTC, the last day of the broker's period.
constexpr int64_t kMasterLastDayMs = 1797724800000;
constexpr int64_t kMasterDayMs = 24 * 60 * 60 * 1000;

// A master's daily results: 7 days for a week, 30 for a month, the rates as
// fractions that wander around the period's rate.
Json masterDailyPoints(const MasterProfile& profile, bool weekly) {
    const int days = weekly ? 7 : 30;
    // The id's last digit makes masters differ while repeated requests get equal points: M-101
    // gives 1.
    const int seed = static_cast<int>(std::string(profile.userId).back() - '0');
    Json points = Json::array();
    for (int day = 0; day < days; ++day) {
        // Whole basis points and cents, so that every text is an exact decimal.
        const int basisPoints = ((day * 37 + seed * 11) % 140) - 45 + (day % 5 == 0 ? seed * 3 : 0);
        // Both texts come from the same integer. M-101 on day 0 has 11 - 45 + 3 = -31 basis
        // points, so "-0.0031", and -31 * 173 + 9 = -5354 cents, so "-53.54".
        const int cents = basisPoints * 173 + seed * 9;
        char rate[32];
        // The sign is written apart from the digits: padding a negative number would put the minus
        // after the point. The fixed "0." holds because the amount stays far below 10000 basis
        // points.
        std::snprintf(rate, sizeof rate, "%s0.%04d", basisPoints < 0 ? "-" : "", std::abs(basisPoints));
        char profit[32];
        std::snprintf(profit, sizeof profit, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100,
                      std::abs(cents) % 100);
        // Oldest day first, with the last point on the fixed last day: a week runs from 14 to 20
        // December 2026, a month from 21 November.
        points.push_back({{"profit", profit},
                          {"profitPercent", rate},
                          {"time", kMasterLastDayMs - static_cast<int64_t>(days - 1 - day) * kMasterDayMs}});
    }
    return points;
}

struct MasterCategory {
    const char* code;
    const char* name;
};

// Portfolios take categories from the front, so the order decides who trades what. With ids ending
// in 1 to 6, the entry at index 6 is reached by the sample user alone.
constexpr std::array<MasterCategory, 7> kMasterCategories = {{
    {"FOREX", "Forex"}, {"METALS", "Metals"}, {"INDICES", "Indices"}, {"ENERGY", "Energy"},
    {"CRYPTO", "Crypto"}, {"SHARE", "Shares"}, {"BONDS", "Bonds"},
}};

// Between one and six categories, their ratios (in ten-thousandths) summing
// to 1; the sample user trades one category the client has no colour for.
Json masterPortfolio(const MasterProfile& profile, bool weekly) {
    const std::string userId = profile.userId;
    const bool sample = userId == kSampleMasterId;
    // M-103 gets three categories. More than six would break the split below: the sixth of seven
    // would take 86 / 2 + 5 * 37 = 228 of the 86 left, and the rest would turn negative.
    const std::size_t count = sample ? 3 : static_cast<std::size_t>(userId.back() - '0');
    Json list = Json::array();
    int left = 10000;
    int64_t closed = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const MasterCategory& category = kMasterCategories[sample && index == 2 ? 6 : index];
        // Takes about half of what is left, and the last category takes the remainder so that the
        // sum is exact. With three: 5000, then 2500 + 37 = 2537, then 2463, which makes 10000.
        const int share = index + 1 == count ? left : left / 2 + static_cast<int>(index) * 37;
        left -= share;
        // These counts are not those of the profile. For M-103's week they are 3, 6 and 2 wins
        // with 0, 1 and 2 losses, so closeCount is 14; a month adds 4 wins per category.
        const int64_t wins = static_cast<int64_t>((index * 3 + count) % 7) + (weekly ? 0 : 4);
        const int64_t losses = static_cast<int64_t>(index % 3);
        closed += wins + losses;
        char ratio[16];
        // Integer division keeps the ratio exact: 2537 becomes "0.2537", and a lone category's
        // 10000 becomes "1.0000".
        std::snprintf(ratio, sizeof ratio, "%d.%04d", share / 10000, share % 10000);
        list.push_back({{"categoryCode", category.code},
                        {"categoryName", category.name},
                        {"profitCount", wins},
                        {"lossCount", losses},
                        {"ratio", ratio}});
    }
    return {{"closeCount", closed}, {"tradeDataListByCategoryCode", list}};
}

// Whether a request for that master asks for the weekly figures.
bool masterAsksWeek(const MasterProfile& profile, const TestBrokerRequest& request) {
    const std::string asked = request.parameter("masterType").value_or("");
    // A period that is asked for decides, and whatever is not "WEEK" counts as a month. Without
    // one, masters titled "WEEK" get the week and the others the month, including "BOTH", while
    // profile falls back to the week whatever the title.
    if (!asked.empty()) return asked == "WEEK";
    return std::string(profile.title) == "WEEK";
}

}  // namespace

std::string TestBrokerMasters::photoPath(const std::string& userId) { return "/static/master-" + userId + ".png"; }

void TestBrokerMasters::setLikeRefusal(std::optional<std::string> message) { masterLikeRefusal() = std::move(message); }

bool TestBrokerMasters::likes(const std::string& userId, const std::string& masterUserId) {
    // Using find instead of [] keeps a question about an unknown user from adding an empty list.
    const auto found = masterLikes().find(userId);
    return found != masterLikes().end() && masterLiked(found->second, masterUserId);
}

nlohmann::ordered_json TestBrokerMasters::profile(const std::string& masterUserId, const std::string& masterType,
                                                  const std::string& userId) {
    const MasterProfile* found = masterProfileOf(masterUserId);
    // A JSON null tells the masterInfo handler to answer 404.
    if (!found) return nullptr;
    const MasterProfile& profile = *found;
    const std::string title = profile.title;
    // Asked for a period, the broker answers that period's figures; else the
    // latest week's, the recent figures that the copy-trading feed and the
    // share card call the weekly profit.
    const bool monthly = masterType == "MONTH";
    const MasterFigures& figures = monthly ? profile.month : profile.week;
    // Some counts are derived: the 1408 fans of M-101 give 1408 / 3 = 469 for followPeopleCount
    // and 1408 % 17 + 3 = 17 for publishOrderCount. masterType names the answered period just for
    // a "BOTH" master; M-102 asked for MONTH sends the month's figures yet still says "WEEK".
    Json answer = {
        {"followFlag", likes(userId, masterUserId)},
        {"master", masterHoldsStatus(profile)},
        {"fansCount", profile.fansCount + masterLikeCount(masterUserId)},
        {"followPeopleCount", profile.fansCount / 3},
        {"lastProfitPercent", figures.lastProfitPercent},
        {"lossProfit", figures.lossProfit},
        {"masterDays", profile.masterDays},
        {"nickname", masterNicknameOf(masterUserId)},
        {"publishOrderCount", profile.fansCount % 17 + 3},
        {"totalProfit", figures.totalProfit},
        {"totalTradeCount", figures.profitCount + figures.lossCount},
        {"profitCount", figures.profitCount},
        {"lossCount", figures.lossCount},
        {"tradeCycle", profile.tradeCycle},
        {"monthStartTime", "2026-12-01"},
        {"monthEndTime", "2026-12-31"},
        {"monthRanking", title == "MONTH" || title == "BOTH" ? "3" : ""},
        {"weekStartTime", "2026-12-14"},
        {"weekEndTime", "2026-12-20"},
        {"weekRanking", title == "WEEK" || title == "BOTH" ? "5" : ""},
        {"mostCategoryName", profile.mostCategoryName},
        {"masterType", title == "BOTH" ? (monthly ? "MONTH" : "WEEK") : title},
        {"weekAndMonthMaster", title == "BOTH"},
        {"tradeDataFlag", true},
        {"userId", masterUserId},
    };
    const std::string volumeKey = profile.volumeKey;
    if (!volumeKey.empty()) answer[volumeKey] = profile.volume;
    return answer;
}

void TestBrokerMasters::serve(TestBroker& broker) {
    // Clearing comes first so that likes given by other users since the last reset vanish too,
    // before the sample user's list is filled again.
    masterLikes().clear();
    masterLikes()[kSampleMasterId] = masterStartingLikes();
    masterLikeRefusal().reset();
    broker.on("GET", "/follow/master/masterInfo", [&broker](const TestBrokerRequest& request) {
        const std::string masterUserId = request.parameter("masterUserId").value_or("");
        // A signed-out visitor has an empty user id, under which no likes are stored, so
        // followFlag is false for him.
        Json answer = profile(masterUserId, request.parameter("masterType").value_or(""),
                              broker.users().signedInUser(request));
        if (answer.is_null()) return TestBroker::envelope(404, "No such master");
        answer["profilePhoto"] = broker.url(photoPath(masterUserId));
        return TestBroker::envelope(200, "success", std::move(answer));
    });
    broker.on("GET", "/follow/master/dailyTradeData", [](const TestBrokerRequest& request) {
        const MasterProfile* found = masterProfileOf(request.parameter("masterUserId").value_or(""));
        if (!found) return TestBroker::envelope(404, "No such master");
        return TestBroker::envelope(200, "success", masterDailyPoints(*found, masterAsksWeek(*found, request)));
    });
    broker.on("GET", "/follow/master/portfolio", [](const TestBrokerRequest& request) {
        const MasterProfile* found = masterProfileOf(request.parameter("masterUserId").value_or(""));
        if (!found) return TestBroker::envelope(404, "No such master");
        return TestBroker::envelope(200, "success", masterPortfolio(*found, masterAsksWeek(*found, request)));
    });
    broker.on("GET", "/follow/likeMaster/follow", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string masterUserId = request.parameter("masterUserId").value_or("");
        if (!masterProfileOf(masterUserId)) return TestBroker::envelope(404, "No such master");
        // Checked before the list is touched, so a refused request leaves the likes as they were.
        // It also comes before the flag check, so a refusal hides a bad flag.
        if (masterLikeRefusal()) return TestBroker::envelope(500, *masterLikeRefusal());
        const std::string flag = request.parameter("followFlag").value_or("");
        if (flag != "1" && flag != "0" && flag != "true" && flag != "false") {
            return TestBroker::envelope(400, "followFlag must be true or false");
        }
        auto& liked = masterLikes()[userId];
        const bool likesNow = flag == "1" || flag == "true";
        // Liking twice keeps the master's first place, and unliking someone not liked changes
        // nothing, so requests can be repeated. Unliking and liking again moves the master to the
        // end, which followList shows first.
        if (likesNow && !masterLiked(liked, masterUserId)) liked.push_back(masterUserId);
        if (!likesNow) std::erase(liked, masterUserId);
        return TestBroker::envelope(200, likesNow ? "Followed" : "Unfollowed");
    });
    // The user's liked masters, the latest liked first, with the week's rate
    // (also for those without status, whose rate the list does not show).
    broker.on("GET", "/follow/likeMaster/followList", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto found = masterLikes().find(userId);
        std::vector<std::string> liked = found == masterLikes().end() ? std::vector<std::string>{} : found->second;
        std::reverse(liked.begin(), liked.end());
        const int64_t pageNum = std::max<int64_t>(1, request.number("pageNum", 1));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 20));
        const auto total = static_cast<int64_t>(liked.size());
        Json page = Json::array();
        // With the 23 starting likes and pages of 20, page 1 begins with M-235 and page 2 holds
        // the last three, ending in M-201; 40 < 23 is false, so no further page is reported.
        for (int64_t at = (pageNum - 1) * pageSize; at < std::min(total, pageNum * pageSize); ++at) {
            const std::string masterId = liked[static_cast<std::size_t>(at)];
            const MasterProfile* profile = masterProfileOf(masterId);
            page.push_back({{"masterId", masterId},
                            {"master", profile && masterHoldsStatus(*profile)},
                            {"nickname", masterNicknameOf(masterId)},
                            {"profilePhoto", broker.url(photoPath(masterId))},
                            {"profitPercent", profile ? profile->week.lastProfitPercent : "0"},
                            // The list itself says every entry is liked.
                            {"followFlag", false}});
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(std::move(page), pageNum * pageSize < total));
    });
}
