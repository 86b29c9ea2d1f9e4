#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <string>
#include <vector>

struct PXMSymbolDTO;

// One category page of the symbol search: the category's symbols from the
// market manager's category list, each with its watch toggle (no rows for
// a category the manager does not know). The search screen pages these
// sideways under its category bar. The stars follow every watchlist change.
class PXMWatchSelectListVC : public PXMCommonPagerChildViewController {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    static constexpr double kRowHeight = 60;

    explicit PXMWatchSelectListVC(std::string categoryCode);

    const std::string& categoryCode() const { return categoryCode_; }
    const std::vector<Symbol>& symbolList() const { return symbolList_; }

    void viewDidLoad() override;

    // ui::TableViewDataSource / ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // Opens the row's symbol in the quote detail.
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::string categoryCode_;
    std::vector<Symbol> symbolList_;
    core::NotificationCenter::Token watchListObserver_;
};
