#pragma once

#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

struct PXMMetaTraderPositionDTO;
struct PXMSymbolDTO;
class PXMWatchListVC;
namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The panel of the user's open positions on one symbol under a list row: a
// header with the count, the summed floating profit and a fold button, and,
// unfolded, one line per position. The positions come from the
// trading-account service at every setModel; the fold state is the symbol
// record's u_unFold, so it survives row reuse and refills. The owner places
// the panel and sizes it by panelHeight(); a fold change on the Markets
// tab's watchlist page has that page reload the row to its new height. A
// tap on a line opens that position's detail.
class PXMSymbolListPositionVW : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
    struct Key {};

public:
    static constexpr double kHeaderHeight = 25;
    // Under the lines: the table's top inset of 5 and 5 spare.
    static constexpr double kLinesPadding = 10;

    static std::shared_ptr<PXMSymbolListPositionVW> create();
    explicit PXMSymbolListPositionVW(Key);

    // The panel's height: the header alone when folded, with every line when unfolded.
    static double panelHeight(int64_t positionCount, bool isOpen);

    // None changes nothing.
    void setModel(std::shared_ptr<PXMSymbolDTO> model);
    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    // Folds or unfolds: the button and the symbol record's u_unFold, and
    // the watchlist's row when that page is on screen.
    void p_toggle();

    const std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>>& positionArray() const { return positionArray_; }
    const std::shared_ptr<ui::View>& headerContainer() const { return headerContainer_; }
    const std::shared_ptr<ui::Label>& positionLabel() const { return positionLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Button>& unFoldButton() const { return unFoldButton_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    // The watchlist page, when it is the page on screen of the Markets tab.
    static std::shared_ptr<PXMWatchListVC> shownWatchList();

    void p_setupViews();

    std::shared_ptr<ui::View> headerContainer_;
    std::shared_ptr<ui::Label> positionLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Button> unFoldButton_;
    std::shared_ptr<ui::TableView> table_;
    std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>> positionArray_;
    std::shared_ptr<PXMSymbolDTO> model_;
};
