#pragma once

#include "net/HttpError.h"

#include <optional>
#include <string>

// Why the transport brought back no usable answer. The request layer turns
// every kind alike into its local failure; the kind is kept for tests and for
// the diagnostic line.
struct PXMNetworkError {
    enum class Kind {
        InvalidURL,               // the address or method is no valid request; nothing was sent
        FileReadFailed,           // an upload's file could not be read; nothing was sent
        EncipherFailed,           // the body could not be enciphered; nothing was sent
        Transport,                // no answer, or a status outside 200-299 (see transport)
        UnacceptableContentType,  // the answer's type is none that the request's "Accept" names
        EmptyBody,                // an answer without a body, where one is required
    };

    Kind kind;
    std::string message;
    // What the HTTP client reported, for Transport.
    std::optional<net::HttpError> transport;
    // The answer's HTTP status; 0 without an answer.
    int status = 0;

    static PXMNetworkError invalidURL(std::string message);
    static PXMNetworkError fileReadFailed();
    static PXMNetworkError encipherFailed();
    static PXMNetworkError fromTransport(const net::HttpError& error, int status);
    static PXMNetworkError unacceptableContentType(const std::string& contentType, int status);
    static PXMNetworkError emptyBody(int status);
};
