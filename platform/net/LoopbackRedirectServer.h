#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace net {

// A one-page web server on this machine's loopback address, on a port the
// system picks, for a sign-in in the system browser that returns to the app
// (the installed-app form of OAuth 2.0): the browser is sent back to
// redirectUri(), the server answers it with a short page and hands the
// request's raw query, still percent-encoded, to the callback on the main
// loop. Only the first request to the path counts; others are answered with
// 404. The server listens until it is destroyed.
class LoopbackRedirectServer {
public:
    using RedirectReceived = std::function<void(const std::string& query)>;

    // Listening at once; none when no loopback port can be had.
    static std::unique_ptr<LoopbackRedirectServer> listen(const std::string& path, std::string answerHtml,
                                                          RedirectReceived received);
    ~LoopbackRedirectServer();
    LoopbackRedirectServer(const LoopbackRedirectServer&) = delete;
    LoopbackRedirectServer& operator=(const LoopbackRedirectServer&) = delete;

    // "http://127.0.0.1:PORT" and the path.
    const std::string& redirectUri() const { return redirectUri_; }

private:
    struct Impl;
    explicit LoopbackRedirectServer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    std::string redirectUri_;
};

}  // namespace net
