/*
 * Checks the texts the piggy bank shows: the line about another user's withdrawal, the title of a
 * task with its step count, and the balance taken from a server response. The expected lines are
 * English, so the fixture fixes the language before each test and drops that setting afterwards.
 */
#include "Business/User/Piggy/Model/PXMUserPiggyBankPostModel.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankTaskModel.h"
#include "Business/User/Piggy/Network/PXMUserPiggyBankNetwork.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class PXMUserPiggyBankModelTest : public ::testing::Test {
protected:
    void SetUp() override { BundleEx::setLanguage("en"); }
    void TearDown() override { BundleEx::setLanguage(std::nullopt); }
};

TEST_F(PXMUserPiggyBankModelTest, TheNoticeLineFallsBackOnlyForAbsentValues) {
    struct Case {
        Json json;
        const char* line;
    };
    // Only a missing value gets a substitute, the unknown-user name or 0. Empty text counts as
    // present, so the last line starts with a blank and ends at the dollar sign.
    const Case cases[] = {
        {{{"nickname", "Ann"}, {"amount", "12.5"}}, "Ann withdrew $12.5"},
        {Json::object(), "User Unknown withdrew $0"},
        {{{"nickname", ""}, {"amount", ""}}, " withdrew $"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json.dump());
        const auto post = PXMBaseDTO::modelWithJSON<PXMUserPiggyBankPostModel>(each.json);
        ASSERT_TRUE(post);
        EXPECT_EQ(post->u_title(), each.line);
    }
}

TEST_F(PXMUserPiggyBankModelTest, TheTaskTitleCountsStepsAndKeepsItsFirstReading) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    struct Case {
        int64_t finished;
        int64_t total;
        const char* text;
        bool highlighted;  // the finished count in the main colour
    };
    // The count is added only for a total above zero, so totals of 0 and -1 leave the bare name.
    // The highlight starts once finished reaches the total, and 7 of 5 still has it.
    const Case cases[] = {
        {0, 0, "Trade", false}, {0, 5, "Trade(0/5)", false}, {5, 5, "Trade(5/5)", true}, {7, 5, "Trade(7/5)", true},
        {3, -1, "Trade", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        PXMUserPiggyBankTaskModel task;
        task.name = "Trade";
        task.finished = each.finished;
        task.total = each.total;
        const ui::AttributedString& title = task.u_titleAttr();
        EXPECT_EQ(title.string(), each.text);
        if (each.total > 0) {
            // The 5 is the length of "Trade", so the search begins after the name. In "Trade(5/5)"
            // the first hit is the finished count at position 6, not the total at position 8.
            const auto count = title.rangeOf(std::to_string(each.finished), 5);
            ASSERT_TRUE(count);
            EXPECT_EQ(title.attributesAt(count->location).foregroundColor,
                      each.highlighted ? theme.mainColor : theme.titleColor);
        }
    }
    // The first reading builds the title and keeps it, so a later change to finished does not
    // show. Setting the title to nothing discards it, and the next reading builds it from the
    // current numbers. Code that changes a task after its title was read has to do the same.
    PXMUserPiggyBankTaskModel kept;
    kept.name = "Trade";
    kept.total = 5;
    EXPECT_EQ(kept.u_titleAttr().string(), "Trade(0/5)");
    kept.finished = 2;
    EXPECT_EQ(kept.u_titleAttr().string(), "Trade(0/5)") << "kept until set to nothing";
    kept.setU_titleAttr(std::nullopt);
    EXPECT_EQ(kept.u_titleAttr().string(), "Trade(2/5)");
}

TEST_F(PXMUserPiggyBankModelTest, TheBalanceIsShownAsItCame) {
    struct Case {
        const char* envelope;
        const char* balance;
    };
    // The text "128.50" keeps its final zero, which a trip through a number would lose. Empty and
    // missing balances both show as "0", and a numeric balance is turned into text.
    const Case cases[] = {
        {R"({"code":200,"data":{"balance":"128.50"}})", "128.50"},
        {R"({"code":200,"data":{"balance":""}})", "0"},
        {R"({"code":200,"data":{}})", "0"},
        {R"({"code":200,"data":{"balance":12.5}})", "12.5"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.envelope);
        const auto result = PXMResponseResult::responseResultWithOCResponseObject(std::string(each.envelope), std::nullopt);
        EXPECT_EQ(PXMUserPiggyBankNetwork::balanceText(result), each.balance);
    }
}

}  // namespace
