#include "Business/Home/VC/transcation/coupons/ORVELQuickTranscationCouponsController.h"

#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSelectedCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <utility>

namespace {

constexpr double kInset = 15;
constexpr double kSideButtonHeight = 52;
const char* kProtectionImage = "orvel_image_protection";

}  // namespace

std::shared_ptr<ORVELQuickTranscationCouponsController> ORVELQuickTranscationCouponsController::controllerWithSymbol(
    const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side, const std::optional<std::string>& lots,
    const std::optional<std::string>& takeProfit, const std::optional<std::string>& stopLoss, bool pending,
    const std::string& version) {
    auto screen = std::make_shared<ORVELQuickTranscationCouponsController>();
    screen->form_ = std::make_shared<PXMQuickDealForm>(symbol, side, lots, takeProfit, stopLoss, pending, version);
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows = {
        PXMRowItemDTO::rowWithCell<PXMMarketLotTVCL>(PXMQuickDealRows::kRowLots),
        PXMRowItemDTO::rowWithCell<PXMMarketMarginTVCL>(PXMQuickDealRows::kRowMargin),
        PXMRowItemDTO::rowWithCell<ORVELQuotationCouponCell>(PXMQuickDealRows::kRowCoupon),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowStopLoss),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowTakeProfit)};
    if (pending) {
        rows.insert(rows.begin(), PXMRowItemDTO::rowWithCell<PXMMarketHungPriceTVCL>(PXMQuickDealRows::kRowPendingPrice));
    }
    std::weak_ptr<ORVELQuickTranscationCouponsController> weak = screen;
    screen->rows_ = std::make_unique<PXMQuickDealRows>(*screen->form_, std::move(rows),
                                                       PXMQuickDealRows::Hooks{.reload = [weak] {
                                                           const auto self = weak.lock();
                                                           if (self && self->tableView()) self->tableView()->reloadData();
                                                       }});
    if (takeProfit) screen->rows_->setRowExpanded(PXMQuickDealRows::kRowTakeProfit, true);
    if (stopLoss) screen->rows_->setRowExpanded(PXMQuickDealRows::kRowStopLoss, true);
    return screen;
}

ORVELQuickTranscationCouponsController::~ORVELQuickTranscationCouponsController() {
    PXMMarketSocket::sharedInstance().removeDelegate(this);
}

void ORVELQuickTranscationCouponsController::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setupViews();
    request();
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<ORVELQuickTranscationCouponsController>(shared_from_this()));
    setSelectCoupon(coupons_.empty() ? nullptr : coupons_.front());
}

void ORVELQuickTranscationCouponsController::setupViews() {
    view()->setBackgroundColor(ui::Color::white());
    setupNavigationView();
    setupHeader();
    setupTableView();
    setupFooter();
}

