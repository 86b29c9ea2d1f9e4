#pragma once

#include <string>
#include <string_view>

typedef struct _GError GError;

namespace net {

// Why a request or a WebSocket failed.
//
// How GLib's errors map (fromGError):
//   Cancelled         G_IO_ERROR_CANCELLED (the client turns its own time-out into TimedOut)
//   TimedOut          G_IO_ERROR_TIMED_OUT
//   Offline           any G_RESOLVER_ERROR, G_IO_ERROR_HOST_NOT_FOUND, G_IO_ERROR_NETWORK_UNREACHABLE,
//                     G_IO_ERROR_HOST_UNREACHABLE: no name service or no route, which is what
//                     a phone without a network sees
//   Tls               any G_TLS_ERROR: the certificate failed the system's checks, or the handshake did
//   ConnectionLost    G_IO_ERROR_CONNECTION_CLOSED (alias BROKEN_PIPE), G_IO_ERROR_PARTIAL_INPUT,
//                     G_IO_ERROR_NOT_CONNECTED and libsoup's answer-parsing errors: a connection was
//                     made and broke, so the server may have seen the request
//   ConnectionFailed  everything else, G_IO_ERROR_CONNECTION_REFUSED among it: a refusing server
//                     is down, the network is not
enum class HttpErrorKind {
    InvalidRequest,  // malformed URL, method, header or time-out; nothing was sent
    TimedOut,
    Cancelled,
    Offline,
    Tls,
    ConnectionFailed,
    ConnectionLost,
    HttpStatus,  // an answer came, with a status outside 200-299
    ResponseTooLarge,  // the answer's body was over the request's limit
    RedirectRefused,   // the server sent the request to another origin, which the request does not allow
};

struct HttpError {
    HttpErrorKind kind;
    std::string message;

    static HttpError fromGError(const GError* error);
    static HttpError httpStatus(int status);
    // A short name for log lines, e.g. "timed out".
    static std::string_view kindName(HttpErrorKind kind);
};

}  // namespace net
