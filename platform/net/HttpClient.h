#pragma once

#include "net/HttpRequest.h"
#include "net/HttpTask.h"

#include <memory>

namespace net {

// Sends HTTP requests over one libsoup session. Certificates are checked by
// the system's rules (glib-networking's default database); nothing here turns
// that off. Requests start and complete on the main thread, and each request
// is logged by method, address without query, and outcome, unless it asks
// not to be.
class HttpClient {
public:
    // The process's client.
    static HttpClient& shared();

    HttpClient();
    // Requests still running complete with Cancelled.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends request; completion runs once, on the main thread, never inside
    // this call. A malformed request completes with InvalidRequest and sends nothing.
    std::shared_ptr<HttpTask> send(const HttpRequest& request, HttpTask::Completion completion,
                                   HttpTask::UploadProgress progress = {});

private:
    // The libsoup session.
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
