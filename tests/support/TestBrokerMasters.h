#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

class TestBroker;

// The broker's master profiles: the six masters of the copy-trading feed and
// the sample user, with every kind of title (both, weekly, monthly, none),
// the traded volume under "volume" or the older "totalVolume", figures per
// period ("masterType" WEEK or MONTH when asked, else the week's), the
// photos it serves, and per signed-in user a like of each master, set by
// "/follow/likeMaster/follow" and read back as "followFlag". Also each
// master's daily results (7 points for a week, 30 otherwise, rates as
// fractions) and portfolio by symbol category (ratios summing to 1, one code
// outside the usual six).
class TestBrokerMasters {
public:
    static void serve(TestBroker& broker);
    // The address of a master's photo.
    static std::string photoPath(const std::string& userId);
    // While set, every like request is refused with code 500 and the message,
    // after the broker has recorded it; nothing changes.
    static void setLikeRefusal(std::optional<std::string> message);
    // Whether the user likes the master now.
    static bool likes(const std::string& userId, const std::string& masterUserId);
    // The profile the broker answers, liked or not by userId.
    static nlohmann::ordered_json profile(const std::string& masterUserId, const std::string& masterType,
                                          const std::string& userId);
};
