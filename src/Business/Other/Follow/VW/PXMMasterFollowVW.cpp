/*
 * Runs the sheet that copies an order. It builds a form and its rows from the copied values, then
 * asks for the trading conditions, the price, the cashback tiers and the rules, which may arrive
 * in any order. form_ holds the order being prepared, and the header, the button and the cashback
 * text are drawn from it. Quotes update the form, and a check made once replaces or drops copied
 * levels that the price has passed. A submit dismisses the sheet and hands the order over from the
 * dismissal's callback.
 */
#include "Business/Other/Follow/VW/PXMMasterFollowVW.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Text/PXMAttributeTextDTO.h"
#include "Business/Common/Text/PXMAttributeTextSTVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Home/Manager/PXMFrontConfigModel.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Lock.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kFollowSheetInset = 15;
constexpr double kFollowSheetCorner = 15;
constexpr double kFollowActionWidth = 168;
constexpr double kFollowActionHeight = 42;

// An empty text means that the copied order has no such level. As nullopt it also tells
// viewWithSymbol to leave that row closed.
std::optional<std::string> followLevel(const std::string& level) {
    return level.empty() ? std::nullopt : std::optional(level);
}

// Whether a copied level may stay: a price above 0 on the side of the price
// the order can reach (a buy's take profit above its bid, a sell's below its
// ask; stop losses the other way round).
bool followLevelHolds(const std::optional<std::string>& level, const std::string& reference, bool buy,
                      bool takeProfit) {
    // A missing level, or one not above 0, fails before it is compared with anything.
    if (!level || !isAboveZeroDecimalText(*level)) return false;
    const int order = compareDecimalOrZero(*level, reference);
    // The two flags are equal for a buy's take profit and a sell's stop loss, the levels that must
    // lie above the reference. For a buy with a bid of 1.1000, a take profit of 1.1050 holds and a
    // stop loss of 1.1050 does not. A level equal to the reference fails on either side.
    return buy == takeProfit ? order > 0 : order < 0;
}

}  // namespace

// The order of the steps matters. The form comes first, as the rows and the views are built from
// it; the rows come before the table is sized, as their open levels decide its height; and the
// requests and the socket come last, as their callbacks draw into the finished views.
std::shared_ptr<PXMMasterFollowVW> PXMMasterFollowVW::viewWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol,
                                                                     int64_t side, const std::string& lots,
                                                                     const std::string& takeProfit,
                                                                     const std::string& stopLoss,
                                                                     const std::string& followOrderId) {
    auto sheet = std::make_shared<PXMMasterFollowVW>();
    sheet->followOrderId_ = followOrderId;
    sheet->form_ = std::make_shared<PXMQuickDealForm>(symbol, side, lots, followLevel(takeProfit),
                                                      followLevel(stopLoss), false, "follow");
    // Both levels use the same cell class, and the row type tells them apart.
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows = {
        PXMRowItemDTO::rowWithCell<PXMMarketLotTVCL>(PXMQuickDealRows::kRowLots),
        PXMRowItemDTO::rowWithCell<PXMMarketMarginTVCL>(PXMQuickDealRows::kRowMargin),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowStopLoss),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowTakeProfit)};
    // The sheet owns rows_, and rows_ is given these hooks, so they hold the sheet weakly. A
    // shared_ptr here would close a cycle and the sheet would never be destroyed.
    std::weak_ptr<PXMMasterFollowVW> weak = sheet;
    sheet->rows_ = std::make_unique<PXMQuickDealRows>(
        *sheet->form_, std::move(rows),
        PXMQuickDealRows::Hooks{.heightChanged =
                                    [weak](double change) {
                                        if (auto self = weak.lock()) self->setTableViewHeight(self->tableViewHeight_ + change);
                                    },
                                .reload =
                                    [weak] {
                                        if (auto self = weak.lock()) self->table_->reloadData();
                                    },
                                .lotsSheet = weak,
                                .lotsChanged =
                                    [weak] {
                                        if (auto self = weak.lock()) self->calculateBonus();
                                    }});
    // The table does not scroll, so its height has to match its rows: the base height, plus one
    // kExpandedRowHeight for each copied level. An order with a take profit and no stop loss
    // starts one expanded height above the base, and an order with neither starts at the base.
    double height = kBaseTableHeight;
    for (const auto& [level, type] : {std::pair{followLevel(takeProfit), PXMQuickDealRows::kRowTakeProfit},
                                      std::pair{followLevel(stopLoss), PXMQuickDealRows::kRowStopLoss}}) {
        if (!level) continue;
        height += PXMQuickDealRows::kExpandedRowHeight;
        // Opening a row and adding its height go together; handleSLTP takes the same height off
        // when it closes the row.
        sheet->rows_->setRowExpanded(type, true);
    }
    sheet->tableViewHeight_ = height;
    sheet->setupViews();
    sheet->setTableViewHeight(height);
    sheet->request();
    PXMMarketSocket::sharedInstance().addDelegate(sheet);
    return sheet;
}

