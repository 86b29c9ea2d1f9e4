#include "net/HttpTask.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "net/HttpTaskImpl.h"

namespace net {

namespace {

// Main thread only, as every task is.
int runningTasks = 0;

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

int effectivePort(GUri* uri) {
    const int port = g_uri_get_port(uri);
    if (port > 0) return port;
    return g_ascii_strcasecmp(g_uri_get_scheme(uri), "https") == 0 ? 443 : 80;
}

// Scheme, host and port alike: where a browser would send the same cookies.
bool sameOrigin(GUri* uri, GUri* other) {
    const char* host = g_uri_get_host(uri);
    return host && g_ascii_strcasecmp(g_uri_get_scheme(uri), g_uri_get_scheme(other)) == 0 &&
           g_ascii_strcasecmp(host, g_uri_get_host(other)) == 0 && effectivePort(uri) == effectivePort(other);
}

std::string outcomeOf(const HttpResponse& response) {
    if (!response.error) return std::to_string(response.status);
    if (response.error->kind == HttpErrorKind::HttpStatus) return std::to_string(response.status);
    return std::string(HttpError::kindName(response.error->kind));
}

}  // namespace

HttpTask::Impl::Impl() : cancellable(g_cancellable_new()) {}

HttpTask::Impl::~Impl() {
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
    ++runningTasks;
}

int HttpTask::runningCount() { return runningTasks; }

HttpTask::~HttpTask() {
    if (!finished_) --runningTasks;
    if (timeoutTimer_) timeoutTimer_->invalidate();
    if (impl_->message) g_signal_handlers_disconnect_by_data(impl_->message, this);
}

void HttpTask::cancel() {
    if (!finished_) g_cancellable_cancel(impl_->cancellable);
}

void HttpTask::Impl::start(HttpTask& task, SoupSession* session, SoupMessage* message, int64_t bodySize,
                           int64_t timeoutMs, std::optional<int64_t> maxResponseBytes,
                           bool allowsCrossOriginRedirects) {
    Impl& impl = *task.impl_;
    impl.message = message;
    task.bytesToSend_ = bodySize;
    task.maxResponseBytes_ = maxResponseBytes;
    task.allowsCrossOriginRedirects_ = allowsCrossOriginRedirects;
    impl.originalUri = g_uri_ref(soup_message_get_uri(message));
    // Checked when the redirect's headers arrive, before the client follows
    // it; and again on every restart, whatever the library does in between.
    if (!allowsCrossOriginRedirects) g_signal_connect(message, "got-headers", G_CALLBACK(onGotRedirectHeaders), &task);
    g_signal_connect(message, "wrote-body-data", G_CALLBACK(onWroteBodyData), &task);
    g_signal_connect(message, "restarted", G_CALLBACK(onRestarted), &task);
    if (maxResponseBytes) g_signal_connect(message, "got-headers", G_CALLBACK(onGotHeaders), &task);
    // The time-out runs on the loop's clock, so that a test's manual clock drives it too.
    task.timeoutTimer_ = core::Timer::schedule(timeoutMs, false, task.weak_from_this(),
                                               [self = &task](core::Timer&) { self->timeOut(); });
    soup_session_send_and_read_async(session, message, G_PRIORITY_DEFAULT, impl.cancellable, onSent,
                                     new std::shared_ptr<HttpTask>(task.shared_from_this()));
}

void HttpTask::failSoon(HttpError error) {
    core::dispatchMain([self = shared_from_this(), error = std::move(error)] {
        HttpResponse response;
        response.error = error;
        self->finish(response);
    });
}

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
    sent.finish(responseFrom(sent, session, result));
}

HttpResponse HttpTask::Impl::responseFrom(HttpTask& task, GObject* session, GAsyncResult* result) {
    HttpResponse response;
    GError* error = nullptr;
    GBytes* body = soup_session_send_and_read_finish(SOUP_SESSION(session), result, &error);
    if (task.redirectRefused_) {
        // Whatever came back, it is not the answer of the origin the request was meant for.
        if (body) g_bytes_unref(body);
        if (error) g_error_free(error);
        response.error = redirectRefusedError();
        return response;
    }
    if (!body) {
        response.error = HttpError::fromGError(error);
        g_error_free(error);
        if (task.timedOut_ && response.error->kind == HttpErrorKind::Cancelled) {
            response.error = HttpError{HttpErrorKind::TimedOut, "The request timed out"};
        }
        if (task.tooLarge_) response.error = tooLargeError();
        return response;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
    // A body sent without a length, or one that grew in decoding, is only
    // known to be too long once read.
    if (task.maxResponseBytes_ && static_cast<int64_t>(size) > *task.maxResponseBytes_) {
        g_bytes_unref(body);
        response.error = tooLargeError();
        return response;
    }
    response.body.assign(data ? data : "", size);
    g_bytes_unref(body);
    response.status = static_cast<int>(soup_message_get_status(task.impl_->message));
    response.headers = headersOf(soup_message_get_response_headers(task.impl_->message));
    if (response.status < 200 || response.status > 299) response.error = HttpError::httpStatus(response.status);
    return response;
}

void HttpTask::finish(const HttpResponse& response) {
    // Counted off before the completion runs: what it sends next counts anew.
    if (!finished_) --runningTasks;
    finished_ = true;
    if (timeoutTimer_) timeoutTimer_->invalidate();
    if (impl_->message) g_signal_handlers_disconnect_by_data(impl_->message, this);
    if (logsOutcome_) core::Log::request(method_, url_, outcomeOf(response));
    auto completion = std::move(completion_);
    completion_ = nullptr;
    progress_ = nullptr;
    if (completion) completion(response);
}

void HttpTask::Impl::onWroteBodyData(SoupMessage*, unsigned chunkSize, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    self->bytesSent_ += chunkSize;
    if (self->progress_) self->progress_(self->bytesSent_, self->bytesToSend_);
}

void HttpTask::refuseRedirect() {
    redirectRefused_ = true;
    soup_message_headers_clear(soup_message_get_request_headers(impl_->message));
    g_cancellable_cancel(impl_->cancellable);
}

void HttpTask::Impl::onRestarted(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    // A redirect sends the body again from its start.
    self->bytesSent_ = 0;
    if (!self->allowsCrossOriginRedirects_ && !sameOrigin(soup_message_get_uri(message), self->impl_->originalUri)) {
        self->refuseRedirect();
    }
}

void HttpTask::Impl::onGotRedirectHeaders(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    if (!SOUP_STATUS_IS_REDIRECTION(soup_message_get_status(message))) return;
    const char* location = soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
    if (!location) return;
    GUri* target = g_uri_parse_relative(soup_message_get_uri(message), location,
                                        static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
    const bool staysHome = target && sameOrigin(target, self->impl_->originalUri);
    if (target) g_uri_unref(target);
    if (!staysHome) self->refuseRedirect();
}

void HttpTask::Impl::onGotHeaders(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    SoupMessageHeaders* headers = soup_message_get_response_headers(message);
    if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return;
    if (soup_message_headers_get_content_length(headers) > *self->maxResponseBytes_) self->refuseTooLarge();
}

}  // namespace net
