/*
 * Parses headline records from JSON text and checks when one counts as having a thumbnail, and
 * that its fields survive being written out with toJSONString and read again.
 */
#include "Business/Home/DTO/PXMHeadlinesDTO.h"

#include <gtest/gtest.h>

namespace {

TEST(PXMHeadlinesDTOTest, OnlyANonEmptyThumbnailMakesAnImageRow) {
    struct Case {
        const char* json;
        bool image;
    };
    // A banner image does not stand in for a missing thumbnail: the third record has one and still
    // makes no image row.
    const Case cases[] = {
        {R"({"thumbnail":"https://example.com/t.png"})", true},
        {R"({"thumbnail":""})", false},
        {R"({"thumbnail":null,"bannerImg":"https://example.com/b.png"})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(PXMBaseDTO::modelWithJSONString<PXMHeadlinesDTO>(c.json)->hasThumbnail(), c.image);
    }
}

TEST(PXMHeadlinesDTOTest, EveryFieldComesBackFromTheCachedText) {
    const auto record = PXMBaseDTO::modelWithJSONString<PXMHeadlinesDTO>(
        R"({"id":1003,"jumpURL":"https://example.com/a","pageviews":0,"source":"Desk","support":12,)"
        R"("supportFlag":true,"thumbnail":"t.png","bannerImg":"b.png","time":1700000000123,"title":"Gold climbs"})");
    // Both parse results are asserted before use, since dereferencing an empty optional is
    // undefined.
    ASSERT_TRUE(record.has_value());
    const auto again = PXMBaseDTO::modelWithJSONString<PXMHeadlinesDTO>(record->toJSONString());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->id, 1003);
    EXPECT_EQ(again->jumpURL, "https://example.com/a");
    EXPECT_EQ(again->pageviews, 0);
    EXPECT_EQ(again->source, "Desk");
    EXPECT_EQ(again->support, 12);
    EXPECT_TRUE(again->supportFlag);
    EXPECT_EQ(again->thumbnail, "t.png");
    EXPECT_EQ(again->bannerImg, "b.png");
    // A millisecond time of thirteen digits fits a double exactly, so the round trip must not
    // change it.
    EXPECT_DOUBLE_EQ(again->time, 1700000000123.0);
    EXPECT_EQ(again->title, "Gold climbs");
}

}  // namespace
