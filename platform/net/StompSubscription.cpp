/*
 * Holds its client weakly, so keeping a subscription does not keep the client alive, and
 * unsubscribing after it does nothing.
 */
#include "net/StompSubscription.h"

#include "net/StompClient.h"

namespace net {

StompSubscription::StompSubscription(std::string identifier, std::weak_ptr<StompClient> client)
    : identifier_(std::move(identifier)), client_(std::move(client)) {}

void StompSubscription::unsubscribe() {
    if (const auto client = client_.lock()) client->unsubscribe(identifier_);
}

}  // namespace net
