#pragma once

#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PXMResponseResult;
struct PXMCategorySymbolDTO;
struct PXMSymbolDTO;
namespace ui {
class CategoryTitleView;
class TableView;
class TextField;
}  // namespace ui

// The symbol list of the change-symbol sheet (and of the live room's quote
// sheet): a search field, a tab bar of the market manager's categories
// (optionally led by a watchlist tab) and a table of the selected tab's
// symbols. Typing lays a result table over the tabs; choosing a row hands
// the record to block and then calls hiddenBlock.
//
// The category list and the watchlist are snapshots taken at creation: later
// changes of the manager's lists do not reach a list that exists. The
// records themselves are the manager's, so a price merged here shows on every
// screen with the same record. One price request, at creation; afterwards
// prices move with live quotes only (each ordinary row follows its own
// symbol; the live variant updates its visible rows itself).
//
// Search text is matched as plain text, a substring of the code: typing
// ignores case, the Search key does not. Main thread only.
class PXMMarketChangeSearchListView : public ui::View,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::TextFieldDelegate,
                                      public ui::CategoryViewDelegate,
                                      public PXMQuotationWebSocketDelegate {
    struct Key {};

public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;
    using SelectBlock = std::function<void(const Symbol& symbol)>;

    static std::shared_ptr<PXMMarketChangeSearchListView> initWithSymbolCode(const std::string& code, bool isLandspace,
                                                                              uint64_t direction, bool showWatchList,
                                                                              bool isOnLive, SelectBlock selectBlock);
    PXMMarketChangeSearchListView(Key, const std::string& code, bool isLandspace, uint64_t direction,
                                  bool showWatchList, bool isOnLive, SelectBlock selectBlock);
    ~PXMMarketChangeSearchListView() override;

    // Brings the list to the symbol's tab and row and clears the search.
    void show(const std::string& code);
    // Sends the one price request of the category symbols.
    void syncLatestPrice();
    bool isSymbolTableView(const ui::TableView& tableView) const { return &tableView == symbolTableView_.get(); }
    void fieldValueChanged(ui::TextField& field);

    SelectBlock block;
    std::function<void()> hiddenBlock;

    const std::string& code() const { return code_; }
    bool isLandspace() const { return isLandspace_; }
    uint64_t direction() const { return direction_; }
    bool showWatchList() const { return showWatchList_; }
    bool isOnLive() const { return isOnLive_; }
    const std::vector<Symbol>& results() const { return results_; }
    int64_t selectCategoryIndex() const { return selectCategoryIndex_; }
    int64_t selectSymbolIndex() const { return selectSymbolIndex_; }
    // The records of a tab; none for a tab without data.
    const std::vector<Symbol>& symbolsOfTab(int64_t index) const;
    const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
    const std::shared_ptr<ui::CategoryTitleView>& categoryTitleView() const { return categoryTitleView_; }
    const std::shared_ptr<ui::TableView>& symbolTableView() const { return symbolTableView_; }
    const std::shared_ptr<ui::TableView>& resultTableView() const { return resultTableView_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // ui::TextFieldDelegate overrides:
    bool shouldReturn(ui::TextField& textField) override;
    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;
    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void setupViews();
    void setupSearchField();
    void setupCategoryBar();
    void setupTables();
    // Sets both indexes to the last tab and row listing the code.
    void findSymbol(const std::string& code);
    void search(const std::string& text, bool ignoringCase);
    void pricesArrived(const PXMResponseResult& result);
    double rowHeight() const;
    // Redraws the visible live row of the record, when there is one.
    void redrawLiveRow(ui::TableView& table, const std::vector<Symbol>& rows, const Symbol& record);

    std::string code_;
    bool isLandspace_ = false;
    uint64_t direction_ = 0;
    bool showWatchList_ = false;
    bool isOnLive_ = false;
    std::vector<Symbol> watchList_;
    std::vector<std::shared_ptr<PXMCategorySymbolDTO>> categories_;
    // The rows of each tab, the watchlist's first when it is shown; the
    // records alias the manager's own.
    std::vector<std::vector<Symbol>> tabs_;
    std::vector<Symbol> results_;
    int64_t selectCategoryIndex_ = 0;
    int64_t selectSymbolIndex_ = 0;
    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::CategoryTitleView> categoryTitleView_;
    std::shared_ptr<ui::TableView> symbolTableView_;
    std::shared_ptr<ui::TableView> resultTableView_;
};
