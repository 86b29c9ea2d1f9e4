/*
 * Tests the HTTP client end to end against scripted local servers. A test scripts answers by
 * method and path, sends a request, runs the main loop until the completion has stored the
 * response, and then checks both that response and what the server recorded. Completions arrive
 * from the loop, so a test that doesn't run it sees no result. The last fixture replaces real time
 * with a clock that the test advances, for the time-out cases.
 */
#include "net/HttpClient.h"

#include "support/ManualClockTest.h"
#include "support/TestServer.h"

#include "core/Log.h"
#include "core/RunLoop.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <functional>

#include <optional>

namespace {

// Bound for each wait on the loop, so that a completion that fails to come ends in a failed check.
constexpr int64_t kWaitMs = 5000;

// Sends one request with client and waits for its completion.
net::HttpResponse fetch(net::HttpClient& client, const net::HttpRequest& request) {
    // Stays empty until the completion runs, which tells "no answer yet" apart from an answer with
    // default values.
    std::optional<net::HttpResponse> response;
    client.send(request, [&](const net::HttpResponse& answer) { response = answer; });
    EXPECT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs)) << "no completion";
    // After a failed wait the caller gets a default response and can go on to its own checks.
    return response.value_or(net::HttpResponse{});
}

// Compresses in a single call, with the input marked as complete. The output buffer has 64 bytes
// to spare for the gzip framing, so the 101-byte text used below gets 165 bytes; the string is
// then cut to what was written.
std::string gzipped(const std::string& text) {
    GZlibCompressor* compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, -1);
    std::string out(text.size() + 64, '\0');
    gsize read = 0;
    gsize written = 0;
    g_converter_convert(G_CONVERTER(compressor), text.data(), text.size(), out.data(), out.size(),
                        G_CONVERTER_INPUT_AT_END, &read, &written, nullptr);
    g_object_unref(compressor);
    out.resize(written);
    return out;
}

net::HttpRequest request(std::string method, std::string url) {
    net::HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    return request;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Hides the free function of the same name inside the fixture, hence the leading :: to reach
    // it.
    net::HttpResponse fetch(const net::HttpRequest& request) { return ::fetch(client, request); }

    // Declared before the client so that the client is destroyed first, while its server still
    // exists.
    TestServer server;
    net::HttpClient client;
};

TEST_F(HttpClientTest, GetSendsQueryItemsAfterTheUrlsOwnAndHeadersAndReadsTheAnswer) {
    server.answer("GET", "/quotes", {200, {{"X-Answer", "yes"}}, "[1,2]"});
    auto get = request("GET", server.url("/quotes?v=1"));
    // The note holds characters with a meaning of their own in a query: unescaped, its "&" and "="
    // would split it into a second item and its "+" could be read as a space.
    get.query = {{"symbol", "EUR/USD"}, {"note", "a b&c=d+é"}};
    get.headers = {{"X-Trace", "abc"}};

    const net::HttpResponse response = fetch(get);

    ASSERT_EQ(server.requests().size(), 1u);
    const RecordedRequest& seen = server.requests()[0];
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/quotes");
    // Checks the bytes on the wire: the URL's own v=1 stays in front, a space becomes %20 rather
    // than "+", and é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(seen.rawQuery, "v=1&symbol=EUR%2FUSD&note=a%20b%26c%3Dd%2B%C3%A9");
    EXPECT_EQ(seen.query, (net::FormFields{{"v", "1"}, {"symbol", "EUR/USD"}, {"note", "a b&c=d+é"}}));
    // Sent as X-Trace and looked up in lower case, since header names ignore case.
    EXPECT_EQ(seen.header("x-trace"), "abc");
    EXPECT_TRUE(seen.body.empty());

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "[1,2]");
    EXPECT_EQ(response.header("x-answer"), "yes");
}

