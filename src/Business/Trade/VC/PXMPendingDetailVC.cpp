/*
 * Presents a single pending order with its price strip, chart, detail rows and two action buttons.
 * The constructor takes the record and sets the title, and setupView later builds the views and
 * fills them from that record. Incoming quotes for the order's symbol update the record and then
 * the strip. The buttons open the edit and cancel sheets, whose callbacks update or close the
 * screen and notify the opener through its two optional blocks. Since the record is shared with
 * the opener, changes are written into the existing object and the object is not replaced.
 */
#include "Business/Trade/VC/PXMPendingDetailVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VC/PXMTradeDetailLayout.h"
#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingDetailPriceVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr const char* kPendingDetailSettingBackground = "ECF0FA";
constexpr double kPendingDetailClosedAlpha = 0.2;

// Keeps a missing value visible as a placeholder instead of a gap.
std::string pendingDetailFigure(const std::string& text) { return text.empty() ? std::string("--") : text; }

}  // namespace

// The record is dereferenced in the initialiser list, so it must not be null. The title is set
// here, before the view exists; nothing on this path may use shared_from_this, which does not work
// during construction.
PXMPendingDetailVC::PXMPendingDetailVC(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel)
    : PXMBaseMarketDetailVC(pendingModel->symbol, pendingModel->symbolDesc),
      positionModel_(pendingModel),
      orderId_(std::to_string(pendingModel->orderId)) {
    p_configTitleView(*pendingModel);
}

void PXMPendingDetailVC::p_configTitleView(const PXMMetaTraderPendingDTO& record) {
    // The tap handler can run long after this call, so it gets its own copies of both strings. It
    // captures neither the screen nor the record and so keeps neither alive.
    const std::string symbol = record.symbol;
    const std::string desc = record.symbolDesc;
    PXMTradeDetailLayout::configTitleView(*this, record.direction, symbol, desc,
                                          [symbol, desc] { PXMTradeSymbolTagLine::openQuoteDetail(symbol, desc); });
}

void PXMPendingDetailVC::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& page = *view();
    page.setBackgroundColor(theme.backgroundColor);
    // The parsed colour is dereferenced without a check, so the constant must stay a valid hex
    // colour.
    settingButton_ = PXMTradeDetailLayout::makeButton(
        BundleEx::localized("Btn_Update"), theme.mainColor, *ui::Color::fromHex(kPendingDetailSettingBackground),
        core::weakCallback(this, [](PXMPendingDetailVC& self, auto&&...) { self.p_onSettingAction(); }));
    closeButton_ = PXMTradeDetailLayout::makeButton(
        BundleEx::localized("Btn_Cancel"), theme.themeTextColor, theme.mainColor,
        core::weakCallback(this, [](PXMPendingDetailVC& self, auto&&...) { self.p_onCloseAction(); }));
    detailPriceView_ = PXMPendingDetailPriceVW::create({0, 0, zt_shorterSide(), PXMPendingDetailPriceVW::kHeight});
    const auto chart = createChartContentView();
    setChartContentView(chart);
    // The strip and both buttons must exist by now, since they are handed over to be placed; the
    // chart has already been set on the page.
    PXMTradeDetailLayout::layoutPage(*this, detailPriceView_, PXMPendingDetailPriceVW::kHeight, settingButton_,
                                     closeButton_);
    const auto& table = tableView();
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    const auto& frame = chart->timeView()->selectedTimeViewModel();
    // Without a selected chart period the code passed on is an empty string.
    updateKline(frame ? frame->code : "", 0);
    table->reloadData();
    detailPriceView_->setPositionModel(positionModel_);
    // Decided once: later quotes leave the look alone.
    if (!positionModel_->tradeOpen) {
        const ui::Color closed = theme.titleColor.withAlpha(kPendingDetailClosedAlpha);
        settingButton_->setBackgroundColor(closed);
        closeButton_->setBackgroundColor(closed);
    }
}

std::shared_ptr<PXMChartContentVW> PXMPendingDetailVC::createChartContentView() {
    return PXMTradeDetailLayout::makeChart(*this, PXMPendingDetailPriceVW::kHeight);
}

