/*
 * Feeds response bodies and transport errors into PXMResponseResult and checks what callers then
 * see: code, message, data, paging flag and records. Reading comes first and turns anything that
 * is not a usable JSON object into one local failure. Two optional steps build on a read result:
 * pageAnswer demands a well-formed page, and mapResponseData turns the data into typed records.
 * Most tests are tables of bodies with the expected outcome beside them.
 */
#include "Request/PXMResponseResult.h"

#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A small record for the mapping tests. describeFields ties each JSON key to the member that
// receives its value.
struct SampleDTO : PXMBaseDTO {
    std::optional<std::string> name;
    int64_t size = 0;
    void describeFields(Fields& fields) override {
        fields("name", name);
        fields("size", size);
    }
};

// Stands for a request's completion: body and error come in the same two optionals, and leaving
// the error out means that the transport reported none.
PXMResponseResult read(const std::optional<std::string>& body,
                       const std::optional<PXMNetworkError>& error = std::nullopt) {
    return PXMResponseResult::responseResultWithOCResponseObject(body, error);
}

// Looked up in the bundle at each call, so the tests compare with the localized text in use and
// not with one language's wording.
std::string netError() { return BundleEx::mainBundle().localizedStringForKey("Net_Error"); }

TEST(PXMResponseResultTest, CodeIsReadAsAWholeNumberWhateverItsForm) {
    struct Case {
        const char* body;
        int64_t code;
    };
    // A number, a text with or without a leading blank, and 540.0 all give the whole number. A
    // missing, null or non-numeric code gives 0, so 0 does not tell these cases apart. Negative
    // codes keep their sign.
    const std::vector<Case> cases = {
        {R"({"code":200})", 200},   {R"({"code":"200"})", 200},  {R"({"code":" 402"})", 402},
        {R"({"code":540.0})", 540}, {R"({"msg":"no code"})", 0}, {R"({"code":"abc"})", 0},
        {R"({"code":null})", 0},    {R"({"code":-7})", -7},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(read(testCase.body).responseCode(), testCase.code) << testCase.body;
    }
}

TEST(PXMResponseResultTest, MessageIsTakenOnlyWhenItIsText) {
    EXPECT_EQ(read(R"({"code":1,"msg":"Insufficient margin"})").responseMessage(), "Insufficient margin");
    // A number is not turned into the text "12"; the message is absent, just as when the key is
    // missing.
    EXPECT_EQ(read(R"({"code":1,"msg":12})").responseMessage(), std::nullopt);
    EXPECT_EQ(read(R"({"code":1})").responseMessage(), std::nullopt);
}

TEST(PXMResponseResultTest, EveryUnusableAnswerIsTheLocalFailureWithTheNetworkErrorText) {
    struct Case {
        const char* name;
        std::optional<std::string> body;
        std::optional<PXMNetworkError> error;
    };
    // Complete and successful by itself. Paired with an error below, it shows that the error wins
    // over a readable body.
    const std::string envelope = R"({"code":200,"msg":"ok","data":[1]})";
    // The first four rows carry no error and fail because of the body alone. A list and a quoted
    // text are valid JSON, yet neither is the object that an answer must be.
    const std::vector<Case> cases = {
        {"no answer", std::nullopt, std::nullopt},
        {"not JSON", std::string("<html>busy</html>"), std::nullopt},
        {"a JSON list", std::string("[1,2]"), std::nullopt},
        {"a JSON text", std::string(R"("ok")"), std::nullopt},
        {"an error, even with an envelope", envelope,
         PXMNetworkError::fromTransport(net::HttpError::httpStatus(502), 502)},
        {"invalid address", std::nullopt, PXMNetworkError::invalidURL("Invalid URL or HTTP method")},
        {"time-out", std::nullopt, PXMNetworkError::fromTransport({net::HttpErrorKind::TimedOut, "timed out"}, 0)},
        {"offline", std::nullopt, PXMNetworkError::fromTransport({net::HttpErrorKind::Offline, "offline"}, 0)},
        {"wrong content type", envelope, PXMNetworkError::unacceptableContentType("text/html", 200)},
        {"empty body", std::nullopt, PXMNetworkError::emptyBody(200)},
        {"unreadable file", std::nullopt, PXMNetworkError::fileReadFailed()},
        {"body not enciphered", std::nullopt, PXMNetworkError::encipherFailed()},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const PXMResponseResult result = read(testCase.body, testCase.error);
        EXPECT_EQ(result.responseCode(), 500);
        EXPECT_EQ(result.responseMessage(), netError());
        EXPECT_FALSE(result.hasData());
        // The body is kept exactly as received even though the result is a failure, and stays
        // absent if there was none.
        EXPECT_EQ(result.originResponseData(), testCase.body);
    }
}

