#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/text/AttributedString.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMLabel;
class PXMQuickDealForm;
class PXMQuickDealRows;
struct PXMSymbolDTO;
namespace ui {
class Button;
class Label;
class LayoutConstraint;
class ScrollView;
class TableView;
}  // namespace ui

// The quick order ticket as a bottom sheet over the screen the user is on:
// the symbol with the account type, bid, spread and ask and a shortcut to
// its quote page; sell and buy buttons that also show the traders'
// sentiment; the order rows (pending price, lots, margin, stop loss, take
// profit); and the submit button. It loads the symbol's detail and latest
// price, follows live quotes of the symbol and places one market or pending
// order through the trading-account service once its checks pass. The
// submit button answers one tap only: the sheet closes and the order goes,
// so a second tap (also during the closing animation) sends nothing.
class PXMQuickDealVW : public PXMBaseAlertSTVW,
                       public PXMQuotationWebSocketDelegate,
                       public ui::TableViewDataSource,
                       public ui::TableViewDelegate {
public:
    // Table heights: lots, margin and two collapsed rows; what the pending
    // price row adds; the content around the table.
    static constexpr double kBaseTableHeight = 298;
    static constexpr double kPendingRowHeight = 76;
    static constexpr double kContentAroundTable = 285;

    static std::shared_ptr<PXMQuickDealVW> viewWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                                                          const std::optional<std::string>& lots,
                                                          const std::optional<std::string>& takeProfit,
                                                          const std::optional<std::string>& stopLoss, bool pending,
                                                          const std::string& version);
    ~PXMQuickDealVW() override;

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    void setExtra(nlohmann::ordered_json extra) { extra_ = std::move(extra); }
    const nlohmann::ordered_json& extra() const { return extra_; }
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& controller) { weakSuperVC_ = controller; }
    double tableViewHeight() const { return tableViewHeight_; }
    void setTableViewHeight(double height);

    void request();
    void onSymbolInfoChanged();
    void onSymbolAskBidDidChanged();
    void onSubmitAction();
    void onSideAction(int64_t side);

    PXMQuickDealForm& form() { return *form_; }
    PXMQuickDealRows& rows() { return *rows_; }
    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& bidL() const { return bidL_; }
    const std::shared_ptr<ui::Label>& askL() const { return askL_; }
    const std::shared_ptr<PXMLabel>& accoutTypeL() const { return accoutTypeL_; }
    const std::shared_ptr<ui::Button>& bidB() const { return bidB_; }
    const std::shared_ptr<ui::Button>& askB() const { return askB_; }
    const std::shared_ptr<ui::Button>& actionB() const { return actionB_; }
    // The symbol link at the top, which opens the symbol's quote page.
    const std::shared_ptr<ui::Button>& marketB() const { return marketB_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // "DEMO", "LIVE" or "NONE" for the trading-account service's status.
    static std::string accountTypeText();
    // A side button's title ("Deal_Buy" or "Deal_Sell"), with the share of
    // traders on that side on a second line when known.
    static ui::AttributedString sideTitle(const std::string& sideKey, const std::optional<std::string>& share);
    // Gives the side button that title in both its states.
    static void setSideTitle(ui::Button& button, const std::string& sideKey, const std::optional<std::string>& share);
    // A sell or buy button of the ticket: grey while off, the side's colour
    // while selected. Its tap is the owner's.
    static std::shared_ptr<ui::Button> sideButton(const std::string& sideKey, int64_t side);
    // The pill with the account type beside the symbol.
    static std::shared_ptr<PXMLabel> accountTypeLabel(const std::string& text);
    // The spread between the bid and the ask.
    static std::shared_ptr<PXMLabel> spreadLabel();

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void setupHeader();
    void setupSideButtons();
    void setupTable();
    void setupActionButton();
    void handleData();
    void handleTadingSentiment();
    void onMarketAction();
    void showSellDisabledAlert();
    std::shared_ptr<ui::ViewController> parentScreen() const;

    std::shared_ptr<PXMQuickDealForm> form_;
    nlohmann::ordered_json extra_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    double tableViewHeight_ = kBaseTableHeight;
    std::unique_ptr<PXMQuickDealRows> rows_;
    std::string accountTypeText_;

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> closeB_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMLabel> accoutTypeL_;
    std::shared_ptr<ui::Label> bidL_;
    std::shared_ptr<ui::Label> askL_;
    std::shared_ptr<PXMLabel> spreadL_;
    std::shared_ptr<ui::Button> marketB_;
    std::shared_ptr<ui::View> separator_;
    std::shared_ptr<ui::Button> bidB_;
    std::shared_ptr<ui::Button> askB_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::Button> actionB_;
    std::shared_ptr<ui::LayoutConstraint> tableHeight_;
};
