/*
 * Shows the result of a sent order in a dialog with a title, a table of the order's values and a
 * bar with one or two buttons. The factory stores the order and the flags before building the
 * views, since showsPublish reads them to lay out the bar. Viewing the record dismisses the
 * dialog, then runs the caller's block and moves to the trade tab. Publishing leaves the dialog
 * open and only calls the caller, and publishCompleted then marks the order as published.
 */
#include "Business/Quotation/VW/submit/PXMSubmitOrderSuccessVW.h"

#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <utility>

namespace {

constexpr double kSuccessCornerRadius = 6;
constexpr double kSuccessTitleFontSize = 14;
constexpr double kSuccessButtonFontSize = 16;
constexpr double kSuccessRowFontSize = 12;
constexpr double kSuccessLineHeight = 25;
constexpr const char* kSuccessPublishedColor = "999999";
constexpr const char* kSuccessCellIdentifier = "PXMSubmitOrderSuccessCell";

// Gives both bottom buttons one look. The argument is a localization key, not the text to show.
std::shared_ptr<ui::Button> successBottomButton(const char* titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    button->titleLabel()->setFont(ui::Font::system(kSuccessButtonFontSize));
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(theme.titleColor, ui::ControlState::normal);
    return button;
}

}  // namespace

std::shared_ptr<PXMSubmitOrderSuccessVW> PXMSubmitOrderSuccessVW::showSubmitSuccess(
    const std::shared_ptr<PXMSubmitDTO>& submitModel, bool isFollow, bool canPublish, bool autoFollow,
    const std::shared_ptr<ui::ViewController>& controller, Block onViewRecordBlock, Block onPublishOrderBlock) {
    auto view = create<PXMSubmitOrderSuccessVW>();
    // All fields are set before p_setupViews, which decides once whether there is a publish
    // button; changing a flag afterwards wouldn't alter the bar.
    view->isFollow_ = isFollow;
    view->autoFollow_ = autoFollow;
    view->onPublishOrderBlock_ = std::move(onPublishOrderBlock);
    view->submitModel_ = submitModel;
    view->onViewRecordBlock_ = std::move(onViewRecordBlock);
    view->canPublish_ = canPublish;
    view->p_setupViews();
    view->showAlertViewStyleOnParentController(controller);
    return view;
}

std::shared_ptr<PXMSubmitOrderSuccessVW> PXMSubmitOrderSuccessVW::showSubmitSuccess(
    const std::shared_ptr<PXMSubmitDTO>& submitModel, bool canPublish, bool autoFollow,
    const std::shared_ptr<ui::ViewController>& controller, Block onViewRecordBlock) {
    return showSubmitSuccess(submitModel, false, canPublish, autoFollow, controller, std::move(onViewRecordBlock),
                             [] {});
}

// Offers publishing for a market order of the user's own that may be published and isn't followed
// automatically. With canPublish_ true and both follow flags false, a market order gets the
// button, while a pending order or a missing one doesn't.
bool PXMSubmitOrderSuccessVW::showsPublish() const {
    return !isFollow_ && submitModel_ && !submitModel_->isPending && canPublish_ && !autoFollow_;
}

void PXMSubmitOrderSuccessVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kSuccessCornerRadius);
    setClipsToBounds(true);
    // Keeps the width the frame already has, so that must be in place before this runs; just the
    // height is worked out here.
    const double width = frame().size.width;
    const double tableHeight = kRows * kCellHeight;
    const double height = kTitleHeight + tableHeight + kTableToButtons + kButtonHeight;
    setFrame({0, 0, width, height});

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Msg_Successful"),
                                                  ui::Font::system(kSuccessTitleFontSize), theme.titleColor,
                                                  ui::TextAlignment::center);
    titleLabel_->setFrame({0, 0, width, kTitleHeight});
    addSubview(titleLabel_);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::selected);
    const ui::Size close = closeButton_->sizeThatFits({kTitleHeight, kTitleHeight});
    // Set against the right edge and centred in the title's height. For example, a width of 300, a
    // padding of 15 and a button 20 wide put its left edge at 265.
    closeButton_->setFrame({width - theme.xPadding - close.width, (kTitleHeight - close.height) / 2, close.width,
                            close.height});
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSubmitOrderSuccessVW& self, auto&&...) {
                                   // Closing passes an empty completion: neither of the caller's
                                   // blocks runs and the tab stays as it is.
                                   self.doDismissAlertAndSheetView([] {});
                               }));
    addSubview(closeButton_);

    tableView_ = std::make_shared<ui::TableView>(ui::Rect{0, kTitleHeight, width, tableHeight},
                                                 ui::TableViewStyle::plain);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    tableView_->setSeparatorColor(theme.separatorColor);
    tableView_->setBackgroundColor(theme.backgroundColor);
    // Requires the dialog to be owned by a shared_ptr already, which rules out calling this method
    // from a constructor.
    const auto owner = std::static_pointer_cast<PXMSubmitOrderSuccessVW>(shared_from_this());
    tableView_->setDataSource(owner);
    tableView_->setDelegate(owner);
    addSubview(tableView_);
    setupBottomBar(width, height);
}

void PXMSubmitOrderSuccessVW::setupBottomBar(double width, double height) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The bar hangs from the bottom edge, which leaves the kTableToButtons part of the height as
    // the gap under the table.
    const double top = height - kButtonHeight;
    detailButton_ = successBottomButton("Deal_Success_Alert_ViewRecord");
    handleButtonSingleTapEvent(*detailButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSubmitOrderSuccessVW& self, auto&&...) {
                                   self.p_onViewRecordAction();
                               }));
    addSubview(detailButton_);
    // Without publishing, the record button takes the full width, and publishButton_ and
    // publishLine_ stay null; the methods that use the button check for that.
    if (!showsPublish()) {
        detailButton_->setFrame({0, top, width, kButtonHeight});
        return;
    }
    detailButton_->setFrame({0, top, width / 2, kButtonHeight});
    publishButton_ = successBottomButton("Genius_Order_Publish");
    // The text and colour of the disabled state are set in advance, so disabling the button is all
    // it takes to show the order as published.
    publishButton_->setTitle(BundleEx::localized("Genius_Order_Published"), ui::ControlState::disabled);
    // The result is dereferenced unchecked, so the constant has to remain a colour that fromHex
    // can read.
    publishButton_->setTitleColor(*ui::Color::fromHex(kSuccessPublishedColor), ui::ControlState::disabled);
    publishButton_->setFrame({width / 2, top, width / 2, kButtonHeight});
    handleButtonSingleTapEvent(*publishButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSubmitOrderSuccessVW& self, auto&&...) {
                                   self.p_onPublishAction();
                               }));
    addSubview(publishButton_);
    // One device pixel: at a scale of 3 the line is 1/3 point wide, and in a dialog 300 wide it
    // starts at (300 - 1/3) / 2, about 149.83, to straddle the border between the two buttons.
    const double hairline = 1 / ui::Screen::main().scale();
    publishLine_ = std::make_shared<ui::View>(ui::Rect{(width - hairline) / 2, top + (kButtonHeight - kSuccessLineHeight) / 2,
                                                       hairline, kSuccessLineHeight});
    publishLine_->setBackgroundColor(theme.separatorColor);
    addSubview(publishLine_);
}

// Does nothing in a dialog without a publish button. Nothing here enables the button again, so the
// published state lasts as long as the dialog.
void PXMSubmitOrderSuccessVW::publishCompleted() {
    if (publishButton_) publishButton_->setEnabled(false);
}

void PXMSubmitOrderSuccessVW::p_onPublishAction() {
    // The enabled state is the only record that publishing is done. It isn't changed here, so an
    // attempt that fails can be repeated.
    if (!publishButton_ || !publishButton_->isEnabled()) return;
    if (onPublishOrderBlock_) onPublishOrderBlock_();
}