TEST(PXMResponseResultTest, PagedDataIsFlattenedOnlyWhenBothListAndHaveNextAreThere) {
    // With both keys present the list takes the place of the whole data object, so total is gone
    // from rawData and haveNext is read through its own getter.
    const auto paged = read(R"({"code":200,"data":{"list":[{"name":"a"},{"name":"b"}],"haveNext":true,"total":9}})");
    ASSERT_NE(paged.rawData(), nullptr);
    EXPECT_EQ(*paged.rawData(), Json::parse(R"([{"name":"a"},{"name":"b"}])"));
    EXPECT_TRUE(paged.haveNext());

    const auto lastPage = read(R"({"code":200,"data":{"list":[],"haveNext":"false"}})");
    EXPECT_FALSE(lastPage.haveNext());

    // Without haveNext the object is no page: it stays whole, total included, and haveNext falls
    // back to false.
    const auto listOnly = read(R"({"code":200,"data":{"list":[1],"total":1}})");
    EXPECT_EQ(*listOnly.rawData(), Json::parse(R"({"list":[1],"total":1})"));
    EXPECT_FALSE(listOnly.haveNext());
}

TEST(PXMResponseResultTest, AsAPageABrokenPageIsTheLocalFailureAndAnythingElseStaysAsItCame) {
    struct Case {
        const char* body;
        int64_t code;
        bool haveNext;
    };
    // A page needs an array under list and a real boolean under haveNext: the text "true", an
    // object as list, a bare array or no data at all turn a 200 into 500. The 403 is no success to
    // begin with, so it passes with its own code.
    const std::vector<Case> cases = {
        {R"({"code":200,"data":{"list":[{"name":"a"}],"haveNext":true}})", 200, true},
        {R"({"code":200,"data":{"list":[],"haveNext":false}})", 200, false},
        {R"({"code":200,"data":{"list":[]}})", 500, false},
        {R"({"code":200,"data":{"haveNext":true}})", 500, false},
        {R"({"code":200,"data":{"list":{},"haveNext":true}})", 500, false},
        {R"({"code":200,"data":{"list":[],"haveNext":"true"}})", 500, false},
        {R"({"code":200,"data":[{"name":"a"}]})", 500, false},
        {R"({"code":200})", 500, false},
        {R"({"code":403,"msg":"refused"})", 403, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const PXMResponseResult page = read(std::string(c.body)).pageAnswer();
        EXPECT_EQ(page.responseCode(), c.code);
        EXPECT_EQ(page.haveNext(), c.haveNext);
        if (c.code == PXMResponseResult::kCodeLocalFailure) {
            EXPECT_EQ(page.responseMessage(), netError());
            EXPECT_FALSE(page.hasData()) << "nothing of a broken page is shown";
        }
    }
}

TEST(PXMResponseResultTest, DataBecomesRecordsOfTheClass) {
    const auto modelClass = PXMResponseResult::modelClass<SampleDTO>();

    // The size arrives as the text "3" and is converted to the field's integer type.
    auto one = read(R"({"code":200,"data":{"name":"a","size":"3"}})");
    one.mapResponseData(modelClass);
    ASSERT_NE(one.record<SampleDTO>(), nullptr);
    EXPECT_EQ(one.record<SampleDTO>()->name, "a");
    EXPECT_EQ(one.record<SampleDTO>()->size, 3);

    // The list is taken out of the page first and then mapped element by element. The 7 is
    // dropped, so records can be shorter than the list and their positions can shift: "b" moves
    // from index 2 to 1.
    auto page = read(R"({"code":200,"data":{"list":[{"name":"a"},7,{"name":"b"}],"haveNext":true,"x":1}})");
    page.mapResponseData(modelClass);
    const auto records = page.records<SampleDTO>();
    ASSERT_EQ(records.size(), 2u) << "elements that are no objects are skipped";
    EXPECT_EQ(records[0]->name, "a");
    EXPECT_EQ(records[1]->name, "b");
    EXPECT_TRUE(page.haveNext());

    // Both the object and its list element have a name. Getting "whole" and not "a" proves that
    // the list was not unwrapped.
    auto listWithoutHaveNext = read(R"({"code":200,"data":{"list":[{"name":"a"}],"name":"whole"}})");
    listWithoutHaveNext.mapResponseData(modelClass);
    ASSERT_NE(listWithoutHaveNext.record<SampleDTO>(), nullptr) << "one record made of the whole object";
    EXPECT_EQ(listWithoutHaveNext.record<SampleDTO>()->name, "whole");

    // A text can't fill a record, so mapping leaves it in rawData, where the caller can still read
    // it.
    auto text = read(R"({"code":200,"data":"https://cdn.example.com/a.png"})");
    text.mapResponseData(modelClass);
    ASSERT_NE(text.rawData(), nullptr);
    EXPECT_EQ(*text.rawData(), "https://cdn.example.com/a.png");
}

TEST(PXMResponseResultTest, NullDataBecomesNothingWithOrWithoutARecordClass) {
    // Runs with an empty ModelClass and with a real one: null data must yield neither raw data nor
    // an empty record.
    for (const auto& modelClass : {PXMResponseResult::ModelClass(), PXMResponseResult::modelClass<SampleDTO>()}) {
        auto result = read(R"({"code":200,"data":null})");
        result.mapResponseData(modelClass);
        EXPECT_FALSE(result.hasData());
    }
    auto raw = read(R"({"code":200,"data":{"k":1}})");
    raw.mapResponseData(nullptr);
    EXPECT_EQ(*raw.rawData(), Json::parse(R"({"k":1})")) << "no record class keeps the data as sent";
}

TEST(PXMResponseResultTest, SwitchLookupFollowsTheFirstEntryOfTheType) {
    struct Case {
        const char* body;
        bool enabled;
    };
    // The first entry of the wanted type decides: DISABLE followed by ENABLE is off. Elements that
    // are no objects are passed over, and a single object counts like a list of one. With code 500
    // the switch is off even though its entry says ENABLE, and other data or none is off too.
    const std::vector<Case> cases = {
        {R"({"code":200,"data":[{"type":"NEWS_ANALYSIS","status":"ENABLE"}]})", true},
        {R"({"code":200,"data":[{"type":"NEWS_ANALYSIS","status":"DISABLE"},{"type":"NEWS_ANALYSIS","status":"ENABLE"}]})",
         false},
        {R"({"code":200,"data":["junk",{"type":"NEWS_ANALYSIS","status":"ENABLE"}]})", true},
        {R"({"code":200,"data":{"type":"NEWS_ANALYSIS","status":"ENABLE"}})", true},
        {R"({"code":200,"data":[{"type":"OTHER","status":"ENABLE"}]})", false},
        {R"({"code":500,"data":[{"type":"NEWS_ANALYSIS","status":"ENABLE"}]})", false},
        {R"({"code":200,"data":"ENABLE"})", false},
        {R"({"code":200})", false},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(read(testCase.body).enabelForKey("NEWS_ANALYSIS"), testCase.enabled) << testCase.body;
    }
}

}  // namespace
