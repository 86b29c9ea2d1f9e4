#pragma once

#include "core/Notification.h"
#include "core/NotificationObserverToken.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace core {

// Broadcasts named notifications to the observers that asked for them.
// Observers are called on the main thread, one after another in the order they
// were added, before post() returns; a post from another thread is handed to
// the main thread and delivered there. Inside a callback an observer may post
// again, add observers (they hear the next post) or remove any observer,
// itself included (a removed observer is not called again).
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    using Token = std::unique_ptr<NotificationObserverToken>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    void post(std::string name, const void* sender = nullptr, nlohmann::ordered_json userInfo = nullptr);

    // Observes notifications called name (every name when it is empty) from
    // sender (any sender when it is nullptr) until the token is destroyed or
    // passed to removeObserver(). Removal is meant for the main thread: a
    // removal on another thread can race a delivery that is under way.
    [[nodiscard]] Token addObserver(std::string name, const void* sender, Callback callback);
    void removeObserver(NotificationObserverToken& token);

private:
    struct Registry;
    static void deliver(Registry& registry, const Notification& notification);
    static void remove(Registry& registry, uint64_t observerId);

    std::shared_ptr<Registry> registry_;
};

}  // namespace core