PXMMasterFollowVW::~PXMMasterFollowVW() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMasterFollowVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgroundColor(ui::Color::white());
    setupHeader();
    setupTable();
    setupBottomBar();
}

void PXMMasterFollowVW::setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    closeB_ = std::make_shared<ui::Button>();
    closeB_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    // The button belongs to the sheet, so its handler holds the sheet weakly, like the handlers of
    // the other buttons. A strong hold would keep the sheet alive through its own button.
    handleButtonSingleTapEvent(*closeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterFollowVW& self, auto&&...) {
                                   self.doDismissAlertAndSheetView();
                               }));
    symbolL_ = std::make_shared<ui::Label>();
    symbolL_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    symbolL_->setTextColor(theme.titleColor);
    typeL_ = PXMLabel::typeStyle();
    priceL_ = std::make_shared<ui::Label>();
    priceL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{closeB_, symbolL_, typeL_, priceL_, line_}) {
        addSubview(view);
    }
}

void PXMMasterFollowVW::setupTable() {
    const auto& theme = PXMThemeManager::sharedManager();
    table_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    table_->setSeparatorColor(theme.separatorColor);
    table_->setSeparatorInset({0, kFollowSheetInset, 0, kFollowSheetInset});
    table_->setEstimatedRowHeight(60);
    // The sheet grows and shrinks with its rows through setTableViewHeight instead.
    table_->setScrollEnabled(false);
    const auto self = std::static_pointer_cast<PXMMasterFollowVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    addSubview(table_);
}

void PXMMasterFollowVW::setupBottomBar() {
    const auto& theme = PXMThemeManager::sharedManager();
    bottomBar_ = std::make_shared<ui::View>();
    bottomBar_->setBackgroundColor(ui::Color::white());
    barLine_ = std::make_shared<ui::View>();
    barLine_->setBackgroundColor(theme.separatorColor);
    cashbackL_ = std::make_shared<ui::Label>();
    cashbackL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    cashbackL_->setTextColor(theme.titleColor);
    // Stays hidden until calculateBonus finds a reward above 0.
    cashbackL_->setHidden(true);
    actionB_ = std::make_shared<ui::Button>();
    actionB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    actionB_->titleLabel()->setFont(ui::Font::system(17, ui::FontWeight::medium));
    actionB_->setBackgroundColor(form_->sideColor());
    actionB_->layer()->setCornerRadius(1);
    actionB_->setClipsToBounds(true);
    actionB_->setAlpha(0.5);
    // onSymbolInfoChanged enables the button once the trading conditions are held; a price alone
    // does not.
    actionB_->setEnabled(false);
    handleButtonSingleTapEvent(*actionB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterFollowVW& self, auto&&...) {
                                   self.onSubmitAction();
                               }));
    rulesB_ = std::make_shared<ui::Button>();
    rulesB_->setImage(ui::Image::named("orvel_image_genius_question"), ui::ControlState::normal);
    rulesB_->setIdentifier("cashback-rules");
    // Without rules to show the button would do nothing: it waits for them.
    rulesB_->setHidden(true);
    handleButtonSingleTapEvent(*rulesB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterFollowVW& self, auto&&...) {
                                   self.onRulesAction();
                               }));
    addSubview(bottomBar_);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{barLine_, cashbackL_, rulesB_, actionB_}) {
        bottomBar_->addSubview(view);
    }
    // The first drawing waits for the last setup step, because handleData writes into the header's
    // labels as well as the button. Nothing has been loaded at this point.
    handleData();
}

