#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"

#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/VW/Position/PXMPositionSettingLotsCell.h"
#include "Business/Trade/VW/Position/PXMPositionSettingPriceCell.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Request/PXMResponseResult.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kEstimatedRowHeight = 60;

}  // namespace

std::shared_ptr<PXMPositionPreferencesVW> PXMPositionPreferencesVW::showPositionEdit(
    const std::shared_ptr<PXMMetaTraderPositionDTO>& position, const std::shared_ptr<ui::ViewController>& controller,
    ConfirmBlock onCloseCompletionBlock) {
    // The caller's record may be held by the row that asked, which showing
    // the sheet can lay out again and so let go of: the sheet keeps its own.
    const auto shown = position;
    auto sheet = create<PXMPositionPreferencesVW>();
    sheet->confirmBlock_ = std::move(onCloseCompletionBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    sheet->updatePositionModel(shown);
    return sheet;
}

PXMPositionPreferencesVW::~PXMPositionPreferencesVW() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMPositionPreferencesVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    buildSheet(std::nullopt, kRows * kRowHeight);
    tableView()->setEstimatedRowHeight(kEstimatedRowHeight);
    dataSourceArray_ = {PXMRowItemDTO::rowWithCell<PXMPositionSettingPriceCell>(kRowPrice),
                        PXMRowItemDTO::rowWithCell<PXMPositionSettingLotsCell>(kRowLots),
                        PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(kRowStopLoss),
                        PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(kRowTakeProfit)};
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::static_pointer_cast<PXMPositionPreferencesVW>(shared_from_this()));
}

void PXMPositionPreferencesVW::fitTableHeight() {
    if (fitting_) return;
    fitting_ = true;
    tableView()->layoutIfNeeded();
    const double content = tableView()->contentSize().height;
    const double grow = content - tableView()->frame().size.height;
    if (grow > 0) {
        ui::Rect table = tableView()->frame();
        table.size.height = content;
        tableView()->setFrame(table);
        ui::Rect sheet = frame();
        sheet.origin.y -= grow;
        sheet.size.height += grow;
        setFrame(sheet);
        layoutIfNeeded();
    }
    fitting_ = false;
}

void PXMPositionPreferencesVW::updatePositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    positionModel_ = position;
    if (!position) return;
    titleLabel()->setText(PXMMarketUtil::sideStringWithDirection(position->direction) + " " + position->symbol);
    updateSLTPRowItem(kRowTakeProfit, isAboveZeroDecimalText(position->tp));
    updateSLTPRowItem(kRowStopLoss, isAboveZeroDecimalText(position->sl));
    sl_ = levelOf(position->sl);
    tp_ = levelOf(position->tp);
    tableView()->reloadData();
    fitTableHeight();
}

void PXMPositionPreferencesVW::updateSLTPRowItem(long type, bool expand) {
    for (auto& row : dataSourceArray_) {
        if (row->type() != type) continue;
        row = expand ? PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(type)
                     : PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(type);
        row->setReuseIdentifer(row->cellClassName() + "-" + std::to_string(type));
    }
}

std::string PXMPositionPreferencesVW::defaultLevel(bool isTakeProfit) const {
    const auto& record = *positionModel_;
    return PXMMarketUtil::sltpWithCurrenPrice(record.currentPrice, PXMMarketUtil::sideWithDirection(record.direction),
                                              record.limitLevel * 3 / 2, record.tickSize, isTakeProfit,
                                              record.priceScale);
}

void PXMPositionPreferencesVW::onLimitSwitch(bool isTakeProfit, bool on) {
    if (!positionModel_) return;
    const std::string& recorded = isTakeProfit ? positionModel_->tp : positionModel_->sl;
    std::optional<std::string> value;
    if (on) value = recorded.empty() ? defaultLevel(isTakeProfit) : recorded;
    (isTakeProfit ? tp_ : sl_) = value;
    updateSLTPRowItem(isTakeProfit ? kRowTakeProfit : kRowStopLoss, on);
    tableView()->reloadData();
    fitTableHeight();
}

void PXMPositionPreferencesVW::updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) {
    if (!positionModel_) return;
    const auto& record = *positionModel_;
    const bool buy = record.isBuy();
    // The range runs from the closing-side price, the expected result from the opening price.
    cell.updateAsk(buy ? record.openPrice : record.currentPrice, buy ? record.currentPrice : record.openPrice,
                   std::string(), PXMMarketUtil::sideWithDirection(record.direction), isTakeProfit, false,
                   isTakeProfit ? tp_ : sl_, record.u_limitLevelPrice, record.tickSize,
                   static_cast<uint64_t>(std::max<int64_t>(0, record.priceScale)), record.volume, record.contractSize,
                   isTakeProfit ? record.profitBidExchangeRate : record.profitAskExchangeRate, record.margin);
}

void PXMPositionPreferencesVW::p_updateStopLossCell() {
    if (slCell_) updateLimitCell(*slCell_, false);
}

