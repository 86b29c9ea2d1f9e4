#include "net/HttpTask.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"

#include <libsoup/soup.h>

namespace net {

namespace {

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

std::string outcomeOf(const HttpResponse& response) {
    if (!response.error) return std::to_string(response.status);
    if (response.error->kind == HttpErrorKind::HttpStatus) return std::to_string(response.status);
    return std::string(HttpError::kindName(response.error->kind));
}

}  // namespace

HttpTask::HttpTask(std::string method, std::string url, Completion completion, UploadProgress progress)
    : method_(std::move(method)),
      url_(std::move(url)),
      completion_(std::move(completion)),
      progress_(std::move(progress)),
      cancellable_(g_cancellable_new()) {}

HttpTask::~HttpTask() {
    if (timeoutTimer_) timeoutTimer_->invalidate();
    if (message_) {
        g_signal_handlers_disconnect_by_data(message_, this);
        g_object_unref(message_);
    }
    g_object_unref(cancellable_);
}

void HttpTask::cancel() {
    if (!finished_) g_cancellable_cancel(cancellable_);
}

void HttpTask::start(SoupSession* session, SoupMessage* message, int64_t bodySize, int64_t timeoutMs,
                     std::optional<int64_t> maxResponseBytes) {
    message_ = message;
    bytesToSend_ = bodySize;
    maxResponseBytes_ = maxResponseBytes;
    g_signal_connect(message_, "wrote-body-data", G_CALLBACK(onWroteBodyData), this);
    g_signal_connect(message_, "restarted", G_CALLBACK(onRestarted), this);
    if (maxResponseBytes_) g_signal_connect(message_, "got-headers", G_CALLBACK(onGotHeaders), this);
    // The time-out runs on the loop's clock, so that a test's manual clock drives it too.
    timeoutTimer_ = core::Timer::schedule(timeoutMs, false, weak_from_this(),
                                          [this](core::Timer&) { timeOut(); });
    soup_session_send_and_read_async(session, message_, G_PRIORITY_DEFAULT, cancellable_, onSent,
                                     new std::shared_ptr<HttpTask>(shared_from_this()));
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
    g_cancellable_cancel(cancellable_);
}

void HttpTask::refuseTooLarge() {
    tooLarge_ = true;
    g_cancellable_cancel(cancellable_);
}

void HttpTask::onSent(GObject* session, GAsyncResult* result, void* task) {
    std::unique_ptr<std::shared_ptr<HttpTask>> self(static_cast<std::shared_ptr<HttpTask>*>(task));
    (*self)->receive(session, result);
}

void HttpTask::receive(GObject* session, GAsyncResult* result) {
    const HttpResponse response = responseFrom(session, result);
    finish(response);
}

HttpResponse HttpTask::responseFrom(GObject* session, GAsyncResult* result) {
    HttpResponse response;
    GError* error = nullptr;
    GBytes* body = soup_session_send_and_read_finish(SOUP_SESSION(session), result, &error);
    if (!body) {
        response.error = HttpError::fromGError(error);
        g_error_free(error);
        if (timedOut_ && response.error->kind == HttpErrorKind::Cancelled) {
            response.error = HttpError{HttpErrorKind::TimedOut, "The request timed out"};
        }
        if (tooLarge_) response.error = tooLargeError();
        return response;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
    // A body sent without a length, or one that grew in decoding, is only
    // known to be too long once read.
    if (maxResponseBytes_ && static_cast<int64_t>(size) > *maxResponseBytes_) {
        g_bytes_unref(body);
        response.error = tooLargeError();
        return response;
    }
    response.body.assign(data ? data : "", size);
    g_bytes_unref(body);
    response.status = static_cast<int>(soup_message_get_status(message_));
    response.headers = headersOf(soup_message_get_response_headers(message_));
    if (response.status < 200 || response.status > 299) response.error = HttpError::httpStatus(response.status);
    return response;
}

void HttpTask::finish(const HttpResponse& response) {
    finished_ = true;
    if (timeoutTimer_) timeoutTimer_->invalidate();
    if (message_) g_signal_handlers_disconnect_by_data(message_, this);
    core::Log::request(method_, url_, outcomeOf(response));
    auto completion = std::move(completion_);
    completion_ = nullptr;
    progress_ = nullptr;
    if (completion) completion(response);
}

void HttpTask::onWroteBodyData(SoupMessage*, unsigned chunkSize, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    self->bytesSent_ += chunkSize;
    if (self->progress_) self->progress_(self->bytesSent_, self->bytesToSend_);
}

void HttpTask::onRestarted(SoupMessage*, void* task) {
    // A redirect sends the body again from its start.
    static_cast<HttpTask*>(task)->bytesSent_ = 0;
}

void HttpTask::onGotHeaders(SoupMessage* message, void* task) {
    auto* self = static_cast<HttpTask*>(task);
    SoupMessageHeaders* headers = soup_message_get_response_headers(message);
    if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return;
    if (soup_message_headers_get_content_length(headers) > *self->maxResponseBytes_) self->refuseTooLarge();
}

}  // namespace net
