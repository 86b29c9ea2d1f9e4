#pragma once

#include <functional>

namespace core {

// Keeps one observation alive: destroying the token removes the observer, so an
// object that keeps its tokens leaves the centre when it is released. The token
// may outlive its centre; it then has nothing left to remove.
class NotificationObserverToken {
public:
    explicit NotificationObserverToken(std::function<void()> removeObserver);
    ~NotificationObserverToken();
    NotificationObserverToken(const NotificationObserverToken&) = delete;
    NotificationObserverToken& operator=(const NotificationObserverToken&) = delete;

    // Removes the observer now; later calls and the destructor do nothing.
    void remove();

private:
    std::function<void()> removeObserver_;
};

}  // namespace core
