/*
 * Covers the rules that opening an account applies to a person's details: the minimum age, the
 * page settings that steer the form, and the lists the server sends. The age rule takes today's
 * date as an argument, so each case fixes its own day and the results don't depend on when the
 * tests run. The birthday wheel and the age check are tested against each other, since a date
 * offered by one must be accepted by the other.
 */
#include "Business/Other/Account/DTO/PXMMetaTraderDocumentTypeDTO.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using Rule = PXMBirthdayAgeRule;
using Json = nlohmann::ordered_json;

// The chrono constructors for year, month and day are explicit, so the plain numbers have to be
// wrapped one by one.
Rule::Day rulesDay(int year, unsigned month, unsigned dayOfMonth) {
    return Rule::Day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(dayOfMonth)};
}

// The minimum age is judged on the whole birth date, not on the year alone.
TEST(PXMIdentityRulesTest, ABirthdayPassesOnTheDayThePersonReachesTheLimit) {
    struct Case {
        const char* name;
        const char* birthday;
        int32_t limit;
        Rule::Day today;
        bool passes;
    };
    // The birthday of 2008-12-31 shows why years alone won't do: 2026 - 2008 is 18, yet in June
    // the person is still 17. For a birthday on 29 February the target year decides: 2026 has no
    // such day, so 28 February passes, while 2028 has one, so 28 February is a day too early. Text
    // that isn't a real date in year-month-day form fails at any age.
    const Case cases[] = {
        {"exactly 18 today", "2008-06-15", 18, rulesDay(2026, 6, 15), true},
        {"18 tomorrow", "2008-06-16", 18, rulesDay(2026, 6, 15), false},
        {"born late in the limit's year", "2008-12-31", 18, rulesDay(2026, 6, 15), false},
        {"exactly 21 today", "2005-03-01", 21, rulesDay(2026, 3, 1), true},
        {"21 tomorrow", "2005-03-02", 21, rulesDay(2026, 3, 1), false},
        {"old enough for 18, not for 21", "2006-01-01", 21, rulesDay(2026, 6, 15), false},
        {"29 February against a year without it: 28 February counts", "2008-02-29", 18, rulesDay(2026, 2, 28), true},
        {"29 February, the day before", "2008-02-29", 18, rulesDay(2026, 2, 27), false},
        {"29 February against a leap year", "2004-02-29", 24, rulesDay(2028, 2, 28), false},
        {"no minimum age: any past day", "2026-06-15", 0, rulesDay(2026, 6, 15), true},
        {"no minimum age: a day still to come", "2026-06-16", 0, rulesDay(2026, 6, 15), false},
        {"not a date", "2008-02-30", 18, rulesDay(2030, 1, 1), false},
        {"not a date either", "15/06/2008", 18, rulesDay(2030, 1, 1), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Rule::passes(test.birthday, test.limit, test.today), test.passes) << test.name;
    }
}

TEST(PXMIdentityRulesTest, TheLatestBirthdayOnTheWheelIsTodayLimitYearsBack) {
    struct Case {
        int32_t limit;
        Rule::Day today;
        const char* latest;
    };
    // Going back 18 years from 2028-02-29 meets 2010, which has no such day, so the 28th is the
    // latest. From 2026-02-28 the answer is 2008-02-29, one day later than plain subtraction
    // gives, because that birthday already counts as reached. From 2028-02-28 it stays 2004-02-28,
    // since 2028 has a 29th still to come.
    const Case cases[] = {
        {18, rulesDay(2026, 6, 15), "2008-06-15"},
        {21, rulesDay(2026, 6, 15), "2005-06-15"},
        {0, rulesDay(2026, 6, 15), "2026-06-15"},
        {18, rulesDay(2028, 2, 29), "2010-02-28"},
        {18, rulesDay(2026, 2, 28), "2008-02-29"},
        {24, rulesDay(2028, 2, 28), "2004-02-28"},
        {18, rulesDay(2027, 2, 28), "2009-02-28"},
        {18, rulesDay(2026, 3, 1), "2008-03-01"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.latest);
        const Rule::Day latest = Rule::latestBirthday(test.limit, test.today);
        EXPECT_EQ(Rule::textFromDay(latest), test.latest) << test.limit;
        // The wheel and the rule agree: the latest day offered passes, the day after it does not.
        EXPECT_TRUE(Rule::passes(Rule::textFromDay(latest), test.limit, test.today));
        // Adding the day on sys_days carries it over the end of a month or year: 2008-02-29
        // becomes 2008-03-01. With a limit of 0 the day after is tomorrow, which fails for lying
        // in the future.
        const Rule::Day after{std::chrono::sys_days(latest) + std::chrono::days(1)};
        EXPECT_FALSE(Rule::passes(Rule::textFromDay(after), test.limit, test.today));
    }
}

