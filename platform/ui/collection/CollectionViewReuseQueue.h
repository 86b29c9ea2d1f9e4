#pragma once

#include "ui/collection/CollectionReusableView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The views a collection view can make and the ones it has taken back, by
// element kind (empty for cells) and reuse identifier.
class CollectionViewReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<CollectionReusableView>()>;

    // Registering again under the same kind and identifier replaces the
    // factory and drops the views waiting for reuse.
    void registerFactory(const std::string& kind, const std::string& identifier, Factory factory);
    // A view taken back earlier (after prepareForReuse), else a new one.
    // Throws std::invalid_argument when nothing is registered under the
    // kind and identifier.
    std::shared_ptr<CollectionReusableView> dequeue(const std::string& kind, const std::string& identifier);
    // Keeps a view that no longer shows, for the next dequeue of its kind
    // and identifier.
    void enqueue(const std::string& kind, std::shared_ptr<CollectionReusableView> view);

private:
    using Key = std::pair<std::string, std::string>;

    std::map<Key, Factory> factories_;
    std::map<Key, std::vector<std::shared_ptr<CollectionReusableView>>> waiting_;
};

}  // namespace ui
