/*
 * Shows one position in a sheet and sends the lots typed there to the shared account service. The
 * service calls back as a delegate with changed records and lists, so the model is replaced while
 * the sheet is open, and heading and profit are redrawn from it. Three flags order this traffic:
 * closing_ while a request is out, reloading_ while the list is fetched after a failure, and
 * finished_ once the sheet is on its way out. The model must be in place before the table builds
 * its cells, and setupViews registers the delegate that the destructor removes.
 */
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

// The row numbers are also the suffix of the cell identifiers. Quick close comes last, so a count
// of 2 drops it without shifting the other rows.
constexpr long kRowProfit = 0;
constexpr long kRowLots = 1;
constexpr long kRowQuickClose = 2;
constexpr double kCellRight = 13;
constexpr double kStepperWidth = 120;
constexpr double kQuickCloseScale = 0.6;
constexpr double kBusyAlpha = 0.5;
// Cents: the share of the profit that the chosen lots close.
constexpr int kProfitScale = 2;
const ui::Color kInfoBackground = ui::Color::rgb255(233, 238, 252);

// An absent list gives false, just as a list without the order does, and null entries are skipped
// before orderId is read.
bool holds(const std::optional<PXMMetaTraderACTManagerProtocol::PositionList>& positions, int64_t orderId) {
    return positions && std::any_of(positions->begin(), positions->end(),
                                    [orderId](const auto& position) { return position && position->orderId == orderId; });
}

}  // namespace

std::shared_ptr<PXMPositionCloseVW> PXMPositionCloseVW::showPositionClose(
    const std::shared_ptr<PXMMetaTraderPositionDTO>& position, bool showQuickClose,
    const std::shared_ptr<ui::ViewController>& controller, ConfirmBlock onCloseCompletionBlock) {
    auto sheet = create<PXMPositionCloseVW>();
    // Set before reloadData, because the lots cell gets its stepper only if the model exists when
    // that cell is first built.
    sheet->positionModel_ = position;
    sheet->confirmBlock_ = std::move(onCloseCompletionBlock);
    sheet->showQuickClose_ = showQuickClose;
    sheet->showSheetViewStyleOnParentController(controller);
    sheet->p_updateInfoLabel();
    sheet->tableView()->reloadData();
    return sheet;
}

// The raw pointer is passed because shared_from_this can no longer give an owner once destruction
// has begun.
PXMPositionCloseVW::~PXMPositionCloseVW() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMPositionCloseVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    // The height counts three rows whatever showQuickClose_ says: 3 * 40 + 35 = 155.
    buildSheet(BundleEx::localized("Position_Close_Title"), kRows * kRowHeight + kInfoHeight);
    infoLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(11, ui::FontWeight::bold),
                                                 theme.titleColor, ui::TextAlignment::center);
    infoLabel_->setBackgroundColor(kInfoBackground);
    infoLabel_->setFrame({0, 0, bounds().size.width, kInfoHeight});
    tableView()->setTableHeaderView(infoLabel_);
    // shared_from_this needs an owning shared_ptr, so this setup cannot be run from a constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::static_pointer_cast<PXMPositionCloseVW>(shared_from_this()));
}

// The side shown is the opposite of the position's, as a buy is closed by a sell. The profit cell
// is refreshed along with the heading, because both read the same record.
void PXMPositionCloseVW::p_updateInfoLabel() {
    if (!positionModel_) return;
    const auto& record = *positionModel_;
    infoLabel_->setText(stringWithFormat(BundleEx::localized("Position_Close_Move"),
                                         {PXMMarketUtil::oppositeSideStringWithDirection(record.direction),
                                          record.symbol, record.openPrice, record.u_shownCurrentPrice()}));
    updateProfitCell();
}

// Scales the profit by chosen lots over volume, multiplying first so that rounding happens once,
// at the end. With a profit of 10.00, a volume of 0.03 and 0.01 chosen, 0.1 / 0.03 gives 3.33;
// dividing first and rounding to 0.33 would give 3.30.
std::string PXMPositionCloseVW::chosenProfit() const {
    const std::string& whole = positionModel_->profit;
    // Before the lots row is built there is no stepper to read, and the whole profit matches the
    // volume it will be preset to.
    if (!lotsEditView_) return whole;
    const auto chosen = plainDecimalValue(lotsEditView_->textField()->text());
    const auto volume = plainDecimalValue(positionModel_->volume);
    const auto profit = plainDecimalValue(whole);
    // Lots that cannot be closed leave the whole position's profit in view.
    if (!chosen || !volume || !profit || chosen->isZero() || chosen->isNegative() || volume->subtract(*chosen).isNegative()) return whole;
    // The divisor cannot be zero here: chosen is above 0 and volume is at least as large.
    return profit->multiply(*chosen).divideRounded(*volume, kProfitScale, Decimal::RoundingMode::Plain).toPlainString();
}