// "adultAge" counts as a whole number or a text of one; anything else keeps
// the limit in force.
TEST(PXMIdentityRulesTest, PageInformationReadsTheMinimumAgeAndTheTwoPhotoFlags) {
    struct Case {
        const char* pageInfo;
        std::optional<int32_t> age;
        bool address;
        bool selfie;
    };
    // The flags are strict: true and 1 switch them on, while the text "true", the number 2 and a
    // missing key leave them off. An age of 18.0 is whole and counts, 20.5 and -3 don't.
    const Case cases[] = {
        {R"({"adultAge":21,"provideAddrProof":true,"provideSelfieWithID":false})", 21, true, false},
        {R"({"adultAge":"21","provideAddrProof":1,"provideSelfieWithID":0})", 21, true, false},
        {R"({"adultAge":18.0,"provideAddrProof":0,"provideSelfieWithID":1})", 18, false, true},
        {R"({"adultAge":"abc","provideAddrProof":"true","provideSelfieWithID":2})", std::nullopt, false, false},
        {R"({"adultAge":20.5})", std::nullopt, false, false},
        {R"({"adultAge":-3})", std::nullopt, false, false},
        {R"({"adultAge":null})", std::nullopt, false, false},
        {R"({})", std::nullopt, false, false},
    };
    for (const Case& test : cases) {
        const Json info = Json::parse(test.pageInfo);
        EXPECT_EQ(PXMOpenRealNameFillVC::adultAgeOf(info), test.age) << test.pageInfo;
        EXPECT_EQ(PXMOpenRealNameFillVC::flagOf(info, "provideAddrProof"), test.address) << test.pageInfo;
        EXPECT_EQ(PXMOpenRealNameFillVC::flagOf(info, "provideSelfieWithID"), test.selfie) << test.pageInfo;
    }
}

TEST(PXMIdentityRulesTest, DocumentTypesAndLeveragesReadTheirFieldsAndKeepTheServersOrder) {
    const auto types = PXMBaseDTO::modelArrayWithJSON<PXMMetaTraderDocumentTypeDTO>(
        Json::parse(R"([{"name":"Passport","type":"PASSPORT"},{"type":"ID_CARD"},{"name":"Licence","extra":1}])"));
    // Entries with a missing field stay in the list, with that field empty, and an unknown key
    // such as "extra" does no harm. The count has to be right before the entries are indexed.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].name, "Passport");
    EXPECT_EQ(types[0].type, "PASSPORT");
    EXPECT_EQ(types[1].name, std::nullopt);
    EXPECT_EQ(types[1].type, "ID_CARD");
    EXPECT_EQ(types[2].type, std::nullopt);

    // The server's 1 is read as true, and a missing "current" means false.
    const auto leverage = PXMBaseDTO::modelWithJSONString<PXMLeverageDTO>(R"({"current":1,"proportion":"100"})");
    ASSERT_TRUE(leverage);
    EXPECT_TRUE(leverage->current);
    EXPECT_EQ(leverage->proportion, "100");
    const auto plain = PXMBaseDTO::modelWithJSONString<PXMLeverageDTO>(R"({"proportion":"500"})");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->current);
}

}  // namespace
