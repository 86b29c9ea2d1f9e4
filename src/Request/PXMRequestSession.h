#pragma once

#include <optional>
#include <string>

// What the request layer needs of the user's session, which sits above it:
// the token every request carries, and the sign-out on an expired sign-in.
// The session registers itself when it comes into being
// (PXMBaseNetwork::setRequestSession), so the layer never reaches up to it.
class PXMRequestSession {
public:
    virtual ~PXMRequestSession() = default;
    // The session token; nothing when signed out.
    virtual const std::optional<std::string>& requestToken() const = 0;
    // The server answered 402 to a request sent with sentToken: that sign-in has expired.
    virtual void requestSignInExpired(const std::optional<std::string>& sentToken) = 0;
};
