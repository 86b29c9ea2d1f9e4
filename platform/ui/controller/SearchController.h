#pragma once

#include <memory>

namespace ui {

class SearchBar;
class SearchResultsUpdating;

// A search over a screen's own content: the screen puts searchBar where it
// wants it (a table's header, say) and shows the results itself, in the same
// table, whenever the results updater hears of a change. Nothing is dimmed
// and no bar is hidden while the search runs.
//
// The search becomes active when the bar's field is focused (or setActive),
// and shows the bar's cancel button while it is; it ends with the cancel
// button or setActive(false), which empty the text and close the keyboard.
// The updater (held weakly) hears every change of the text and of the state.
class SearchController : public std::enable_shared_from_this<SearchController> {
    struct Key {};

public:
    static std::shared_ptr<SearchController> create();
    explicit SearchController(Key);

    const std::shared_ptr<SearchBar>& searchBar() const { return searchBar_; }

    bool isActive() const { return active_; }
    void setActive(bool active);

    void setSearchResultsUpdater(const std::shared_ptr<SearchResultsUpdating>& updater) { updater_ = updater; }

private:
    friend class SearchBar;

    void updateResults();

    std::shared_ptr<SearchBar> searchBar_;
    std::weak_ptr<SearchResultsUpdating> updater_;
    bool active_ = false;
};

}  // namespace ui
