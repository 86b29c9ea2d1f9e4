#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace core {

// Callbacks that must not keep their owner alive (animations, timers,
// requests, notifications, recognizers that may outlive a screen) hold the
// owner weakly and do nothing once it is gone. These two helpers are the one
// way to write that, for any class that derives, directly or through a base,
// from std::enable_shared_from_this.

// A weak pointer to self, typed as self's own class (not as the base that
// enables shared_from_this). Empty while no shared_ptr owns self, as in a
// constructor.
template <typename T>
std::weak_ptr<T> weakSelf(T* self) {
    auto owner = self->weak_from_this().lock();
    if (!owner) return {};
    // Aliasing: the same owner, seen as T.
    return std::shared_ptr<T>(std::move(owner), self);
}

// A callback that calls body(self, arguments...) while self lives, and does
// nothing after. body takes T& first; the callback returns nothing.
template <typename T, typename Body>
auto weakCallback(T* self, Body body) {
    return [weak = weakSelf(self), body = std::move(body)](auto&&... arguments) {
        if (const auto strong = weak.lock())
            std::invoke(body, *strong, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace core
