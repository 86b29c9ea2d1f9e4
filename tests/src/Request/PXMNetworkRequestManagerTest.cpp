/*
 * Sends real requests from the two shared transports to a local test server and checks how each
 * one ends: answer, error, time-out, cancellation or a file that can't be read. A completion
 * stores its result in an optional, and the test runs the main loop until that optional is filled.
 * Time-outs are reached by moving the manual clock instead of waiting. The server's request list
 * tells a test when a request has arrived, or that none was sent.
 */
#include "Request/Manager/PXMNetworkApplicationJsonManager.h"
#include "Request/Manager/PXMNetworkRequestManager.h"

#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include "core/Log.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kManagerWaitMs = 5000;

// What one completion delivered. Tests hold it in an outer optional, so "not completed yet"
// differs from "completed with neither body nor error".
struct ManagerOutcome {
    std::optional<std::string> body;
    std::optional<PXMNetworkError> error;
};

class PXMNetworkRequestManagerTest : public ManualClockTest {
protected:
    // Captures outcome by reference, so the caller's variable has to outlive the request. A second
    // completion would overwrite the first.
    PXMNetworkRequestManager::Completion recordInto(std::optional<ManagerOutcome>& outcome) {
        return [&outcome](const std::optional<std::string>& body, const std::optional<PXMNetworkError>& error) {
            outcome = ManagerOutcome{body, error};
        };
    }
    void wait(const std::optional<ManagerOutcome>& outcome) {
        ASSERT_TRUE(core::runUntil([&] { return outcome.has_value(); }, kManagerWaitMs)) << "no completion";
    }

    TestServer server;
};

TEST_F(PXMNetworkRequestManagerTest, SharedTransportsDifferInStyleAndTimeOut) {
    auto& form = PXMNetworkRequestManager::sharedInstance();
    auto& json = PXMNetworkApplicationJsonManager::sharedInstance();
    // Compared as base pointers. If the JSON transport merely inherited sharedInstance, both
    // references would name one object and could not hold different styles and intervals.
    EXPECT_NE(static_cast<PXMNetworkRequestManager*>(&json), &form);
    EXPECT_EQ(form.requestParameterStyle(), 0);
    EXPECT_EQ(form.timeOutInterval(), 30.0);
    EXPECT_EQ(json.requestParameterStyle(), 1);
    EXPECT_EQ(json.timeOutInterval(), 15.0);
}

TEST_F(PXMNetworkRequestManagerTest, EachTransportTimesOutAfterItsOwnInterval) {
    struct Case {
        PXMNetworkRequestManager* manager;
        int64_t timeOutMs;
    };
    // The server takes the request but sends nothing back, which leaves the time-out as the way
    // for it to end.
    server.answer("PUT", "/slow", TestAnswer::none());
    for (const Case& testCase : {Case{&PXMNetworkRequestManager::sharedInstance(), 30'000},
                                 Case{&PXMNetworkApplicationJsonManager::sharedInstance(), 15'000}}) {
        SCOPED_TRACE(testCase.timeOutMs);
        // The server keeps its requests across both rounds, so the second round must wait for the
        // count to grow past this value, not just for a non-empty list.
        const std::size_t before = server.requests().size();
        std::optional<ManagerOutcome> outcome;
        testCase.manager->requestWithUrl(server.url("/slow"), {{"data", "x"}}, nullptr, "PUT", recordInto(outcome));
        // The clock may move only once the request is under way; otherwise the advance could pass
        // before the time-out has started to count.
        ASSERT_TRUE(core::runUntil([&] { return server.requests().size() > before; }, kManagerWaitMs));
        // Stops one millisecond short, at 29,999 or 14,999, where nothing may have completed. The
        // single millisecond after it has to end the request, which pins the interval from both
        // sides.
        advance(testCase.timeOutMs - 1);
        EXPECT_FALSE(outcome.has_value());
        advance(1);
        wait(outcome);
        ASSERT_TRUE(outcome->error && outcome->error->transport);
        EXPECT_EQ(outcome->error->transport->kind, net::HttpErrorKind::TimedOut);
    }
}

TEST_F(PXMNetworkRequestManagerTest, UnreadableFileCompletesAtOnceWithoutARequest) {
    std::optional<ManagerOutcome> outcome;
    const auto task = PXMNetworkRequestManager::sharedInstance().doUploadWithUrl(
        server.url("/up"), std::filesystem::path("/nonexistent/voice.amr"), Json::object(), Json::object(), nullptr, {},
        recordInto(outcome));
    // The loop has not run since the call, so a filled outcome proves that the completion ran
    // synchronously. Callers must be ready for it before they hold the returned task.
    ASSERT_TRUE(outcome.has_value()) << "completed inside the call";
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->kind, PXMNetworkError::Kind::FileReadFailed);
    EXPECT_EQ(outcome->error->message, "file read failed");
    // With no request started there is no task either, so a caller that keeps the handle for
    // cancelling has to expect null.
    EXPECT_EQ(task, nullptr);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PXMNetworkRequestManagerTest, FileUploadNamesThePartFromTheFormDataOrTheDefaults) {
    TemporaryFolder folder;
    const auto file = folder.path() / "voice.amr";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the upload reads the file.
    std::ofstream(file, std::ios::binary) << "#!AMR\n";
    server.answer("POST", "/up", TestAnswer::json("[]"));

    struct Case {
        Json formData;
        std::string name, fileName, mimeType;
    };
    // The first case names all three properties of the file part; the second passes an empty
    // object and must get the defaults. nlohmann turns a braced list of pairs that each begin with
    // a string into an object, not an array.
    for (const Case& testCase : {Case{{{"name", "voice"}, {"fileName", "voice.amr"}, {"mimeType", "audio/amr"}},
                                      "voice",
                                      "voice.amr",
                                      "audio/amr"},
                                 Case{Json::object(), "file", "upload.png", "image/png"}}) {
        std::optional<ManagerOutcome> outcome;
        PXMNetworkRequestManager::sharedInstance().doUploadWithUrl(server.url("/up"), file, {{"uploadType", ""}},
                                                                   testCase.formData, nullptr, {}, recordInto(outcome));
        wait(outcome);
        EXPECT_FALSE(outcome->error.has_value());
        // The newest request belongs to this round. Its parts are the parameter first, then the
        // file; the parameter is sent even though its value is empty.
        const auto& parts = server.requests().back().parts;
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].name, "uploadType");
        EXPECT_EQ(parts[0].data, "");
        EXPECT_EQ(parts[1].name, testCase.name);
        EXPECT_EQ(parts[1].fileName, testCase.fileName);
        EXPECT_EQ(parts[1].contentType, testCase.mimeType);
        EXPECT_EQ(parts[1].data, "#!AMR\n");
    }
}

