/*
 * Runs the groups page: sets up the table, asks for the list when the view loads, and serves the
 * rows from its own copies of the records. Cells get shared pointers to those copies, so a status
 * changed through a cell shows at the next reload. A tap on a row is handed to the cell, which
 * does the joining.
 */
#include "Business/User/Group/VC/PXMGroupViewController.h"

#include "Business/User/Group/VW/PXMGroupCL.h"
#include "Business/User/Group/VW/PXMGroupHD.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <cstddef>

namespace {

constexpr const char* kGroupListBackground = "FFF9F2";
constexpr const char* kGroupListSeparator = "FDEBDC";
constexpr const char* kGroupListBackdrop = "212121";
constexpr double kGroupListSeparatorInset = 20;
constexpr double kGroupListBackdropHeight = 1000;

}  // namespace

PXMGroupViewController::PXMGroupViewController() { setHidesBottomBarWhenPushed(true); }

void PXMGroupViewController::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    p_setupViews();
    p_request();
}

void PXMGroupViewController::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    // Hidden again on every appearance, since a page shown in between may have brought the bar
    // back.
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void PXMGroupViewController::p_setupViews() {
    ui::TableView& table = *tableView();
    // The parsed colours are dereferenced unchecked here and below, so the constants must stay
    // valid hex colours.
    table.setBackgroundColor(*ui::Color::fromHex(kGroupListBackground));
    table.setSeparatorColor(*ui::Color::fromHex(kGroupListSeparator));
    table.setSeparatorInset({0, kGroupListSeparatorInset, 0, kGroupListSeparatorInset});
    // Without this the table could add the safe area on top and push the header down from the
    // screen's edge.
    table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    table.setRowHeight(PXMGroupCL::kRowHeight);
    registeReuseCellWithClass<PXMGroupCL>(table);
    header_ = PXMGroupHD::create();
    table.setTableHeaderView(header_);
    // Pulling the list down shows the header's dark colour above it.
    auto backdrop = std::make_shared<ui::View>();
    backdrop->setBackgroundColor(*ui::Color::fromHex(kGroupListBackdrop));
    // Spans y from -1000 to 0, just above the content, so it is out of sight until the list is
    // pulled down.
    backdrop->setFrame({0, -kGroupListBackdropHeight, ui::Screen::main().bounds().width(), kGroupListBackdropHeight});
    table.addSubview(backdrop);
}

void PXMGroupViewController::p_request() {
    showSkeleton();
    PXMUserNetwork::getGroupListWithModelClass(
        PXMResponseResult::modelClass<PXMGroupListDTO>(),
        core::weakCallback(this, [](PXMGroupViewController& self, const PXMResponseResult& result) {
            self.groupListAnswered(result);
        }));
}

void PXMGroupViewController::groupListAnswered(const PXMResponseResult& result) {
    // The rows mark their groups joined, so the page keeps copies it may change.
    groups_.clear();
    // The list was emptied first, so a repeated request replaces the groups instead of adding them
    // twice.
    for (const auto& group : result.records<PXMGroupListDTO>()) {
        groups_.push_back(std::make_shared<PXMGroupListDTO>(*group));
    }
    // Comes after the filling, so that whatever the base class redraws reads the new groups. The
    // callback it gets starts the whole request again.
    processNetworkResponse(result, core::weakCallback(this, [](PXMGroupViewController& self) { self.p_request(); }));
}

int PXMGroupViewController::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMGroupViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(groups_.size()); }

std::shared_ptr<ui::TableViewCell> PXMGroupViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    // The cast expects the class registered in p_setupViews; both places must name the same one.
    auto cell = std::dynamic_pointer_cast<PXMGroupCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMGroupCL>()));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row beyond the list gets a null model, which makes the cell's join do nothing.
    cell->setModel(row < groups_.size() ? groups_[row] : nullptr);
    return cell;
}

void PXMGroupViewController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto cell = std::dynamic_pointer_cast<PXMGroupCL>(tableView.cellForRowAtIndexPath(indexPath));
    if (cell) cell->join();
}