// Fits the sheet around a table of the given height. The frame's origin is kept, the width is the
// screen's shorter side, and the subviews are moved by the layout pass that is asked for at the
// end. Each change of a row's height has to come through here, or the table would cut off its last
// row or leave a gap.
void PXMMasterFollowVW::setTableViewHeight(double height) {
    tableViewHeight_ = height;
    const auto& screen = ui::Screen::main();
    const double width = screen.shorterSide();
    const double sheetHeight = kTableTop + height + kTableTop + PXMSystemProfile::safeAreaBottomAdapter(0);
    setFrame({frame().origin.x, frame().origin.y, width, sheetHeight});
    setNeedsLayout();
}

void PXMMasterFollowVW::layoutSubviews() {
    PXMBaseAlertSTVW::layoutSubviews();
    const ui::Size size = bounds().size;
    // Applied again on each layout because the corners are cut for the present bounds, and those
    // change with the table's height.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kFollowSheetCorner, kFollowSheetCorner}, bounds());
    closeB_->setFrame(ui::Rect{size.width - kFollowSheetInset - 15, 11, 15, 15});
    const double symbolWidth = symbolL_->sizeThatFits(ui::Size{size.width, 22}).width;
    symbolL_->setFrame(ui::Rect{kFollowSheetInset, 30, symbolWidth, 22});
    const ui::Size tag = typeL_->sizeThatFits(ui::Size{size.width, 20});
    typeL_->setFrame(ui::Rect{kFollowSheetInset + symbolWidth + 15, 31, tag.width, 20});
    priceL_->setFrame(ui::Rect{kFollowSheetInset, 60, size.width - 2 * kFollowSheetInset, 17});
    line_->setFrame(ui::Rect{kFollowSheetInset, 92, size.width - 2 * kFollowSheetInset,
                             PXMThemeManager::sharedManager().separatorHeight});
    table_->setFrame(ui::Rect{0, kTableTop, size.width, tableViewHeight_});
    const double barHeight = kBottomBarHeight + PXMSystemProfile::safeAreaBottomAdapter(0);
    bottomBar_->setFrame(ui::Rect{0, size.height - barHeight, size.width, barHeight});
    barLine_->setFrame(ui::Rect{0, 0, size.width, 1 / ui::Screen::main().scale()});
    const double actionLeft = size.width - kFollowSheetInset - kFollowActionWidth;
    actionB_->setFrame(ui::Rect{actionLeft, 12, kFollowActionWidth, kFollowActionHeight});
    const double centre = 12 + kFollowActionHeight / 2;
    // The text gives way to the button. On a sheet 375 wide the button starts at 375 - 15 - 168 =
    // 192, which leaves the text at most 192 - 38 - 15 = 139. The 38 is the rules button's 33 and
    // a space of 5, and the max keeps a narrow sheet from giving a negative width.
    const double cashbackWidth = std::min(cashbackL_->sizeThatFits(ui::Size{size.width, 20}).width,
                                          std::max(0.0, actionLeft - 38 - kFollowSheetInset));
    // Without a cashback text the rules button moves to the left margin instead of standing after
    // a gap.
    const double cashbackShown = cashbackL_->isHidden() ? 0 : cashbackWidth;
    cashbackL_->setFrame(ui::Rect{kFollowSheetInset, centre - 10, cashbackWidth, 20});
    rulesB_->setFrame(ui::Rect{kFollowSheetInset + cashbackShown, centre - 16.5, 33, 33});
}

// MARK: - Loading

void PXMMasterFollowVW::request() {
    // Only the answer with the trading conditions takes this loading view down. The price, the
    // tiers and the rules can come late or fail without holding up the sheet.
    showPageLoad(*this, PXMPageLoadConfig::loadingConfig());
    getMTSymbolInfo();
    getMTLatestPrice();
    requestBonusConfig();
    requestRules();
}

