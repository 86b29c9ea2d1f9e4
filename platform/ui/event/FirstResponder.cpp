/*
 * Keeps a process-wide list of registries, one for each root, and finds a view's registry by
 * climbing to its topmost superview. Roots and responders are held weakly, so the list keeps
 * registries alive but no views.
 */
#include "ui/event/FirstResponder.h"

#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

std::vector<std::shared_ptr<FirstResponder>>& registries() {
    static std::vector<std::shared_ptr<FirstResponder>> all;
    return all;
}

std::shared_ptr<View> rootOf(const View& view) {
    // A view that no shared_ptr owns yields null here; forRoot passes the null on, and endEditing
    // then answers true.
    auto root = std::const_pointer_cast<View>(view.weak_from_this().lock());
    while (root && root->superview()) root = root->superview();
    return root;
}

}  // namespace

FirstResponder::FirstResponder(const std::shared_ptr<View>& root) : root_(root) {}

std::shared_ptr<FirstResponder> FirstResponder::forRoot(const std::shared_ptr<View>& root) {
    if (!root) return nullptr;
    auto& all = registries();
    // Trees that are gone leave their registries behind; they go here.
    std::erase_if(all, [](const auto& registry) { return !registry->rootView(); });
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const auto& registry) { return registry->rootView() == root; });
    if (found != all.end()) return *found;
    return all.emplace_back(std::make_shared<FirstResponder>(root));
}

std::shared_ptr<FirstResponder> FirstResponder::forView(const View& view) { return forRoot(rootOf(view)); }

bool FirstResponder::endEditing(const View& view, bool force) {
    const auto registry = forView(view);
    const auto responder = registry ? registry->current() : nullptr;
    if (!responder) return true;
    const auto responderView = responder->responderView();
    if (!responderView || !responderView->isDescendantOf(&view)) return true;
    if (responder->resignFirstResponder()) return true;
    // The responder refused, so it is dropped from the registry without its consent; unforced, it
    // stays and the answer is false.
    if (force) registry->setCurrent(nullptr);
    return force;
}

std::shared_ptr<Responder> FirstResponder::current() const {
    auto responder = current_.lock();
    if (!responder) return nullptr;
    const auto view = responder->responderView();
    const auto root = root_.lock();
    // Being alive is not enough, as the view may have moved to another tree. current_ is left set,
    // so the responder counts again if its view returns.
    if (!view || !root || rootOf(*view) != root) return nullptr;
    return responder;
}

}  // namespace ui
