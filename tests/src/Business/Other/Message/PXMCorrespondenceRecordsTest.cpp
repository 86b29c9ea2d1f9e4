#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"
#include "Business/Other/Message/VW/PXMCorrespondenceListTVCL.h"
#include "Request/PXMResponseResult.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMCorrespondenceRecordsTest, AMessageTakesItsIdFromIdOrElseFromIdField) {
    const struct {
        const char* json;
        int64_t idField;
    } cases[] = {
        {R"({"id": 7, "title": "a"})", 7},
        {R"({"idField": 8})", 8},
        {R"({"idField": "9"})", 9},
        {R"({"id": 7, "idField": 8})", 7},
        {R"({"title": "no id"})", 0},
        {R"({"idField": {"x": 1}})", 0},
    };
    for (const auto& each : cases) {
        const auto record = PXMCorrespondenceListDTO::modelWithJSONString<PXMCorrespondenceListDTO>(each.json);
        ASSERT_TRUE(record) << each.json;
        EXPECT_EQ(record->idField, each.idField) << each.json;
    }
}

TEST(PXMCorrespondenceRecordsTest, OnlyALinkWithCharactersOpensAnything) {
    const struct {
        const char* json;
        bool linked;
    } cases[] = {
        {R"({"link": "vexlin://qzr/app/aboutus"})", true},
        {R"({"link": "https://www.vexlin.test/a"})", true},
        {R"({"link": ""})", false},
        {R"({"link": null})", false},
        {R"({})", false},
    };
    for (const auto& each : cases) {
        const auto record = PXMCorrespondenceListDTO::modelWithJSONString<PXMCorrespondenceListDTO>(each.json);
        ASSERT_TRUE(record) << each.json;
        EXPECT_EQ(record->hasLink(), each.linked) << each.json;
    }
}

TEST(PXMCorrespondenceRecordsTest, ATypeReadsItsUnreadCountTolerantly) {
    const struct {
        const char* json;
        int64_t unread;
    } cases[] = {
        {R"({"typeCode": "A", "unreadCount": 12})", 12},
        {R"({"unreadCount": "3"})", 3},
        {R"({"unreadCount": -1})", -1},
        {R"({"unreadCount": "x"})", 0},
        {R"({})", 0},
    };
    for (const auto& each : cases) {
        const auto record = PXMCorrespondenceTypeDTO::modelWithJSONString<PXMCorrespondenceTypeDTO>(each.json);
        ASSERT_TRUE(record) << each.json;
        EXPECT_EQ(record->unreadCount, each.unread) << each.json;
    }
}

// Only a success whose data is a text of digits counts; a number, a missing
// value, a failure or any other text is no unread announcement.
TEST(PXMCorrespondenceRecordsTest, TheAnnouncementCountCountsOnlyForATextOfDigits) {
    const struct {
        const char* envelope;
        int64_t count;
    } cases[] = {
        {R"({"code": 200, "msg": "success", "data": "3"})", 3},
        {R"({"code": 200, "msg": "success", "data": "0"})", 0},
        {R"({"code": 200, "msg": "success", "data": "12"})", 12},
        {R"({"code": 200, "msg": "success", "data": 3})", 0},
        {R"({"code": 200, "msg": "success"})", 0},
        {R"({"code": 500, "msg": "down", "data": "3"})", 0},
        {R"({"code": 200, "msg": "success", "data": "-2"})", 0},
        {R"({"code": 200, "msg": "success", "data": "3 new"})", 0},
        {R"({"code": 200, "msg": "success", "data": ""})", 0},
        {R"({"code": 200, "msg": "success", "data": "99999999999999999999999"})", 0},
    };
    for (const auto& each : cases) {
        const auto result = PXMResponseResult::responseResultWithOCResponseObject(std::string(each.envelope), std::nullopt);
        EXPECT_EQ(PXMCorrespondenceTypeDTO::noticeUnreadCountFromResponse(result), each.count) << each.envelope;
    }
}

TEST(PXMCorrespondenceRecordsTest, AMissingOrZeroTimeShowsDashesNot1970) {
    EXPECT_EQ(PXMCorrespondenceListTVCL::timeText(0), "--");
    EXPECT_EQ(PXMCorrespondenceListTVCL::timeText(-5), "--");
    EXPECT_EQ(PXMCorrespondenceListTVCL::timeText(1e300), "--");
    const std::string shown = PXMCorrespondenceListTVCL::timeText(1'796'115'600'000);
    EXPECT_NE(shown.find("Dec 2026"), std::string::npos) << shown;
    EXPECT_EQ(shown.size(), std::string("09:00:00, 01 Dec 2026").size()) << shown;
}

}  // namespace