void PXMMasterFollowVW::getMTSymbolInfo() {
    const std::string code = form_->symbolCode();
    if (code.empty()) return;
    // The response handler holds the sheet until the answer comes. The delayed retry and the error
    // view's button hold it weakly, so neither keeps a closed sheet alive.
    const auto self = std::static_pointer_cast<PXMMasterFollowVW>(shared_from_this());
    PXMMetaTraderNetwork::getMTSymbolInfo(
        code, PXMResponseResult::modelClass<PXMMetaTraderSymbolInfoDTO>(), [self](const PXMResponseResult& result) {
            const auto info = result.record<PXMMetaTraderSymbolInfoDTO>();
            if (result.isSuccess() && info) {
                dismissPageLoadView(*self);
                self->errorCount_ = 0;
                self->form_->setTradeInfo(*info);
                self->onSymbolInfoChanged();
                return;
            }
            // errorCount_ is the number of delays already used, so this test also keeps the index
            // below within kRetryDelays. If the table held three delays, the first three failures
            // would each wait and ask again, and the fourth would show the error view.
            if (self->errorCount_ >= static_cast<int>(std::size(kRetryDelays))) {
                showPageLoad(*self, PXMPageLoadConfig::netErrorConfig(core::weakCallback(
                                        self.get(), [](PXMMasterFollowVW& sheet) {
                                            // Gives the new attempt its full run of delays; with
                                            // the old count, its first failure would bring the
                                            // error view straight back.
                                            sheet.errorCount_ = 0;
                                            showPageLoad(sheet, PXMPageLoadConfig::loadingConfig());
                                            sheet.getMTSymbolInfo();
                                        })));
                return;
            }
            const int delay = kRetryDelays[self->errorCount_];
            ++self->errorCount_;
            core::RunLoop::main().dispatchAfter(delay * 1000, core::weakCallback(self.get(), [](PXMMasterFollowVW& sheet) {
                                                    sheet.getMTSymbolInfo();
                                                }));
        });
}

void PXMMasterFollowVW::getMTLatestPrice() {
    const auto self = std::static_pointer_cast<PXMMasterFollowVW>(shared_from_this());
    PXMQuickDealForm::requestLatestPrice(form_, [self](bool success) {
        // A failure draws nothing and is not repeated here. A quote that the form accepts leads to
        // the same redraw.
        if (success) self->onSymbolAskBidDidChanged();
    });
}

void PXMMasterFollowVW::requestBonusConfig() {
    auto& config = PXMFrontConfigManager::sharedManager();
    config.getResultWithType(PXMFrontConfigTypeFollowerRewardRule,
                             core::weakCallback(this, [](PXMMasterFollowVW& self, const auto& result) {
                                 // A missing answer, or one that is not a list, leaves the tiers
                                 // as they were.
                                 if (!result || !result->is_array()) return;
                                 self.bonusConfig_ = PXMMasterFollowBonusDTO::tiersWithJSON(*result);
                                 self.calculateBonus();
                             }));
}

void PXMMasterFollowVW::requestRules() {
    PXMFrontConfigManager::sharedManager().getResultWithType(
        PXMFrontConfigTypeFollowOrderPartRule, core::weakCallback(this, [](PXMMasterFollowVW& self, const auto& result) {
            if (!result || !result->is_array()) return;
            ui::AttributedString rules;
            for (const auto& block : *result) {
                auto paragraph = PXMBaseDTO::modelWithJSON<PXMAttributeTextDTO>(block);
                // A block that cannot be read is left out, and the others keep their order.
                if (paragraph) rules.append(paragraph->attributedString());
            }
            // Stored before the button is shown, since onRulesAction does nothing without it.
            self.rulesAttr_ = std::move(rules);
            self.rulesB_->setHidden(false);
            self.setNeedsLayout();
        }));
}

// The reward depends on the tiers and on the lots, and either can change last. So this runs when
// the tiers load, when the trading conditions arrive, and from the lotsChanged hook.
void PXMMasterFollowVW::calculateBonus() {
    const Decimal reward = PXMMasterFollowBonusDTO::rewardForLots(bonusConfig_, form_->submitModel()->lots);
    // A reward of 0 or less hides the text rather than showing an empty promise.
    const bool earns = !reward.isZero() && !reward.isNegative();
    cashbackL_->setHidden(!earns);
    if (earns) {
        cashbackL_->setText(BundleEx::localized("Bonus_CashBack_Title") + " " +
                            addSymbol(PXMMarketUtil::currencyString(reward.toPlainString())));
    }
    // Needed in both cases, as the rules button's place depends on whether the text is shown and
    // how wide it is.
    setNeedsLayout();
}

// MARK: - Redrawing

void PXMMasterFollowVW::onSymbolInfoChanged() {
    actionB_->setAlpha(1);
    // From here a tap can reach onSubmitAction, which still validates the form.
    actionB_->setEnabled(true);
    calculateBonus();
    handleData();
    // Comes before the cells are updated, so that they show the corrected levels. The reload at
    // the end takes in a row that this step may have closed.
    handleSLTP();
    rows_->updateSLTPCell();
    rows_->updateLotsCell(true);
    table_->reloadData();
}

