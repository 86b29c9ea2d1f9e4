#include "support/TestBrokerMasters.h"

#include "support/TestBroker.h"
#include "support/TestBrokerFollow.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <set>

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

struct MasterProfile {
    const char* userId;
    const char* title;  // "WEEK", "MONTH", "BOTH" or ""
    MasterFigures week;
    MasterFigures month;
    const char* volumeKey;  // "volume", "totalVolume" or none
    const char* volume;
    int64_t masterDays;
    int64_t fansCount;
    int64_t tradeCycle;
    const char* mostCategoryName;
};

constexpr const char* kSampleMasterId = TestBrokerUsers::kSampleUserId;

constexpr std::array<MasterProfile, 7> kMasterProfiles = {{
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
}};

const MasterProfile* masterProfileOf(const std::string& userId) {
    for (const MasterProfile& profile : kMasterProfiles) {
        if (userId == profile.userId) return &profile;
    }
    return nullptr;
}

std::string masterNicknameOf(const std::string& userId) {
    for (const TestBrokerFollow::Master& master : TestBrokerFollow::masters()) {
        if (userId == master.userId) return master.nickname;
    }
    return "Trader " + userId;
}

bool masterHoldsStatus(const MasterProfile& profile) { return std::string(profile.title) != ""; }

// Who likes which master: user id to master ids.
std::map<std::string, std::set<std::string>>& masterLikes() {
    static std::map<std::string, std::set<std::string>> likes;
    return likes;
}

std::optional<std::string>& masterLikeRefusal() {
    static std::optional<std::string> refusal;
    return refusal;
}

int64_t masterLikeCount(const std::string& masterUserId) {
    int64_t count = 0;
    for (const auto& [userId, liked] : masterLikes()) count += liked.count(masterUserId) ? 1 : 0;
    return count;
}

// 2026-12-20 00:00 UTC, the last day of the broker's period.
constexpr int64_t kMasterLastDayMs = 1797724800000;
constexpr int64_t kMasterDayMs = 24 * 60 * 60 * 1000;

// A master's daily results: 7 days for a week, 30 for a month, the rates as
// fractions that wander around the period's rate.
Json masterDailyPoints(const MasterProfile& profile, bool weekly) {
    const int days = weekly ? 7 : 30;
    const int seed = static_cast<int>(std::string(profile.userId).back() - '0');
    Json points = Json::array();
    for (int day = 0; day < days; ++day) {
        // Whole basis points and cents, so that every text is an exact decimal.
        const int basisPoints = ((day * 37 + seed * 11) % 140) - 45 + (day % 5 == 0 ? seed * 3 : 0);
        const int cents = basisPoints * 173 + seed * 9;
        char rate[32];
        std::snprintf(rate, sizeof rate, "%s0.%04d", basisPoints < 0 ? "-" : "", std::abs(basisPoints));
        char profit[32];
        std::snprintf(profit, sizeof profit, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100,
                      std::abs(cents) % 100);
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

constexpr std::array<MasterCategory, 7> kMasterCategories = {{
    {"FOREX", "Forex"}, {"METALS", "Metals"}, {"INDICES", "Indices"}, {"ENERGY", "Energy"},
    {"CRYPTO", "Crypto"}, {"SHARE", "Shares"}, {"BONDS", "Bonds"},
}};

// Between one and six categories, their ratios (in ten-thousandths) summing
// to 1; the sample user trades one category the client has no colour for.
Json masterPortfolio(const MasterProfile& profile, bool weekly) {
    const std::string userId = profile.userId;
    const bool sample = userId == kSampleMasterId;
    const std::size_t count = sample ? 3 : static_cast<std::size_t>(userId.back() - '0');
    Json list = Json::array();
    int left = 10000;
    int64_t closed = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const MasterCategory& category = kMasterCategories[sample && index == 2 ? 6 : index];
        const int share = index + 1 == count ? left : left / 2 + static_cast<int>(index) * 37;
        left -= share;
        const int64_t wins = static_cast<int64_t>((index * 3 + count) % 7) + (weekly ? 0 : 4);
        const int64_t losses = static_cast<int64_t>(index % 3);
        closed += wins + losses;
        char ratio[16];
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
    if (!asked.empty()) return asked == "WEEK";
    return std::string(profile.title) == "WEEK";
}

}  // namespace

std::string TestBrokerMasters::photoPath(const std::string& userId) { return "/static/master-" + userId + ".png"; }

void TestBrokerMasters::setLikeRefusal(std::optional<std::string> message) { masterLikeRefusal() = std::move(message); }

bool TestBrokerMasters::likes(const std::string& userId, const std::string& masterUserId) {
    const auto found = masterLikes().find(userId);
    return found != masterLikes().end() && found->second.count(masterUserId) > 0;
}

nlohmann::ordered_json TestBrokerMasters::profile(const std::string& masterUserId, const std::string& masterType,
                                                  const std::string& userId) {
    const MasterProfile* found = masterProfileOf(masterUserId);
    if (!found) return nullptr;
    const MasterProfile& profile = *found;
    const std::string title = profile.title;
    // Asked for a period, the broker answers that period's figures; else those of the title held.
    const bool monthly = masterType == "MONTH" || (masterType != "WEEK" && (title == "MONTH" || title == "BOTH"));
    const MasterFigures& figures = monthly ? profile.month : profile.week;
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
    masterLikes().clear();
    masterLikeRefusal().reset();
    broker.on("GET", "/follow/master/masterInfo", [&broker](const TestBrokerRequest& request) {
        const std::string masterUserId = request.parameter("masterUserId").value_or("");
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
        if (masterLikeRefusal()) return TestBroker::envelope(500, *masterLikeRefusal());
        const std::string flag = request.parameter("followFlag").value_or("");
        if (flag != "1" && flag != "0" && flag != "true" && flag != "false") {
            return TestBroker::envelope(400, "followFlag must be true or false");
        }
        if (flag == "1" || flag == "true") {
            masterLikes()[userId].insert(masterUserId);
        } else {
            masterLikes()[userId].erase(masterUserId);
        }
        return TestBroker::envelope(200, "success");
    });
}
