/*
 * Runs one request from sending to completion: start connects the signals and the timer, onSent
 * receives the body stream, readNext and onRead alternate until it ends, and finish reports the
 * result. The time-out, the size limit and a refused redirect each set a flag and cancel the one
 * cancellable; failureOf later reads the flags to name the real reason. Each pending asynchronous
 * call owns a shared_ptr to the task and so keeps it alive, whereas the signal handlers hold a
 * bare pointer and must be disconnected before the task goes.
 */
#include "net/HttpTask.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "net/HttpTaskImpl.h"

namespace net {

namespace {

// Main thread only, as every task is.
int runningTasks = 0;

// Copies names and values, which belong to soupHeaders.
HttpHeaders headersOf(SoupMessageHeaders* soupHeaders) {
    HttpHeaders headers;
    SoupMessageHeadersIter iter;
    soup_message_headers_iter_init(&iter, soupHeaders);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iter, &name, &value)) headers.emplace_back(name, value);
    return headers;
}

HttpError tooLargeError() { return {HttpErrorKind::ResponseTooLarge, "The answer is larger than allowed"}; }
HttpError redirectRefusedError() {
    return {HttpErrorKind::RedirectRefused, "The server redirected the request to another origin"};
}

// Makes an https URL without a port equal to one that names 443.
int effectivePort(GUri* uri) {
    const int port = g_uri_get_port(uri);
    if (port > 0) return port;
    return g_ascii_strcasecmp(g_uri_get_scheme(uri), "https") == 0 ? 443 : 80;
}

// Scheme, host and port alike: where a browser would send the same cookies.
bool sameOrigin(GUri* uri, GUri* other) {
    // Only uri may lack a host: other is the request's own URL, which was accepted only with one.
    // Keep the redirect's target as the first argument.
    const char* host = g_uri_get_host(uri);
    return host && g_ascii_strcasecmp(g_uri_get_scheme(uri), g_uri_get_scheme(other)) == 0 &&
           g_ascii_strcasecmp(host, g_uri_get_host(other)) == 0 && effectivePort(uri) == effectivePort(other);
}

// An answer of 404 is logged as "404", a time-out as "timed out".
std::string outcomeOf(const HttpResponse& response) {
    if (!response.error) return std::to_string(response.status);
    if (response.error->kind == HttpErrorKind::HttpStatus) return std::to_string(response.status);
    return std::string(HttpError::kindName(response.error->kind));
}

}  // namespace

HttpTask::Impl::Impl() : cancellable(g_cancellable_new()) {}

HttpTask::Impl::~Impl() {
    // Must come before the cancellable is released, since closeBody uses it.
    if (body) closeBody(false);
    if (message) g_object_unref(message);
    if (originalUri) g_uri_unref(originalUri);
    g_object_unref(cancellable);
}

HttpTask::HttpTask(std::string method, std::string url, Completion completion, UploadProgress progress)
    : impl_(std::make_unique<Impl>()),
      method_(std::move(method)),
      url_(std::move(url)),
      completion_(std::move(completion)),
      progress_(std::move(progress)) {
    // Counts malformed requests too, until failSoon has finished them.
    ++runningTasks;
}

int HttpTask::runningCount() { return runningTasks; }

HttpTask::~HttpTask() {
    // A finished task was already counted off in finish.
    if (!finished_) --runningTasks;
    if (timeoutTimer_) timeoutTimer_->invalidate();
    // The message is reference-counted and may outlive the task, so no handler may keep the
    // pointer to it.
    if (impl_->message) g_signal_handlers_disconnect_by_data(impl_->message, this);
}

// Ends the running request, or passes the cancel on to the task that continues a finished one. The
// request is remembered, so a cancel that comes before continueIn still reaches the next task.
void HttpTask::cancel() {
    cancelRequested_ = true;
    if (!finished_) {
        g_cancellable_cancel(impl_->cancellable);
    } else if (const auto next = continuedIn_.lock()) {
        next->cancel();
    }
}

void HttpTask::continueIn(const std::shared_ptr<HttpTask>& next) {
    // Held weakly: this link does not keep the next task alive.
    continuedIn_ = next;
    if (cancelRequested_ && next) next->cancel();
}