void PXMMasterFollowVW::onSymbolAskBidDidChanged() {
    handleData();
    // When the trading conditions arrive before the price, their own call of handleSLTP returns
    // without checking, and the first price makes up for it here. Once the check is done, later
    // quotes leave the levels alone.
    if (!levelsChecked_) handleSLTP();
    rows_->updateSLTPCell();
    rows_->updateLotsCell(false);
}

// Redraws what follows from the side, the price and the trading conditions: the header, and the
// button's title, colour and lock. It runs during setup, when the trading conditions arrive and
// after each accepted quote, so it has to work while some of these are still missing.
void PXMMasterFollowVW::handleData() {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool sell = form_->side() == PXMSubmitDTO::kSideSell;
    const ui::Color colour = form_->sideColor();
    symbolL_->setText(form_->symbolCode());
    if (sell) {
        typeL_->sellStyle();
    } else {
        typeL_->buyStyle();
    }
    // A sell opens at the bid and a buy at the ask, so that is the price shown. handleSLTP
    // compares with the closing side instead.
    priceL_->setText(BundleEx::localized(sell ? "Market_Bid" : "Market_Ask") + ": " +
                     PXMQuickDealForm::shownPrice(form_->CurrentSidePrice()));
    priceL_->setTextColor(colour);
    actionB_->setTitle(form_->submitTitle(true), ui::ControlState::normal);
    actionB_->setBackgroundColor(colour);
    const bool locked = form_->sellLocked();
    setIsLocked(*actionB_, locked);
    // Set on each run, and empty while selling is allowed, so that the alert does not stay behind
    // after a lock is lifted.
    setLockedBlock(*actionB_, locked ? PXMButtonLockedBlock(core::weakCallback(this, [](PXMMasterFollowVW& self,
                                                                                        ui::Button&) {
                                           self.showSellDisabledAlert();
                                       }))
                                     : PXMButtonLockedBlock());
    // Comes after the side's colour in order to replace it. The button is only dimmed, not
    // disabled, so a tap can still lead to the alert with the next opening time. Before the
    // trading conditions are held, the market is not treated as closed.
    if (form_->tradeInfo() && !form_->tradeOpen()) actionB_->setBackgroundColor(theme.titleColor.withAlpha(0.2));
    setNeedsLayout();
}

void PXMMasterFollowVW::handleSLTP() {
    // Checked once both the trading conditions and the price they are
    // checked against are held: a missing price would read as 0 and could
    // put a level below 0 into the order.
    const auto reference = form_->closingSidePrice();
    if (!form_->tradeInfo() || !reference) return;
    // Marks the check as done, so that quotes no longer start it and a level entered afterwards is
    // not replaced.
    levelsChecked_ = true;
    const auto order = form_->submitModel();
    const bool buy = form_->side() == PXMSubmitDTO::kSideBuy;
    for (const bool takeProfit : {true, false}) {
        const bool on = takeProfit ? order->enableTakeProfit : order->enableStopLoss;
        const auto& level = takeProfit ? order->takeProfit : order->stopLoss;
        if (!on || followLevelHolds(level, *reference, buy, takeProfit)) continue;
        const auto replacement = form_->defaultLevel(takeProfit);
        if (replacement && isAboveZeroDecimalText(*replacement)) {
            if (takeProfit) {
                form_->setTakeProfit(*replacement);
            } else {
                form_->setStopLoss(*replacement);
            }
            continue;
        }
        // No level above 0 can be had here: the order goes without it.
        if (takeProfit) {
            form_->setTakeProfitOn(false);
        } else {
            form_->setStopLossOn(false);
        }
        // The row and its height go together: this takes off what viewWithSymbol added for the
        // level. If both levels are dropped, the loop does it twice.
        rows_->setRowExpanded(takeProfit ? PXMQuickDealRows::kRowTakeProfit : PXMQuickDealRows::kRowStopLoss, false);
        setTableViewHeight(tableViewHeight_ - PXMQuickDealRows::kExpandedRowHeight);
    }
}

// MARK: - Actions

