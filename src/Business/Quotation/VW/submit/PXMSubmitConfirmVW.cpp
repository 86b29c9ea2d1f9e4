/*
 * Runs the confirmation of one order from building the sheet to calling the sender back.
 * setupViews builds the views and then registers for quotes; the factory adds the order and the
 * block and shows the sheet. From then on each quote of the order's symbol changes the price in
 * the shared order and the info line together. A confirming tap sets a flag, dismisses the sheet
 * and leaves the block to the dismissal's completion. The destructor ends the registration.
 */
#include "Business/Quotation/VW/submit/PXMSubmitConfirmVW.h"

#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <string>
#include <utility>

namespace {

constexpr double kTitleHeight = 45;
constexpr double kInfoHeight = 35;
constexpr double kTableToButton = 10;
constexpr double kButtonHeight = 40;
constexpr double kButtonWidthShare = 0.8;
constexpr double kButtonBottom = 15;
constexpr double kButtonCornerRadius = 20;
constexpr double kSwitchScale = 0.6;
constexpr double kSwitchRightInset = 13;
// Row 0 shows the lots; cellForRowAtIndexPath treats every other row as the quick-open row.
constexpr int kLotsRow = 0;
// The info line's pale blue.
const ui::Color kInfoBackground = ui::Color::rgb255(233, 238, 252);

// The quick-open switch of a row: found again by its tag when the row is reused.
constexpr int kSwitchTag = 601;

// One identifier per row keeps the cells apart, so the cell that carries the switch is never
// handed to the lots row.
std::string cellIdentifier(int row) { return "identifer-" + std::to_string(row); }

}  // namespace

std::shared_ptr<PXMSubmitConfirmVW> PXMSubmitConfirmVW::showSubmitConfirm(
    const std::shared_ptr<PXMSubmitDTO>& submitModel, const std::shared_ptr<ui::ViewController>& controller,
    ConfirmBlock onConfirmBlock) {
    // The label and the table used below are made in setupViews, so that must have run by the time
    // create returns.
    auto sheet = create<PXMSubmitConfirmVW>();
    sheet->submitModel_ = submitModel;
    // The views were built while there was no order, so the info line and the lots row are filled
    // in now.
    sheet->p_updateInfoLabel();
    sheet->tableView_->reloadData();
    // Set before the sheet is shown: a tap on confirm with no block would just close the sheet.
    sheet->confirmBlock_ = std::move(onConfirmBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    return sheet;
}

// Passes the plain pointer, because shared_from_this can no longer give an owner once destruction
// has begun.
PXMSubmitConfirmVW::~PXMSubmitConfirmVW() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

// Calls shared_from_this, here and in p_setupTable, so the sheet must already be owned by a
// shared_ptr; it can't be called from a constructor.
void PXMSubmitConfirmVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The parts add up to 45 + 35 + 40 × 2 + 10 + 40 = 210, plus the bottom distance adapted to
    // the safe area. The constraints stack the same parts, so a part added to the sheet has to be
    // added here too.
    const double height = kTitleHeight + kInfoHeight + tableViewRowHeight * rows + kTableToButton + kButtonHeight +
                          PXMSystemProfile::safeAreaBottomAdapter(kButtonBottom);
    setFrame({0, 0, ui::Screen::main().shorterSide() * widthAdaptePercent(), height});
    // Needs the frame set above, as the corners are cut from bounds(). Just the two top corners
    // are rounded, for a sheet that rises from the bottom edge.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kTopCornerRadius, kTopCornerRadius}, bounds());
    p_setupHeader();
    setupConfirmButton();
    // Comes after the header and the button, because the table's constraints refer to the title,
    // the info line and the confirm button.
    p_setupTable();
    // Registered last, so that no quote can arrive before the info label it writes to exists.
    PXMMarketSocket::sharedInstance().addDelegate(std::static_pointer_cast<PXMSubmitConfirmVW>(shared_from_this()));
}

void PXMSubmitConfirmVW::p_setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLable_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Confirm_ConfrimOpen"),
                                                  ui::Font::system(16, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    addSubview(titleLable_);
    ui::ConstraintMaker::makeConstraints(*titleLable_, [this](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*this);
        make.height().equalTo(kTitleHeight);
    });

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::selected);
    // The sheet owns the button, so a callback that owned the sheet would form a cycle and the
    // destructor would never run.
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSubmitConfirmVW& self, auto&&...) {
                                   self.p_onCloseButtonAction();
                               }));
    addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [this, &theme](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-theme.xPadding);
        make.centerY().equalTo(*titleLable_);
    });

    // Made here but not yet in the sheet: p_setupTable adds it and places it between the title and
    // the table.
    infoLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(11, ui::FontWeight::bold),
                                                 theme.titleColor, ui::TextAlignment::center);
    infoLabel_->setBackgroundColor(kInfoBackground);
}

void PXMSubmitConfirmVW::setupConfirmButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    confirmButton_ = std::make_shared<PXMTransitionButton>();
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kButtonCornerRadius);
    confirmButton_->setClipsToBounds(true);
    confirmButton_->setTitle(BundleEx::localized("Deal_Confirm_ConfrimOpen"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*confirmButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSubmitConfirmVW& self, auto&&...) {
                                   self.p_onConfirmAction();
                               }));
    addSubview(confirmButton_);
    // The same adapted distance that went into the sheet's height; if the two differed, the table
    // would no longer fit between the info line and the button.
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kButtonBottom);
    ui::ConstraintMaker::makeConstraints(*confirmButton_, [this, bottom](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.width().equalTo(*this).multipliedBy(kButtonWidthShare);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(*this).offset(-bottom);
    });
}

