/*
 * Shows one open position and keeps it current. setupView builds the strip, chart and buttons,
 * then requests the position's detail and registers for account callbacks. The reply fills
 * positionModel_, which the strip, the table rows, the button states and both sheets read from
 * then on. Later price updates, edits and partial closes change that same object and then refresh
 * the views that show it. Until the reply arrives the model is null, so rows are blank and the
 * buttons are disabled. Once closedElsewhere_ is set, the update and tap handlers return early.
 */
#include "Business/Trade/VC/PXMPositionDetailVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDetailDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/VC/PXMTradeDetailLayout.h"
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailPriceVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr const char* kSettingBackgroundHex = "ECF0FA";
constexpr double kDisabledAlpha = 0.2;
constexpr double kOrderRowHeight = 44;
constexpr double kFullScreenButtonInset = 10;
constexpr double kFullScreenButtonTop = 65;
constexpr double kFullScreenButtonSize = 25;

// Keeps a missing figure visible as a placeholder, so a row never shows a bare slash or a blank
// where a value belongs.
std::string orEmpty(const std::string& text) { return text.empty() ? "--" : text; }

}  // namespace

// Only the order number, the publish flag and the title texts are taken from the passed position
// here, besides what the base class receives. The figures on the page come later from the detail
// request, which uses orderId_ as its key.
PXMPositionDetailVC::PXMPositionDetailVC(const PXMMetaTraderPositionDTO& position)
    : PXMBaseMarketDetailVC(position.symbol, position.symbolDesc),
      orderId_(std::to_string(position.orderId)),
      publishFlag_(position.publishOrderFlag) {
    p_configTitleView(position);
}

// Passes the raw pointer because shared_from_this cannot yield an owner once destruction has
// begun. It also runs for a screen whose setupView never registered it.
PXMPositionDetailVC::~PXMPositionDetailVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMPositionDetailVC::p_configTitleView(const PXMMetaTraderPositionDTO& position) {
    // Local copies, because the Markets block captures them by value and runs long after the
    // constructor's position reference may have ended.
    const std::string symbol = position.symbol;
    const std::string desc = position.symbolDesc;
    PXMTradeDetailLayout::configTitleView(*this, position.direction, symbol, desc, [symbol, desc] {
        auto model = std::make_shared<PXMSymbolDTO>();
        model->symbolCode = symbol;
        model->desc = desc;
        PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(model);
    });
}

// The order matters: the buttons, strip and chart must exist before layoutPage places them, and
// the detail request comes after the views its reply writes to have been made.
void PXMPositionDetailVC::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& page = *view();
    page.setBackgroundColor(theme.backgroundColor);
    settingButton_ = PXMTradeDetailLayout::makeButton(
        BundleEx::localized("Position_SL") + "/" + BundleEx::localized("Position_TP"), theme.mainColor,
        *ui::Color::fromHex(kSettingBackgroundHex),
        core::weakCallback(this, [](PXMPositionDetailVC& self, auto&&...) { self.p_onSettingAction(); }));
    closeButton_ = PXMTradeDetailLayout::makeButton(
        BundleEx::localized("Position_Close"), theme.themeTextColor, theme.mainColor,
        core::weakCallback(this, [](PXMPositionDetailVC& self, auto&&...) { self.p_onCloseAction(); }));
    detailPriceView_ = PXMPositionDetailPriceVW::create({0, 0, zt_shorterSide(), PXMPositionDetailPriceVW::kHeight});
    const auto chart = createChartContentView();
    // The chart is set on the screen before layoutPage, which fetches it back through
    // chartContentView() instead of taking it as a parameter.
    setChartContentView(chart);
    PXMTradeDetailLayout::layoutPage(*this, detailPriceView_, PXMPositionDetailPriceVW::kHeight, settingButton_,
                                     closeButton_);
    fullScreenButton_ = std::make_shared<ui::Button>();
    fullScreenButton_->setImage(ui::Image::named("icon_quotation_fullscreen"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*fullScreenButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPositionDetailVC& self, auto&&...) {
                                   self.p_onHorizonAction();
                               }));
    chart->addSubview(fullScreenButton_);
    ui::ConstraintMaker::makeConstraints(*fullScreenButton_, [&chart](ui::ConstraintMaker& make) {
        make.right().equalTo(*chart).offset(-kFullScreenButtonInset);
        make.top().equalTo(*chart).offset(kFullScreenButtonTop);
        make.size().equalTo(ui::Size{kFullScreenButtonSize, kFullScreenButtonSize});
    });
    const auto& frame = chart->timeView()->selectedTimeViewModel();
    // With no period selected the bars are requested with an empty code.
    updateKline(frame ? frame->code : "", 0);
    tableView()->reloadData();
    // positionModel_ is still null at this point, so this call disables both buttons until the
    // detail reply enables them.
    updateButtons();
    p_getPositionDetailWithOrderID(orderId_);
    // Registration needs a shared_ptr to this screen. That rules out the constructor, where no
    // owner exists yet and shared_from_this would throw. The dynamic cast turns the base pointer
    // it returns into this class.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMPositionDetailVC>(shared_from_this()));
}

