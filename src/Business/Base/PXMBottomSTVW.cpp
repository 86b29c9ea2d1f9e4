/*
 * Builds a bottom sheet with a title row and close button above a table that has one row per entry
 * of actions_. Setup sizes the sheet from the number of actions, then makes the title row and the
 * table. The table calls back into this view, where the runtime type of each model picks a switch,
 * select or plain cell. Tapping a switch row does nothing here, as its switch reports through a
 * block; tapping another row dismisses the sheet and hands over that row's select block. The
 * methods that restyle the title row or separators work on views made in setup, so call them
 * afterwards.
 */
#include "Business/Base/PXMBottomSTVW.h"

#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Base/PXMBottomSheetSelectCell.h"
#include "Business/Base/PXMBottomSheetSelectModel.h"
#include "Business/Base/PXMBottomSheetSwitchModel.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kSheetCornerRadius = 15;
constexpr double kTitleLeft = 15;
constexpr double kSheetTitleTop = 18;
constexpr double kBottomSheetTitleHeight = 21;
constexpr double kTitleToButton = 15;
constexpr double kCloseButtonSide = 44;
constexpr double kRowSeparatorInset = 15;

// Plain rows use the platform's own cell under this identifier.
const std::string kPlainCellID = "UITableViewCell";

}  // namespace

// The false is showTopGray. Setup calls shared_from_this, which needs an owning shared_ptr, so it
// cannot run inside the constructor.
std::shared_ptr<PXMBottomSTVW> PXMBottomSTVW::viewWithTitle(std::string title, Actions actions) {
    return create<PXMBottomSTVW>(std::move(title), false, std::move(actions));
}

double PXMBottomSTVW::heightForRowCount(size_t rows) {
    // Rows beyond kMaxVisibleRows add no height; p_setupTable turns scrolling on for them instead.
    // No rows leaves the header height alone.
    return kRowHeight * static_cast<double>(std::min(rows, kMaxVisibleRows)) + kHeaderHeight;
}

PXMBottomSTVW::PXMBottomSTVW(std::string title, bool showTopGray, Actions actions)
    : title_(std::move(title)), showTopGray_(showTopGray), actions_(std::move(actions)) {}

void PXMBottomSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMBottomSTVW::p_setupViews() {
    setBackgroundColor(ui::Color::white());
    const double height = PXMSystemProfile::safeAreaBottomAdapter(heightForRowCount(actions_.size()));
    setFrame({0, 0, ui::Screen::main().shorterSide(), height});
    // The corners are cut from bounds(), so the frame must be set before this call.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kSheetCornerRadius, kSheetCornerRadius}, bounds());
    setupTitle();
    p_setupTable();
}

void PXMBottomSTVW::setupTitle() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLable_ = createACustomStyleLabelWithText(title_, ui::Font::system(17, ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::left);
    addSubview(titleLable_);

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    // The sheet owns the button and the button owns this handler, so a strong capture would keep
    // the sheet alive in a cycle.
    const auto weakSelf = core::weakSelf(this);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside, [weakSelf](ui::Button&) {
        if (const auto self = weakSelf.lock()) self->doDismissAlertAndSheetView();
    });
    addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this);
        make.width().height().equalTo(kCloseButtonSide);
    });
    placeTitleBeside(*closeButton_);
    // The title runs from 18 to 39, so its centre is at 28.5 and the 44-high close button spans
    // 6.5 to 50.5.
    placeOnTitleRow(*closeButton_, 0);
}

// Remaking drops the title's earlier constraints, which lets showTextCancelButton move it to
// another button. With the 44-wide close button at the edge, the title ends 44 + 15 = 59 from the
// sheet's right side. The button must already be in the sheet.
void PXMBottomSTVW::placeTitleBeside(ui::Button& button) {
    ui::ConstraintMaker::remakeConstraints(*titleLable_, [this, &button](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTitleLeft);
        make.top().equalTo(*this).offset(kSheetTitleTop);
        make.height().equalTo(kBottomSheetTitleHeight);
        make.right().equalTo(ui::leftAnchor(button)).offset(-kTitleToButton);
    });
}

