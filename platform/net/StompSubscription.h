#pragma once

#include <memory>
#include <string>

namespace net {

class StompClient;

// A subscription of a StompClient: its id, and the way to end it on the
// connection that made it. Once that connection is gone, unsubscribing sends
// nothing.
class StompSubscription {
public:
    StompSubscription(std::string identifier, std::weak_ptr<StompClient> client);

    const std::string& identifier() const { return identifier_; }
    // Sends UNSUBSCRIBE for the id and forgets its handler.
    void unsubscribe();

private:
    std::string identifier_;
    std::weak_ptr<StompClient> client_;
};

}  // namespace net
