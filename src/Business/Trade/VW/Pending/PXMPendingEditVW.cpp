#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Business/Trade/VW/Pending/PXMPendingHungEditTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionSettingLotsCell.h"
#include "Business/Trade/VW/Position/PXMPositionSettingPriceCell.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kPendingEditEstimatedRowHeight = 60;

}  // namespace

std::shared_ptr<PXMPendingEditVW> PXMPendingEditVW::showPendingEdit(
    const std::shared_ptr<PXMMetaTraderPendingDTO>& record, const std::shared_ptr<ui::ViewController>& controller,
    ConfirmBlock onCloseCompletionBlock) {
    auto sheet = create<PXMPendingEditVW>();
    sheet->confirmBlock_ = std::move(onCloseCompletionBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    sheet->updatePositionModel(record);
    sheet->request();
    return sheet;
}

PXMPendingEditVW::~PXMPendingEditVW() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMPendingEditVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    buildSheet(std::nullopt, kRows * kRowHeight);
    tableView()->setEstimatedRowHeight(kPendingEditEstimatedRowHeight);
    dataSourceArray_ = {PXMRowItemDTO::rowWithCell<PXMPositionSettingPriceCell>(kRowPrice),
                        PXMRowItemDTO::rowWithCell<PXMPositionSettingLotsCell>(kRowLots),
                        PXMRowItemDTO::rowWithCell<PXMPendingHungEditTVCL>(kRowHungPrice),
                        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(kRowStopLoss),
                        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(kRowTakeProfit)};
    PXMMarketSocket::sharedInstance().addDelegate(std::static_pointer_cast<PXMPendingEditVW>(shared_from_this()));
}

void PXMPendingEditVW::updatePositionModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    positionModel_ = record;
    if (!record) return;
    titleLabel()->setText(PXMMarketUtil::sideStringWithDirection(record->direction) + " " + record->symbol);
    takeRecordedLevels(record->sl, record->tp);
    pendingPrice_ = record->pendingPrice;
    tableView()->reloadData();
    fitTableHeight();
}

void PXMPendingEditVW::request() {
    if (!positionModel_) return;
    showPageLoad(*this, PXMPageLoadConfig::loadingConfig());
    loading_ = true;
    auto group = std::make_shared<PXMDispatchGroup>();
    const auto self = std::static_pointer_cast<PXMPendingEditVW>(shared_from_this());
    const std::string symbol = positionModel_->symbol;
    group->enter();
    PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(
        PXMResponseResult::modelClass<PXMSymbolDetailNewDTO>(), symbol, [self, group](const PXMResponseResult& result) {
            const auto detail = result.record<PXMSymbolDetailNewDTO>();
            if (result.isSuccess() && detail) self->symbolDetail_ = std::make_shared<PXMSymbolDetailNewDTO>(*detail);
            group->leave();
        });
    group->enter();
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        symbol, PXMResponseResult::modelClass<PXMSymbolDTO>(), [self, group, symbol](const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                showHUDMessage(result.responseMessage().value_or(""));
            } else {
                for (const auto& price : result.records<PXMSymbolDTO>()) {
                    if (price->symbolCode != symbol) continue;
                    self->positionModel_->syncAsk(price->ask.value_or(""), price->bid.value_or(""));
                    break;
                }
            }
            group->leave();
        });
    group->notify([self] {
        self->loading_ = false;
        dismissPageLoadView(*self);
        // The band and the price card measured before any price was known:
        // redraw them from the price that came, not only at the next quote.
        self->updatePriceCell();
        self->p_updatePendingCell();
        self->updateLimitCells();
        self->fitTableHeight();
    });
}

std::string PXMPendingEditVW::margin() const {
    const auto* info = symbolDetail_ && symbolDetail_->symbolTradeInfoDTO ? &*symbolDetail_->symbolTradeInfoDTO
                                                                          : nullptr;
    if (!info || !positionModel_) return "0";
    const bool buy = PXMMarketUtil::sideWithDirection(positionModel_->direction) == PXMMarketUtil::kSideBuy;
    return PXMMarketUtil::marginWithPrice(positionModel_->currentPrice, positionModel_->volume,
                                          positionModel_->contractSize, info->initialMarginRate, info->leverage,
                                          buy ? info->marginAskExchangeRate : info->marginBidExchangeRate, info->type);
}

std::string PXMPendingEditVW::defaultLevel(bool isTakeProfit) const {
    const auto& record = *positionModel_;
    const std::string reference = isAboveZeroDecimalText(pendingPrice_) ? pendingPrice_ : record.currentPrice;
    return PXMMarketUtil::sltpWithCurrenPrice(reference, PXMMarketUtil::sideWithDirection(record.direction),
                                              record.limitLevel * 3 / 2, record.tickSize, isTakeProfit,
                                              record.priceScale.value_or(0));
}

const std::string* PXMPendingEditVW::recordedLevel(bool isTakeProfit) const {
    if (!positionModel_) return nullptr;
    return isTakeProfit ? &positionModel_->tp : &positionModel_->sl;
}

