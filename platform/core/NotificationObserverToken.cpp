#include "core/NotificationObserverToken.h"

#include <utility>

namespace core {

NotificationObserverToken::NotificationObserverToken(std::function<void()> removeObserver)
    : removeObserver_(std::move(removeObserver)) {}

NotificationObserverToken::~NotificationObserverToken() { remove(); }

void NotificationObserverToken::remove() {
    // Taken out first, so that a removal that ends up here again finds nothing to do.
    auto removeObserver = std::exchange(removeObserver_, nullptr);
    if (removeObserver) removeObserver();
}

}  // namespace core