void PXMBottomSTVW::placeOnTitleRow(ui::Button& button, double rightInset) {
    // An update keeps the width and height the caller has set; a remake would lose them. The inset
    // is positive and is negated to move the button inwards.
    ui::ConstraintMaker::updateConstraints(button, [this, rightInset](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-rightInset);
        make.centerY().equalTo(*titleLable_);
    });
}

void PXMBottomSTVW::p_setupTable() {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView_->setBackgroundColor(ui::Color::white());
    tableView_->setRowHeight(kRowHeight);
    tableView_->setTableFooterView(std::make_shared<ui::View>());
    // Up to kMaxVisibleRows the sheet is tall enough for every row, so scrolling is off.
    tableView_->setScrollEnabled(actions_.size() > kMaxVisibleRows);
    tableView_->setSeparatorInset({0, kRowSeparatorInset, 0, kRowSeparatorInset});
    tableView_->registerCellClass<ui::TableViewCell>(kPlainCellID);
    // Each identifier that the cell methods dequeue must be registered here, with the matching
    // class, because their static casts rely on it.
    registeReuseCellsWithClasses<PXMItemSwitchTVCL, PXMBottomSheetSelectCell>(*tableView_);
    const auto self = std::static_pointer_cast<PXMBottomSTVW>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    addSubview(tableView_);
    // The sheet's height went through the same adapter, so the table is held clear of that bottom
    // area.
    const double bottomInset = PXMSystemProfile::safeAreaBottomAdapter(0);
    ui::ConstraintMaker::makeConstraints(*tableView_, [this, bottomInset](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(*this).offset(kHeaderHeight);
        make.bottom().equalTo(*this).offset(-bottomInset);
    });
}

void PXMBottomSTVW::showSeperate() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    // Added after the table and pinned to its top edge, so the line is drawn over the first row's
    // top.
    addSubview(line);
    ui::ConstraintMaker::makeConstraints(*line, [this, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(theme.xPadding);
        make.right().equalTo(*this).offset(-theme.xPadding);
        make.top().equalTo(ui::topAnchor(*tableView_));
        make.height().equalTo(theme.separatorHeight);
    });
}

void PXMBottomSTVW::hideTableSeperate() { tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none); }

void PXMBottomSTVW::showTextCancelButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Kept in a local because closeButton_ is about to be replaced, while the old button must stay
    // in the sheet until the title is tied to the new one.
    const auto closeImageButton = closeButton_;
    const auto weakSelf = core::weakSelf(this);
    closeButton_ = createACustomStyleButtonWith(BundleEx::mainBundle().localizedStringForKey("Btn_Cancel"),
                                                theme.lightTitleColor, ui::Font::system(14),
                                                [weakSelf](ui::Button&) {
                                                    if (const auto self = weakSelf.lock()) {
                                                        self->doDismissAlertAndSheetView();
                                                    }
                                                });
    addSubview(closeButton_);
    // Sized to its text, so the title takes the rest of the row.
    const double cancelWidth = closeButton_->sizeThatFits({}).width;
    // Only the width is fixed here; placeOnTitleRow adds the right edge and the vertical centre.
    // For a text 30 wide, the title ends xPadding + 30 + 15 from the sheet's right side.
    ui::ConstraintMaker::makeConstraints(*closeButton_, [cancelWidth](ui::ConstraintMaker& make) {
        make.width().equalTo(cancelWidth);
    });
    placeTitleBeside(*closeButton_);
    placeOnTitleRow(*closeButton_, theme.xPadding);
    // The title no longer leans on the close image; it goes with its constraints.
    ui::ConstraintMaker::remakeConstraints(*closeImageButton, [](ui::ConstraintMaker&) {});
    closeImageButton->removeFromSuperview();
}

