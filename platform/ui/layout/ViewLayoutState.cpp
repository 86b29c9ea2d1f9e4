#include "ui/layout/ViewLayoutState.h"

#include "ui/view/View.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

namespace {

struct StateRegistry {
    std::unordered_map<const View*, ViewLayoutState> states;
    // The size after the last sweep of states of views that are gone.
    std::size_t sizeAfterSweep = 0;
};

StateRegistry& stateRegistry() {
    static StateRegistry instance;
    return instance;
}

// States of views that are gone are dropped once the table has doubled, so it
// stays in proportion to the views alive.
void sweepIfGrown(StateRegistry& table) {
    if (table.states.size() < 2 * table.sizeAfterSweep + 64) return;
    std::erase_if(table.states, [](const auto& entry) { return entry.second.viewIsGone(); });
    table.sizeAfterSweep = table.states.size();
}

}  // namespace

ViewLayoutState* ViewLayoutState::find(const View& view) {
    auto& table = stateRegistry().states;
    const auto found = table.find(&view);
    if (found == table.end() || !found->second.belongsTo(view)) return nullptr;
    return &found->second;
}

ViewLayoutState& ViewLayoutState::of(const View& view) {
    if (ViewLayoutState* existing = find(view)) return *existing;
    StateRegistry& table = stateRegistry();
    sweepIfGrown(table);
    ViewLayoutState& state = table.states[&view];
    state = ViewLayoutState();
    state.view_ = view.weak_from_this();
    return state;
}

bool ViewLayoutState::belongsTo(const View& view) const { return view_.lock().get() == &view; }

void ViewLayoutState::addConstraint(std::shared_ptr<LayoutConstraint> constraint) {
    constraints_.push_back(std::move(constraint));
}

void ViewLayoutState::removeConstraint(const LayoutConstraint& constraint) {
    std::erase_if(constraints_, [&](const auto& held) { return held.get() == &constraint; });
}

}  // namespace ui
