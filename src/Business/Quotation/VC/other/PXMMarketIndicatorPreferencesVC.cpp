/*
 * Runs a two-column settings screen in which one object is data source and delegate for both
 * tables. When the view loads, the indicator list is fetched first and the tables are built on it.
 * The selected position is the state the two sides share: a tap on the left changes it and reloads
 * both tables, and the right side takes its rows from whichever indicator that position yields.
 * The parameter cells work directly on the items of that indicator. Both reset and leave end text
 * editing before they touch the indicators.
 */
#include "Business/Quotation/VC/other/PXMMarketIndicatorPreferencesVC.h"

#include "Business/Quotation/VW/indicator/PXMMarketIndicatorCL.h"
#include "Business/Quotation/VW/indicator/PXMMarketIndicatorPreferencesCL.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/event/FirstResponder.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

constexpr const char* kParameterListHex = "EEF1FA";
constexpr double kResetRightMargin = 15;

}  // namespace

void PXMMarketIndicatorPreferencesVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    // The list is filled before the tables exist, so their first request for rows already finds
    // it.
    p_handleDatas();
    p_setupViews();
}

void PXMMarketIndicatorPreferencesVC::p_handleDatas() {
    // The elements are shared pointers, so this list and the manager refer to the same indicator
    // objects; a change made through a cell here is a change to the manager's object.
    leftDataSource_ = KLineSettingManager::sharedManager().indicatorsArray();
}

std::shared_ptr<KLineIndicators> PXMMarketIndicatorPreferencesVC::selectedIndicator() const {
    // The size is cast to signed so that a negative index compares correctly. With an empty list
    // the initial index 0 already fails 0 < 0 and gives nullptr, which the callers take as no rows
    // and nothing to reset.
    if (leftIndex_ < 0 || leftIndex_ >= static_cast<int64_t>(leftDataSource_.size())) return nullptr;
    return leftDataSource_[static_cast<std::size_t>(leftIndex_)];
}

void PXMMarketIndicatorPreferencesVC::setupBackButton() {
    backButton_ = std::make_shared<ui::Button>();
    backButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_back"), ui::Color::black()),
                          ui::ControlState::normal);
    backButton_->setImageEdgeInsets({0, -5, 0, 0});
    backButton_->sizeToFit();
    // The controller owns the button and the button owns its handler, so the handler holds the
    // controller weakly; a strong capture would keep both alive for good.
    handleButtonSingleTapEvent(*backButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketIndicatorPreferencesVC& self, ui::Button&) {
                                   self.leave();
                               }));
    navigationItem()->setLeftBarButtonItems({std::make_shared<ui::BarButtonItem>(backButton_)});
}

void PXMMarketIndicatorPreferencesVC::p_setupViews() {
    setTitle(BundleEx::localized("Deal_Indicator_Settings"));
    setupBackButton();
    const auto self = std::static_pointer_cast<PXMMarketIndicatorPreferencesVC>(shared_from_this());
    // Builds what both tables have in common and adds the table to the view at once, because the
    // constraints below relate the tables to the view and to each other and need them in the same
    // hierarchy.
    const auto makeTable = [&](const ui::Color& background, double rowHeight) {
        auto table = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
        table->setBackgroundColor(background);
        table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
        table->setBounces(false);
        table->setRowHeight(rowHeight);
        table->setDataSource(self);
        table->setDelegate(self);
        view()->addSubview(table);
        return table;
    };
    leftTable_ = makeTable(ui::Color::white(), PXMMarketIndicatorCL::tableViewRowHeight());
    registeAllReuseItemsWithClasses<PXMMarketIndicatorCL>(*leftTable_);
    // The result of fromHex is dereferenced, so kParameterListHex has to stay a parsable colour.
    rightTable_ = makeTable(*ui::Color::fromHex(kParameterListHex), PXMMarketIndicatorPreferencesCL::tableViewRowHeight());
    registeAllReuseItemsWithClasses<PXMMarketIndicatorPreferencesCL>(*rightTable_);
    ui::ConstraintMaker::makeConstraints(*leftTable_, [&](ui::ConstraintMaker& make) {
        make.top().left().bottom().equalTo(*view());
        make.width().equalTo(kLeftTableWidth);
    });
    ui::ConstraintMaker::makeConstraints(*rightTable_, [&](ui::ConstraintMaker& make) {
        make.top().right().bottom().equalTo(*view());
        make.left().equalTo(ui::rightAnchor(*leftTable_));
    });
    rightTable_->setTableFooterView(makeFooter());
}

std::shared_ptr<ui::View> PXMMarketIndicatorPreferencesVC::makeFooter() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The footer is sized by its frame and not by constraints. Its width is what the left table
    // leaves of the shorter screen side, for example 375 - 90 = 285, which stays the portrait
    // width even if the device is held in landscape.
    auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, zt_shorterSide() - kLeftTableWidth, kFooterHeight));
    resetButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Deal_Indicator_Reset"), theme.mainColor, ui::Font::system(13, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMMarketIndicatorPreferencesVC& self, ui::Button&) { self.p_resetAction(); }));
    footer->addSubview(resetButton_);
    ui::ConstraintMaker::makeConstraints(*resetButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*footer).offset(-kResetRightMargin);
        make.centerY().equalTo(*footer);
    });
    return footer;
}

void PXMMarketIndicatorPreferencesVC::leave() {
    // Editing ends first, so that whatever a field does on losing focus happens before the values
    // are committed.
    ui::FirstResponder::endEditing(*view(), true);
    // Each commit stores the whole list and announces it: once per indicator.
    for (const auto& indicator : leftDataSource_) indicator->saveAllItemsSet();
    // Runs after the commits, so the block finds the new values saved, and before the dismissal
    // starts.
    if (saveBlock) saveBlock();
    if (const auto navigation = navigationController()) {
        navigation->dismissViewController(true);
    } else {
        dismissViewController(true);
    }
}

void PXMMarketIndicatorPreferencesVC::p_resetAction() {
    ui::FirstResponder::endEditing(*view(), true);
    // Affects the selected indicator alone. The reload that follows makes the visible parameter
    // cells show the restored values.
    if (const auto indicator = selectedIndicator()) indicator->resetAllItems();
    rightTable_->reloadData();
}

int PXMMarketIndicatorPreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int) {
    if (isLeftTable(tableView)) return static_cast<int>(leftDataSource_.size());
    const auto indicator = selectedIndicator();
    return indicator ? static_cast<int>(indicator->items.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMMarketIndicatorPreferencesVC::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (isLeftTable(tableView)) {
        auto cell = std::static_pointer_cast<PXMMarketIndicatorCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMarketIndicatorCL>()));
        cell->setText(leftDataSource_.at(static_cast<std::size_t>(indexPath.row))->code);
        cell->setSelectFlag(indexPath.row == leftIndex_);
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMMarketIndicatorPreferencesCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMarketIndicatorPreferencesCL>()));
    // Not null here: without a selected indicator the right table reports zero rows, so no cell is
    // requested. The cell receives the address of an element inside items, so that container must
    // not be resized while cells still point into it.
    const auto indicator = selectedIndicator();
    cell->setIndicator(indicator);
    cell->setItem(&indicator->items.at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

void PXMMarketIndicatorPreferencesVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (!isLeftTable(tableView)) return;
    // The index changes before the reloads because both tables read it: the left to move its
    // selection mark, the right to find its new rows.
    leftIndex_ = indexPath.row;
    leftTable_->reloadData();
    rightTable_->reloadData();
}