void PXMPendingDetailVC::onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    PXMBaseMarketDetailVC::onReceivedLatestQuotation(quote);
    // The base class gets each quote, but prices of another symbol must not reach this order's
    // record.
    if (quote.s != positionModel_->symbol) return;
    positionModel_->syncAsk(quote.a, quote.b);
    // The strip is missing until setupView has run, while the record can take prices before that.
    // The table is not reloaded, because its rows show the number, limits, lots and time and not
    // the current price.
    if (detailPriceView_) detailPriceView_->setPositionModel(positionModel_);
}

void PXMPendingDetailVC::p_onSettingAction() { p_updatePending(positionModel_); }

void PXMPendingDetailVC::p_onCloseAction() { p_cancelPendingModel(positionModel_); }

void PXMPendingDetailVC::p_updatePending(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    // The callback holds the screen strongly, so its record and views still exist when the sheet
    // reports back, even if the screen has been left meanwhile.
    const auto self = std::static_pointer_cast<PXMPendingDetailVC>(shared_from_this());
    PXMPendingEditVW::showPendingEdit(record, self, [self](const std::shared_ptr<PXMMetaTraderPendingDTO>& edited) {
        auto& own = *self->positionModel_;
        // The sheet may hand back the record itself, another object or nothing. Just the three
        // editable values are copied from another object, so the rest of the shared record, such
        // as its synced prices, stays. In the other cases there is nothing to copy, but the views
        // are still refreshed.
        if (edited && edited != self->positionModel_) {
            own.sl = edited->sl;
            own.tp = edited->tp;
            own.pendingPrice = edited->pendingPrice;
        }
        self->detailPriceView_->setPositionModel(self->positionModel_);
        // Runs after the copy, so that an opener redrawing from the shared record finds the new
        // values. The check is needed because calling an empty std::function throws.
        if (self->onEditPendingBlock) self->onEditPendingBlock();
        self->tableView()->reloadData();
    });
}

void PXMPendingDetailVC::p_cancelPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    const auto self = std::static_pointer_cast<PXMPendingDetailVC>(shared_from_this());
    PXMPendingCancelVW::showCancelPending(record, self, [self] {
        // The opener is told before the screen is popped, so its list is already updated when it
        // comes back into view. The navigation controller is looked up at this moment and may be
        // gone, in which case there is nothing to pop.
        if (self->onClosePendingBlock) self->onClosePendingBlock();
        if (const auto navigation = self->navigationController()) navigation->popViewController(true);
    });
}

std::string PXMPendingDetailVC::rowValue(int row) const {
    const auto& record = *positionModel_;
    switch (row) {
    case 0: return std::to_string(record.orderId);
    // A stop loss of "1.05" without a take profit reads "1.05/--".
    case 1: return pendingDetailFigure(record.sl) + "/" + pendingDetailFigure(record.tp);
    case 2: return pendingDetailFigure(record.volume);
    case 3: return PXMDateFormatter::stringFromTimeInteval(record.time);
    default: return "";
    }
}

int PXMPendingDetailVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMPendingDetailVC::numberOfRowsInSection(ui::TableView&, int) { return kRows; }

std::shared_ptr<ui::TableViewCell> PXMPendingDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    // Titles are matched to rowValue by index, and there must be kRows of them: a new row needs a
    // title here, a case there and a higher kRows.
    static const char* const kTitles[] = {"Position_OrderNo", "Position_Detail_SLTPPrice", "Deal_Lot",
                                          "Position_OpenTime"};
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        // Fonts and colours are the same for all rows and are set once per new cell, whereas the
        // texts below are set each time because a reused cell still carries another row's.
        cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
        cell->textLabel()->setFont(ui::Font::system(13));
        cell->textLabel()->setTextColor(theme.subtitleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(13));
        cell->detailTextLabel()->setTextColor(theme.titleColor);
    }
    // Keeps the title lookup inside the array: row 7 becomes 3 and row -1 becomes 0.
    const int row = std::clamp(indexPath.row, 0, kRows - 1);
    cell->textLabel()->setText(BundleEx::localized(kTitles[row]));
    cell->detailTextLabel()->setText(rowValue(row));
    return cell;
}
