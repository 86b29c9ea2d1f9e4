/*
 * Tests the HTTP client underneath PXMBaseNetwork: how parameters and headers go out, which
 * answers count as a success, and how redirects, size, time-outs and uploads are handled. Most
 * tests register an answer on the TestServer, call send(), and then compare the returned Outcome
 * and the recorded request with what is expected. The client reports through separate success and
 * failure callbacks, which send() folds into one Outcome. Time-outs run on the manual clock, so
 * they pass only when a test advances it.
 */
#include "Request/Client/PXMHTTPClient.h"

#include "support/ManualClockTest.h"
#include "support/TestServer.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kClientWaitMs = 5000;

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, and a plain char may be negative.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// What one request ended with.
struct Outcome {
    // Empty after a failure, but also after a success without content, such as a 204. Whether a
    // request succeeded is therefore read from error, not from here.
    std::optional<std::string> body;
    std::optional<PXMNetworkError> error;
};

class PXMHTTPClientTest : public ManualClockTest {
protected:
    // Sends one request and waits for whichever callback comes. The 30 second time-out cannot
    // strike here, because nothing in this helper advances the manual clock.
    Outcome send(const std::string& method, const std::string& path, const Json& parameters,
                 const Json& headers = Json::object(), int64_t style = PXMHTTPClient::kParameterStyleForm) {
        std::optional<Outcome> outcome;
        client.pxm_dataTaskWithURL(
            server.url(path), method, parameters, headers, style, 30.0,
            [&](const std::optional<std::string>& body) {
                outcome = Outcome{body, std::nullopt};
            },
            [&](const PXMNetworkError& error) {
                outcome = Outcome{std::nullopt, error};
            });
        EXPECT_TRUE(core::runUntil([&] { return outcome.has_value(); }, kClientWaitMs)) << "no report";
        // If no report came in time, the caller gets an Outcome with neither body nor error, and
        // the failed expectation above has already marked the test.
        return outcome.value_or(Outcome{});
    }

    TestServer server;
    // Declared after the server and so destroyed before it: the client is gone by the time the
    // server shuts down.
    PXMHTTPClient client;
};