// Runs when the profit row is built, when the stepper changes and when the record is replaced. It
// returns quietly until the row exists, so callers need not know whether the table has loaded.
void PXMPositionCloseVW::updateProfitCell() {
    if (!profitCell_ || !positionModel_) return;
    const auto& value = profitCell_->detailTextLabel();
    const std::string profit = chosenProfit();
    value->setText(PXMMarketUtil::currencyString(profit));
    value->setTextColor(PXMMarketUtil::moneyColor(profit));
    // Set here because cellForRowAtIndexPath puts the regular font on this same label just before
    // it calls this method.
    value->setFont(ui::Font::system(12, ui::FontWeight::bold));
}

// Takes over the whole record instead of single fields, so heading, profit share and the next
// confirm all read the same data. A null record or one of another order is ignored.
void PXMPositionCloseVW::onMTAccountManagerPositionChanged(const Position& position) {
    if (!position || !positionModel_ || position->orderId != positionModel_->orderId) return;
    // The service's own record carries the latest price the close is sent at.
    positionModel_ = position;
    p_updateInfoLabel();
}

void PXMPositionCloseVW::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    // A close of ours takes the position out of the list too: that ends in our completion.
    if (!positionModel_ || closing_ || finished_) return;
    // While a reload runs, whichever list arrives first counts as its answer. reloaded then clears
    // the flag, and the load's own completion finds nothing left to do.
    if (reloading_) {
        reloaded(positions);
        return;
    }
    if (!holds(positions, positionModel_->orderId)) positionGone();
}

// finished_ is set before the dismissal starts, so list changes and taps during it are ignored.
// The empty block means that confirmBlock_ does not run on this path.
void PXMPositionCloseVW::positionGone() {
    finished_ = true;
    doDismissAlertAndSheetView([] {});
}

// Called with true before a close is sent and with false at the start of its answer, so the
// loading HUD is dismissed before an error message is shown.
void PXMPositionCloseVW::setBusy(bool busy) {
    confirmButton()->setEnabled(!busy);
    confirmButton()->setAlpha(busy ? kBusyAlpha : 1);
    if (busy) {
        showHUDLoading(*this);
    } else {
        dismissHUDLoading(*this);
    }
}

void PXMPositionCloseVW::p_onConfirmAction() {
    // A further tap during a close or a reload ends here, so one confirm sends one request.
    if (closing_ || reloading_ || finished_ || !positionModel_ || !lotsEditView_) return;
    const std::string lots = lotsEditView_->textField()->text();
    const auto entered = plainDecimalValue(lots);
    // An unreadable volume counts as 0, which makes any positive entry too large. With 0.10 held,
    // 0.10 leaves 0 and passes, while 0.11 leaves -0.01 and is refused.
    const Decimal volume = decimalOrZero(positionModel_->volume);
    // Nothing, no number, or more than is held: the stepper shakes and nothing is sent.
    if (!entered || entered->isZero() || entered->isNegative() || volume.subtract(*entered).isNegative()) {
        shake(lotsEditView_);
        return;
    }
    auto& service = PXMMetaTraderACTManager::shardManager();
    // Signed out the service leads to sign-in; without an account there is nothing to close.
    if (!service.checkAndHandleEnableClose(nullptr)) return;
    // Set before the service is called, so that a list change or an answer arriving during that
    // call already finds it.
    closing_ = true;
    setBusy(true);
    const auto self = std::static_pointer_cast<PXMPositionCloseVW>(shared_from_this());
    // Shared by the two callbacks: checking sets it, and the answer reads it to decide whether the
    // outcome must also be told on the screen left after the sheet.
    auto checked = std::make_shared<bool>(false);
    const auto checking = [self, checked] {
        *checked = true;
        PXMLostAnswerCheck::showChecking(*self);
    };
    // The callback holds self strongly, which keeps the sheet alive until the answer has been
    // handled, even if it is no longer shown.
    service.close(positionModel_, lots, nullptr, [self, lots, checked](const PXMResponseResult& result) {
        self->closing_ = false;
        self->setBusy(false);
        if (result.isSuccess()) {
            // Takes over from closing_ as the guard: the list that drops the closed position would
            // otherwise lead to positionGone and a second dismissal.
            self->finished_ = true;
            // The sheet keeps this block until it has gone: it must not keep the sheet.
            self->doDismissAlertAndSheetView([block = self->confirmBlock_, lots, position = self->positionModel_,
                                              told = *checked] {
                // lots is the text captured at confirm, so a later change in the stepper cannot
                // alter what is reported.
                if (block) block(lots);
                const auto screen = CommonKit::currentViewController();
                if (told && screen && position) {
                    PXMMetaTraderACTManager::tellLostCloseDone(*screen->view(), *position, lots);
                }
            });
            return;
        }
        showHUDMessage(*self, result.responseMessage().value_or(""));
        // The lots that may still be closed, as the server holds them now.
        self->reloadPosition();
    }, checking);
}

