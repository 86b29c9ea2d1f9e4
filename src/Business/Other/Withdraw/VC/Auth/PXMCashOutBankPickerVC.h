#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMBankPickerSearch.h"
#include "Request/PXMBaseNetwork.h"
#include "ui/controller/SearchResultsUpdating.h"
#include "ui/controls/SearchBarDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class SearchController;
}

// The screen on which a withdrawal account's bank is picked: the banks of
// its list request, the user's three most recent picks above them, and a
// search over the names that shows its results in the same table with the
// typed text highlighted (PXMBankPickerSearch has the rules). The own
// account's picker and the gateway's differ only in their Source.
//
// A pick outside the recent section puts the bank at the front of the recent
// ones and stores their ids, joined by ",", unless it is already among them;
// the store keeps up to four ids, so the next opening shows the three newest
// of those the list still holds. The picked record goes to onPick, then the
// screen pops itself. A bank without a name is listed empty and no search
// finds it; of banks sharing an id only the first is listed.
class PXMCashOutBankPickerVC : public PXMBaseTBVC,
                               public ui::SearchResultsUpdating,
                               public ui::SearchBarDelegate {
public:
    static constexpr int kMaxRecentBanks = 3;
    static constexpr double kRowHeight = 44;
    static constexpr double kHeaderHeight = 30;

    // One listed bank: the id it is remembered by, its name, the record.
    struct Bank {
        std::string bankId;
        std::string name;
        PXMBankPickerSearch::FoldedName folded;
        Record record;
    };
    // What one picker loads, how it reads its records and where it keeps the
    // recent ids (already per signed-in user).
    struct Source {
        std::function<void(PXMBaseNetwork::Completion)> request;
        std::function<std::optional<std::string>(const PXMBaseDTO&)> bankIdOf;
        std::function<std::optional<std::string>(const PXMBaseDTO&)> nameOf;
        std::function<std::optional<std::string>()> recentIds;
        std::function<void(const std::string&)> storeRecentIds;
    };

    explicit PXMCashOutBankPickerVC(Source source);

    // Told once the list request has been answered and shown.
    std::function<void()> didLoadBlock;

    const std::vector<Bank>& banks() const { return banks_; }
    const std::vector<const Bank*>& cacheSelectArray() const { return cacheSelectArray_; }
    const std::vector<const Bank*>& resultArray() const { return resultArray_; }
    const std::string& searchText() const { return searchText_; }
    const std::shared_ptr<ui::SearchController>& searchController() const { return searchController_; }
    bool isSearching() const;
    // The title a row shows: highlighted while a search with text runs.
    ui::AttributedString rowTitle(const Bank& bank) const;

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void willDisplayHeaderView(ui::TableView& tableView, ui::View& view, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    // ui::SearchResultsUpdating overrides:
    void updateSearchResultsForSearchController(ui::SearchController& searchController) override;

    // ui::SearchBarDelegate overrides:
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;

protected:
    // Told the picked record just before the screen pops.
    virtual void didPick(const Record& record) = 0;

private:
    void onInitSearchController();
    void p_getBankList();
    void loaded(const PXMResponseResult& result);
    void showBanks(const PXMResponseResult& result);
    void filterLocalCacheBank();
    void filterWithSearch(const std::string& text);
    bool showsRecentSection() const;
    const std::vector<const Bank*>& rowsOfSection(int section) const;
    void rememberPick(const Bank& bank);
    // The no-results state under the search bar, never over it: the typed
    // text and Cancel stay in reach.
    void showNoResults(bool shown);

    Source source_;
    std::vector<Bank> banks_;
    // Below the search bar while a search finds nothing.
    std::shared_ptr<ui::View> noResultsView_;
    std::vector<const Bank*> allRows_;
    std::vector<const Bank*> cacheSelectArray_;
    std::vector<const Bank*> resultArray_;
    std::string searchText_;
    std::shared_ptr<ui::SearchController> searchController_;
};