void ORVELQuickTranscationCouponsController::setupNavigationView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = ui::Screen::main().shorterSide();
    navigationView_ = std::make_shared<ui::View>(
        ui::Rect{0, PXMSystemProfile::safeAreaTopAdapter(20), width, kTopBarHeight});
    navigationView_->setBackgroundColor(theme.backgroundColor);
    view()->addSubview(navigationView_);

    backB_ = std::make_shared<ui::Button>();
    backB_->setImage(ui::Image::named("orvel_image_back_space_none"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*backB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](ORVELQuickTranscationCouponsController& self, auto&&...) {
                                   self.leave(false, true);
                               }));
    navigationView_->addSubview(backB_);
    ui::ConstraintMaker::makeConstraints(*backB_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*navigationView_).offset(kInset);
        make.top().equalTo(*navigationView_).offset(16);
        make.width().equalTo(9);
        make.height().equalTo(15);
    });
    symbolL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(18, ui::FontWeight::semibold),
                                               theme.titleColor, ui::TextAlignment::left);
    navigationView_->addSubview(symbolL_);
    ui::ConstraintMaker::makeConstraints(*symbolL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*backB_)).offset(20);
        make.top().equalTo(*navigationView_).offset(10);
        make.height().equalTo(22);
    });
    accoutTypeL_ = PXMQuickDealVW::accountTypeLabel(PXMQuickDealVW::accountTypeText());
    navigationView_->addSubview(accoutTypeL_);
    ui::ConstraintMaker::makeConstraints(*accoutTypeL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*symbolL_)).offset(8);
        make.height().equalTo(18);
        make.centerY().equalTo(*symbolL_);
    });
    bidL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                            theme.decreasePriceColor, ui::TextAlignment::left);
    navigationView_->addSubview(bidL_);
    ui::ConstraintMaker::makeConstraints(*bidL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*symbolL_);
        make.top().equalTo(ui::bottomAnchor(*symbolL_)).offset(8);
        make.height().equalTo(17);
    });
    spreadL_ = PXMQuickDealVW::spreadLabel();
    navigationView_->addSubview(spreadL_);
    ui::ConstraintMaker::makeConstraints(*spreadL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*bidL_)).offset(10);
        make.height().equalTo(14);
        make.centerY().equalTo(*bidL_);
    });
    askL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                            theme.increasePriceColor, ui::TextAlignment::left);
    navigationView_->addSubview(askL_);
    ui::ConstraintMaker::makeConstraints(*askL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*spreadL_)).offset(10);
        make.centerY().height().equalTo(*bidL_);
    });
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    navigationView_->addSubview(line);
    ui::ConstraintMaker::makeConstraints(*line, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*navigationView_).offset(kInset);
        make.right().equalTo(*navigationView_).offset(-kInset);
        make.bottom().equalTo(*navigationView_);
        make.height().equalTo(1 / ui::Screen::main().scale());
    });
    // The list starts below the screen's own top bar instead of filling the view.
    ui::ConstraintMaker::remakeConstraints(*tableView(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*navigationView_));
        make.left().right().bottom().equalTo(*view());
    });
}

void ORVELQuickTranscationCouponsController::setupHeader() {
    const double width = ui::Screen::main().shorterSide();
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, kHeaderHeight});
    auto makeSide = [this, &header](const char* title, int64_t side) {
        auto button = PXMQuickDealVW::sideButton(title, side);
        handleButtonSingleTapEvent(
            *button, ui::ControlEvents::touchUpInside,
            core::weakCallback(this, [side](ORVELQuickTranscationCouponsController& self, auto&&...) {
                self.onSideAction(side);
            }));
        header->addSubview(button);
        return button;
    };
    bidB_ = makeSide("Deal_Sell", PXMSubmitDTO::kSideSell);
    askB_ = makeSide("Deal_Buy", PXMSubmitDTO::kSideBuy);
    const double buttonWidth = width / 2 - kInset - 7.5;
    bidB_->setFrame({kInset, 18, buttonWidth, kSideButtonHeight});
    askB_->setFrame({width / 2 + 7.5, 18, buttonWidth, kSideButtonHeight});
    tableView()->setTableHeaderView(header);
}

void ORVELQuickTranscationCouponsController::setupTableView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& table = tableView();
    table->setSeparatorColor(theme.separatorColor);
    table->setSeparatorInset({0, kInset, 0, kInset});
    table->setEstimatedRowHeight(60);
    registeReuseCellWithClass<PXMQuotationStopLossExpandTableViewCell>(*table);
    registeReuseCellWithClass<PXMMarketStopLossTVCL>(*table);
    registeReuseCellWithClass<PXMMarketLotTVCL>(*table);
}

void ORVELQuickTranscationCouponsController::setupFooter() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = ui::Screen::main().shorterSide();
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, width, kFooterHeight});
    footer->setBackgroundColor(theme.backgroundColor);
    actionB_ = std::make_shared<ui::Button>(ui::Rect{kInset, 10, width - 2 * kInset, 42});
    actionB_->setTitle(BundleEx::localized("Deal_Buy"), ui::ControlState::normal);
    actionB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    actionB_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    actionB_->setImage(ui::Image::named(kProtectionImage), ui::ControlState::normal);
    actionB_->setBackgroundColor(theme.increasePriceColor);
    actionB_->layer()->setCornerRadius(1);
    actionB_->setClipsToBounds(true);
    zt_horizontalCenterImageAndTitle(*actionB_, 3);
    actionB_->setAlpha(0.5);
    actionB_->setEnabled(false);
    handleButtonSingleTapEvent(*actionB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](ORVELQuickTranscationCouponsController& self, auto&&...) {
                                   self.onSubmitAction();
                               }));
    footer->addSubview(actionB_);
    tableView()->setTableFooterView(footer);
}

