#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <memory>
#include <vector>

class PXMMarketPreferencesExampleVW;
class PXMTitleValueRowItem;
namespace ui {
class Label;
class TableView;
}  // namespace ui

// The custom-columns card of the quotation settings: a switch per column
// (spread, colour, high/low, description, update time) over the example
// row. A flip writes and saves that setting at once, whatever the screen's
// save button says; the description and update-time columns exclude each
// other. While the cell does not take user interaction the switches are
// greyed and show the stored values.
class PXMQuotationSettingCustomStyleSettingCell : public PXMBaseCVCL,
                                                  public ui::TableViewDataSource,
                                                  public ui::TableViewDelegate {
public:
    // The row types, in display order.
    enum RowType : long { spread = 0, color = 1, price = 2, desc = 3, updateTime = 4 };
    static constexpr double kRowHeight = 34;
    static constexpr double kHeaderHeight = 40;

    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void pxm_initUI() override;
    void setUserInteractionEnabled(bool enabled);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<PXMMarketPreferencesExampleVW>& exampleView() const { return exampleView_; }
    const std::vector<std::shared_ptr<PXMTitleValueRowItem>>& dataSourceArray() const { return dataSourceArray_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_handleDataSource();
    void onSwitch(long type, bool on);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<PXMMarketPreferencesExampleVW> exampleView_;
    std::vector<std::shared_ptr<PXMTitleValueRowItem>> dataSourceArray_;
};