// The diagnostic line of each request tells how it ended: a request its
// caller cancelled (a newer one replaced it) is no error.
TEST_F(PXMNetworkRequestManagerTest, TheDiagnosticLineTellsACancelledRequestFromAFailedOne) {
    std::mutex mutex;
    std::vector<std::string> lines;
    // Declared after mutex and lines, so it is destroyed before them: the sink, which refers to
    // both, is removed while they still exist. This also covers an early return from a failed
    // ASSERT.
    struct SinkReset {
        ~SinkReset() { core::Log::setSink({}); }
    } sinkReset;
    core::Log::setSink([&](core::LogLevel, std::string_view tag, std::string_view message) {
        // Written from a worker thread.
        const std::lock_guard lock(mutex);
        // The sink receives lines from other tags too; only those of the request manager are kept.
        if (tag == "PXMNetworkRequestManager") lines.emplace_back(message);
    });
    struct Case {
        const char* path;
        TestAnswer answer;
        bool cancel;
        const char* line;
    };
    // Each path is different because lines gathers the output of every case, and a line is found
    // by its path.
    const std::vector<Case> cases = {
        {"/answered", TestAnswer::json("{}"), false, "/answered -> answer"},
        {"/refused", TestAnswer::text(500, "down"), false, "/refused -> error"},
        {"/replaced", TestAnswer::none(), true, "/replaced -> cancelled"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        server.answer("GET", testCase.path, testCase.answer);
        const std::size_t before = server.requests().size();
        std::optional<ManagerOutcome> outcome;
        const auto task = PXMNetworkRequestManager::sharedInstance().requestWithUrl(
            server.url(testCase.path), Json::object(), nullptr, "GET", recordInto(outcome));
        if (testCase.cancel) {
            // Cancels after the server has the request, so the case covers one in flight. As the
            // server gives no answer, nothing else can finish it first.
            ASSERT_TRUE(core::runUntil([&] { return server.requests().size() > before; }, kManagerWaitMs));
            task->cancel();
        }
        wait(outcome);
        // Locks anew at each poll and lets go in between, so the worker thread can add its line
        // while the main loop keeps running.
        const auto logged = [&] {
            const std::lock_guard lock(mutex);
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(testCase.path) != std::string::npos;
            });
        };
        // The line comes from another thread and may follow the completion, so a filled outcome is
        // not enough to start looking for it.
        ASSERT_TRUE(core::runUntil(logged, kManagerWaitMs)) << "no diagnostic line";
        // Held while the iterator is in use, since an added line could move the vector's storage.
        // The search can't reach the end: logged has just found a match and lines are not removed.
        const std::lock_guard lock(mutex);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& each) {
            return each.find(testCase.path) != std::string::npos;
        });
        EXPECT_NE(line->find(testCase.line), std::string::npos) << *line;
    }
}

}  // namespace