void ORVELQuickTranscationCouponsController::request() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMQuickDealForm::request(form_, core::weakCallback(this, [](ORVELQuickTranscationCouponsController& self) {
                                  dismissPageLoadView(*self.view());
                                  self.onSymbolInfoChanged();
                                  self.onSymbolAskBidDidChanged();
                                  self.handleTadingSentiment();
                              }));
}

void ORVELQuickTranscationCouponsController::onSymbolInfoChanged() {
    actionB_->setAlpha(1);
    actionB_->setEnabled(true);
    handleData();
    rows_->updateSLTPCell();
    rows_->updateLotsCell(true);
    tableView()->reloadData();
}

void ORVELQuickTranscationCouponsController::onSymbolAskBidDidChanged() {
    handleData();
    rows_->updateSLTPCell();
    rows_->updateLotsCell(false);
    rows_->updatePendingCell();
}

void ORVELQuickTranscationCouponsController::handleData() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& symbol = *form_->symbolModel();
    const bool sell = form_->side() == PXMSubmitDTO::kSideSell;
    symbolL_->setText(form_->symbolCode());
    bidB_->setSelected(sell);
    askB_->setSelected(!sell);
    bidL_->setText(BundleEx::localized("Market_Bid") + ": " + PXMQuickDealForm::shownPrice(symbol.bid));
    askL_->setText(BundleEx::localized("Market_Ask") + ": " + PXMQuickDealForm::shownPrice(symbol.ask));
    spreadL_->setText(symbol.u_spread());
    // The title says the side the order takes, never a price; the protection
    // image of a chosen coupon stays beside it.
    actionB_->setTitle(form_->submitTitle(false), ui::ControlState::normal);
    actionB_->setBackgroundColor(form_->tradeOpen() ? form_->sideColor() : theme.titleColor.withAlpha(0.2));
}

void ORVELQuickTranscationCouponsController::handleTadingSentiment() {
    const auto* detail = form_->symbolDetail();
    if (!detail || !detail->symbolTradeDetailsDTO) return;
    const auto& sentiment = *detail->symbolTradeDetailsDTO;
    PXMQuickDealVW::setSideTitle(*bidB_, "Deal_Sell", sentiment.sell);
    PXMQuickDealVW::setSideTitle(*askB_, "Deal_Buy", sentiment.buy);
}

void ORVELQuickTranscationCouponsController::onSideAction(int64_t side) {
    if (!form_->setSide(side)) return;
    onSymbolAskBidDidChanged();
}

void ORVELQuickTranscationCouponsController::setSelectCoupon(const Coupon& coupon) {
    selectCoupon_ = coupon;
    if (actionB_) {
        actionB_->setImage(coupon ? ui::Image::named(kProtectionImage) : nullptr, ui::ControlState::normal);
        zt_horizontalCenterImageAndTitle(*actionB_, coupon ? 3 : 0);
    }
    rows_->replaceRow(coupon ? PXMRowItemDTO::rowWithCell<ORVELQuotationCouponSelectedCell>(PXMQuickDealRows::kRowCoupon)
                             : PXMRowItemDTO::rowWithCell<ORVELQuotationCouponCell>(PXMQuickDealRows::kRowCoupon));
    if (tableView()) tableView()->reloadData();
}

