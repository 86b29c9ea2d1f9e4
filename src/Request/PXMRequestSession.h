#pragma once

#include <functional>
#include <optional>
#include <string>

namespace net {
class HttpTask;
}

// What the request layer needs of the user's session, which sits above it:
// the token every request carries, and the sign-out on an expired sign-in.
// The session registers itself when it comes into being
// (PXMBaseNetwork::setRequestSession), so the layer never reaches up to it.
class PXMRequestSession {
public:
    // Runs once per answer: true when the request is to be sent once more
    // with the session's token of now, false when the answer stands as it is.
    using ExpiredDecision = std::function<void(bool sendAgain)>;

    virtual ~PXMRequestSession() = default;
    // The session token; nothing when signed out.
    virtual const std::optional<std::string>& requestToken() const = 0;
    // The server answered 402 to the request answered (none for a call the
    // layer made without a task), sent with sentToken. The session signs out
    // when that sign-in has expired, then decides, at once or once a renewal
    // of that token has ended: a token the server retired because it renewed
    // it has not expired, and the request may go again with the new one.
    virtual void requestSignInExpired(const std::optional<std::string>& sentToken, const net::HttpTask* answered,
                                      ExpiredDecision decided) = 0;
};