void PXMSubmitOrderSuccessVW::p_onViewRecordAction() {
    // The dialog keeps this block until it has gone: it must not keep the dialog.
    const bool pending = submitModel_ && submitModel_->isPending;
    doDismissAlertAndSheetView([block = onViewRecordBlock_, pending] {
        // The caller's block goes first, so whatever it does is done before the tab changes.
        // Without a block the records are still shown.
        if (block) block();
        showRecords(pending);
    });
}

// Works without a dialog object, which lets the dismissal's completion call it. If there is no key
// window, or its root isn't a PXMRTVC, the screen stays as it is.
void PXMSubmitOrderSuccessVW::showRecords(bool pending) {
    const auto window = CommonKit::keyWindow();
    const auto root = window ? std::dynamic_pointer_cast<PXMRTVC>(window->rootViewController()) : nullptr;
    if (!root) return;
    root->selectWithTabItemTag(PXMRTVC::kTagTrade);
    const auto trade = PXMMetaTraderVC::inTradeTab();
    // The tab has already been switched by now, so without a trade page the user still ends up in
    // the trade tab.
    if (!trade) return;
    // Both names must be known to pageForType, as its result is dereferenced without a check.
    trade->selectTab(*PXMMetaTraderVC::pageForType(pending ? "pending" : "hold"));
}

// Gives the name and the value of a row, top to bottom in the order of the cases. Without an order
// both are empty, so the table shows blank rows.
std::pair<std::string, std::string> PXMSubmitOrderSuccessVW::rowTexts(int row) const {
    if (!submitModel_) return {};
    const auto& order = *submitModel_;
    const std::string notSet = BundleEx::localized("Deal_Success_NotSet");
    switch (row) {
    case 0:
        return {BundleEx::localized("Symbol"), order.symbolCode};
    case 1:
        // Anything other than kSideSell reads as BUY, the same split the confirmation sheet uses
        // for the price.
        return {BundleEx::localized("Deal_Success_Type"), order.side == PXMSubmitDTO::kSideSell ? "SELL" : "BUY"};
    case 2:
        // A pending order shows the price it waits for in place of the open price, and an empty
        // text if none was set.
        if (order.isPending) return {BundleEx::localized("Pending_PendingPrice"), order.pendingPrice.value_or("")};
        return {BundleEx::localized("Deal_Success_OpenPrice"), order.price};
    case 3:
        return {BundleEx::localized("Deal_Lot"), order.lots};
    case 4:
        // The switch counts, not the value: a stop loss of 1.0950 that is turned off reads as not
        // set, and one turned on without a value shows an empty text. The take profit follows the
        // same rule.
        return {BundleEx::localized("Deal_StopLoss"),
                order.enableStopLoss ? order.stopLoss.value_or("") : notSet};
    case 5:
        return {BundleEx::localized("Deal_TakeProfit"),
                order.enableTakeProfit ? order.takeProfit.value_or("") : notSet};
    // A row added by raising kRows stays blank until it gets a case of its own.
    default:
        return {};
    }
}

// The same kRows goes into the table's height in p_setupViews, so the count and the space for the
// rows change together.
int PXMSubmitOrderSuccessVW::numberOfRowsInSection(ui::TableView&, int) { return kRows; }

std::optional<double> PXMSubmitOrderSuccessVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return kCellHeight;
}

std::shared_ptr<ui::TableViewCell> PXMSubmitOrderSuccessVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kSuccessCellIdentifier);
    // No cell class is registered for this identifier, so a cell is made by hand when there is
    // none to reuse. The look is the same for all rows and is set just once, at creation.
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kSuccessCellIdentifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->setBackgroundColor(theme.backgroundColor);
        cell->textLabel()->setFont(ui::Font::system(kSuccessRowFontSize));
        cell->textLabel()->setTextColor(theme.titleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(kSuccessRowFontSize));
        cell->detailTextLabel()->setTextColor(theme.subtitleColor);
    }
    // Both texts are written on every call, since a reused cell still carries those of another
    // row.
    const auto [name, value] = rowTexts(indexPath.row);
    cell->textLabel()->setText(name);
    cell->detailTextLabel()->setText(value);
    return cell;
}
