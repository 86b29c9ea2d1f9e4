/*
 * Switches a search on and off, keeping the bar's cancel button, text and focus in step, and
 * reports each switch to the updater.
 */
#include "ui/controller/SearchController.h"

#include "ui/controller/SearchResultsUpdating.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/TextField.h"

namespace ui {

std::shared_ptr<SearchController> SearchController::create() {
    auto controller = std::make_shared<SearchController>(Key{});
    // Set here because the constructor has no shared pointer to its own object yet.
    controller->searchBar_->controller_ = controller;
    return controller;
}

SearchController::SearchController(Key) : searchBar_(SearchBar::create()) {}

void SearchController::setActive(bool active) {
    if (active == active_) return;
    // Changed before the bar and field are touched, so a nested call with the same value returns
    // above.
    active_ = active;
    searchBar_->setShowsCancelButton(active);
    if (!active) {
        searchBar_->clearSilently();
        searchBar_->searchTextField()->resignFirstResponder();
    }
    // Comes last, so the updater sees the finished state.
    updateResults();
}

void SearchController::updateResults() {
    if (const auto updater = updater_.lock()) updater->updateSearchResultsForSearchController(*this);
}

}  // namespace ui