TEST_F(HttpClientTest, BodiesGoOutEncodedWithTheirContentType) {
    struct Case {
        const char* name;
        std::string method;
        net::HttpBody body;
        net::HttpHeaders headers;
        std::string contentType;
        std::string rawBody;
    };
    // The repeated "user" field must arrive twice and in its place, so fields can't be merged by
    // name. In the PUT row the caller's Content-Type replaces the default one with its charset.
    // The JSON text goes out as given, with "b" still ahead of "a".
    const std::vector<Case> cases = {
        {"form", "POST", net::FormBody{{{"user", "ann lee"}, {"pass", "p&ss=wörd+"}, {"user", "again"}}}, {},
         "application/x-www-form-urlencoded; charset=utf-8", "user=ann%20lee&pass=p%26ss%3Dw%C3%B6rd%2B&user=again"},
        {"form with the caller's type", "PUT", net::FormBody{{{"a", "1"}}},
         {{"Content-Type", "application/x-www-form-urlencoded"}}, "application/x-www-form-urlencoded", "a=1"},
        {"json", "POST", net::JsonBody{R"({"b":2,"a":[1,"x"]})"}, {}, "application/json", R"({"b":2,"a":[1,"x"]})"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.answer(testCase.method, "/submit", TestAnswer::json("{}"));
        auto submit = request(testCase.method, server.url("/submit"));
        submit.body = testCase.body;
        submit.headers = testCase.headers;

        EXPECT_TRUE(fetch(submit).ok());

        // The server's record grows with each case, so the newest entry belongs to this one.
        const RecordedRequest& seen = server.requests().back();
        EXPECT_EQ(seen.method, testCase.method);
        EXPECT_EQ(seen.header("Content-Type"), testCase.contentType);
        EXPECT_EQ(seen.body, testCase.rawBody);
    }
    // Entry 0 is the form of the first case, decoded again to show that the escaping loses
    // nothing.
    EXPECT_EQ(server.requests()[0].formFields(),
              (net::FormFields{{"user", "ann lee"}, {"pass", "p&ss=wörd+"}, {"user", "again"}}));
}

TEST_F(HttpClientTest, MultipartUploadOfTwoFilesArrivesByteForByteWithProgress) {
    // Holds each byte value from 0 to 255 once, so any treatment of the file as text would show.
    std::string everyByte;
    for (int value = 0; value < 256; ++value) everyByte += static_cast<char>(value);
    // Looks like a part boundary and carries NUL bytes.
    using namespace std::string_literals;
    // The s suffix keeps the two NUL bytes; a plain literal would end at the first of them. The
    // text before the filler is 35 bytes long, which makes 100,035 in all.
    const std::string tricky = "\r\n--\r\nContent-Disposition: x\r\n\0\0end"s + std::string(100'000, 'z');
    server.answer("POST", "/common/upload", TestAnswer::json(R"({"code":200})"));
    auto upload = request("POST", server.url("/common/upload"));
    upload.body = net::MultipartBody{{
        net::MultipartPart::field("uploadType", "PROFILE_PHOTO"),
        net::MultipartPart::file("file", "upload.png", "image/png", everyByte),
        net::MultipartPart::file("voice", "note.m4a", "audio/mp4", tricky),
    }};
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::optional<net::HttpResponse> response;

    // The task is kept because its byte count is compared with the received body below.
    auto task = client.send(
        upload, [&](const net::HttpResponse& answer) { response = answer; },
        [&](int64_t sent, int64_t total) { progress.emplace_back(sent, total); });
    ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs));

    EXPECT_TRUE(response->ok());
    ASSERT_EQ(server.requests().size(), 1u);
    const RecordedRequest& seen = server.requests()[0];
    // The boundary is free to differ, so only the start of the value is compared. A missing header
    // becomes an empty string, for which rfind gives npos and the check fails.
    EXPECT_EQ(seen.header("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(seen.parts.size(), 3u);
    EXPECT_EQ(seen.parts[0].name, "uploadType");
    // A plain field must carry no file name at all, which is not the same as an empty one.
    EXPECT_EQ(seen.parts[0].fileName, std::nullopt);
    EXPECT_EQ(seen.parts[0].data, "PROFILE_PHOTO");
    EXPECT_EQ(seen.parts[1].name, "file");
    EXPECT_EQ(seen.parts[1].fileName, "upload.png");
    EXPECT_EQ(seen.parts[1].contentType, "image/png");
    EXPECT_EQ(seen.parts[1].data, everyByte);
    EXPECT_EQ(seen.parts[2].name, "voice");
    EXPECT_EQ(seen.parts[2].fileName, "note.m4a");
    EXPECT_EQ(seen.parts[2].contentType, "audio/mp4");
    EXPECT_EQ(seen.parts[2].data, tricky);

    // Size of the whole encoded body, with boundaries and part headers, so it is larger than the
    // three parts' data together. The task's total and the last progress call must both agree with
    // it.
    const auto bodySize = static_cast<int64_t>(seen.body.size());
    EXPECT_EQ(task->bytesToSend(), bodySize);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(bodySize, bodySize));
    // Progress may repeat a value but must not go back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1].first, progress[i].first);
}

TEST_F(HttpClientTest, AnswersOutsideTheSuccessRangeKeepStatusAndBodyAndCarryAnError) {
    server.answer("GET", "/broken", TestAnswer::text(500, "boom"));
    server.answer("DELETE", "/gone", TestAnswer::text(204, ""));

    // An error doesn't replace the answer: the server's text stays readable next to the error
    // kind.
    const net::HttpResponse broken = fetch(request("GET", server.url("/broken")));
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->kind, net::HttpErrorKind::HttpStatus);
    EXPECT_NE(broken.error->message.find("500"), std::string::npos);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "boom");

    // Nothing is scripted for this path, and the test server answers 404.
    const net::HttpResponse missing = fetch(request("GET", server.url("/not-scripted")));
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->kind, net::HttpErrorKind::HttpStatus);
    EXPECT_EQ(missing.status, 404);

    // A success without a body is still a success; an empty body alone must not count as an error.
    const net::HttpResponse noContent = fetch(request("DELETE", server.url("/gone")));
    EXPECT_TRUE(noContent.ok());
    EXPECT_EQ(noContent.status, 204);
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeLimitIsRefusedWithoutItsBody) {
    // The limit is inclusive: exactly 100 bytes pass, while 101 are refused, whether counted from
    // the declared length or after decoding.
    const std::string limitSized(100, 'x');
    server.answer("GET", "/fits", TestAnswer::text(200, limitSized));
    server.answer("GET", "/declared", TestAnswer::text(200, limitSized + "y"));
    // Its declared length is that of the compressed bytes; only decoding shows it too long.
    server.answer("GET", "/compressed", {200, {{"Content-Encoding", "gzip"}}, gzipped(limitSized + "y")});
    struct Case {
        const char* path;
        std::optional<net::HttpErrorKind> error;
        std::string body;
    };
    const Case cases[] = {
        {"/fits", std::nullopt, limitSized},
        {"/declared", net::HttpErrorKind::ResponseTooLarge, ""},
        {"/compressed", net::HttpErrorKind::ResponseTooLarge, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        auto get = request("GET", server.url(testCase.path));
        get.maxResponseBytes = 100;
        const net::HttpResponse response = fetch(get);
        // Both sides are optionals, so an unexpected error fails the check just as a missing one
        // does.
        EXPECT_EQ(response.error ? std::optional(response.error->kind) : std::nullopt, testCase.error);
        EXPECT_EQ(response.body, testCase.body);
    }

    // A negative limit makes the request invalid; it doesn't mean "no limit".
    auto negative = request("GET", server.url("/fits"));
    negative.maxResponseBytes = -1;
    const net::HttpResponse refused = fetch(negative);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->kind, net::HttpErrorKind::InvalidRequest);
}

