#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TableView;
}

// The bottom sheet of bank account types: one row per type, the current
// one on its pill; a pick tells accountTypeBlock the picked record and
// closes the sheet (without a block it only closes).
class PXMCashOutZotaACTTypeSTVW : public PXMBaseAlertSTVW,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    static constexpr double kSheetHeight = 307.5;
    static constexpr double kHeaderHeight = 61.5;

    using AccountTypeBlock = std::function<void(const PXMCashOutZotaACTTypeDTO& type)>;

    const std::vector<PXMCashOutZotaACTTypeDTO>& datasource() const { return datasource_; }
    const std::string& currentType() const { return currentType_; }
    AccountTypeBlock accountTypeBlock;
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    void handle(std::vector<PXMCashOutZotaACTTypeDTO> types, const std::string& currentType);

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    // ui::TableViewDataSource and ui::TableViewDelegate overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::vector<PXMCashOutZotaACTTypeDTO> datasource_;
    std::string currentType_;
    std::shared_ptr<ui::TableView> table_;
};
