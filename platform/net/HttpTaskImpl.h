#pragma once

// Private to the HTTP client: the libsoup side of a request. Only
// HttpTask.cpp and HttpClient.cpp include this.

#include "net/HttpTask.h"

#include <libsoup/soup.h>

#include <cstdint>
#include <optional>

namespace net {

struct HttpTask::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Sends message (which the task takes over) with session.
    static void start(HttpTask& task, SoupSession* session, SoupMessage* message, int64_t bodySize, int64_t timeoutMs,
                      std::optional<int64_t> maxResponseBytes, bool allowsCrossOriginRedirects);
    static HttpResponse responseFrom(HttpTask& task, GObject* session, GAsyncResult* result);

    // Signal handlers get the task itself as their data; the send callback
    // gets a shared pointer that keeps the task alive until it has finished.
    static void onSent(GObject* session, GAsyncResult* result, void* task);
    static void onWroteBodyData(SoupMessage* message, unsigned chunkSize, void* task);
    static void onRestarted(SoupMessage* message, void* task);
    static void onGotHeaders(SoupMessage* message, void* task);
    static void onGotRedirectHeaders(SoupMessage* message, void* task);

    SoupMessage* message = nullptr;
    GCancellable* cancellable;
    GUri* originalUri = nullptr;
};

}  // namespace net