// The method decides where the parameters go and the style only shapes a body: GET uses the query
// even in the JSON style. Form pairs are sorted by name and true becomes 1, while a JSON body
// keeps the caller's order and its own types. The lower-case "post" checks that the method is sent
// in upper case.
TEST_F(PXMHTTPClientTest, ParametersTravelSortedInTheQueryOrTheBodyByMethodAndStyle) {
    struct Case {
        const char* name;
        std::string method;
        int64_t style;
        std::string rawQuery;
        std::string contentType;
        std::string body;
    };
    // Deliberately out of alphabetical order, so that a sorted query and an unsorted JSON body can
    // be told apart.
    const Json parameters = {{"zeta", "a b"}, {"alpha", 1}, {"mid", true}};
    const std::vector<Case> cases = {
        {"GET in the form style", "GET", PXMHTTPClient::kParameterStyleForm, "alpha=1&mid=1&zeta=a%20b", "", ""},
        {"GET in the JSON style still uses the query", "GET", PXMHTTPClient::kParameterStyleJSON,
         "alpha=1&mid=1&zeta=a%20b", "", ""},
        {"DELETE in the form style", "DELETE", PXMHTTPClient::kParameterStyleForm, "alpha=1&mid=1&zeta=a%20b", "", ""},
        {"PUT in the form style", "PUT", PXMHTTPClient::kParameterStyleForm, "",
         "application/x-www-form-urlencoded; charset=utf-8", "alpha=1&mid=1&zeta=a%20b"},
        {"POST in the JSON style", "post", PXMHTTPClient::kParameterStyleJSON, "", "application/json",
         R"({"zeta":"a b","alpha":1,"mid":true})"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.answer(upper(testCase.method), "/echo", TestAnswer::json("{}"));
        const Outcome outcome = send(testCase.method, "/echo", parameters, {}, testCase.style);
        EXPECT_FALSE(outcome.error.has_value());
        const RecordedRequest& seen = server.requests().back();
        EXPECT_EQ(seen.method, upper(testCase.method));
        EXPECT_EQ(seen.rawQuery, testCase.rawQuery);
        // A missing header reads as "" here, which is what the rows without a body expect.
        EXPECT_EQ(seen.header("Content-Type").value_or(""), testCase.contentType);
        EXPECT_EQ(seen.body, testCase.body);
    }
}

// Names are sorted on both levels, so b[x] precedes b[y] although y was given first. A list
// repeats a[] and keeps the order of its items, since that order carries meaning. A null still
// sends its name, with an empty value.
TEST_F(PXMHTTPClientTest, NestedValuesFlattenIntoBracketedNames) {
    const Json parameters = {{"b", {{"y", 2}, {"x", "1"}}}, {"a", Json::array({"p", "q"})}, {"c", nullptr}};
    EXPECT_EQ(PXMHTTPClient::formFields(parameters),
              (net::FormFields{{"a[]", "p"}, {"a[]", "q"}, {"b[x]", "1"}, {"b[y]", "2"}, {"c", ""}}));
}

// A text value goes out as it is, without JSON quotes around it, and the number 3 becomes "3".
TEST_F(PXMHTTPClientTest, HeadersGoOutAsTexts) {
    server.answer("GET", "/h", TestAnswer::json("{}"));
    send("GET", "/h", nullptr, {{"GeneralParam", R"({"os":"IOS"})"}, {"X-Count", 3}});
    EXPECT_EQ(server.requests().back().header("GeneralParam"), R"({"os":"IOS"})");
    EXPECT_EQ(server.requests().back().header("X-Count"), "3");
}

// The failure callback runs before the call returns, so a caller must have whatever its callback
// uses ready beforehand. The null task tells it that there is nothing to cancel.
TEST_F(PXMHTTPClientTest, InvalidAddressFailsAtOnceWithoutTouchingTheNetwork) {
    std::optional<PXMNetworkError> error;
    const auto task = client.pxm_dataTaskWithURL(
        "", "GET", nullptr, nullptr, 0, 30.0, [](const std::optional<std::string>&) { FAIL() << "no success"; },
        [&](const PXMNetworkError& failure) { error = failure; });
    ASSERT_TRUE(error.has_value()) << "reported inside the call";
    EXPECT_EQ(error->kind, PXMNetworkError::Kind::InvalidURL);
    EXPECT_EQ(error->message, "Invalid URL or HTTP method");
    EXPECT_EQ(task, nullptr);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PXMHTTPClientTest, AnswersAreValidatedBeforeAnyoneReadsThem) {
    struct Case {
        const char* name;
        std::string method;
        TestAnswer answer;
        Json headers;
        // Empty means that the request is expected to succeed.
        std::optional<PXMNetworkError::Kind> failure;
        std::optional<std::string> body;
    };
    const Json acceptJson = {{"Accept", "application/json"}};
    const std::vector<Case> cases = {
        {"200 with a body", "GET", TestAnswer::json(R"({"code":200})"), Json::object(), std::nullopt,
         R"({"code":200})"},
        {"200 with an empty body", "GET", TestAnswer::json(""), Json::object(), PXMNetworkError::Kind::EmptyBody,
         std::nullopt},
        {"204 with an empty body", "GET", TestAnswer::text(204, ""), Json::object(), std::nullopt, std::nullopt},
        {"HEAD with an empty body", "HEAD", TestAnswer::text(200, ""), Json::object(), std::nullopt, std::nullopt},
        {"status outside 200-299", "GET", TestAnswer::text(503, R"({"code":200})"), Json::object(),
         PXMNetworkError::Kind::Transport, std::nullopt},
        {"html where JSON is accepted",
         "GET",
         {200, {{"Content-Type", "text/html"}}, "<p>maintenance</p>"},
         acceptJson,
         PXMNetworkError::Kind::UnacceptableContentType,
         std::nullopt},
        {"JSON with parameters where JSON is accepted",
         "GET",
         {200, {{"Content-Type", "application/json; charset=utf-8"}}, "{}"},
         acceptJson,
         std::nullopt,
         "{}"},
        {"any type where a family is accepted",
         "GET",
         {200, {{"Content-Type", "text/plain"}}, "ok"},
         {{"Accept", "application/json, text/*"}},
         std::nullopt,
         "ok"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.answer(testCase.method, "/v", testCase.answer);
        const Outcome outcome = send(testCase.method, "/v", nullptr, testCase.headers);
        if (testCase.failure) {
            ASSERT_TRUE(outcome.error.has_value());
            EXPECT_EQ(outcome.error->kind, *testCase.failure);
        } else {
            EXPECT_FALSE(outcome.error.has_value());
        }
        // Compared for failures too: a rejected answer must not hand its body on, so the
        // maintenance page never reaches a caller.
        EXPECT_EQ(outcome.body, testCase.body);
    }
}

// The refusal covers the whole redirect instead of stripping the headers and going on. /same has a
// relative Location and stays on this server, /away leads to a second server, and /host keeps the
// port but changes the host name, which is enough to make it another origin. Both 302 and 307 are
// covered.
TEST_F(PXMHTTPClientTest, CredentialsNeverFollowARedirectToAnotherOrigin) {
    TestServer other;
    other.answer("GET", "/collect", TestAnswer::json(R"({"code":200})"));
    server.answer("GET", "/target", TestAnswer::json(R"({"code":200})"));
    server.answer("GET", "/same", {302, {{"Location", "/target"}}, ""});
    server.answer("GET", "/away", {302, {{"Location", other.url("/collect")}}, ""});
    server.answer("GET", "/host",
                  {307, {{"Location", "http://localhost:" + std::to_string(server.port()) + "/target"}}, ""});
    const Json credentials = {{"Authorization", "Bearer secret"}, {"GeneralParam", "device"}};
    struct Case {
        const char* path;
        bool followed;
    };
    for (const Case& testCase : {Case{"/same", true}, Case{"/away", false}, Case{"/host", false}}) {
        SCOPED_TRACE(testCase.path);
        // Counted per case, because the server keeps its records from one case to the next. A
        // followed redirect adds two requests, /same and then /target, and a refused one adds just
        // the first.
        const std::size_t before = server.requests().size();
        const Outcome outcome = send("GET", testCase.path, nullptr, credentials);
        if (testCase.followed) {
            EXPECT_FALSE(outcome.error.has_value());
            ASSERT_EQ(server.requests().size(), before + 2);
            EXPECT_EQ(server.requests().back().path, "/target");
            EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer secret") << "same origin keeps them";
        } else {
            ASSERT_TRUE(outcome.error.has_value());
            ASSERT_TRUE(outcome.error->transport.has_value());
            EXPECT_EQ(outcome.error->transport->kind, net::HttpErrorKind::RedirectRefused);
            EXPECT_EQ(server.requests().size(), before + 1) << "another host name is another origin";
        }
    }
    EXPECT_TRUE(other.requests().empty()) << "nothing reached the other origin";
}

// One byte over the cap is the smallest body that has to fail. None of it is delivered, not even
// the part that would have fitted.
TEST_F(PXMHTTPClientTest, AnAnswerOverTheSizeCapFails) {
    server.answer("GET", "/huge", TestAnswer::json(std::string(PXMHTTPClient::kMaxResponseBytes + 1, ' ')));
    const Outcome outcome = send("GET", "/huge", nullptr);
    ASSERT_TRUE(outcome.error.has_value());
    ASSERT_TRUE(outcome.error->transport.has_value());
    EXPECT_EQ(outcome.error->transport->kind, net::HttpErrorKind::ResponseTooLarge);
    EXPECT_FALSE(outcome.body.has_value());
}

// The status stays on the error itself, so a caller can tell a 503 from another refusal, while the
// transport's kind sets a bad status apart from a time-out or an oversized answer.
TEST_F(PXMHTTPClientTest, StatusErrorKeepsTheStatus) {
    server.answer("GET", "/down", TestAnswer::text(503, "down"));
    const Outcome outcome = send("GET", "/down", nullptr);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->status, 503);
    ASSERT_TRUE(outcome.error->transport.has_value());
    EXPECT_EQ(outcome.error->transport->kind, net::HttpErrorKind::HttpStatus);
}

// The server holds its answer back, so nothing but the time-out can end this request. 15.0 seconds
// are 15000 ms: after 14999 there must be no error yet, and the last millisecond brings it.
TEST_F(PXMHTTPClientTest, RequestStillPendingAtItsTimeOutFails) {
    server.answer("GET", "/slow", TestAnswer::none());
    std::optional<PXMNetworkError> error;
    client.pxm_dataTaskWithURL(
        server.url("/slow"), "GET", nullptr, nullptr, 0, 15.0, [](const std::optional<std::string>&) {},
        [&](const PXMNetworkError& failure) { error = failure; });
    // The clock may move only after the server has seen the request. Otherwise the test could time
    // out a request that was never sent.
    ASSERT_TRUE(core::runUntil([&] { return !server.requests().empty(); }, kClientWaitMs));
    advance(14'999);
    EXPECT_FALSE(error.has_value());
    advance(1);
    ASSERT_TRUE(core::runUntil([&] { return error.has_value(); }, kClientWaitMs));
    ASSERT_TRUE(error->transport.has_value());
    EXPECT_EQ(error->transport->kind, net::HttpErrorKind::TimedOut);
}

// Text parts keep the caller's order, uploadType before n, unlike form fields, which are sorted.
// The file closes the list, and its name and type are the ones passed in.
TEST_F(PXMHTTPClientTest, UploadSendsTheTextPartsFirstThenTheFile) {
    server.answer("POST", "/up", TestAnswer::json(R"({"code":200})"));
    std::optional<Outcome> outcome;
    std::vector<int64_t> progress;
    // The file's bytes are given with an explicit length and are not valid UTF-8, so the
    // comparison at the end shows that they pass through unchanged as raw data.
    client.pxm_uploadWithURL(
        server.url("/up"), {{"uploadType", "PROFILE_PHOTO"}, {"n", 2}}, {{"Authorization", "Bearer t"}},
        std::string("\xff\xd8jpeg", 6), "file", "upload.png", "image/png", 30.0,
        [&](int64_t sent, int64_t) { progress.push_back(sent); },
        [&](const std::optional<std::string>& body) {
            outcome = Outcome{body, std::nullopt};
        },
        [&](const PXMNetworkError& error) {
            outcome = Outcome{std::nullopt, error};
        });
    ASSERT_TRUE(core::runUntil([&] { return outcome.has_value(); }, kClientWaitMs));
    EXPECT_FALSE(outcome->error.has_value());

    const RecordedRequest& seen = server.requests().back();
    EXPECT_EQ(seen.header("Authorization"), "Bearer t");
    ASSERT_EQ(seen.parts.size(), 3u);
    EXPECT_EQ(seen.parts[0].name, "uploadType");
    EXPECT_EQ(seen.parts[0].data, "PROFILE_PHOTO");
    EXPECT_FALSE(seen.parts[0].fileName.has_value());
    EXPECT_EQ(seen.parts[1].name, "n");
    EXPECT_EQ(seen.parts[1].data, "2");
    EXPECT_EQ(seen.parts[2].name, "file");
    EXPECT_EQ(seen.parts[2].fileName, "upload.png");
    EXPECT_EQ(seen.parts[2].contentType, "image/png");
    EXPECT_EQ(seen.parts[2].data, std::string("\xff\xd8jpeg", 6));
    // Checks only that progress was reported at all; how many reports come and how large they are
    // is left open.
    ASSERT_FALSE(progress.empty());
}

}  // namespace