// setBusy(false) has just enabled the button, so it is disabled again until the list arrives. No
// loading HUD is raised here, as the failure message has just been shown.
void PXMPositionCloseVW::reloadPosition() {
    reloading_ = true;
    confirmButton()->setEnabled(false);
    // A load already under way answers for this one, through the list it delivers.
    const auto self = std::static_pointer_cast<PXMPositionCloseVW>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().asyncPositonListOnCompletionBlock(
        [self](const std::optional<PositionList>& positions) { self->reloaded(positions); });
}

void PXMPositionCloseVW::reloaded(const std::optional<PositionList>& positions) {
    // Both the delegate call and the load's completion can lead here for one reload; the first
    // does the work and the second returns.
    if (!reloading_) return;
    reloading_ = false;
    confirmButton()->setEnabled(true);
    if (!positionModel_ || finished_) return;
    const int64_t orderId = positionModel_->orderId;
    if (!holds(positions, orderId)) {
        positionGone();
        return;
    }
    // Dereferencing is valid because holds returns true only for a list that is present.
    for (const auto& position : *positions) {
        if (position && position->orderId == orderId) positionModel_ = position;
    }
    // A part that was closed meanwhile lowers what may still be closed.
    if (lotsEditView_) {
        // If 0.10 was entered and 0.04 is still held, the text is cut to 0.04; an entry of 0.02
        // stays as it is.
        lotsEditView_->setMaxValue(positionModel_->volume);
        if (PXMMarketUtil::compare(lotsEditView_->textField()->text(), positionModel_->volume) > 0) {
            lotsEditView_->updateTextFiled(positionModel_->volume);
        }
    }
    p_updateInfoLabel();
}

int PXMPositionCloseVW::numberOfRowsInSection(ui::TableView&, int) { return showQuickClose_ ? 3 : 2; }

std::optional<double> PXMPositionCloseVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return kRowHeight;
}

std::shared_ptr<ui::TableViewCell> PXMPositionCloseVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    // One identifier per row gives each row its own cell back, with its stepper or switch still
    // inside. The block below therefore runs once per new cell, and the code after it on each
    // call.
    const std::string identifier = "identifer-" + std::to_string(indexPath.row);
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, identifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->setBackgroundColor(theme.backgroundColor);
        cell->textLabel()->setTextColor(theme.subtitleColor);
        cell->textLabel()->setFont(ui::Font::system(12));
        const auto& content = cell->contentView();
        // Controls are placed by the screen's shorter side and not by the cell's own width. At 375
        // the stepper starts at 375 - 13 - 120 = 242.
        const double width = ui::Screen::main().shorterSide();
        if (indexPath.row == kRowLots && positionModel_) {
            lotsEditView_ = PXMDigitalEditVW::create({width - kCellRight - kStepperWidth, 0, kStepperWidth, kRowHeight});
            // volumeScale is signed: a negative one is raised to 0 first, because the cast would
            // turn it into a huge unsigned number.
            lotsEditView_->updateDefault(positionModel_->volume, positionModel_->volumeSize,
                                         static_cast<uint64_t>(std::max<int64_t>(0, positionModel_->volumeScale)),
                                         "0.01", positionModel_->volume);
            lotsEditView_->updateTextFiled(positionModel_->volume);
            // The sheet owns the stepper and the stepper keeps this block, so a strong capture
            // would form a cycle and the destructor would never run.
            lotsEditView_->setValueChangeBlock(
                core::weakCallback(this, [](PXMPositionCloseVW& sheet, const std::string&) { sheet.updateProfitCell(); }));
            content->addSubview(lotsEditView_);
        } else if (indexPath.row == kRowQuickClose) {
            auto quick = PXMSwitch::switchView();
            quick->setOn(PXMGeneralConfigPreferences::enableQuickClose());
            // Scaled about its centre, so the centre is placed for the drawn size;
            // taps go through the same scale, so it takes them where it is drawn.
            const double drawnWidth = quick->bounds().width() * kQuickCloseScale;
            quick->setCenter({width - kCellRight - drawnWidth / 2, kRowHeight / 2});
            quick->setTransform(ui::AffineTransform::makeScale(kQuickCloseScale, kQuickCloseScale));
            // The preference is written as soon as the switch is flipped and does not wait for a
            // confirm.
            quick->setSwitchChangedBlock([](bool on) { PXMGeneralConfigPreferences::updateQuickClose(on); });
            content->addSubview(quick);
        }
    }
    cell->detailTextLabel()->setFont(ui::Font::system(12));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    switch (indexPath.row) {
    case kRowProfit:
        cell->textLabel()->setText(BundleEx::localized("Position_Profit"));
        // Stored before updateProfitCell, which fills the cell through this member.
        profitCell_ = cell;
        updateProfitCell();
        break;
    case kRowLots:
        cell->textLabel()->setText(BundleEx::localized("Deal_Lot"));
        cell->detailTextLabel()->setText("");
        break;
    default:
        cell->textLabel()->setText(BundleEx::localized("Position_Close_QuickClose"));
        cell->detailTextLabel()->setText("");
        break;
    }
    return cell;
}