void HttpTask::Impl::start(HttpTask& task, SoupSession* session, SoupMessage* message, const HttpRequest& request,
                           int64_t bodySize) {
    Impl& impl = *task.impl_;
    impl.message = message;
    task.bytesToSend_ = bodySize;
    task.maxResponseBytes_ = request.maxResponseBytes;
    task.allowsCrossOriginRedirects_ = request.allowsCrossOriginRedirects;
    task.allowsRedirectTo_ = request.allowsRedirectTo;
    // Kept because a redirect changes the message's URI. Every hop is compared with the first
    // origin, not with the hop before it.
    impl.originalUri = g_uri_ref(soup_message_get_uri(message));
    // Checked when the redirect's headers arrive, before the client follows
    // it; and again on every restart, whatever the library does in between.
    if (!request.allowsCrossOriginRedirects || request.allowsRedirectTo) {
        g_signal_connect(message, "got-headers", G_CALLBACK(onGotRedirectHeaders), &task);
    }
    g_signal_connect(message, "wrote-body-data", G_CALLBACK(onWroteBodyData), &task);
    g_signal_connect(message, "restarted", G_CALLBACK(onRestarted), &task);
    if (request.maxResponseBytes) g_signal_connect(message, "got-headers", G_CALLBACK(onGotHeaders), &task);
    // The time-out runs on the loop's clock, so that a test's manual clock drives it too.
    task.timeoutTimer_ = core::Timer::schedule(request.timeoutMs, false, task.weak_from_this(),
                                               [self = &task](core::Timer&) { self->timeOut(); });
    // The shared_ptr on the heap keeps the task alive until onSent, which takes ownership of it
    // and so frees it on every path.
    soup_session_send_async(session, message, G_PRIORITY_DEFAULT, impl.cancellable, onSent,
                            new std::shared_ptr<HttpTask>(task.shared_from_this()));
}

// The completion runs from the main loop, not inside send. Such a task has neither message nor
// timer, which is why finish and the destructor test for both.
void HttpTask::failSoon(HttpError error) {
    core::dispatchMain([self = shared_from_this(), error = std::move(error)] {
        HttpResponse response;
        response.error = error;
        self->finish(response);
    });
}

// Only cancels; the pending call then fails, and failureOf turns that cancel into TimedOut.
void HttpTask::timeOut() {
    timedOut_ = true;
    g_cancellable_cancel(impl_->cancellable);
}

void HttpTask::refuseTooLarge() {
    tooLarge_ = true;
    g_cancellable_cancel(impl_->cancellable);
}

void HttpTask::Impl::onSent(GObject* session, GAsyncResult* result, void* task) {
    std::unique_ptr<std::shared_ptr<HttpTask>> self(static_cast<std::shared_ptr<HttpTask>*>(task));
    HttpTask& sent = **self;
    GError* error = nullptr;
    sent.impl_->body = soup_session_send_finish(SOUP_SESSION(session), result, &error);
    if (!sent.impl_->body) {
        HttpResponse response;
        response.error = failureOf(sent, error);
        g_error_free(error);
        sent.finish(response);
        return;
    }
    // Hands the same shared_ptr on to the read, so the task is held without a gap.
    readNext(std::move(self));
}

// Reads the body a piece at a time, so that the size limit holds while it
// comes: a body sent without a length, or one that grows in decoding, stops
// within one piece past the limit.
void HttpTask::Impl::readNext(std::unique_ptr<std::shared_ptr<HttpTask>> task) {
    Impl& impl = *(*task)->impl_;
    // The buffer is a member because the read fills it after this method has returned.
    impl.buffer.resize(kReadChunkBytes);
    g_input_stream_read_async(impl.body, impl.buffer.data(), impl.buffer.size(), G_PRIORITY_DEFAULT,
                              impl.cancellable, onRead, task.release());
}

void HttpTask::Impl::onRead(GObject* stream, GAsyncResult* result, void* task) {
    std::unique_ptr<std::shared_ptr<HttpTask>> self(static_cast<std::shared_ptr<HttpTask>*>(task));
    HttpTask& reading = **self;
    Impl& impl = *reading.impl_;
    GError* error = nullptr;
    const gssize count = g_input_stream_read_finish(G_INPUT_STREAM(stream), result, &error);
    if (count < 0) {
        // This cancels the cancellable, but error was set before, so the reported kind is still
        // that of the read's own failure.
        impl.closeBody(false);
        HttpResponse response;
        response.error = failureOf(reading, error);
        g_error_free(error);
        reading.finish(response);
        return;
    }
    if (count == 0) {
        impl.closeBody(true);
        reading.finish(answerOf(reading));
        return;
    }
    impl.received.append(impl.buffer.data(), static_cast<std::size_t>(count));
    reading.bytesReceived_ += count;
    // With a limit of 100, pieces of 90 and 20 make 110 and end the request; exactly 100 bytes
    // pass.
    if (reading.maxResponseBytes_ && reading.bytesReceived_ > *reading.maxResponseBytes_) {
        reading.refuseTooLarge();
        impl.closeBody(false);
        impl.received.clear();
        HttpResponse response;
        response.error = tooLargeError();
        reading.finish(response);
        return;
    }
    readNext(std::move(self));
}

void HttpTask::Impl::closeBody(bool readToEnd) {
    // Cancelled first, so that closing a half-read body need not wait for the rest of it.
    if (!readToEnd) g_cancellable_cancel(cancellable);
    g_input_stream_close(body, cancellable, nullptr);
    g_object_unref(body);
    body = nullptr;
}