// Bodies that only reading shows too long: one without a length that would
// go on for ever, and a small one that inflates in decoding. Each stops
// within one read past the limit, whatever was still to come.
TEST_F(HttpClientTest, AnAnswerWithoutAKnownSizeStopsAtTheLimitWhileItIsRead) {
    constexpr int64_t kLimit = 1024 * 1024;
    // 128 MiB against a limit of 1 MiB, so a client that read on to the end would break the bounds
    // checked below.
    constexpr int64_t kEndless = 128 * kLimit;
    server.answer("GET", "/endless", TestAnswer::streamed(std::string(16 * 1024, 'x'), kEndless));
    server.answer("GET", "/inflating", TestAnswer::inflating(kEndless));
    for (const char* path : {"/endless", "/inflating"}) {
        SCOPED_TRACE(path);
        auto get = request("GET", server.url(path));
        get.maxResponseBytes = kLimit;
        std::optional<net::HttpResponse> response;
        auto task = client.send(get, [&](const net::HttpResponse& answer) { response = answer; });
        ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs)) << "no completion";

        ASSERT_TRUE(response->error);
        EXPECT_EQ(response->error->kind, net::HttpErrorKind::ResponseTooLarge);
        EXPECT_EQ(response->body, "");
        // The count must pass the limit, as that is how the excess is noticed, but by no more than
        // one read chunk. For the inflating answer this also shows that decoded bytes are counted,
        // not those on the wire.
        EXPECT_GT(task->bytesReceived(), kLimit);
        EXPECT_LE(task->bytesReceived(), kLimit + static_cast<int64_t>(net::HttpTask::kReadChunkBytes));
    }
    // What the sockets between them buffer, and no more, went out.
    EXPECT_LT(server.bytesStreamed(), 32 * kLimit);

    // Under the limit the same answers come whole.
    server.answer("GET", "/short-stream", TestAnswer::streamed(std::string(1000, 'a'), 100'000));
    server.answer("GET", "/short-inflating", TestAnswer::inflating(100'000));
    for (const char* path : {"/short-stream", "/short-inflating"}) {
        SCOPED_TRACE(path);
        auto get = request("GET", server.url(path));
        // Equal to the body size, so the limit is inclusive for bodies of unknown length too.
        get.maxResponseBytes = 100'000;
        const net::HttpResponse response = fetch(get);
        EXPECT_TRUE(response.ok());
        EXPECT_EQ(response.body.size(), 100'000u);
    }
}

TEST_F(HttpClientTest, RedirectsToAnotherOriginAreFollowedOnlyWhenTheRequestAllowsIt) {
    // A second server stands for another origin, and its record shows whether a redirect really
    // reached it.
    TestServer other;
    other.answer("GET", "/landing", TestAnswer::text(200, "elsewhere"));
    server.answer("GET", "/away", {302, {{"Location", other.url("/landing")}}, ""});
    server.answer("GET", "/here", {301, {{"Location", "/landing"}}, ""});
    server.answer("GET", "/landing", TestAnswer::text(200, "home"));
    const std::string otherLanding = other.url("/landing");
    // Compares the complete address, so it accepts only if it is given the redirect's full target
    // and not just the host.
    const auto onlyOther = [otherLanding](const std::string& address) { return address == otherLanding; };
    const auto nowhere = [](const std::string&) { return false; };
    struct Case {
        const char* name;
        const char* path;
        bool allowsCrossOrigin;
        // Left empty where the request sets no rule of its own.
        std::function<bool(const std::string&)> rule;
        std::optional<net::HttpErrorKind> error;
        const char* body;
        // Requests the other server may see in this case. A refusal must give 0: the redirect
        // isn't to be sent at all, which a check of the response alone would not prove.
        std::size_t otherRequests;
    };
    // Crossing to another origin needs both the flag and, if there is one, the rule's consent. A
    // redirect within the origin needs neither, so "/here" ends at "home" even under a rule that
    // refuses everything.
    const Case cases[] = {
        {"allowed", "/away", true, nullptr, std::nullopt, "elsewhere", 1},
        {"refused", "/away", false, nullptr, net::HttpErrorKind::RedirectRefused, "", 0},
        {"same origin", "/here", false, nullptr, std::nullopt, "home", 0},
        // The rule is asked with the whole target address.
        {"the rule takes it", "/away", true, onlyOther, std::nullopt, "elsewhere", 1},
        {"the rule refuses it", "/away", true, nowhere, net::HttpErrorKind::RedirectRefused, "", 0},
        {"the rule leaves the own origin", "/here", true, nowhere, std::nullopt, "home", 0},
        {"no cross-origin redirect whatever the rule", "/away", false, onlyOther, net::HttpErrorKind::RedirectRefused,
         "", 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The other server's record spans all cases, so the count before is subtracted. After
        // "allowed" it holds 1, and "refused" must leave it there: 1 - 1 = 0.
        const std::size_t otherBefore = other.requests().size();
        auto get = request("GET", server.url(testCase.path));
        get.headers = {{"Authorization", "Bearer secret"}};
        get.allowsCrossOriginRedirects = testCase.allowsCrossOrigin;
        get.allowsRedirectTo = testCase.rule;
        const net::HttpResponse response = fetch(get);
        EXPECT_EQ(response.error ? std::optional(response.error->kind) : std::nullopt, testCase.error);
        EXPECT_EQ(response.body, testCase.body);
        EXPECT_EQ(other.requests().size() - otherBefore, testCase.otherRequests);
    }
}

TEST_F(HttpClientTest, CancellingBeforeTheAnswerReportsCancelledOnce) {
    // The server takes the request but never replies, so no normal answer can get ahead of the
    // cancel.
    server.answer("GET", "/held", TestAnswer::none());
    struct Case {
        const char* name;
        bool waitForServer;
    };
    for (const Case& testCase : {Case{"before sending", false}, Case{"while the server holds it", true}}) {
        SCOPED_TRACE(testCase.name);
        const size_t seenBefore = server.requests().size();
        int calls = 0;
        std::optional<net::HttpResponse> response;
        auto task = client.send(request("GET", server.url("/held")), [&](const net::HttpResponse& answer) {
            ++calls;
            response = answer;
        });
        // Waiting for the server's record puts the cancel in the middle of an exchange. Without
        // the wait the loop hasn't run since send(), and the request must not reach the server at
        // all.
        if (testCase.waitForServer) {
            ASSERT_TRUE(core::runUntil([&] { return server.requests().size() > seenBefore; }, kWaitMs));
        }
        task->cancel();
        EXPECT_EQ(calls, 0) << "the completion runs from the loop, not inside cancel()";
        ASSERT_TRUE(core::runUntil([&] { return calls > 0; }, kWaitMs));
        // Cancelling a finished task must be harmless: the call count below stays at 1.
        task->cancel();

        EXPECT_TRUE(task->isFinished());
        ASSERT_TRUE(response->error);
        EXPECT_EQ(response->error->kind, net::HttpErrorKind::Cancelled);
        // Status 0 stands for "no answer was received".
        EXPECT_EQ(response->status, 0);
        EXPECT_EQ(calls, 1);
        if (!testCase.waitForServer) {
            EXPECT_EQ(server.requests().size(), seenBefore);
        }
    }
}

TEST_F(HttpClientTest, ASelfSignedCertificateIsRefusedWithTheTlsError) {
    TestServer tlsServer(TestServer::Security::Tls);
    tlsServer.answer("GET", "/secret", TestAnswer::text(200, "never seen"));

    const net::HttpResponse response = fetch(request("GET", tlsServer.url("/secret")));

    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind, net::HttpErrorKind::Tls);
    EXPECT_TRUE(response.body.empty());
    // The certificate is turned down during the handshake, before the path or any header has been
    // sent.
    EXPECT_TRUE(tlsServer.requests().empty());
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionFailureNotOffline) {
    // Outlives the inner scope. The server there is destroyed at the closing brace, so nothing
    // listens at this address any more and the connection is refused.
    std::string closedUrl;
    {
        TestServer gone;
        closedUrl = gone.url("/anything");
    }

    const net::HttpResponse response = fetch(request("GET", closedUrl));

    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind, net::HttpErrorKind::ConnectionFailed);
}

TEST_F(HttpClientTest, MalformedRequestsFailAsInvalidWithoutReachingTheServer) {
    struct Case {
        const char* name;
        net::HttpRequest request;
    };
    auto withHeader = [&](std::string name, std::string value) {
        auto bad = request("GET", server.url("/x"));
        bad.headers = {{std::move(name), std::move(value)}};
        return bad;
    };
    auto withTimeout = [&](int64_t timeoutMs) {
        auto bad = request("GET", server.url("/x"));
        bad.timeoutMs = timeoutMs;
        return bad;
    };
    // Each row has one fault. The line breaks in the method and in the header value would add
    // lines of their own to the request if they were passed on. A time-out of zero is refused, not
    // read as "wait for ever".
    const std::vector<Case> cases = {
        {"not a URL", request("GET", "not a url")},
        {"empty URL", request("GET", "")},
        {"other scheme", request("GET", "ftp://127.0.0.1/file")},
        {"no host", request("GET", "http:///path")},
        {"method with a request line", request("GET / HTTP/1.1\r\nX:", server.url("/x"))},
        {"empty method", request("", server.url("/x"))},
        {"header value with a line break", withHeader("X-A", "1\r\nX-Injected: 1")},
        {"header name with a space", withHeader("Bad Name", "1")},
        {"zero time-out", withTimeout(0)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::optional<net::HttpResponse> response;
        client.send(testCase.request, [&](const net::HttpResponse& answer) { response = answer; });
        // Even a fault found at once is reported later, so a caller can finish its own set-up
        // after send() before the completion runs.
        EXPECT_FALSE(response) << "the completion runs from the loop, not inside send()";
        ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs));
        ASSERT_TRUE(response->error);
        EXPECT_EQ(response->error->kind, net::HttpErrorKind::InvalidRequest);
    }
    // Five of the rows carry this server's address, so an empty record proves that they were
    // stopped before sending.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, ADestroyedClientCancelsWhatItStillRuns) {
    server.answer("GET", "/held", TestAnswer::none());
    // A client of its own, since the fixture's can't be destroyed in the middle of a test.
    auto ownClient = std::make_unique<net::HttpClient>();
    std::optional<net::HttpResponse> response;
    // The returned task is dropped, so the request must keep running without the caller holding
    // it.
    ownClient->send(request("GET", server.url("/held")), [&](const net::HttpResponse& answer) { response = answer; });
    // Makes sure that the client is destroyed with a request under way, not one still waiting to
    // start.
    ASSERT_TRUE(core::runUntil([&] { return !server.requests().empty(); }, kWaitMs));

    ownClient.reset();

    // The completion is still owed once the client is gone, so it must not depend on the client
    // being alive.
    ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs));
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->kind, net::HttpErrorKind::Cancelled);
}