void PXMBottomSTVW::setSwitchRowOn(const PXMBottomSheetSwitchModel& row, bool on) {
    // Rows are matched by identity, not by title, so row must be the very object held in actions_.
    // An unknown row changes nothing.
    const auto found = std::find_if(actions_.begin(), actions_.end(),
                                    [&row](const auto& action) { return action.get() == &row; });
    if (found == actions_.end()) return;
    // The model is set first, so a row without a cell on screen shows the new state when it is
    // next drawn. The cast holds because the match is row itself, reached through actions_ since
    // row is const.
    std::static_pointer_cast<PXMBottomSheetSwitchModel>(*found)->setOn(on);
    const auto cell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(tableView_->cellForRowAtIndexPath(
        ui::IndexPath::indexPathForRow(static_cast<int>(found - actions_.begin()), 0)));
    // There is no cell to animate while the row is out of sight. The third action, for example, is
    // looked up at row 2 of section 0.
    if (cell) cell->aSwitch()->setOn(on, true);
}

int PXMBottomSTVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(actions_.size()); }

std::shared_ptr<ui::TableViewCell> PXMBottomSTVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    // An index outside actions_ throws std::out_of_range.
    const auto& model = actions_.at(static_cast<size_t>(indexPath.row));
    const auto& theme = PXMThemeManager::sharedManager();
    if (const auto switchModel = std::dynamic_pointer_cast<PXMBottomSheetSwitchModel>(model)) {
        auto cell = std::static_pointer_cast<PXMItemSwitchTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMItemSwitchTVCL>(), indexPath));
        // A reused cell may still show another row, so its state, texts and change block are all
        // set again on each draw.
        cell->aSwitch()->setOn(switchModel->on());
        cell->textLabel()->setText(switchModel->title());
        cell->textLabel()->setFont(ui::Font::system(14));
        cell->textLabel()->setTextColor(theme.subtitleColor);
        // The row keeps the state the finger gave, so that a row drawn again shows it.
        cell->setOnSwitchValueChangeBlock([weakRow = std::weak_ptr(switchModel)](bool on) {
            // The cell may outlive the row's model; the weak pointer then gives null and the
            // change is dropped.
            const auto row = weakRow.lock();
            if (!row) return;
            // Stored before the callback, so code that reads the model from there sees the new
            // state.
            row->setOn(on);
            if (row->switchChangeBlock()) row->switchChangeBlock()(on);
        });
        return cell;
    }
    if (const auto selectModel = std::dynamic_pointer_cast<PXMBottomSheetSelectModel>(model)) {
        auto cell = std::static_pointer_cast<PXMBottomSheetSelectCell>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMBottomSheetSelectCell>(), indexPath));
        cell->setModel(selectModel);
        return cell;
    }
    return plainCell(tableView, indexPath, *model);
}

std::shared_ptr<ui::TableViewCell> PXMBottomSTVW::plainCell(ui::TableView& tableView, const ui::IndexPath& indexPath,
                                                              const PXMBottomSheetModel& model) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kPlainCellID, indexPath);
    // This removes only the highlight; taps still reach didSelectRowAtIndexPath.
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->textLabel()->setText(model.title());
    cell->textLabel()->setFont(ui::Font::system(14));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    return cell;
}

void PXMBottomSTVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // A copy of the shared pointer, not a reference, so the block below keeps the model alive even
    // if the sheet is released first.
    const auto model = actions_.at(static_cast<size_t>(indexPath.row));
    // A switch row is operated by its switch alone, so tapping elsewhere on it leaves the sheet
    // open.
    if (std::dynamic_pointer_cast<PXMBottomSheetSwitchModel>(model)) return;
    doDismissAlertAndSheetView([model] {
        // A row without a select block just closes the sheet.
        if (model->selectBlock()) model->selectBlock()();
    });
}
