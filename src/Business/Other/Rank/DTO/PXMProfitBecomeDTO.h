#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <ctime>
#include <optional>
#include <string>

// The signed-in user's place in a day's profit ranking, as the home pop-up
// tells it, with the key that shows that pop-up once per user and ranking
// day.
struct PXMProfitBecomeDTO : PXMBaseDTO {
    std::optional<std::string> identifier;  // the show-once key; made when the server sends none
    std::optional<std::string> date;        // the ranking day, "MMdd"
    std::optional<std::string> profit;      // decimal text, dollars
    std::optional<std::string> ranking;
    std::optional<std::string> reward;      // decimal text, dollars; may be empty or zero
    bool inRankingList = false;

    // The show-once key: the server's identifier, or else, made once for
    // this record, "<user id or UNLOGIN>-PROFIT-<year>-<date>" with the
    // ranking day's own year (see rankingDayYear), so that a day flagged in
    // December is the same day when it is offered again in January.
    const std::string& showOnceIdentifier(const std::optional<std::string>& signedInUserId);
    // The year of the latest date not after today whose month and day are
    // the "MMdd" text's; today's year for any other text.
    static int rankingDayYear(const std::string& monthDay, const std::tm& today);
    // The key made from its parts, as showOnceIdentifier makes it.
    static std::string identifierFor(const std::optional<std::string>& userId, const std::string& monthDay,
                                     const std::tm& today);
    // Whether the reward line shows: a reward above zero, compared in decimal.
    bool hasReward() const;

    void describeFields(Fields& fields) override;
};
