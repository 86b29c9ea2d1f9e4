/*
 * Runs the sheet that edits the stop loss and take profit of one open position. The position
 * record feeds every row; pushes from the account service refresh the price and limit rows in
 * place, matched by order id. Confirm reads the levels once, sends them and writes them to the
 * record only on success. Two flags steer the life of the sheet: updating_ blocks a second request
 * while one is running, and finished_ marks a sheet that is already on its way out.
 */
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"

#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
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
    // Despite the parameter's name, this block runs only after a successful update, not when the
    // sheet is merely dismissed.
    sheet->confirmBlock_ = std::move(onCloseCompletionBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    // Comes after showing the sheet, so the table may ask for rows while there is still no
    // position; cellForRowAtIndexPath answers those with a plain cell.
    sheet->updatePositionModel(shown);
    return sheet;
}

PXMPositionPreferencesVW::~PXMPositionPreferencesVW() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMPositionPreferencesVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    buildSheet(std::nullopt, kRows * kRowHeight);
    tableView()->setEstimatedRowHeight(kEstimatedRowHeight);
    // The position in this array is the table row, while the constant given to each entry is the
    // type that cellForRowAtIndexPath switches on. Keep the two in step when adding a row, along
    // with kRows, which sets the initial height.
    dataSourceArray_ = {PXMRowItemDTO::rowWithCell<PXMPositionSettingPriceCell>(kRowPrice),
                        PXMRowItemDTO::rowWithCell<PXMPositionSettingLotsCell>(kRowLots),
                        PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(kRowStopLoss),
                        PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(kRowTakeProfit)};
    // shared_from_this() needs a shared_ptr that already owns the sheet, so this registration
    // can't move into the constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::static_pointer_cast<PXMPositionPreferencesVW>(shared_from_this()));
}

void PXMPositionPreferencesVW::updatePositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    positionModel_ = position;
    if (!position) return;
    titleLabel()->setText(PXMMarketUtil::sideStringWithDirection(position->direction) + " " + position->symbol);
    // The levels are taken before the reload because the limit rows read sl() and tp() while they
    // are filled.
    takeRecordedLevels(position->sl, position->tp);
    tableView()->reloadData();
    fitTableHeight();
}

// Needs a position to be set, as the record is dereferenced unchecked. The distance multiplies
// before it divides, so a limit level of 5 gives 15 / 2 = 7 ticks; writing the factor as (3 / 2)
// would give 5.
std::string PXMPositionPreferencesVW::defaultLevel(bool isTakeProfit) const {
    const auto& record = *positionModel_;
    return PXMMarketUtil::sltpWithCurrenPrice(record.currentPrice, PXMMarketUtil::sideWithDirection(record.direction),
                                              record.limitLevel * 3 / 2, record.tickSize, isTakeProfit,
                                              record.priceScale.value_or(0));
}

// The pointer leads into the record itself, so it shows later changes to the level and must not
// outlive the record. Null means there is no position, which differs from an empty level.
const std::string* PXMPositionPreferencesVW::recordedLevel(bool isTakeProfit) const {
    if (!positionModel_) return nullptr;
    return isTakeProfit ? &positionModel_->tp : &positionModel_->sl;
}

void PXMPositionPreferencesVW::updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) {
    if (!positionModel_) return;
    const auto& record = *positionModel_;
    const bool buy = record.isBuy();
    // The range runs from the closing-side price, the expected result from the opening price.
    cell.updateAsk(buy ? record.openPrice : record.currentPrice, buy ? record.currentPrice : record.openPrice,
                   std::string(), PXMMarketUtil::sideWithDirection(record.direction), isTakeProfit, false,
                   isTakeProfit ? tp() : sl(), record.u_limitLevelPrice, record.tickSize,
                   static_cast<uint64_t>(std::max<int64_t>(0, record.priceScale.value_or(0))), record.volume, record.contractSize,
                   isTakeProfit ? record.profitBidExchangeRate : record.profitAskExchangeRate, record.margin);
}

void PXMPositionPreferencesVW::updatePriceCell() {
    // The price row is unknown until the table has asked for it, and a push can arrive earlier.
    if (!priceCell_ || !positionModel_) return;
    priceCell_->updateOpenPrice(positionModel_->openPrice, positionModel_->u_shownCurrentPrice());
}

void PXMPositionPreferencesVW::onMTAccountManagerPositionChanged(const Position& position) {
    if (!position || !positionModel_ || position->orderId != positionModel_->orderId) return;
    // The service may push the very record this sheet holds; it is then already up to date and
    // only the rows need refreshing.
    if (position != positionModel_) positionModel_->syncPosition(*position);
    updatePriceCell();
    updateLimitCells();
}

void PXMPositionPreferencesVW::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    if (!positionModel_ || finished_) return;
    const int64_t orderId = positionModel_->orderId;
    // An absent list counts like one without this order: both close the sheet.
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
    // The answer handlers share this strong reference, so the sheet outlives a dismissal while the
    // request is running.
    const auto self = std::static_pointer_cast<PXMPositionPreferencesVW>(shared_from_this());
    // Read only after editing has ended, or the last typed value would be missed. These copies are
    // what gets sent and later recorded, whatever the rows show by then.
    const auto sl = this->sl();
    const auto tp = this->tp();
    const int64_t orderId = positionModel_->orderId;
    auto ended = [self, sl, tp](const PXMResponseResult& result) {
        self->updating_ = false;
        dismissHUDLoading(*self);
        // On failure the record stays untouched and the sheet open; with updating_ cleared, the
        // user can confirm again.
        if (!result.isSuccess()) {
            showHUDMessage(*self, result.responseMessage().value_or(""));
            return;
        }
        auto& record = *self->positionModel_;
        // A level that is switched off is recorded as an empty string.
        record.sl = sl.value_or("");
        record.tp = tp.value_or("");
        nlohmann::ordered_json params;
        params["symboldId"] = record.symbol;
        params["symbolName"] = record.symbolDesc;
        PXMAnalytics::logEvent("edit_sltp", params);
        // Set before the block and the service update below, so that a list change they set off
        // finds the sheet finished and doesn't dismiss it twice.
        self->finished_ = true;
        if (self->confirmBlock_) self->confirmBlock_(self->positionModel_);
        self->doDismissAlertAndSheetView([] {});
        PXMMetaTraderACTManager::shardManager().updatePosition(record.orderId, record.volume, record.sl, record.tp);
    };
    PXMMetaTraderNetwork::updateOrderWithOrderID(
        std::to_string(orderId), sl, tp, PXMResponseResult::ModelClass(),
        [self, orderId, sl, tp, ended](const PXMResponseResult& result) {
            // A lost answer is no failure to retry: the positions tell whether the levels took.
            PXMLostAnswerCheck::resolveLevels(result, orderId, sl.value_or(""), tp.value_or(""),
                                              [self] { PXMLostAnswerCheck::showChecking(*self); }, ended);
        });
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
        // Kept so that price pushes can update this row directly, without reloading the table and
        // disturbing an input being edited.
        priceCell_ = std::dynamic_pointer_cast<PXMPositionSettingPriceCell>(cell);
        updatePriceCell();
        break;
    case kRowLots:
        if (auto lots = std::dynamic_pointer_cast<PXMPositionSettingLotsCell>(cell)) {
            lots->lotsLabel()->setText(positionModel_->volume);
        }
        break;
    case kRowStopLoss:
    case kRowTakeProfit:
        // Both limit rows use the same cell class, so the row type has to tell stop loss from take
        // profit.
        configureLimitCell(row->type(), cell);
        break;
    default:
        break;
    }
    return cell;
}
