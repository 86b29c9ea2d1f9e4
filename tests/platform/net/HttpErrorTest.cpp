/*
 * Checks the table by which GLib, GIO and libsoup errors become the client's own error kinds. Each
 * row builds a GError, converts it and compares the kind, and the original message must come
 * through unchanged.
 */
#include "net/HttpError.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <gtest/gtest.h>

namespace {

// What the user is told hangs on this: "offline" must mean no network, not a server that is down.
TEST(HttpErrorTest, GLibErrorsMapToWhatTheUserCanDoAboutThem) {
    struct Case {
        GQuark domain;
        int code;
        net::HttpErrorKind kind;
    };
    // Domain and code only count together, as codes repeat between domains: 1 is a temporary
    // failure for the resolver but "not found" for GIO. A failed name lookup counts as offline,
    // while a refused connection doesn't, because a host did answer.
    const Case cases[] = {
        {G_RESOLVER_ERROR, G_RESOLVER_ERROR_NOT_FOUND, net::HttpErrorKind::Offline},
        {G_RESOLVER_ERROR, G_RESOLVER_ERROR_TEMPORARY_FAILURE, net::HttpErrorKind::Offline},
        {G_IO_ERROR, G_IO_ERROR_NETWORK_UNREACHABLE, net::HttpErrorKind::Offline},
        {G_IO_ERROR, G_IO_ERROR_HOST_UNREACHABLE, net::HttpErrorKind::Offline},
        {G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED, net::HttpErrorKind::ConnectionFailed},
        {G_IO_ERROR, G_IO_ERROR_CONNECTION_CLOSED, net::HttpErrorKind::ConnectionLost},
        {G_IO_ERROR, G_IO_ERROR_PARTIAL_INPUT, net::HttpErrorKind::ConnectionLost},
        {SOUP_SESSION_ERROR, SOUP_SESSION_ERROR_PARSING, net::HttpErrorKind::ConnectionLost},
        {SOUP_SESSION_ERROR, SOUP_SESSION_ERROR_TOO_MANY_REDIRECTS, net::HttpErrorKind::ConnectionFailed},
        {G_TLS_ERROR, G_TLS_ERROR_BAD_CERTIFICATE, net::HttpErrorKind::Tls},
        {G_IO_ERROR, G_IO_ERROR_TIMED_OUT, net::HttpErrorKind::TimedOut},
        {G_IO_ERROR, G_IO_ERROR_CANCELLED, net::HttpErrorKind::Cancelled},
    };
    for (const Case& testCase : cases) {
        GError* error = g_error_new_literal(testCase.domain, testCase.code, "what GLib said");
        const net::HttpError mapped = net::HttpError::fromGError(error);
        // Freed before the checks, so the mapped error must own a copy of the message, and
        // fromGError must leave the GError to its caller.
        g_error_free(error);
        EXPECT_EQ(mapped.kind, testCase.kind)
            << g_quark_to_string(testCase.domain) << " " << testCase.code << " became "
            << net::HttpError::kindName(mapped.kind);
        EXPECT_EQ(mapped.message, "what GLib said");
    }
}

}  // namespace
