/*
 * Checks what the bonus records make of received JSON: whether redeeming is offered, how a task's
 * status is worded and coloured, which rule lists are accepted, and which rows a friends' ranking
 * keeps. Most tests parse through one helper and then query the record; the rule types are built
 * directly from an array and may refuse it. Time texts are checked through a free function. The
 * test of the task pill sets the language, a global state, and puts it back at its end.
 */
#include "Business/User/Bonus/DTO/PXMBonusFriendsHelpDetailDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Business/User/Bonus/VW/PXMBonusTimeText.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A JSON that the record refuses gives a default record, so a test reads it just like an empty
// one. Checks on filled fields therefore also show that parsing worked.
template <class Record>
Record recordWith(const Json& json) {
    return PXMBaseDTO::modelWithJSON<Record>(json).value_or(Record());
}

// A redemption is asked for only when both texts are decimals above 0.
TEST(PXMUserBonusRecordsTest, RedeemingNeedsAnAmountAndACountAboveZero) {
    struct Case {
        Json redeemable;
        Json left;
        bool enabled;
    };
    // A null here stands for a key left out of the JSON, not for a null sent in it. The last row
    // sends plain numbers instead of texts, and they count too: 12.5 with 3 left can be redeemed.
    const Case cases[] = {
        {"12.50", "0", false}, {"0.00", "3", false}, {"12.50", "3", true}, {"abc", "3", false},
        {nullptr, "3", false}, {"12.50", nullptr, false}, {"0.01", "1", true}, {"-5", "3", false},
        {12.5, 3, true},
    };
    for (const Case& c : cases) {
        Json summary = Json::object();
        if (!c.redeemable.is_null()) summary["convertibleBonus"] = c.redeemable;
        if (!c.left.is_null()) summary["exchangeRestCount"] = c.left;
        SCOPED_TRACE(summary.dump());
        EXPECT_EQ(recordWith<PXMUserBonusDTO>(summary).canRedeem(), c.enabled);
    }
    // The amounts keep the digits they came with: 12.5 gains no zero and 128.50 loses none.
    const auto all = recordWith<PXMUserBonusDTO>({{"bonus", "128.50"}, {"withdrawBonus", "40.00"}, {"myBonus", "12.5"},
                                                  {"cumulativeHandMonth", "3"}, {"stageMoney", "25"},
                                                  {"friendBonus", "6.00"}, {"friendCount", "2"}});
    EXPECT_EQ(all.bonus, "128.50");
    EXPECT_EQ(all.withdrawBonus, "40.00");
    EXPECT_EQ(all.myBonus, "12.5") << "amounts stay as received";
    EXPECT_EQ(all.stageMoney, "25");
    EXPECT_EQ(all.friendCount, "2");
}

