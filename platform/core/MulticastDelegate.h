#pragma once

#include "core/RunLoop.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace core {

// Several delegates of one protocol, held weakly: a service tells them all
// with one call. Adding nothing or a delegate already there changes nothing;
// delegates that have gone are skipped and forgotten. Main thread only.
template <typename Delegate>
class MulticastDelegate {
public:
    void add(const std::shared_ptr<Delegate>& delegate) {
        if (!delegate || contains(*delegate)) return;
        delegates_.push_back(delegate);
    }

    void remove(const Delegate* delegate) {
        std::erase_if(delegates_, [delegate](const auto& entry) {
            const auto held = entry.lock();
            return !held || held.get() == delegate;
        });
    }

    bool contains(const Delegate& delegate) const {
        return std::any_of(delegates_.begin(), delegates_.end(),
                           [&delegate](const auto& entry) { return entry.lock().get() == &delegate; });
    }

    // Calls message on every living delegate now, in the order they were added.
    void invoke(const std::function<void(Delegate&)>& message) {
        for (const auto& delegate : living()) message(*delegate);
    }

    // The same, later on the main loop (as the services' callbacks arrive):
    // the delegates registered now that still live then are told.
    void invokeLater(std::function<void(Delegate&)> message) {
        auto registered = delegates_;
        dispatchMain([registered = std::move(registered), message = std::move(message)] {
            for (const auto& entry : registered) {
                if (const auto delegate = entry.lock()) message(*delegate);
            }
        });
    }

    std::size_t count() const { return living().size(); }

private:
    std::vector<std::shared_ptr<Delegate>> living() const {
        std::vector<std::shared_ptr<Delegate>> result;
        for (const auto& entry : delegates_) {
            if (auto delegate = entry.lock()) result.push_back(std::move(delegate));
        }
        return result;
    }

    std::vector<std::weak_ptr<Delegate>> delegates_;
};

}  // namespace core
