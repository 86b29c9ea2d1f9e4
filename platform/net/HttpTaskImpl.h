#pragma once

// Private to the HTTP client: the libsoup side of a request. Only
// HttpTask.cpp and HttpClient.cpp include this.

#include "net/HttpRequest.h"
#include "net/HttpTask.h"

#include <libsoup/soup.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net {

struct HttpTask::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Sends message (which the task takes over) with session.
    static void start(HttpTask& task, SoupSession* session, SoupMessage* message, const HttpRequest& request,
                      int64_t bodySize);

    // The send callback and each read's callback get a shared pointer that
    // keeps the task alive until it has finished; signal handlers get the
    // task itself as their data.
    static void onSent(GObject* session, GAsyncResult* result, void* task);
    static void readNext(std::unique_ptr<std::shared_ptr<HttpTask>> task);
    static void onRead(GObject* stream, GAsyncResult* result, void* task);
    static void onWroteBodyData(SoupMessage* message, unsigned chunkSize, void* task);
    static void onRestarted(SoupMessage* message, void* task);
    static void onGotHeaders(SoupMessage* message, void* task);
    static void onGotRedirectHeaders(SoupMessage* message, void* task);
    // Whether the request may go on to target: its own origin, or another
    // that the request's redirect rules accept.
    static bool mayRedirectTo(const HttpTask& task, GUri* target);

    // The answer with its status, headers and the body read.
    static HttpResponse answerOf(HttpTask& task);
    // What error, as libsoup reported it, means for this task.
    static HttpError failureOf(HttpTask& task, GError* error);
    // Ends reading the body. Unless it was read to its end, the transfer is
    // cancelled first: closing reads whatever is left, which for a body
    // without end never ends.
    void closeBody(bool readToEnd);

    SoupMessage* message = nullptr;
    GCancellable* cancellable;
    GUri* originalUri = nullptr;
    // The answer's body as it comes in, decoded, and what it has given so far.
    GInputStream* body = nullptr;
    std::vector<char> buffer;
    std::string received;
};

}  // namespace net