void PXMPositionDetailVC::p_onHorizonAction() {
    if (!chartContentView()) return;
    auto landscape = PXMMarketHorizonDetailVC::initWithSymbolModel(*symbolModel(), chartContentView());
    // The block is stored inside the landscape screen itself, so it holds that screen weakly. A
    // strong pointer would make the landscape screen own itself and never be freed.
    landscape->onCloseBlock = core::weakCallback(this, [weakLandscape = std::weak_ptr<PXMMarketHorizonDetailVC>(landscape)](
                                                           PXMPositionDetailVC& self) {
        const auto shown = weakLandscape.lock();
        // If the landscape screen is already gone there is no symbol or period to read, and this
        // chart keeps its own.
        if (!shown) return;
        self.takeBackFromLandscape(*shown->symbolModel(), shown->selectedTimeFrame());
    });
    landscape->setHidesBottomBarWhenPushed(true);
    landscape->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    presentViewController(landscape, true);
}

std::shared_ptr<PXMChartContentVW> PXMPositionDetailVC::createChartContentView() {
    return PXMTradeDetailLayout::makeChart(*this, PXMPositionDetailPriceVW::kHeight);
}

// Serves both the first load and each retry. It covers the page with the loading state, and the
// reply either replaces that with the failed state or removes it.
void PXMPositionDetailVC::p_getPositionDetailWithOrderID(const std::string& orderId) {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    // Unlike the tap blocks, the reply holds the screen strongly, so the views it touches still
    // exist even if the screen was popped while the request was running.
    const auto self = std::static_pointer_cast<PXMPositionDetailVC>(shared_from_this());
    PXMMetaTraderQueryNetwork::getHoldPositionDetail(
        orderId, PXMResponseResult::modelClass<PXMMetaTraderPositionDetailDTO>(),
        [self, orderId](const PXMResponseResult& result) {
            const auto record = result.record<PXMMetaTraderPositionDetailDTO>();
            // A successful answer without a record counts as a failure too, because everything
            // below reads the record.
            if (!result.isSuccess() || !record) {
                // Retry asks again.
                showPageLoad(*self->view(), PXMPageLoadConfig::failedConfig(core::weakCallback(
                                                self.get(), [orderId](PXMPositionDetailVC& screen) {
                                                    screen.p_getPositionDetailWithOrderID(orderId);
                                                })));
                return;
            }
            // The screen keeps its own copy, since quotes, edits and partial closes write into it
            // afterwards. A later successful reply replaces the whole object, which is why the
            // strip is handed the pointer again below.
            self->positionModel_ = std::make_shared<PXMMetaTraderPositionDetailDTO>(*record);
            const auto& model = *self->positionModel_;
            if (const auto& chart = self->chartContentView()) {
                // Adding "0" leaves the price's value as it is and sends it through the decimal
                // helper together with the symbol's price scale. A missing scale is passed as 0.
                chart->setOpenPrice(calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, std::string("0"),
                                                                       model.openPrice,
                                                                       static_cast<int16_t>(model.priceScale.value_or(0))));
            }
            self->detailPriceView_->setPositionModel(self->positionModel_);
            // Has to follow the assignment of positionModel_, because the button states are worked
            // out from it.
            self->updateButtons();
            self->tableView()->reloadData();
            dismissPageLoadView(*self->view());
            nlohmann::ordered_json params;
            params["symbolId"] = model.symbol;
            params["symbolName"] = model.symbolDesc;
            PXMAnalytics::logEvent("view_order_detail", params);
        });
}