void PXMPositionPreferencesVW::p_updateTakeProfitCell() {
    if (tpCell_) updateLimitCell(*tpCell_, true);
}

void PXMPositionPreferencesVW::updatePriceCell() {
    if (priceCell_ && positionModel_) priceCell_->updateOpenPrice(positionModel_->openPrice, positionModel_->currentPrice);
}

void PXMPositionPreferencesVW::onMTAccountManagerPositionChanged(const Position& position) {
    if (!position || !positionModel_ || position->orderId != positionModel_->orderId) return;
    if (position != positionModel_) positionModel_->syncPosition(*position);
    updatePriceCell();
    p_updateTakeProfitCell();
    p_updateStopLossCell();
}

void PXMPositionPreferencesVW::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    if (!positionModel_ || finished_) return;
    const int64_t orderId = positionModel_->orderId;
    const bool held = positions && std::any_of(positions->begin(), positions->end(), [orderId](const auto& position) {
                          return position && position->orderId == orderId;
                      });
    if (held) return;
    // Closed elsewhere: there is no level left to set.
    finished_ = true;
    doDismissAlertAndSheetView([] {});
}

void PXMPositionPreferencesVW::p_onConfirmAction() {
    if (updating_ || finished_ || !positionModel_) return;
    // A price or amount still being typed counts: ending the editing hands it to the rows.
    ui::FirstResponder::endEditing(*this, true);
    updating_ = true;
    showHUDLoading(*this);
    const auto self = std::static_pointer_cast<PXMPositionPreferencesVW>(shared_from_this());
    const auto sl = sl_;
    const auto tp = tp_;
    PXMMetaTraderNetwork::updateOrderWithOrderID(
        std::to_string(positionModel_->orderId), sl, tp, PXMResponseResult::ModelClass(),
        [self, sl, tp](const PXMResponseResult& result) {
            self->updating_ = false;
            dismissHUDLoading(*self);
            if (!result.isSuccess()) {
                showHUDMessage(*self, result.responseMessage().value_or(""));
                return;
            }
            auto& record = *self->positionModel_;
            record.sl = sl.value_or("");
            record.tp = tp.value_or("");
            nlohmann::ordered_json params;
            params["symboldId"] = record.symbol;
            params["symbolName"] = record.symbolDesc;
            PXMAnalytics::logEvent("edit_sltp", params);
            self->finished_ = true;
            if (self->confirmBlock_) self->confirmBlock_(self->positionModel_);
            self->doDismissAlertAndSheetView([] {});
            PXMMetaTraderACTManager::shardManager().updatePosition(record.orderId, record.volume, record.sl, record.tp);
        });
}

int PXMPositionPreferencesVW::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray_.size());
}

std::shared_ptr<ui::TableViewCell> PXMPositionPreferencesVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size()) || !positionModel_) {
        return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    }
    const auto& row = dataSourceArray_[indexPath.row];
    auto cell = row->reuseCellInTableView(tableView);
    switch (row->type()) {
    case kRowPrice:
        priceCell_ = std::dynamic_pointer_cast<PXMPositionSettingPriceCell>(cell);
        updatePriceCell();
        break;
    case kRowLots:
        if (auto lots = std::dynamic_pointer_cast<PXMPositionSettingLotsCell>(cell)) {
            lots->lotsLabel()->setText(positionModel_->volume);
        }
        break;
    case kRowStopLoss:
    case kRowTakeProfit: {
        const bool isTakeProfit = row->type() == kRowTakeProfit;
        auto limit = std::dynamic_pointer_cast<PXMMarketStopLossTVCL>(cell);
        if (!limit) break;
        (isTakeProfit ? tpCell_ : slCell_) = limit;
        limit->setIsTakeProfit(isTakeProfit);
        limit->nameLabel()->setText(BundleEx::localized(isTakeProfit ? "Deal_TakeProfit" : "Deal_StopLoss"));
        limit->mySwitch()->setOn(std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(limit) != nullptr);
        limit->setOnSwitchChangeBlock(core::weakCallback(this, [isTakeProfit](PXMPositionPreferencesVW& self, bool on) {
            self.onLimitSwitch(isTakeProfit, on);
        }));
        const auto refresh = [isTakeProfit](PXMPositionPreferencesVW& self) {
            if (isTakeProfit) {
                self.p_updateTakeProfitCell();
            } else {
                self.p_updateStopLossCell();
            }
        };
        limit->setOnValueChangeBlock(
            core::weakCallback(this, [isTakeProfit, refresh](PXMPositionPreferencesVW& self, const std::string& value) {
                (isTakeProfit ? self.tp_ : self.sl_) = value;
                refresh(self);
            }));
        // An amount typed turns into its price now, not at the next quote.
        limit->setOnAimValueChangeBlock(core::weakCallback(this, [refresh](PXMPositionPreferencesVW& self) { refresh(self); }));
        updateLimitCell(*limit, isTakeProfit);
        break;
    }
    default:
        break;
    }
    return cell;
}
