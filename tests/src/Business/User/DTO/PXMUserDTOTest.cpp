/*
 * Checks how server JSON turns into a user record, how the record is written back, and how a tag
 * record is read by the same lenient rules. Most tests run a table of JSON texts through userFrom
 * and compare stored fields or values derived from them. The trial tests depend on the fixture's
 * clock, which moves only by hand, so their end times are built from nowSeconds() and not from
 * real time.
 */
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/DTO/PXMUserTagDTO.h"

#include "support/ManualClockTest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A text that fails to parse is recorded as a failure together with the JSON, and an empty record
// is returned, so the caller's remaining checks still run. EXPECT is needed here because the
// ASSERT macros work only in functions returning void.
PXMUserDTO userFrom(const std::string& json) {
    const auto user = PXMBaseDTO::modelWithJSONString<PXMUserDTO>(json);
    EXPECT_TRUE(user) << json;
    return user.value_or(PXMUserDTO());
}

// The run loop's wall clock stands at a whole second until a test moves it.
class PXMUserDTOTest : public ManualClockTest {
protected:
    // Trial ends are compared in seconds. Dividing by 1000.0 keeps the fraction: 1500 ms gives
    // 1.5, where integer division would give 1.
    double nowSeconds() { return double(clock().wallMs()) / 1000.0; }
};

