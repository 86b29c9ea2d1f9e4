#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowBonusDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/text/AttributedString.h"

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
class TableView;
}  // namespace ui

// The sheet that copies one master's order: a market order of the user's own
// on the same symbol and side, tagged with the copied order's id. It loads
// the symbol's trading conditions and latest price, follows live quotes, and
// shows the lots, margin, stop-loss and take-profit rows and the cashback the
// lots earn. Once both the conditions and a price are held, a copied stop
// loss or take profit on the wrong side of the price is replaced by the
// default distance from it. The submit button sends at most one order. The
// rules button (shown once the cashback rules are in) sets the sheet aside
// for the rules sheet and brings it back as it was when the rules close.
class PXMMasterFollowVW : public PXMBaseAlertSTVW,
                          public PXMQuotationWebSocketDelegate,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate {
public:
    static constexpr double kBaseTableHeight = 299;
    static constexpr double kTableTop = 108;
    static constexpr double kBottomBarHeight = 88;
    // Failed loads of the trading conditions are tried again after these many seconds.
    static constexpr int kRetryDelays[] = {1, 2, 4};

    // takeProfit, stopLoss: the master's levels, "" for none.
    static std::shared_ptr<PXMMasterFollowVW> viewWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                                                             const std::string& lots, const std::string& takeProfit,
                                                             const std::string& stopLoss,
                                                             const std::string& followOrderId);
    ~PXMMasterFollowVW() override;

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }
    void layoutSubviews() override;

    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& controller) { weakSuperVC_ = controller; }
    double tableViewHeight() const { return tableViewHeight_; }
    void setTableViewHeight(double height);
    const std::string& followOrderId() const { return followOrderId_; }

    void request();
    void calculateBonus();
    void onSubmitAction();
    void onRulesAction();

    PXMQuickDealForm& form() { return *form_; }
    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& priceL() const { return priceL_; }
    const std::shared_ptr<ui::Label>& cashbackL() const { return cashbackL_; }
    const std::shared_ptr<ui::Button>& actionB() const { return actionB_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }
    const std::shared_ptr<ui::Button>& rulesB() const { return rulesB_; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void setupHeader();
    void setupTable();
    void setupBottomBar();
    void getMTSymbolInfo();
    void getMTLatestPrice();
    void requestBonusConfig();
    void requestRules();
    void onSymbolInfoChanged();
    void onSymbolAskBidDidChanged();
    void handleData();
    void handleSLTP();
    void showSellDisabledAlert();

    std::shared_ptr<PXMQuickDealForm> form_;
    std::unique_ptr<PXMQuickDealRows> rows_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::string followOrderId_;
    double tableViewHeight_ = kBaseTableHeight;
    // Failed loads of the trading conditions since the last success, this sheet's own.
    int errorCount_ = 0;
    // Whether the copied levels were checked against a price.
    bool levelsChecked_ = false;
    std::vector<PXMMasterFollowBonusDTO> bonusConfig_;
    std::optional<ui::AttributedString> rulesAttr_;

    std::shared_ptr<ui::Button> closeB_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMLabel> typeL_;
    std::shared_ptr<ui::Label> priceL_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::View> bottomBar_;
    std::shared_ptr<ui::View> barLine_;
    std::shared_ptr<ui::Label> cashbackL_;
    std::shared_ptr<ui::Button> actionB_;
    std::shared_ptr<ui::Button> rulesB_;
};