// The flags outrank the GLib error, which for them would mostly say just that the call was
// cancelled.
HttpError HttpTask::Impl::failureOf(HttpTask& task, GError* error) {
    // Whatever came back, it is not the answer of the origin the request was meant for.
    if (task.redirectRefused_) return redirectRefusedError();
    if (task.tooLarge_) return tooLargeError();
    HttpError failure = HttpError::fromGError(error);
    // Only a cancel is renamed: if the connection broke by itself as the time ran out, that reason
    // stands.
    if (task.timedOut_ && failure.kind == HttpErrorKind::Cancelled) {
        return HttpError{HttpErrorKind::TimedOut, "The request timed out"};
    }
    return failure;
}

// Moves the received body out, so it can be called only once for a task.
HttpResponse HttpTask::Impl::answerOf(HttpTask& task) {
    HttpResponse response;
    // An answer may be read to its end despite the cancel; it is still withheld, leaving status 0
    // and no headers or body.
    if (task.redirectRefused_) {
        response.error = redirectRefusedError();
        return response;
    }
    response.body = std::move(task.impl_->received);
    response.status = static_cast<int>(soup_message_get_status(task.impl_->message));
    response.headers = headersOf(soup_message_get_response_headers(task.impl_->message));
    if (response.status < 200 || response.status > 299) response.error = HttpError::httpStatus(response.status);
    return response;
}

// Every path ends here. The timer and signals are stopped before the completion runs, so neither
// can reach the task afterwards.
void HttpTask::finish(const HttpResponse& response) {
    // Counted off before the completion runs: what it sends next counts anew.
    if (!finished_) --runningTasks;
    finished_ = true;
    if (timeoutTimer_) timeoutTimer_->invalidate();
    if (impl_->message) g_signal_handlers_disconnect_by_data(impl_->message, this);
    if (logsOutcome_) core::Log::request(method_, url_, outcomeOf(response));
    // Moved out and cleared before the call, so it cannot run twice and whatever it captured is
    // released when this method ends.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    progress_ = nullptr;
    if (completion) completion(response);
}

void HttpTask::Impl::onWroteBodyData(SoupMessage*, unsigned chunkSize, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    // A body of 300 bytes written as 200 and 100 reports 200 of 300, then 300 of 300.
    self->bytesSent_ += chunkSize;
    if (self->progress_) self->progress_(self->bytesSent_, self->bytesToSend_);
}

void HttpTask::refuseRedirect() {
    // Read by both failureOf and answerOf, so the refusal holds whether the request fails or still
    // gets an answer.
    redirectRefused_ = true;
    soup_message_headers_clear(soup_message_get_request_headers(impl_->message));
    g_cancellable_cancel(impl_->cancellable);
}

void HttpTask::Impl::onRestarted(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    // A redirect sends the body again from its start.
    self->bytesSent_ = 0;
    // A restart without a redirect leaves the URI as it was, and so passes as the same origin.
    if (!mayRedirectTo(*self, soup_message_get_uri(message))) self->refuseRedirect();
}

// The origin is compared first, so neither setting can block a redirect within it. A move from
// https to http on the same host counts as leaving it.
bool HttpTask::Impl::mayRedirectTo(const HttpTask& task, GUri* target) {
    if (sameOrigin(target, task.impl_->originalUri)) return true;
    if (!task.allowsCrossOriginRedirects_) return false;
    if (!task.allowsRedirectTo_) return true;
    char* address = g_uri_to_string(target);
    // May be asked twice for one redirect, when its headers arrive and again on the restart, so it
    // should answer alike both times.
    const bool accepted = task.allowsRedirectTo_(address);
    g_free(address);
    return accepted;
}

void HttpTask::Impl::onGotRedirectHeaders(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    if (!SOUP_STATUS_IS_REDIRECTION(soup_message_get_status(message))) return;
    const char* location = soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
    if (!location) return;
    // Resolved against the current URL, as Location may be relative; one that cannot be parsed is
    // refused.
    GUri* target = g_uri_parse_relative(soup_message_get_uri(message), location,
                                        static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
    const bool allowed = target && mayRedirectTo(*self, target);
    if (target) g_uri_unref(target);
    if (!allowed) self->refuseRedirect();
}

void HttpTask::Impl::onGotHeaders(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    SoupMessageHeaders* headers = soup_message_get_response_headers(message);
    // Without a declared length there is nothing to compare yet, and onRead's count enforces the
    // limit.
    if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return;
    // The limit is set whenever this runs, since start connects the handler only then. A length
    // equal to the limit passes.
    if (soup_message_headers_get_content_length(headers) > *self->maxResponseBytes_) self->refuseTooLarge();
}

}  // namespace net