void PXMMasterFollowVW::showSellDisabledAlert() {
    // Copied out of the sheet, so that the callback does not need the sheet to be alive after the
    // dismissal.
    const auto parent = weakSuperVC_;
    doDismissAlertAndSheetView([parent] {
        auto screen = parent.lock();
        // If the parent is gone, the alert is shown on the current screen instead.
        if (!screen) screen = CommonKit::currentViewController();
        if (screen) PXMMarketUtil::showSellDisabledAlert(screen);
    });
}

// Validates the form, claims the single submission, then dismisses the sheet and sends the order
// from the dismissal's callback. A check that fails returns before the claim, so the user can
// correct the order and tap again.
void PXMMasterFollowVW::onSubmitAction() {
    // One order per sheet: the tap that passes the checks is the last.
    if (form_->hasSubmitted()) return;
    switch (form_->validate(true)) {
    case PXMQuickDealForm::Check::marketClosed:
        PXMMarketUtil::showNextOpenTimeAlert(form_->nextOpenTime(), weakSuperVC_.lock());
        return;
    case PXMQuickDealForm::Check::invalidLots:
        rows_->shakeLots();
        showHUDMessage(*this, BundleEx::localized("Deal_InvalidLots"));
        return;
    case PXMQuickDealForm::Check::invalidPendingPrice:
    case PXMQuickDealForm::Check::missingPrice:
        return;
    case PXMQuickDealForm::Check::ok:
        break;
    }
    // A false result ends the tap before anything is dismissed or sent.
    if (!form_->beginSubmit()) return;
    actionB_->setEnabled(false);
    bool autoFollow = false;
    // Relies on enableQuickFollow calling its block before it returns: autoFollow is a local taken
    // by reference, and its value is copied into the dismissal's callback below.
    PXMGeneralConfigPreferences::enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
    const auto order = form_->submitModel();
    // A margin that is not known is passed on as kEmptyAmount and does not stop the order.
    const std::string margin = form_->currentMargin().value_or(PXMMarketUtil::kEmptyAmount);
    const std::string followOrderId = followOrderId_;
    const auto parent = weakSuperVC_;
    // Captures copies and a weak parent but not the sheet, so the order can be sent after the
    // sheet is destroyed.
    doDismissAlertAndSheetView([order, margin, followOrderId, autoFollow, parent] {
        PXMMetaTraderACTManager::shardManager().submit(
            order, margin, followOrderId, autoFollow, "follow", parent.lock(), [](const PXMResponseResult&) {},
            [parent] {
                const auto screen = parent.lock();
                // There is nothing to go back from if the parent is gone or stands outside a
                // navigation controller.
                if (!screen || !screen->navigationController()) return;
                screen->navigationController()->popViewController(false);
            });
    });
}

void PXMMasterFollowVW::onRulesAction() {
    // An order on its way keeps the dismissal that hands it over.
    if (!rulesAttr_ || form_->hasSubmitted()) return;
    const auto self = std::static_pointer_cast<PXMMasterFollowVW>(shared_from_this());
    const auto parent = weakSuperVC_;
    const ui::AttributedString rules = *rulesAttr_;
    // The sheet is set aside, not closed: the rules sheet's dismissal holds
    // it and brings it back with its lots, switches and levels.
    doDismissAlertAndSheetView([self, parent, rules] {
        // The sheet will be shown and dismissed again, so its dismiss block is emptied; a block
        // left there could keep the sheet alive through self.
        self->setOnDismissBlock({});
        const auto screen = parent.lock();
        if (!screen) return;
        const auto sheet = PXMAttributeTextSTVW::viewWithAttributeString(rules);
        sheet->setOnDismissBlock([self, parent] {
            // If the parent has gone by now, the sheet is not shown again, and this block's hold
            // on it ends with the block.
            if (const auto again = parent.lock()) self->showSheetViewStyleOnParentController(again);
        });
        sheet->showSheetViewStyleOnParentController(screen);
    });
}

// MARK: - Quotes

void PXMMasterFollowVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // The form decides whether a quote concerns its order, and a quote that it does not take
    // causes no redraw.
    if (!form_->applyQuote(quote)) return;
    onSymbolAskBidDidChanged();
}

// MARK: - Table

int PXMMasterFollowVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(rows_->rows().size()); }

std::shared_ptr<ui::TableViewCell> PXMMasterFollowVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    // Cells come from the same rows_ that gives the row count, so the table's indexes and the rows
    // stay in step.
    return rows_->cellForRow(tableView, indexPath.row);
}
