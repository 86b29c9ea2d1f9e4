/*
 * Lays out a bottom sheet with a title bar, a table and a Confirm button, and lets it grow with
 * the table's content. buildSheet creates the views once, and layoutSubviews places the button
 * from the current bounds, so it follows each change of height. fitTableHeight enlarges table and
 * sheet together and then forces that layout. Until buildSheet has run, both of these leave the
 * sheet's own views alone.
 */
#include "Business/Trade/VW/PXMTradeSheetSTVW.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kTradeSheetButtonBottom = 10;
constexpr double kTradeSheetTableToButton = 10;
constexpr double kTradeSheetCornerRadius = 10;
constexpr double kTradeSheetButtonRadius = 4;
constexpr double kTradeSheetButtonInset = 0.1;
constexpr double kTradeSheetButtonWidth = 0.8;

}  // namespace

// Turns a text into a level to send: "0" or an empty text gives none, while "1.25" is kept exactly
// as written.
std::optional<std::string> PXMTradeSheetSTVW::levelOf(const std::string& text) {
    if (!isAboveZeroDecimalText(text)) return std::nullopt;
    return text;
}

void PXMTradeSheetSTVW::buildSheet(const std::optional<std::string>& title, double tableHeight) {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The shorter side gives the same width in portrait and landscape.
    const double width = ui::Screen::main().shorterSide();
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kTradeSheetButtonBottom);
    // The parts from top to bottom; layoutSubviews measures the button from the bottom edge with
    // the same margin, so the two must agree.
    const double height = kTitleHeight + tableHeight + kTradeSheetTableToButton + kButtonHeight + bottom;
    setFrame({0, 0, width, height});

    titleLabel_ = createACustomStyleLabelWithText(title, ui::Font::system(16, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    titleLabel_->setFrame({0, 0, width, kTitleHeight});
    addSubview(titleLabel_);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::selected);
    const ui::Size close = closeButton_->sizeThatFits({kTitleHeight, kTitleHeight});
    closeButton_->setFrame({width - theme.xPadding - close.width, (kTitleHeight - close.height) / 2, close.width,
                            close.height});
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMTradeSheetSTVW& self, auto&&...) {
                                   self.p_onCloseButtonAction();
                               }));
    addSubview(closeButton_);

    // No frame is set here, as layoutSubviews gives the button its place.
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kTradeSheetButtonRadius);
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*confirmButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMTradeSheetSTVW& self, auto&&...) {
                                   self.p_onConfirmAction();
                               }));
    addSubview(confirmButton_);

    tableView_ = std::make_shared<ui::TableView>(ui::Rect{0, kTitleHeight, width, tableHeight},
                                                 ui::TableViewStyle::plain);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    tableView_->setSeparatorColor(theme.separatorColor);
    tableView_->setBackgroundColor(theme.backgroundColor);
    tableView_->setTableFooterView(std::make_shared<ui::View>());
    // The sheet must already be owned by a shared_ptr, or shared_from_this throws; buildSheet
    // therefore cannot be called from a constructor.
    const auto owner = std::static_pointer_cast<PXMTradeSheetSTVW>(shared_from_this());
    tableView_->setDataSource(owner);
    tableView_->setDelegate(owner);
    addSubview(tableView_);
    // Called directly so that the button and the rounded corners are in place before the first
    // layout pass.
    layoutSubviews();
}

void PXMTradeSheetSTVW::fitTableHeight() {
    // The forced layout below could lead back here, and the flag stops a second round. Without a
    // table there is nothing to fit.
    if (fitting_ || !tableView_) return;
    fitting_ = true;
    // Every row measured, not only those the first height showed: a row
    // below it counts at its estimate until it is laid out, and the sheet
    // would open too short for a take-profit row that starts expanded.
    const double content = tableView_->contentSizeThatFits(tableView_->bounds().width()).height;
    const double grow = content - tableView_->frame().size.height;
    // The sheet only grows: when a row folds and the content gets shorter, the height stays.
    if (grow > 0) {
        ui::Rect table = tableView_->frame();
        table.size.height = content;
        tableView_->setFrame(table);
        // Bounds and centre rather than the frame: the sheet may still be
        // moving in under a transform, under which a frame is not its place,
        // and its bottom edge must stay where it is.
        ui::Rect box = bounds();
        box.size.height += grow;
        setBounds(box);
        const ui::Point middle = center();
        // Growth spreads evenly around the centre, so the centre moves up by half. A sheet 400
        // high centred at 600 ends at 800; grown by 60 it is centred at 570, and 570 + 230 is 800
        // again.
        setCenter({middle.x, middle.y - grow / 2});
        // Moves the Confirm button to the new bottom at once, while the flag is still set.
        layoutIfNeeded();
    }
    fitting_ = false;
}

void PXMTradeSheetSTVW::layoutSubviews() {
    PXMBaseAlertSTVW::layoutSubviews();
    // A layout can come before buildSheet, when there is no button to place.
    if (!confirmButton_) return;
    const ui::Rect box = bounds();
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kTradeSheetButtonBottom);
    // The fractions centre the button: a sheet 375 wide gives a left edge of 37.5 and a width of
    // 300, with 37.5 left over.
    confirmButton_->setFrame({box.size.width * kTradeSheetButtonInset, box.size.height - bottom - kButtonHeight,
                              box.size.width * kTradeSheetButtonWidth, kButtonHeight});
    // Only the top corners are rounded, as the sheet stands on the screen's bottom edge. The
    // rounding is made for the given box, so it is renewed on each layout.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kTradeSheetCornerRadius, kTradeSheetCornerRadius}, box);
}

// The empty block means that closing does nothing more once the sheet is gone.
void PXMTradeSheetSTVW::p_onCloseButtonAction() { doDismissAlertAndSheetView([] {}); }
