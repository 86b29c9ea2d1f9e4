#pragma once

namespace ui {

class SearchController;

// The owner of a search's results: told whenever the search bar's text
// changes and whenever the search becomes active or inactive.
class SearchResultsUpdating {
public:
    virtual ~SearchResultsUpdating() = default;
    virtual void updateSearchResultsForSearchController(SearchController& searchController) = 0;
};

}  // namespace ui
