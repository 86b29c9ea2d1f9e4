#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "core/NotificationCenter.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMCategorySymbolDTO;
struct PXMSymbolDTO;
class PXMWatchSelectListVC;
namespace ui {
class Button;
class CategoryTitleView;
class PagerListContainerView;
class TableView;
class TextField;
}  // namespace ui

// The symbol search on "vexlin://qzr/quotation/add": a search field with a
// cancel button over a category bar with one page of symbols per category
// of the market manager's category list. The pages swipe sideways and the
// bar follows; a tap on a title pages too. The back swipe works on the
// first page only, where it is decided before the pages move. Typing covers
// the pages with a table of results; every row toggles the symbol on the
// watchlist through the market manager (signed in) or opens the sign-in
// page (signed out).
//
// Search text is only ever matched as plain text: trimmed of spaces and
// tabs, split at every single space, and each piece must be contained, in
// any letter case, in the category code, category name, symbol code or
// description of an entry. The entries are taken once, when the view
// loads: one per symbol per category, so a symbol of two categories is
// found twice. The result stars follow every watchlist change.
class PXMWatchSelectVC : public PXMBaseVC,
                         public ui::TextFieldDelegate,
                         public ui::CategoryViewDelegate,
                         public ui::PagerListContainerDataSource,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    // One searchable symbol of one category.
    struct Entry {
        std::string categoryCode;
        std::string categoryName;
        std::string symbolCode;
        std::string desc;
        bool operator==(const Entry&) const = default;
    };

    static constexpr double kRowHeight = 60;
    static constexpr double kFieldHeight = 44;
    static constexpr double kTitleBarHeight = 40;

    // The entries that match the text, in their order; none for a missing
    // or empty text, all of them for a text of spaces only.
    static std::vector<Entry> filterWithString(const std::optional<std::string>& text,
                                               const std::vector<Entry>& dataSource);

    const std::vector<Entry>& symbolArray() const { return symbolArray_; }
    const std::vector<Symbol>& searchResultArray() const { return searchResultArray_; }
    const std::optional<std::string>& searchText() const { return searchText_; }
    const std::vector<std::string>& titleArray() const { return titleArray_; }
    const std::vector<std::shared_ptr<PXMWatchSelectListVC>>& childArray() const { return childArray_; }
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::TableView>& resultTableView() const { return resultTableView_; }
    const std::shared_ptr<ui::CategoryTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<ui::PagerListContainerView>& pageContentView() const { return pageContentView_; }

    void viewDidLoad() override;
    // The back swipe works on the first category page only.
    void viewWillAppear(bool animated) override;
    // The back swipe is the navigation controller's: the screens under and
    // over this one find it on again.
    void viewWillDisappear(bool animated) override;
    // The search field stands where the navigation bar would.
    bool pxm_navigationBarHidden() const override { return true; }

    // The field's text changed: filter and show the results.
    void searchTextChanged();
    // Cancel: leaves the screen when no search shows, else ends the search.
    void cancelAction();
    // Asks for the symbol's watched state to become requested.
    void chanegWatchStatus(const Symbol& symbol, bool requested);

    // ui::TextFieldDelegate overrides:
    bool shouldBeginEditing(ui::TextField& textField) override;
    bool shouldReturn(ui::TextField& textField) override;

    // ui::CategoryViewDelegate overrides (a title tapped, or the pages
    // settled on a page):
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

    // ui::PagerListContainerDataSource overrides:
    int numberOfLists() override { return static_cast<int>(childArray_.size()); }
    std::shared_ptr<ui::PagerViewListViewDelegate> makeList(int index) override;

    // ui::TableViewDataSource / ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // Opens the row's symbol in the quote detail.
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_handleData();
    void p_setupSearchField();
    void p_onInitCategory();
    void onInitContentView(const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& categories);
    void p_setupResultTableView();
    void makePageContentView(double top);
    // The back swipe on the first page only.
    void updateBackSwipe();

    std::vector<Entry> symbolArray_;
    std::vector<Symbol> searchResultArray_;
    std::optional<std::string> searchText_;
    std::vector<std::string> titleArray_;
    std::vector<std::shared_ptr<PXMWatchSelectListVC>> childArray_;
    int selectIndex_ = 0;
    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::CategoryTitleView> pageTitleView_;
    std::shared_ptr<ui::PagerListContainerView> pageContentView_;
    std::shared_ptr<ui::TableView> resultTableView_;
    core::NotificationCenter::Token watchListObserver_;
};
