/*
 * Sorts the errors of GLib and libsoup into the client's own kinds, and words statuses and kinds
 * for messages and log lines. An error's domain decides first; the code is looked at only for I/O
 * errors and for libsoup's session errors.
 */
#include "net/HttpError.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

namespace net {

namespace {

HttpErrorKind kindOfIoError(int code) {
    switch (code) {
        case G_IO_ERROR_CANCELLED: return HttpErrorKind::Cancelled;
        case G_IO_ERROR_TIMED_OUT: return HttpErrorKind::TimedOut;
        case G_IO_ERROR_HOST_NOT_FOUND:
        case G_IO_ERROR_NETWORK_UNREACHABLE:
        case G_IO_ERROR_HOST_UNREACHABLE: return HttpErrorKind::Offline;
        case G_IO_ERROR_CONNECTION_CLOSED:  // the same code as G_IO_ERROR_BROKEN_PIPE
        case G_IO_ERROR_PARTIAL_INPUT:
        case G_IO_ERROR_NOT_CONNECTED: return HttpErrorKind::ConnectionLost;
        default: return HttpErrorKind::ConnectionFailed;
    }
}

// Codes are unique only within their domain, so a code must not be compared before its domain is
// known.
HttpErrorKind kindOf(const GError* error) {
    if (error->domain == G_IO_ERROR) return kindOfIoError(error->code);
    if (error->domain == G_RESOLVER_ERROR) return HttpErrorKind::Offline;
    if (error->domain == G_TLS_ERROR) return HttpErrorKind::Tls;
    if (error->domain == SOUP_SESSION_ERROR &&
        (error->code == SOUP_SESSION_ERROR_PARSING || error->code == SOUP_SESSION_ERROR_ENCODING)) {
        return HttpErrorKind::ConnectionLost;
    }
    return HttpErrorKind::ConnectionFailed;
}

}  // namespace

// Copies the message, so the caller may free error afterwards; error must not be null.
HttpError HttpError::fromGError(const GError* error) { return {kindOf(error), error->message}; }

// A status of 404 gives "HTTP 404 Not Found".
HttpError HttpError::httpStatus(int status) {
    std::string message = "HTTP " + std::to_string(status);
    const char* phrase = soup_status_get_phrase(static_cast<guint>(status));
    if (phrase) message += std::string(" ") + phrase;
    return {HttpErrorKind::HttpStatus, message};
}

std::string_view HttpError::kindName(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::InvalidRequest: return "invalid request";
        case HttpErrorKind::TimedOut: return "timed out";
        case HttpErrorKind::Cancelled: return "cancelled";
        case HttpErrorKind::Offline: return "offline";
        case HttpErrorKind::Tls: return "TLS failure";
        case HttpErrorKind::ConnectionFailed: return "connection failed";
        case HttpErrorKind::ConnectionLost: return "connection lost";
        case HttpErrorKind::HttpStatus: return "HTTP status";
        case HttpErrorKind::ResponseTooLarge: return "response too large";
        case HttpErrorKind::RedirectRefused: return "redirect refused";
    }
    // Reached only by a value outside the enum. The switch has no default case, so that compilers
    // can warn when a new kind lacks a name.
    return "?";
}

}  // namespace net
