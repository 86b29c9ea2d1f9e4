#pragma once

#include "net/HttpError.h"
#include "net/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core {
class Timer;
}

namespace net {

// One request on its way: a handle to cancel it and to read its upload
// progress. A running request keeps itself alive until its completion has run,
// so dropping the handle does not stop it. Main thread only.
class HttpTask : public std::enable_shared_from_this<HttpTask> {
public:
    // How much of an answer's body one read takes: a body over its size limit
    // stops within this many bytes past the limit.
    static constexpr std::size_t kReadChunkBytes = 64 * 1024;

    // Runs once per request, on the main thread, however the request ends.
    using Completion = std::function<void(const HttpResponse&)>;
    // Bytes of the body written so far and in all, after each piece written.
    using UploadProgress = std::function<void(int64_t sentBytes, int64_t totalBytes)>;

    ~HttpTask();
    HttpTask(const HttpTask&) = delete;
    HttpTask& operator=(const HttpTask&) = delete;

    // Stops the request; the completion then reports Cancelled, unless the
    // answer was in already. Once the request has finished, it stops the
    // request sent again in its place, if there is one (continueIn).
    void cancel();
    bool isFinished() const { return finished_; }
    // Whether cancel() was called, before or after the request finished: an
    // answer held back for a while is then given to nobody.
    bool cancelRequested() const { return cancelRequested_; }
    // The same call sent once more, after this one finished with an answer
    // that asked for it: whoever holds this task may still cancel the call.
    void continueIn(const std::shared_ptr<HttpTask>& next);
    // Requests of the process that have not finished yet: a screen that waits
    // on one of them is not at rest.
    static int runningCount();
    int64_t bytesSent() const { return bytesSent_; }
    int64_t bytesToSend() const { return bytesToSend_; }
    // Bytes of the answer's body read so far, as decoded from its transfer
    // and content encodings: what the answer takes in memory.
    int64_t bytesReceived() const { return bytesReceived_; }

private:
    // Everything libsoup: the message under way, its cancellable and signal
    // handlers (declared in HttpTaskImpl.h, which only the client includes).
    struct Impl;
    friend class HttpClient;

    HttpTask(std::string method, std::string url, Completion completion, UploadProgress progress);
    // Reports error from the main loop, without sending anything.
    void failSoon(HttpError error);
    void timeOut();
    // Stops the request because its answer is over the size limit.
    void refuseTooLarge();
    // Stops the request before it follows a redirect to another origin, and
    // takes its headers off so that nothing of them can travel there.
    void refuseRedirect();
    void finish(const HttpResponse& response);

    std::unique_ptr<Impl> impl_;
    std::string method_;
    std::string url_;
    // Whether finishing writes the outcome to the log.
    bool logsOutcome_ = true;
    Completion completion_;
    UploadProgress progress_;
    std::shared_ptr<core::Timer> timeoutTimer_;
    int64_t bytesSent_ = 0;
    int64_t bytesToSend_ = 0;
    int64_t bytesReceived_ = 0;
    std::optional<int64_t> maxResponseBytes_;
    bool timedOut_ = false;
    bool tooLarge_ = false;
    bool allowsCrossOriginRedirects_ = true;
    std::function<bool(const std::string&)> allowsRedirectTo_;
    bool redirectRefused_ = false;
    bool finished_ = false;
    bool cancelRequested_ = false;
    // Held weakly: a running request keeps itself alive.
    std::weak_ptr<HttpTask> continuedIn_;
};

}  // namespace net
