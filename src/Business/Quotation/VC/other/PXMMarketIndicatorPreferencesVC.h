#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class KLineIndicators;
namespace ui {
class Button;
class TableView;
}  // namespace ui

// The indicator settings: the codes of every indicator of the setting store
// on the left, the whole-number parameters of the selected one on the
// right. Edits are working values in the store's own records from the first
// move; the charts draw with the saved values until the user leaves by the
// back button, which commits every indicator (each commit stores the list and
// announces it, so the open charts redraw), runs saveBlock and dismisses the
// navigation controller the screen was presented in. Reset commits the
// selected indicator's defaults at once. Portrait only, like every screen
// of ours, also over the landscape chart.
class PXMMarketIndicatorPreferencesVC : public PXMBaseVC,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
public:
    static constexpr double kLeftTableWidth = 90;
    static constexpr double kFooterHeight = 40;

    std::function<void()> saveBlock;

    int64_t leftIndex() const { return leftIndex_; }
    const std::shared_ptr<ui::TableView>& leftTable() const { return leftTable_; }
    const std::shared_ptr<ui::TableView>& rightTable() const { return rightTable_; }
    const std::shared_ptr<ui::Button>& resetButton() const { return resetButton_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    bool isLeftTable(const ui::TableView& tableView) const { return &tableView == leftTable_.get(); }

    // The back button: commits every indicator, runs saveBlock and dismisses.
    void leave();
    void p_resetAction();

    // ui::ViewController overrides:
    void viewDidLoad() override;
    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_handleDatas();
    void p_setupViews();
    void setupBackButton();
    std::shared_ptr<ui::View> makeFooter();
    // The indicator at leftIndex; none when the store holds none.
    std::shared_ptr<KLineIndicators> selectedIndicator() const;

    std::vector<std::shared_ptr<KLineIndicators>> leftDataSource_;
    int64_t leftIndex_ = 0;
    std::shared_ptr<ui::TableView> leftTable_;
    std::shared_ptr<ui::TableView> rightTable_;
    std::shared_ptr<ui::Button> resetButton_;
    std::shared_ptr<ui::Button> backButton_;
};
