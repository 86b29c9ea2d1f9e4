#include "ui/collection/CollectionViewReuseQueue.h"

#include <stdexcept>

namespace ui {

void CollectionViewReuseQueue::registerFactory(const std::string& kind, const std::string& identifier,
                                               Factory factory) {
    const Key key{kind, identifier};
    factories_[key] = std::move(factory);
    waiting_.erase(key);
}

std::shared_ptr<CollectionReusableView> CollectionViewReuseQueue::dequeue(const std::string& kind,
                                                                          const std::string& identifier) {
    const Key key{kind, identifier};
    auto& waiting = waiting_[key];
    if (!waiting.empty()) {
        auto view = std::move(waiting.back());
        waiting.pop_back();
        view->prepareForReuse();
        return view;
    }
    const auto factory = factories_.find(key);
    if (factory == factories_.end() || !factory->second) {
        const std::string what = kind.empty() ? "cell" : "view of kind \"" + kind + "\"";
        throw std::invalid_argument("no " + what + " registered under the reuse identifier \"" + identifier + "\"");
    }
    auto view = factory->second();
    if (!view) throw std::invalid_argument("the factory registered under \"" + identifier + "\" made no view");
    view->reuseIdentifier_ = identifier;
    return view;
}

void CollectionViewReuseQueue::enqueue(const std::string& kind, std::shared_ptr<CollectionReusableView> view) {
    if (!view) return;
    waiting_[Key{kind, view->reuseIdentifier()}].push_back(std::move(view));
}

}  // namespace ui