void PXMSubmitConfirmVW::p_setupTable() {
    const auto& theme = PXMThemeManager::sharedManager();
    tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    tableView_->setSeparatorColor(theme.separatorColor);
    tableView_->setBackgroundColor(theme.backgroundColor);
    // The table is as high as its rows, 2 × 40 = 80, so there is nothing to scroll.
    tableView_->setScrollEnabled(false);
    // Registers the same identifiers that cellForRowAtIndexPath dequeues with, so a further row is
    // covered by raising the row count. The value1 style supplies the detail label that shows the
    // lots.
    for (int row = 0; row < rows; ++row) {
        tableView_->registerCell(cellIdentifier(row), [](const std::string& identifier) {
            return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, identifier);
        });
    }
    const auto self = std::static_pointer_cast<PXMSubmitConfirmVW>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    addSubview(tableView_);
    addSubview(infoLabel_);
    ui::ConstraintMaker::makeConstraints(*infoLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLable_);
        make.top().equalTo(ui::bottomAnchor(*titleLable_));
        make.height().equalTo(kInfoHeight);
    });
    // The table is fixed from above, from below and in height at once. These agree because the
    // sheet's height is the sum of exactly these parts.
    ui::ConstraintMaker::makeConstraints(*tableView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*infoLabel_));
        make.height().equalTo(tableViewRowHeight * rows);
        make.bottom().equalTo(ui::topAnchor(*confirmButton_)).offset(-kTableToButton);
    });
}

void PXMSubmitConfirmVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // Drops quotes of other symbols and those that arrive before the order is set.
    if (!submitModel_ || quote.s != submitModel_->symbolCode) return;
    // Any side other than kSideSell is treated as a buy. The quote's text is taken over as it is,
    // with no rounding, and goes into the shared order rather than a copy.
    submitModel_->price = submitModel_->side == PXMSubmitDTO::kSideSell ? quote.b : quote.a;
    p_updateInfoLabel();
}

// Joins the side's text, the symbol and the price, so EURUSD at a price of 1.1002 ends in "EURUSD
// at 1.1002". Without an order the label keeps its text.
void PXMSubmitConfirmVW::p_updateInfoLabel() {
    if (!submitModel_) return;
    infoLabel_->setText(PXMMarketUtil::sideStringWithSide(submitModel_->side) + " " + submitModel_->symbolCode +
                        " at " + submitModel_->price);
}

void PXMSubmitConfirmVW::p_onConfirmAction() {
    // However fast the taps, one confirmation places one order.
    if (confirmed_) return;
    // Never set back, so a sheet serves a single confirmation and a new order needs a new sheet.
    confirmed_ = true;
    // The completion captures a copy of the block instead of the sheet, so it neither depends on
    // the sheet nor keeps it alive. An empty block merely closes the sheet.
    auto block = confirmBlock_;
    doDismissAlertAndSheetView([block] {
        if (block) block();
    });
}

void PXMSubmitConfirmVW::p_onCloseButtonAction() { doDismissAlertAndSheetView(); }

void PXMSubmitConfirmVW::onSwitchValueChange(ui::Switch& sender) {
    // Written at the moment of the change, not on confirming, so closing the sheet doesn't undo
    // it.
    PXMGeneralConfigPreferences::updateQuickOpen(sender.isOn());
}

int PXMSubmitConfirmVW::numberOfRowsInSection(ui::TableView&, int) { return rows; }

std::optional<double> PXMSubmitConfirmVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return tableViewRowHeight;
}

std::shared_ptr<ui::TableViewCell> PXMSubmitConfirmVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(cellIdentifier(indexPath.row), indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(ui::Font::system(12));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->detailTextLabel()->setFont(ui::Font::system(12));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    if (indexPath.row == kLotsRow) {
        cell->textLabel()->setText(BundleEx::localized("Deal_Lot"));
        // Read when the table loads. Quotes refresh the info line alone, so lots changed later
        // would need another reloadData.
        cell->detailTextLabel()->setText(submitModel_ ? submitModel_->lots : std::string());
        return cell;
    }
    cell->textLabel()->setText(BundleEx::localized("Deal_Confirm_QuickOpen"));
    cell->detailTextLabel()->setText(std::string());
    // A reused cell still has its switch, and finding it avoids stacking a second one with a
    // second callback. The result is null when the cell has no view with the tag or the view isn't
    // a switch.
    auto quickOpen = std::dynamic_pointer_cast<ui::Switch>(cell->contentView()->viewWithTag(kSwitchTag));
    if (!quickOpen) {
        quickOpen = std::make_shared<ui::Switch>();
        quickOpen->setTag(kSwitchTag);
        quickOpen->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
        quickOpen->setOnTintColor(theme.mainColor);
        quickOpen->addTarget(core::weakCallback(this, [](PXMSubmitConfirmVW& self, ui::Control& sender) {
                                 // The cast holds because this callback is attached to the switch
                                 // and to no other control.
                                 self.onSwitchValueChange(static_cast<ui::Switch&>(sender));
                             }),
                             ui::ControlEvents::valueChanged);
        cell->contentView()->addSubview(quickOpen);
        ui::ConstraintMaker::makeConstraints(*quickOpen, [&cell](ui::ConstraintMaker& make) {
            make.centerY().equalTo(*cell->contentView());
            make.right().equalTo(*cell->contentView()).offset(-kSwitchRightInset);
        });
    }
    // Set on every call, outside the creation branch, so a reused switch also shows the current
    // preference.
    quickOpen->setOn(PXMGeneralConfigPreferences::enableQuickOpen());
    return cell;
}