// The pill texts are compared in English, so the language is fixed first; "Claimed" would
// otherwise depend on the language in use.
TEST(PXMUserBonusRecordsTest, TaskStatusWordsGiveStatePillTextAndColours) {
    BundleEx::setLanguage("en");
    struct Case {
        const char* status;
        Json reward;
        uint64_t state;
        const char* pill;
        uint32_t text;
        uint32_t pillColour;
    };
    // Status words match by exact case, so "init" is unknown: its pill has no text but keeps the
    // colours of an open task. FINISH and RECEIVED are different states that look the same. A null
    // reward reads as +$0.
    const Case cases[] = {
        {"INIT", "5", PXMBonusTaskDTO::kStatusInit, "+$5", 0x5869FF, 0xE1E9FF},
        {"CAN_RECEIVE", "8.80", PXMBonusTaskDTO::kStatusCanReceive, "+$8.80", 0x5869FF, 0xE1E9FF},
        {"FINISH", "3", PXMBonusTaskDTO::kStatusFinish, "Claimed", 0xABABAB, 0xF5F5F5},
        {"RECEIVED", "3", PXMBonusTaskDTO::kStatusReceived, "Claimed", 0xABABAB, 0xF5F5F5},
        {"init", "5", PXMBonusTaskDTO::kStatusUnknown, "", 0x5869FF, 0xE1E9FF},
        {"", "5", PXMBonusTaskDTO::kStatusUnknown, "", 0x5869FF, 0xE1E9FF},
        {"INIT", nullptr, PXMBonusTaskDTO::kStatusInit, "+$0", 0x5869FF, 0xE1E9FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const auto task = recordWith<PXMBonusTaskDTO>({{"id", "T"}, {"status", c.status}, {"reward", c.reward}});
        EXPECT_EQ(task.statusType(), c.state);
        EXPECT_EQ(task.statusText(), c.pill);
        EXPECT_EQ(task.statusTextColor(), ui::Color::fromRgbValue(c.text));
        EXPECT_EQ(task.statusBackgroudColor(), ui::Color::fromRgbValue(c.pillColour));
    }
    // Without this the English setting would carry over into tests that run later in the same
    // process.
    BundleEx::setLanguage(std::nullopt);
}

// The two rule types differ in strictness: seven or more texts make the first, while the second
// takes three and refuses both two and four.
TEST(PXMUserBonusRecordsTest, RulesNeedSevenTextsAndFriendsRulesExactlyThree) {
    const Json six = Json::array({"1", "2", "3", "4", "5", "6"});
    Json seven = six;
    seven.push_back("7");
    Json eight = seven;
    eight.push_back("8");
    EXPECT_FALSE(PXMBonusRuleDTO::initWithArray(six));
    ASSERT_TRUE(PXMBonusRuleDTO::initWithArray(seven));
    EXPECT_EQ(PXMBonusRuleDTO::initWithArray(seven)->content7, "7");
    ASSERT_TRUE(PXMBonusRuleDTO::initWithArray(eight)) << "the eighth is ignored";
    EXPECT_EQ(PXMBonusRuleDTO::initWithArray(eight)->content1, "1");
    // One number among the seven is enough to refuse the whole list; it is not turned into a text
    // or skipped.
    Json withNumber = seven;
    withNumber[3] = 4;
    EXPECT_FALSE(PXMBonusRuleDTO::initWithArray(withNumber)) << "every paragraph must be a text";
    // An object or a bare text in place of the array must give no rule rather than throw.
    EXPECT_FALSE(PXMBonusRuleDTO::initWithArray(Json{{"title", "Rules"}}));
    EXPECT_FALSE(PXMBonusRuleDTO::initWithArray("seven texts"));

    EXPECT_FALSE(PXMBonusFriendsRuleDTO::initWithArray(Json::array({"a", "b"})));
    EXPECT_FALSE(PXMBonusFriendsRuleDTO::initWithArray(Json::array({"a", "b", "c", "d"})));
    EXPECT_FALSE(PXMBonusFriendsRuleDTO::initWithArray(Json::array({"a", 2, "c"})));
    const auto three = PXMBonusFriendsRuleDTO::initWithArray(Json::array({"a", "b", "c"}));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->content2, "b");
}

// The 7 between the two objects is skipped without breaking the list, so the second row holds the
// second friend. That row has no helpExchange and is still kept.
TEST(PXMUserBonusRecordsTest, FriendsRankingRowsComeOnlyFromAnArrayOfObjects) {
    const auto page = recordWith<PXMBonusFriendsHelpDetailDTO>(
        {{"friendBonus", "6.00"},
         {"friendCount", "2"},
         {"friendRankingList", Json::array({{{"friendName", "138****1000"}, {"helpExchange", "25.00"}}, 7,
                                            {{"friendName", "139****2000"}}})}});
    ASSERT_EQ(page.friendRankingListModel.size(), 2u) << "one row an object, in order";
    EXPECT_EQ(page.friendRankingListModel[0].helpExchange, "25.00");
    EXPECT_EQ(page.friendRankingListModel[1].friendName, "139****2000");
    // A text, an object, a null and a number in place of the array each leave the rows empty.
    for (const Json& list : {Json("rows"), Json{{"friendName", "x"}}, Json(nullptr), Json(3)}) {
        SCOPED_TRACE(list.dump());
        EXPECT_TRUE(recordWith<PXMBonusFriendsHelpDetailDTO>({{"friendRankingList", list}}).friendRankingListModel.empty());
    }
}

// Absent, empty and unreadable times all give dashes. "1e3" is among them: a number in exponent
// form is not taken as a time, although a general number parser would read it as 1000.
TEST(PXMUserBonusRecordsTest, ARecordWithoutATimeShowsDashesNotTheStartOf1970) {
    for (const std::optional<std::string>& time : {std::optional<std::string>(), std::optional<std::string>(""),
                                                   std::optional<std::string>("abc"), std::optional<std::string>("1e3")}) {
        EXPECT_EQ(bonusTimeText(time, "yyyy-MM-dd"), "--") << time.value_or("(absent)");
    }
    // 86400000 ms is one day after the start of 1970, a small but valid time. Four characters show
    // that a year was written, as the dashes are only two.
    EXPECT_EQ(bonusTimeText(std::string("86400000"), "yyyy").size(), 4u);
    const auto redemption = recordWith<PXMUserBonusCashOutRecordDTO>({{"money", "12.5"}});
    EXPECT_EQ(redemption.statusText(), "") << "a missing status shows nothing";
}

}  // namespace
