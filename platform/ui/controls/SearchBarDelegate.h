#pragma once

#include <string>

namespace ui {

class SearchBar;

// What a search bar tells its owner; every method is optional.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;

    virtual void searchBarTextDidBeginEditing(SearchBar& searchBar) { (void)searchBar; }
    // After each change of the text, by the person or by setText.
    virtual void searchBarTextDidChange(SearchBar& searchBar, const std::string& text) {
        (void)searchBar;
        (void)text;
    }
    // The return key of the keyboard.
    virtual void searchBarSearchButtonClicked(SearchBar& searchBar) { (void)searchBar; }
    virtual void searchBarCancelButtonClicked(SearchBar& searchBar) { (void)searchBar; }
};

}  // namespace ui
