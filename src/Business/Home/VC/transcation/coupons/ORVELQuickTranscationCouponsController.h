#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ORVELQuotationCouponSheetView;
class PXMLabel;
class PXMQuickDealForm;
class PXMQuickDealRows;
struct PXMCouponsForTradeDTO;
struct PXMSymbolDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The quick order ticket as a full screen with a coupon choice, pushed when
// the user holds coupons usable on a new position: its own top bar (back,
// symbol, account type, bid, spread, ask), sell and buy buttons with the
// traders' sentiment, the order rows with a coupon row, and the submit
// button. The first coupon is chosen at the start; the coupon row opens
// the choice sheet. The order goes with the chosen coupon's id; the submit
// button stays off while the placement runs, so one tap places one order,
// and a placed order closes the screen. Checks that fail leave it open.
class ORVELQuickTranscationCouponsController : public PXMBaseTBVC, public PXMQuotationWebSocketDelegate {
public:
    using Coupon = std::shared_ptr<const PXMCouponsForTradeDTO>;

    static constexpr double kTopBarHeight = 68;
    static constexpr double kHeaderHeight = 70;
    static constexpr double kFooterHeight = 92;

    static std::shared_ptr<ORVELQuickTranscationCouponsController> controllerWithSymbol(
        const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side, const std::optional<std::string>& lots,
        const std::optional<std::string>& takeProfit, const std::optional<std::string>& stopLoss, bool pending,
        const std::string& version);
    ~ORVELQuickTranscationCouponsController() override;

    void setCoupons(std::vector<Coupon> coupons) { coupons_ = std::move(coupons); }
    const std::vector<Coupon>& coupons() const { return coupons_; }
    const Coupon& selectCoupon() const { return selectCoupon_; }
    void setSelectCoupon(const Coupon& coupon);
    void showCouponSheet();
    void onSubmitAction();
    void onSideAction(int64_t side);

    PXMQuickDealForm& form() { return *form_; }
    PXMQuickDealRows& rows() { return *rows_; }
    const std::shared_ptr<ORVELQuotationCouponSheetView>& sheetView() const { return sheetView_; }
    const std::shared_ptr<ui::Button>& actionB() const { return actionB_; }
    const std::shared_ptr<ui::Button>& bidB() const { return bidB_; }
    const std::shared_ptr<ui::Button>& askB() const { return askB_; }
    const std::shared_ptr<ui::Button>& backB() const { return backB_; }
    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& bidL() const { return bidL_; }
    const std::shared_ptr<ui::Label>& askL() const { return askL_; }

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();
    void setupNavigationView();
    void setupHeader();
    void setupTableView();
    void setupFooter();
    void request();
    void onSymbolInfoChanged();
    void onSymbolAskBidDidChanged();
    void handleData();
    void handleTadingSentiment();
    void submitEnded(bool placed);
    // Back to the screen under the ticket (or, toRoot, to its stack's root).
    void leave(bool toRoot, bool animated);

    std::shared_ptr<PXMQuickDealForm> form_;
    std::unique_ptr<PXMQuickDealRows> rows_;
    std::vector<Coupon> coupons_;
    Coupon selectCoupon_;
    std::shared_ptr<ORVELQuotationCouponSheetView> sheetView_;
    // While a placement runs the submit button answers nothing.
    bool submitting_ = false;

    std::shared_ptr<ui::View> navigationView_;
    std::shared_ptr<ui::Button> backB_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMLabel> accoutTypeL_;
    std::shared_ptr<ui::Label> bidL_;
    std::shared_ptr<ui::Label> askL_;
    std::shared_ptr<PXMLabel> spreadL_;
    std::shared_ptr<ui::Button> bidB_;
    std::shared_ptr<ui::Button> askB_;
    std::shared_ptr<ui::Button> actionB_;
};
