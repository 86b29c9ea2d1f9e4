#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <memory>
#include <vector>

class PXMMarketWarningHD;
class PXMMarketWarningFooter;
class PXMMarketWarningTipVW;
struct PXMMarketWarningDTO;
struct PXMSymbolDTO;

// The signed-in user's price alerts on one symbol, under the symbol's live
// bid and ask (written into the opener's own record). Each time the screen
// shows, it loads the list again and checks that alerts can reach the user:
// the tip bar opens while notifications are denied, and the standard alert
// offers to turn the alert pushes on while they are off. That check, and the
// add footer's, wait for the user's switches to have loaded, so that
// switches not there yet never count as off. A row opens the alert form to
// change it, its switch turns it on or off (a refused change springs back
// with the server's message), a swipe deletes it (a refused delete puts it
// back in its place with the message).
class PXMMarketWarningVC : public PXMBaseTBVC, public PXMQuotationWebSocketDelegate {
public:
    using Alerts = std::vector<std::shared_ptr<PXMMarketWarningDTO>>;

    PXMMarketWarningVC();
    ~PXMMarketWarningVC() override;

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    void setModel(std::shared_ptr<PXMSymbolDTO> model) { model_ = std::move(model); }
    const Alerts& warnings() const { return warnings_; }
    const std::shared_ptr<PXMMarketWarningHD>& header() const { return header_; }
    const std::shared_ptr<PXMMarketWarningTipVW>& tipView() const { return tipView_; }

    void p_request();
    void p_onAddAction();
    void p_onSwitchChanged(const std::shared_ptr<PXMMarketWarningDTO>& alert);
    void p_onAllAction();

    // ViewController overrides:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    bool canEditRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(
        ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void commitEditingStyle(ui::TableView& tableView, ui::TableViewCellEditingStyle style,
                            const ui::IndexPath& indexPath) override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void buildBarButton();
    void buildTable();
    void checkPermissions();
    void offerToTurnPushesOn();
    void turnPushesOn();
    void openForm(const std::shared_ptr<PXMMarketWarningDTO>& alert);
    void p_delete(std::size_t row);

    std::shared_ptr<PXMSymbolDTO> model_;
    Alerts warnings_;
    std::shared_ptr<PXMMarketWarningHD> header_;
    std::shared_ptr<PXMMarketWarningFooter> footer_;
    std::shared_ptr<PXMMarketWarningTipVW> tipView_;
    bool listening_ = false;
    // Between appearing and starting to go: what the switch check may alert over.
    bool shown_ = false;
};