void PXMPendingEditVW::updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) {
    if (!positionModel_) return;
    const auto& record = *positionModel_;
    cell.updateAsk(record.currentPrice, record.currentPrice, pendingPrice_,
                   PXMMarketUtil::sideWithDirection(record.direction), isTakeProfit, true, isTakeProfit ? tp() : sl(),
                   record.u_limitLevelPrice, record.tickSize, static_cast<uint64_t>(record.priceScale.value_or(0)), record.volume,
                   record.contractSize, isTakeProfit ? record.profitBidExchangeRate : record.profitAskExchangeRate,
                   margin());
}

void PXMPendingEditVW::p_updatePendingCell() {
    if (!pendingPriceCell_ || !positionModel_) return;
    const auto& record = *positionModel_;
    pendingPriceCell_->updateLatest(record.currentPrice, record.type, pendingPrice_, record.tickSize,
                                    record.u_limitLevelPrice, static_cast<uint64_t>(record.priceScale.value_or(0)));
}

void PXMPendingEditVW::updatePriceCell() {
    if (priceCell_ && positionModel_) {
        priceCell_->updateOpenPrice(positionModel_->pendingPrice, positionModel_->currentPrice);
    }
}

void PXMPendingEditVW::p_onConfirmAction() {
    // One update in flight: a second tap while it runs sends nothing.
    if (updating_ || !positionModel_ || !pendingPriceCell_) return;
    // A price or amount still being typed counts: ending the editing hands it to the rows.
    ui::FirstResponder::endEditing(*this, true);
    // What the user confirms is the price the field shows.
    pendingPrice_ = pendingPriceCell_->shownPrice();
    if (!pendingPriceCell_->isLegalValue()) {
        shake(pendingPriceCell_);
        showHUDMessage(*this, BundleEx::localized("Deal_InvalidPendingPrice"));
        return;
    }
    updating_ = true;
    showHUDLoading(*this);
    const auto self = std::static_pointer_cast<PXMPendingEditVW>(shared_from_this());
    const std::string price = pendingPrice_;
    const auto sl = this->sl();
    const auto tp = this->tp();
    const int64_t orderId = positionModel_->orderId;
    auto ended = [self, price, sl, tp](const PXMResponseResult& result) {
        self->updating_ = false;
        dismissHUDLoading(*self);
        if (!result.isSuccess()) {
            showHUDMessage(*self, result.responseMessage().value_or(""));
            return;
        }
        auto& record = *self->positionModel_;
        record.pendingPrice = price;
        record.sl = sl.value_or("");
        record.tp = tp.value_or("");
        if (self->confirmBlock_) self->confirmBlock_(self->positionModel_);
        self->doDismissAlertAndSheetView([] {});
    };
    PXMMetaTraderNetwork::updatePendingOrderWithOrderId(
        std::to_string(orderId), price, sl, tp, PXMResponseResult::ModelClass(),
        [self, orderId, price, sl, tp, ended](const PXMResponseResult& result) {
            // A lost answer is no failure to retry: the pending orders tell whether the change took.
            PXMLostAnswerCheck::resolvePendingChange(result, orderId, price, sl.value_or(""), tp.value_or(""),
                                                     [self] { PXMLostAnswerCheck::showChecking(*self); }, ended);
        });
}

void PXMPendingEditVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!positionModel_ || quote.s != positionModel_->symbol) return;
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    positionModel_->syncAsk(quote.a, quote.b);
    updatePriceCell();
    p_updatePendingCell();
    updateLimitCells();
}

void PXMPendingEditVW::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    // A rate concerns the order when it is of the symbol's profit currency.
    const auto* info = symbolDetail_ && symbolDetail_->symbolTradeInfoDTO ? &*symbolDetail_->symbolTradeInfoDTO
                                                                          : nullptr;
    if (!positionModel_ || !info || !info->profitCurrency || rate.c != *info->profitCurrency) return;
    positionModel_->syncProfitRateWithAskRate(rate.a, rate.b);
    updateLimitCells();
}

std::shared_ptr<ui::TableViewCell> PXMPendingEditVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size()) || !positionModel_) {
        return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    }
    const auto& row = dataSourceArray_[indexPath.row];
    auto cell = row->reuseCellInTableView(tableView);
    switch (row->type()) {
    case kRowPrice:
        priceCell_ = std::dynamic_pointer_cast<PXMPositionSettingPriceCell>(cell);
        if (priceCell_) {
            priceCell_->titleLabel()->setText(BundleEx::localized("Pending_UpdatePrice"));
            priceCell_->openTitleLabel()->setText(BundleEx::localized("Pending_PendingPrice"));
        }
        updatePriceCell();
        break;
    case kRowLots:
        if (auto lots = std::dynamic_pointer_cast<PXMPositionSettingLotsCell>(cell)) {
            lots->lotsLabel()->setText(positionModel_->volume);
        }
        break;
    case kRowHungPrice:
        pendingPriceCell_ = std::dynamic_pointer_cast<PXMPendingHungEditTVCL>(cell);
        if (pendingPriceCell_) {
            pendingPriceCell_->setOnValueChangeBlock(
                core::weakCallback(this, [](PXMPendingEditVW& self, const std::string& value) {
                    self.pendingPrice_ = value;
                    self.updateLimitCells();
                }));
        }
        p_updatePendingCell();
        break;
    case kRowStopLoss:
    case kRowTakeProfit:
        configureLimitCell(row->type(), cell);
        break;
    default:
        break;
    }
    return cell;
}