// Tells three cases apart. Without a model, or after the position was closed elsewhere, both
// buttons are disabled and faded. With the market shut they look faded but stay enabled, so that a
// tap can still show the next opening time. With trading open they are enabled in full colour.
void PXMPositionDetailVC::updateButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool usable = positionModel_ && !closedElsewhere_;
    const bool open = usable && positionModel_->tradeOpen;
    const ui::Color closed = theme.titleColor.withAlpha(kDisabledAlpha);
    // The stop-loss/take-profit title is in the brand colour, so its button
    // keeps the light fill it was made with while the market is open.
    settingButton_->setEnabled(usable);
    settingButton_->setBackgroundColor(open ? *ui::Color::fromHex(kSettingBackgroundHex) : closed);
    closeButton_->setEnabled(usable);
    closeButton_->setBackgroundColor(open ? theme.mainColor : closed);
}

void PXMPositionDetailVC::p_onSettingAction() {
    // The check is repeated here although the button is disabled in these cases, because the
    // method is public and can be called without a tap.
    if (!positionModel_ || closedElsewhere_) return;
    if (!positionModel_->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(positionModel_->nextOpenTime, shared_from_this());
        return;
    }
    PXMPositionPreferencesVW::showPositionEdit(
        positionModel_, shared_from_this(),
        core::weakCallback(this, [](PXMPositionDetailVC& self, const std::shared_ptr<PXMMetaTraderPositionDTO>& updated) {
            // The sheet was given positionModel_ itself and may hand the same object back, in
            // which case the new values are already in place. Only a different object needs its
            // stop loss and take profit copied over. The table is reloaded in both cases.
            if (updated && self.positionModel_ && updated.get() != self.positionModel_.get()) {
                self.positionModel_->sl = updated->sl;
                self.positionModel_->tp = updated->tp;
            }
            self.tableView()->reloadData();
        }));
}

// Goes through the same gates as p_onSettingAction, then opens the close sheet. Its callback
// receives the closed lots as text and decides between leaving the screen and showing the
// remainder.
void PXMPositionDetailVC::p_onCloseAction() {
    if (!positionModel_ || closedElsewhere_) return;
    if (!positionModel_->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(positionModel_->nextOpenTime, shared_from_this());
        return;
    }
    PXMPositionCloseVW::showPositionClose(
        positionModel_, false, shared_from_this(),
        core::weakCallback(this, [](PXMPositionDetailVC& self, const std::string& lots) {
            if (!self.positionModel_) return;
            // Lots as decimals: nothing (or less) left means the position is gone.
            const Decimal left = decimalOrZero(self.positionModel_->volume).subtract(decimalOrZero(lots));
            if (left.isZero() || left.isNegative()) {
                // On a full close the model is left untouched, as the screen is on its way out.
                // Outside a navigation stack nothing is popped.
                if (const auto navigation = self.navigationController()) navigation->popViewController(true);
                return;
            }
            // The profit shown beside the lots left is theirs at once, not
            // the whole position's until the next quote.
            self.positionModel_->volume = left.toPlainString();
            self.positionModel_->calcute();
            self.detailPriceView_->setPositionModel(self.positionModel_);
            self.tableView()->reloadData();
        }));
}

