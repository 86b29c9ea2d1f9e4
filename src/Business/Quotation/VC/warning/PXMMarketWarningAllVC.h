#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstddef>
#include <memory>
#include <vector>

class PXMMarketWarningAllActionVW;
class PXMMarketWarningAllTopVW;
class PXMMarketWarningTipVW;
struct PXMCategorySymbolDTO;
struct PXMMarketWarningAllDTO;
struct PXMMarketWarningDTO;
namespace ui {
class Button;
class LayoutConstraint;
}  // namespace ui

// All of the user's price alerts, one section per symbol with its live bid
// and ask, narrowed by the category chips, with the alert-push switch on top
// (set once the switches have loaded; a refused change springs back). The
// list loads each time the screen shows. A header opens the symbol's alerts,
// a row the alert form (while notifications are allowed), a swipe deletes
// one alert (a refused delete puts it back, with the server's message). The
// manage mode selects whole symbols and deletes them together; with nothing
// selected, delete sends nothing.
class PXMMarketWarningAllVC : public PXMBaseTBVC {
public:
    using Groups = std::vector<std::shared_ptr<PXMMarketWarningAllDTO>>;

    PXMMarketWarningAllVC();

    const Groups& groups() const { return groups_; }
    bool editingFlag() const { return editingFlag_; }
    const std::shared_ptr<PXMMarketWarningAllTopVW>& topView() const { return topView_; }
    const std::shared_ptr<PXMMarketWarningAllActionVW>& actionView() const { return actionView_; }
    const std::shared_ptr<PXMMarketWarningTipVW>& tipView() const { return tipView_; }

    void p_request(const std::shared_ptr<PXMCategorySymbolDTO>& category);
    void p_handleTip();
    void p_handleActionView();
    void p_handleActionViewShow(bool show);
    void p_selectAll();
    void p_unselectAll();
    void p_delete();
    void p_deleteRequest();
    void p_onManageAction();

    // ViewController overrides:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    bool canEditRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(
        ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void commitEditingStyle(ui::TableView& tableView, ui::TableViewCellEditingStyle style,
                            const ui::IndexPath& indexPath) override;

private:
    friend class PXMMarketWarningAllVCTestAccess;

    void buildBarButton();
    void buildViews();
    void reloadList();
    std::shared_ptr<PXMMarketWarningAllDTO> groupAt(int section) const;
    void openSymbol(const std::shared_ptr<PXMMarketWarningAllDTO>& group);
    void openForm(const std::shared_ptr<PXMMarketWarningAllDTO>& group,
                  const std::shared_ptr<PXMMarketWarningDTO>& alert);
    void p_deleteWithModel(const std::shared_ptr<PXMMarketWarningAllDTO>& group,
                           const std::shared_ptr<PXMMarketWarningDTO>& alert, std::size_t row);

    Groups groups_;
    bool editingFlag_ = false;
    std::shared_ptr<ui::Button> manageButton_;
    std::shared_ptr<PXMMarketWarningTipVW> tipView_;
    std::shared_ptr<PXMMarketWarningAllTopVW> topView_;
    std::shared_ptr<PXMMarketWarningAllActionVW> actionView_;
    std::shared_ptr<ui::LayoutConstraint> actionBottom_;
};
