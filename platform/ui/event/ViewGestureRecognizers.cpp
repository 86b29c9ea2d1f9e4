/*
 * Keeps one static list that pairs views with their recognizers. Adding, removing and listing go
 * through entryOf, which first sweeps out entries of views that are gone. The list owns the
 * recognizers but holds views weakly, so it never keeps a view alive.
 */
#include "ui/event/ViewGestureRecognizers.h"

#include "ui/event/GestureArena.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/view/View.h"

#include <algorithm>

namespace ui {

namespace {

struct Entry {
    std::weak_ptr<View> view;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
};

// Entries of views that are gone are dropped on the next look-up, and their
// recognizers with them.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    std::erase_if(all, [](const Entry& entry) { return entry.view.expired(); });
    return all;
}

// The result points into the vector, so it holds only until the next insertion or the next call of
// entries().
Entry* entryOf(const View& view) {
    auto& all = entries();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Entry& entry) { return entry.view.lock().get() == &view; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

void ViewGestureRecognizers::add(const std::shared_ptr<View>& view,
                                 const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (const auto current = recognizer->view()) {
        // Adding again to the same view changes nothing, so the recognizer keeps its place in the
        // order.
        if (current == view) return;
        remove(*current, *recognizer);
    }
    Entry* entry = entryOf(*view);
    if (!entry) entry = &entries().emplace_back(Entry{view, {}});
    entry->recognizers.push_back(recognizer);
    recognizer->attachToView(view);
}

void ViewGestureRecognizers::remove(const View& view, const GestureRecognizer& recognizer) {
    Entry* entry = entryOf(view);
    if (!entry) return;
    const auto found = std::find_if(entry->recognizers.begin(), entry->recognizers.end(),
                                    [&](const auto& candidate) { return candidate.get() == &recognizer; });
    if (found == entry->recognizers.end()) return;
    // The copy keeps the recognizer alive past the erase, as the list may have held the last
    // reference.
    const auto removed = *found;
    entry->recognizers.erase(found);
    removed->attachToView(nullptr);
    if (auto arena = removed->arena_.lock()) arena->withdraw(*removed);
}

std::vector<std::shared_ptr<GestureRecognizer>> ViewGestureRecognizers::of(const View& view) {
    const Entry* entry = entryOf(view);
    // Callers get a copy, so they may add or remove recognizers while walking it.
    return entry ? entry->recognizers : std::vector<std::shared_ptr<GestureRecognizer>>{};
}

}  // namespace ui