void ORVELQuickTranscationCouponsController::showCouponSheet() {
    if (!sheetView_) {
        sheetView_ = ORVELQuotationCouponSheetView::viewWithCoupons(coupons_);
        sheetView_->setBlock(core::weakCallback(this, [](ORVELQuickTranscationCouponsController& self,
                                                         const Coupon& coupon) { self.setSelectCoupon(coupon); }));
    }
    sheetView_->showSheetViewStyleOnParentController(nullptr);
}

void ORVELQuickTranscationCouponsController::onSubmitAction() {
    // One placement at a time: this screen's, or another order still travelling.
    if (submitting_ || PXMMetaTraderACTManager::shardManager().isSubmitting()) return;
    switch (form_->validate(rows_->pendingPriceLegal())) {
    case PXMQuickDealForm::Check::marketClosed:
        PXMMarketUtil::showNextOpenTimeAlert(form_->nextOpenTime(), shared_from_this());
        return;
    case PXMQuickDealForm::Check::missingPrice:
        return;
    case PXMQuickDealForm::Check::invalidLots:
        rows_->shakeLots();
        showHUDMessage(*view(), BundleEx::localized("Deal_InvalidLots"));
        return;
    case PXMQuickDealForm::Check::invalidPendingPrice:
        rows_->shakePendingPrice();
        showHUDMessage(*view(), BundleEx::localized("Deal_InvalidPendingPrice"));
        return;
    case PXMQuickDealForm::Check::ok:
        break;
    }
    submitting_ = true;
    actionB_->setEnabled(false);
    bool autoFollow = false;
    PXMGeneralConfigPreferences::enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
    const std::optional<std::string> couponId = selectCoupon_ ? std::optional(selectCoupon_->id) : std::nullopt;
    const auto self = std::static_pointer_cast<ORVELQuickTranscationCouponsController>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().submit(
        form_->submitModel(), form_->currentMargin().value_or(PXMMarketUtil::kEmptyAmount), "", couponId, autoFollow,
        form_->version(), nlohmann::ordered_json(), self,
        core::weakCallback(this, [](ORVELQuickTranscationCouponsController& screen, const PXMResponseResult& result) {
            screen.submitEnded(result.isSuccess());
        }),
        [self] { self->leave(true, false); });
    // The service may refuse before sending (sign-in, account, margin): then no answer comes.
    if (!PXMMetaTraderACTManager::shardManager().isSubmitting()) submitEnded(false);
}

void ORVELQuickTranscationCouponsController::submitEnded(bool placed) {
    submitting_ = false;
    actionB_->setEnabled(true);
    if (placed) leave(false, true);
}

void ORVELQuickTranscationCouponsController::leave(bool toRoot, bool animated) {
    const auto navigation = navigationController();
    if (!navigation) return;
    // Shown over a pop-up the ticket is the root of a stack of its own,
    // which closes as a whole.
    if (navigation->viewControllers().front().get() == this && navigation->presentingViewController()) {
        navigation->dismissViewController(animated);
        return;
    }
    if (toRoot) {
        navigation->popToRootViewController(animated);
    } else {
        navigation->popViewController(animated);
    }
}

void ORVELQuickTranscationCouponsController::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!form_->applyQuote(quote)) return;
    onSymbolAskBidDidChanged();
}

int ORVELQuickTranscationCouponsController::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int ORVELQuickTranscationCouponsController::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(rows_->rows().size());
}

std::shared_ptr<ui::TableViewCell> ORVELQuickTranscationCouponsController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = rows_->cellForRow(tableView, indexPath.row);
    if (auto coupon = std::dynamic_pointer_cast<ORVELQuotationCouponCell>(cell)) coupon->setModel(selectCoupon_);
    if (auto stopLoss = std::dynamic_pointer_cast<PXMMarketStopLossTVCL>(cell); stopLoss && !stopLoss->isTakeProfit()) {
        stopLoss->nameLabel()->setText(BundleEx::localized("Deal_StopLoss"));
    }
    return cell;
}

void ORVELQuickTranscationCouponsController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto& rows = rows_->rows();
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
    if (rows[indexPath.row]->type() == PXMQuickDealRows::kRowCoupon) showCouponSheet();
}