// Changes to other orders are filtered out by order number. The strip and the profit cell are
// handed the model directly, without a table reload. profitCell_ is null until the table has first
// asked for row 0, hence the check.
void PXMPositionDetailVC::onMTAccountManagerPositionChanged(const Position& position) {
    if (!position || !positionModel_ || closedElsewhere_ || position->orderId != positionModel_->orderId) return;
    positionModel_->syncPosition(*position);
    detailPriceView_->setPositionModel(positionModel_);
    if (profitCell_) profitCell_->setPositionModel(positionModel_);
}

// An absent list and an empty one mean different things. No list says nothing about the position
// and is ignored, whereas an empty list proves that it is no longer held and marks it as closed.
// Null entries within a list are skipped.
void PXMPositionDetailVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    if (!positionModel_ || closedElsewhere_ || !positions) return;
    const int64_t orderId = positionModel_->orderId;
    const bool held = std::any_of(positions->begin(), positions->end(),
                                  [orderId](const auto& position) { return position && position->orderId == orderId; });
    if (!held) showClosed();
}

void PXMPositionDetailVC::showClosed() {
    // Must be set before updateButtons, which reads it. Nothing in this class clears it again, so
    // the closed state lasts as long as the screen does.
    closedElsewhere_ = true;
    updateButtons();
    closeButton_->setTitle(BundleEx::localized("Position_Closed"), ui::ControlState::normal);
}

// Gives an empty string before the detail has arrived, and for any row outside 1 to 6, including
// the profit row 0, which draws itself from the model.
std::string PXMPositionDetailVC::rowValue(int row) const {
    if (!positionModel_) return "";
    const auto& model = *positionModel_;
    switch (row) {
    case 1: return std::to_string(model.orderId);
    // Each side falls back on its own: an unset stop loss with a take profit of 1.2050 reads
    // "--/1.2050", and with neither set the row reads "--/--".
    case 2: return orEmpty(model.sl) + "/" + orEmpty(model.tp);
    case 3: return orEmpty(model.volume);
    case 4: return PXMDateFormatter::stringFromTimeInteval(model.openTime);
    case 5: return orEmpty(model.openReason);
    case 6: return PXMMarketUtil::currencyString(model.margin);
    default: return "";
    }
}

std::optional<double> PXMPositionDetailVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    return indexPath.row == 0 ? PXMPositionDetailProfitCL::kRowHeight : kOrderRowHeight;
}

int PXMPositionDetailVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

// Row 0 is the profit cell and rows 1 to 6 are the order rows. The count does not depend on the
// model, so the titles show while the values are still blank.
int PXMPositionDetailVC::numberOfRowsInSection(ui::TableView&, int) { return kRows; }

std::shared_ptr<ui::TableViewCell> PXMPositionDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (indexPath.row == 0) {
        // Made once and kept in a member instead of going through the reuse queue, so that a price
        // update can reach the cell directly.
        if (!profitCell_) {
            profitCell_ = PXMBaseTVCL::create<PXMPositionDetailProfitCL>(
                ui::TableViewCellStyle::standard, PXMBaseTVCL::tableViewCellID<PXMPositionDetailProfitCL>());
        }
        profitCell_->setPositionModel(positionModel_);
        return profitCell_;
    }
    // The index is the table row and has to match the cases in rowValue. The first entry only
    // fills the place of the profit row. A new row needs an entry here, a case there and a larger
    // kRows.
    static const char* const kTitles[] = {"", "Position_OrderNo", "Position_Detail_SLTPPrice", "Deal_Lot",
                                          "Position_OpenTime", "Position_OpenReason", "Capital_Margin"};
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
    cell->textLabel()->setFont(ui::Font::system(13));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->detailTextLabel()->setFont(ui::Font::system(13));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    // Keeps the title lookup inside the array: the lowest order row is 1 and the highest is 6, so
    // an index of 9 would show row 6.
    const int row = std::clamp(indexPath.row, 1, kRows - 1);
    cell->textLabel()->setText(BundleEx::localized(kTitles[row]));
    cell->detailTextLabel()->setText(rowValue(row));
    return cell;
}
