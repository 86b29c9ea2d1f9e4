#include "core/NotificationCenter.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace core {

// Shared with the tokens and with posts queued from other threads, so that
// both stay safe when the centre has gone before them.
struct NotificationCenter::Registry {
    struct Observer {
        uint64_t id;
        std::string name;
        const void* sender;
        NotificationCenter::Callback callback;
        bool active = true;

        bool observes(const Notification& notification) const {
            return (name.empty() || name == notification.name) && (sender == nullptr || sender == notification.sender);
        }
    };

    std::mutex mutex;
    uint64_t nextId = 1;
    std::vector<std::shared_ptr<Observer>> observers;
};

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<Registry>()) {}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::post(std::string name, const void* sender, nlohmann::ordered_json userInfo) {
    Notification notification{std::move(name), sender, std::move(userInfo)};
    if (RunLoop::main().isMainThread()) {
        deliver(*registry_, notification);
        return;
    }
    dispatchMain([weakRegistry = std::weak_ptr<Registry>(registry_), notification = std::move(notification)] {
        if (auto registry = weakRegistry.lock()) deliver(*registry, notification);
    });
}

NotificationCenter::Token NotificationCenter::addObserver(std::string name, const void* sender,
                                                          Callback callback) {
    uint64_t id = 0;
    {
        std::lock_guard lock(registry_->mutex);
        id = registry_->nextId++;
        registry_->observers.push_back(
            std::make_shared<Registry::Observer>(Registry::Observer{id, std::move(name), sender, std::move(callback)}));
    }
    return std::make_unique<NotificationObserverToken>(
        [weakRegistry = std::weak_ptr<Registry>(registry_), id] {
            if (auto registry = weakRegistry.lock()) remove(*registry, id);
        });
}

void NotificationCenter::removeObserver(NotificationObserverToken& token) { token.remove(); }

void NotificationCenter::deliver(Registry& registry, const Notification& notification) {
    // The observers are picked before any is called: one added by a callback
    // waits for the next post, and the copies keep a callback alive while it
    // runs even if it removes itself.
    std::vector<std::shared_ptr<Registry::Observer>> matching;
    {
        std::lock_guard lock(registry.mutex);
        for (const auto& observer : registry.observers) {
            if (observer->observes(notification)) matching.push_back(observer);
        }
    }
    for (const auto& observer : matching) {
        {
            std::lock_guard lock(registry.mutex);
            if (!observer->active) continue;
        }
        observer->callback(notification);
    }
}

void NotificationCenter::remove(Registry& registry, uint64_t observerId) {
    // The observer is released after the lock: its callback may own tokens
    // whose destruction comes back here.
    std::shared_ptr<Registry::Observer> removed;
    std::lock_guard lock(registry.mutex);
    auto& observers = registry.observers;
    const auto found = std::find_if(observers.begin(), observers.end(),
                                    [observerId](const auto& observer) { return observer->id == observerId; });
    if (found == observers.end()) return;
    removed = std::move(*found);
    removed->active = false;
    observers.erase(found);
}

}  // namespace core
