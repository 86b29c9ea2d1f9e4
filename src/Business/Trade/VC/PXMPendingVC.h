#pragma once

#include "Business/Trade/VC/PXMMetaTraderBaseStatusVC.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <string>

struct PXMMetaTraderPendingDTO;
class PXMPageLoadConfig;

// The pending-order page of the trade tab: the current account's pending
// orders in the server's order, the account's cached copy at once and the
// server's list on every showing. Quotes re-price the orders of their symbol
// and redraw only those rows on screen. A row's buttons open the edit and
// cancel sheets, a tap its detail screen; the rows, the sheets and the
// detail share one record, so a change shows everywhere after a reload. The
// list never shows another account's orders: an account change empties it
// first, and a late answer for an earlier account is dropped.
class PXMPendingVC : public PXMMetaTraderBaseStatusVC, public PXMQuotationWebSocketDelegate {
public:
    using PXMMetaTraderBaseStatusVC::PXMMetaTraderBaseStatusVC;
    ~PXMPendingVC() override;

    void viewDidLoad() override;
    void loadListData() override;

    // The record of a row; nullptr out of range.
    std::shared_ptr<PXMMetaTraderPendingDTO> pendingAt(int row) const;
    void p_cancelPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record);
    void p_updatePending(const std::shared_ptr<PXMMetaTraderPendingDTO>& record);

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void removeRecord(const PXMMetaTraderPendingDTO* record);
    // The state of a list without orders, whose button leads to the markets.
    std::shared_ptr<PXMPageLoadConfig> noPendingConfig();

    std::string shownAccountId_;
    // An order placed anywhere may be a pending one: the list asks again,
    // so that it is there when the person comes back to it.
    core::NotificationCenter::Token orderObserver_;
};