TEST_F(HttpClientTest, TheLogNamesMethodPathAndOutcomeButNoParameters) {
    std::vector<std::string> lines;
    // The line comes as a view, so it is copied into a string to last beyond the call.
    core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    server.answer("POST", "/login", TestAnswer::json("{}"));
    // A different marker sits in each place that could leak: the URL's query, the added query
    // item, a header and the body.
    auto login = request("POST", server.url("/login?token=tok-123"));
    login.query = {{"session", "sess-456"}};
    login.headers = {{"Authorization", "Bearer auth-789"}};
    login.body = net::FormBody{{{"password", "pw-000"}}};

    fetch(login);
    // Taken out before the first ASSERT, which may leave the test early; the sink refers to the
    // local vector and must not outlive it.
    core::Log::setSink({});

    ASSERT_EQ(lines.size(), 1u);
    // Comparing the whole line, as the only one logged, rules out all four markers at once.
    EXPECT_EQ(lines[0], "POST " + server.url("/login") + " -> 200");
}

// The same server and client, but on a clock moved by advance(), so limits can be tested to the
// millisecond without waiting for them.
class HttpClientTimeTest : public ManualClockTest {
protected:
    TestServer server;
    net::HttpClient client;
};

TEST_F(HttpClientTimeTest, ARequestWithoutAnswerTimesOutAfterItsOwnTimeOut) {
    server.answer("GET", "/silent", TestAnswer::none());
    auto silent = request("GET", server.url("/silent"));
    silent.timeoutMs = 1500;
    std::optional<net::HttpResponse> response;
    client.send(silent, [&](const net::HttpResponse& answer) { response = answer; });
    // Time moves only after the server has the request; otherwise it could expire before it was
    // even sent.
    ASSERT_TRUE(core::runUntil([&] { return !server.requests().empty(); }, kWaitMs));

    // One millisecond short of the limit nothing may have happened; the next step makes 1499 + 1 =
    // 1500 and ends the request.
    advance(1499);
    EXPECT_FALSE(response);
    advance(1);

    ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs));
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->kind, net::HttpErrorKind::TimedOut);
    EXPECT_EQ(response->status, 0);
}

TEST_F(HttpClientTimeTest, ASlowAnswerWithinTheTimeOutArrives) {
    // The delay follows the same clock: nothing has come at 899 ms, and the answer leaves at 900,
    // 100 ms before the time-out.
    server.answer("GET", "/slow", TestAnswer::delayed(900, "late but fine"));
    auto slow = request("GET", server.url("/slow"));
    slow.timeoutMs = 1000;
    std::optional<net::HttpResponse> response;
    client.send(slow, [&](const net::HttpResponse& answer) { response = answer; });
    ASSERT_TRUE(core::runUntil([&] { return !server.requests().empty(); }, kWaitMs));

    advance(899);
    EXPECT_FALSE(response);
    advance(1);

    // The answer still has to cross the socket after the clock has moved, so the loop must run
    // until it arrives.
    ASSERT_TRUE(core::runUntil([&] { return response.has_value(); }, kWaitMs));
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->body, "late but fine");
}

}  // namespace