TEST_F(PXMUserDTOTest, TheServersIdBecomesUserIdAndGoesBackUnderId) {
    const struct {
        const char* json;
        // None means two things at once: no id was read into the record, and no "id" key may
        // appear when it is written.
        std::optional<std::string> userId;
    } cases[] = {
        {R"({"id": "u-1042"})", "u-1042"},
        {R"({"id": 1042})", "1042"},  // a numeric id is read as its text
        {R"({"userId": "u-1042"})", std::nullopt},
        {R"({"id": null})", std::nullopt},
        {R"({"id": {"v": 1}})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const PXMUserDTO user = userFrom(c.json);
        EXPECT_EQ(user.userId, c.userId);
        const Json written = user.toJSONObject();
        // The C++ field name must stay out of the written form in every case, with or without an
        // id. The third case shows that it is not accepted on reading either.
        EXPECT_FALSE(written.contains("userId"));
        if (c.userId) {
            EXPECT_EQ(written.at("id"), *c.userId);
        } else {
            EXPECT_FALSE(written.contains("id"));
        }
    }
}

// Flags at the top level are ignored even when geniusInfo is a text or lacks the flag, so both
// answers are then false. Inside geniusInfo the values are read leniently: "0" is false and 1 is
// true.
TEST_F(PXMUserDTOTest, CopyTradingFlagsComeOnlyFromGeniusInfo) {
    const struct {
        const char* json;
        bool master;
        bool autoFollowFlag;
    } cases[] = {
        {R"({"master": true, "autoFollowFlag": true})", false, false},
        {R"({"geniusInfo": {"master": true, "autoFollowFlag": false}})", true, false},
        {R"({"geniusInfo": {"master": "0", "autoFollowFlag": 1}})", false, true},
        {R"({"geniusInfo": {"master": false}, "master": true})", false, false},
        {R"({"geniusInfo": "master", "master": true})", false, false},
        {R"({"geniusInfo": null})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const PXMUserDTO user = userFrom(c.json);
        EXPECT_EQ(user.master(), c.master);
        EXPECT_EQ(user.autoFollowFlag(), c.autoFollowFlag);
    }
}

// The stored switch has three states, while u_demoSwitch() folds the absent one into true. So
// "maybe", which cannot be read as a yes or no, leaves the switch unset and offers allowed, but
// the text "false" forbids them. A u_demoSwitch sent along does not override the real switch.
TEST_F(PXMUserDTOTest, DemoOffersAreAllowedUnlessTheServerSaysNo) {
    const struct {
        const char* json;
        std::optional<bool> demoSwitch;
        bool allowed;
    } cases[] = {
        {R"({})", std::nullopt, true},
        {R"({"demoSwitch": null})", std::nullopt, true},
        {R"({"demoSwitch": true})", true, true},
        {R"({"demoSwitch": false})", false, false},
        {R"({"demoSwitch": 0})", false, false},
        {R"({"demoSwitch": "false"})", false, false},
        {R"({"demoSwitch": "maybe"})", std::nullopt, true},
        {R"({"demoSwitch": false, "u_demoSwitch": true})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const PXMUserDTO user = userFrom(c.json);
        EXPECT_EQ(user.demoSwitch, c.demoSwitch);
        EXPECT_EQ(user.u_demoSwitch(), c.allowed);
    }
}

// A trial runs only if the flag is set and the end is strictly later than now. An end equal to now
// is already over, and an end of 0 gives no trial instead of an endless one.
TEST_F(PXMUserDTOTest, ATrialCountsOnlyWhileItsEndIsAhead) {
    const double now = nowSeconds();
    const struct {
        const char* label;
        bool trial;
        double trialEndTime;
        bool running;
    } cases[] = {
        {"ends this second", true, now, false},
        {"ends a second from now", true, now + 1, true},
        {"ended a second ago", true, now - 1, false},
        {"no end", true, 0, false},
        {"no trial, end ahead", false, now + 3600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PXMUserDTO user;
        user.trial = c.trial;
        user.trialEndTime = c.trialEndTime;
        EXPECT_EQ(user.u_trail(), c.running);
    }

    // The same record stops counting once the clock passes its end.
    PXMUserDTO user;
    user.trial = true;
    // With the end 2 seconds ahead, 1 ms is left after 1999 ms and the trial still counts. One
    // more millisecond makes now equal to the end and it stops, so the answer has to be worked out
    // at each call and not remembered.
    user.trialEndTime = now + 2;
    EXPECT_TRUE(user.u_trail());
    advance(1'999);
    EXPECT_TRUE(user.u_trail());
    advance(1);
    EXPECT_FALSE(user.u_trail());
}

// One field of an unexpected kind must not spoil the rest of the record. Numbers become text,
// while an object, an array or null leaves an optional text absent.
TEST_F(PXMUserDTOTest, ServerValuesOfTheWrongKindAreReadTolerantly) {
    const PXMUserDTO user = userFrom(R"({
        "id": "7", "nickname": 12345, "mobile": "86-13800001111", "email": {"address": "a@b.c"},
        "regionCode": "CN", "vip": "true", "trial": 1, "trialEndTime": "1767225660.5",
        "documentNo": null, "name": ["Li"]
    })");
    EXPECT_EQ(user.nickname, "12345");
    EXPECT_EQ(user.mobile, "86-13800001111");
    EXPECT_EQ(user.email, std::nullopt);
    EXPECT_EQ(user.regionCode, "CN");
    EXPECT_TRUE(user.vip);
    EXPECT_TRUE(user.trial);
    EXPECT_DOUBLE_EQ(user.trialEndTime, 1767225660.5);
    EXPECT_EQ(user.documentNo, std::nullopt);
    EXPECT_EQ(user.name, std::nullopt);

    // Text that cannot be read as a flag or a number falls back to false and 0, and the record
    // itself still parses.
    const PXMUserDTO wrong = userFrom(R"({"vip": "sometimes", "trialEndTime": "soon"})");
    EXPECT_FALSE(wrong.vip);
    EXPECT_EQ(wrong.trialEndTime, 0);
}

TEST_F(PXMUserDTOTest, TheJsonTextFormCarriesDerivedValuesAndRebuildsTheRecord) {
    PXMUserDTO user;
    user.userId = "u-9";
    user.nickname = "Mia";
    user.mobile = "";
    user.demoSwitch = false;
    // geniusInfo has no value in a new record, so it is given one before master is set through it.
    user.geniusInfo = PXMMyMasterDTO();
    user.geniusInfo->master = true;
    user.vip = true;
    user.trial = true;
    user.trialEndTime = nowSeconds() + 60;

    const Json written = user.toJSONObject();
    EXPECT_EQ(written.at("id"), "u-9");
    EXPECT_EQ(written.at("mobile"), "") << "an empty text is present";
    EXPECT_FALSE(written.contains("email")) << "an absent text is left out";
    EXPECT_EQ(written.at("demoSwitch"), false);
    // Objects of ordered_json compare equal only when their keys are in the same order, so master
    // has to be written before autoFollowFlag.
    EXPECT_EQ(written.at("geniusInfo"), (Json{{"master", true}, {"autoFollowFlag", false}}));
    EXPECT_EQ(written.at("trialEndTime"), user.trialEndTime);
    EXPECT_EQ(written.at("master"), true);
    EXPECT_EQ(written.at("autoFollowFlag"), false);
    EXPECT_EQ(written.at("u_demoSwitch"), false);
    EXPECT_EQ(written.at("u_trail"), true);

    const PXMUserDTO read = userFrom(user.toJSONString());
    // Comparing the whole written form also covers the derived values, which the second record
    // works out for itself. The clock does not move in between, so u_trail is the same on both
    // sides.
    EXPECT_EQ(read.toJSONObject(), written);
    EXPECT_EQ(read.userId, "u-9");
    EXPECT_TRUE(read.master());

    // Without a demo switch the written form leaves it out and says offers are allowed.
    const Json plain = PXMUserDTO().toJSONObject();
    EXPECT_FALSE(plain.contains("demoSwitch"));
    EXPECT_FALSE(plain.contains("geniusInfo"));
    EXPECT_EQ(plain.at("u_demoSwitch"), true);
}

// The text "yes" counts as true, while null and a missing key both give false, so these flags have
// no separate unknown state.
TEST(PXMUserTagDTOTest, MilestonesAreReadTolerantly) {
    const struct {
        const char* json;
        bool finishFirstDeposit;
        bool openLiveAccount;
    } cases[] = {
        {R"({"finishFirstDeposit": true, "openLiveAccount": false})", true, false},
        {R"({"finishFirstDeposit": 0, "openLiveAccount": "1"})", false, true},
        {R"({"finishFirstDeposit": "yes", "openLiveAccount": null})", true, false},
        {R"({})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto tag = PXMBaseDTO::modelWithJSONString<PXMUserTagDTO>(c.json);
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->finishFirstDeposit, c.finishFirstDeposit);
        EXPECT_EQ(tag->openLiveAccount, c.openLiveAccount);
    }
}

}  // namespace
