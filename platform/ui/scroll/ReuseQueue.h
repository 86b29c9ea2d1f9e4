#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The views a list (table or collection) can make and the ones it has taken
// back, by element kind (empty for cells) and reuse identifier. A view that
// scrolls out is enqueued; the next dequeue under its kind and identifier
// hands it out again after prepareForReuse, so a long list costs only the
// views on screen.
template <typename ReusableView>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<ReusableView>(const std::string& identifier)>;

    // Registering again under the same kind and identifier replaces the
    // factory and drops the views waiting for reuse: they came from the old
    // factory and may be of another class.
    void registerFactory(const std::string& kind, const std::string& identifier, Factory factory) {
        const Key key{kind, identifier};
        factories_[key] = std::move(factory);
        waiting_.erase(key);
    }

    // A view taken back earlier (after prepareForReuse), else a new one from
    // the factory, else none when nothing is registered (or the factory
    // made nothing).
    std::shared_ptr<ReusableView> dequeue(const std::string& kind, const std::string& identifier) {
        const Key key{kind, identifier};
        if (const auto waiting = waiting_.find(key); waiting != waiting_.end() && !waiting->second.empty()) {
            auto view = std::move(waiting->second.back());
            waiting->second.pop_back();
            view->prepareForReuse();
            return view;
        }
        const auto factory = factories_.find(key);
        if (factory == factories_.end() || !factory->second) return nullptr;
        return factory->second(identifier);
    }

    // Keeps a view that no longer shows for the next dequeue of its kind
    // and identifier; a view already waiting is not kept twice.
    void enqueue(const std::string& kind, const std::string& identifier, std::shared_ptr<ReusableView> view) {
        if (!view || identifier.empty()) return;
        auto& waiting = waiting_[Key{kind, identifier}];
        if (std::find(waiting.begin(), waiting.end(), view) == waiting.end()) waiting.push_back(std::move(view));
    }

private:
    using Key = std::pair<std::string, std::string>;

    std::map<Key, Factory> factories_;
    std::map<Key, std::vector<std::shared_ptr<ReusableView>>> waiting_;
};

}  // namespace ui
