/*
 * Builds one error for each kind of failure; those raised before anything is sent carry status 0,
 * and only a transport failure keeps the HTTP client's own error.
 */
#include "Request/Client/PXMNetworkError.h"

PXMNetworkError PXMNetworkError::invalidURL(std::string message) {
    return {Kind::InvalidURL, std::move(message), std::nullopt, 0};
}

PXMNetworkError PXMNetworkError::fileReadFailed() {
    return {Kind::FileReadFailed, "file read failed", std::nullopt, 0};
}

PXMNetworkError PXMNetworkError::encipherFailed() {
    return {Kind::EncipherFailed, "The request body could not be enciphered", std::nullopt, 0};
}

// The client's text also becomes the message, so whoever reads only message need not look into
// transport.
PXMNetworkError PXMNetworkError::fromTransport(const net::HttpError& error, int status) {
    return {Kind::Transport, error.message, error, status};
}

PXMNetworkError PXMNetworkError::unacceptableContentType(const std::string& contentType, int status) {
    return {Kind::UnacceptableContentType, "Unacceptable content type: " + contentType, std::nullopt, status};
}

PXMNetworkError PXMNetworkError::emptyBody(int status) {
    return {Kind::EmptyBody, "The answer has no body", std::nullopt, status};
}
