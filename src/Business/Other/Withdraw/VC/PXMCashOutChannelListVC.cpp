/*
 * Lists the channels of the base class's data source with one marked index, and opens the amount
 * screen for the marked one. A tap only moves the mark through setSelectIndex, which reloads the
 * table so that the cells redraw their flags. Confirm looks the index up in channels() and hands
 * that channel, together with the full list, to the amount screen kept in drawViewController_.
 */
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"

#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kDrawListButtonSide = 25;
constexpr double kDrawListButtonBottom = 34;
constexpr double kDrawListButtonHeight = 44;
constexpr double kDrawListTableAboveButton = 5;
constexpr double kDrawListLineHeight = 0.5;

}  // namespace

PXMCashOutChannelListVC::PXMCashOutChannelListVC() { setHidesBottomBarWhenPushed(true); }

// Builds a new vector on each call and passes over records of another type. The entries share
// ownership of the objects in the data source and are not copies, which matters because the amount
// screen tells channels apart by pointer.
std::vector<std::shared_ptr<const PXMCashOutChannelDTO>> PXMCashOutChannelListVC::channels() {
    std::vector<std::shared_ptr<const PXMCashOutChannelDTO>> list;
    for (const auto& record : dataSourceArray()) {
        if (auto channel = std::dynamic_pointer_cast<const PXMCashOutChannelDTO>(record)) list.push_back(channel);
    }
    return list;
}

void PXMCashOutChannelListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Deposit_Options"));
    navigationItem()->setRightBarButtonItem(PXMCashOutVC::withdrawalHistoryItem());
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    registeReuseCellWithClass<PXMDepositChannelListTableViewCell>(table);
    // The button is made before the table is laid out, because the table's bottom edge is anchored
    // to the button's top.
    nexButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    nexButton_->addTarget(core::weakCallback(this, [](PXMCashOutChannelListVC& self, auto&&...) {
                              self.p_onNextButtonAction();
                          }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, nexButton_);
    pxm_createMasonries(*nexButton_, [&root](ui::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.left().equalTo(root).offset(kDrawListButtonSide);
        make.right().equalTo(root).offset(-kDrawListButtonSide);
        make.bottom().equalTo(root).offset(-kDrawListButtonBottom);
        make.height().equalTo(kDrawListButtonHeight);
    });
    // Replaces the table's constraints instead of adding to them, since a second bottom edge would
    // conflict with the first. The button's top lies 34 + 44 = 78 above the bottom of the view, so
    // the table ends 83 above it.
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*nexButton_)).offset(-kDrawListTableAboveButton);
    });
    table.setBackgroundColor(theme.darkBackgroundColor);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // The line belongs to the root view, not to the table: it sits in the gap of 5 between table
    // and button and does not scroll with the rows.
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(root, line);
    pxm_createMasonries(*line, [&root, &table](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(table));
        make.height().equalTo(kDrawListLineHeight);
    });
}

// Takes the index as given. With a negative one, or one past the end, no row is marked and Confirm
// does nothing.
void PXMCashOutChannelListVC::setSelectIndex(int64_t selectIndex) {
    selectIndex_ = selectIndex;
    tableView()->reloadData();
}

int PXMCashOutChannelListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCashOutChannelListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCashOutChannelListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMDepositChannelListTableViewCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMDepositChannelListTableViewCell>()));
    const auto& record = dataSourceArray()[static_cast<std::size_t>(indexPath.row)];
    if (const auto channel = std::dynamic_pointer_cast<const PXMCashOutChannelDTO>(record)) {
        cell->setDrawChannelModel(*channel);
    }
    // Set for unmarked rows too, because a reused cell brings along the flag of the row it showed
    // before.
    cell->setSelectFlag(indexPath.row == selectIndex_);
    return cell;
}

void PXMCashOutChannelListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    setSelectIndex(indexPath.row);
}

void PXMCashOutChannelListVC::p_onNextButtonAction() {
    const auto list = channels();
    // An empty list fails the second test even for index 0, so Confirm has no effect until there
    // are channels.
    if (selectIndex_ < 0 || static_cast<std::size_t>(selectIndex_) >= list.size()) return;
    if (!drawViewController_) drawViewController_ = std::make_shared<PXMCashOutVC>();
    // Handed over before the push: the amount screen loads its data when it appears, and without a
    // channel that load returns at once.
    drawViewController_->setChannelModel(list[static_cast<std::size_t>(selectIndex_)]);
    drawViewController_->setChannels(list);
    drawViewController_->setCanExchange(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(drawViewController_, true);
}
