/*
 * Runs the list of alerts grouped by symbol, both for browsing and for bulk deletion. The table
 * callbacks read sections and rows straight from groups_, so code that adds or removes entries has
 * to reload the table as well. Selection lives in the groups' u_selectFlag rather than in the
 * views, and the action bar is worked out again from those flags. Server answers arrive later, so
 * their callbacks keep the group and alert objects themselves and look groups up in groups_ by
 * pointer.
 */
#include "Business/Quotation/VC/warning/PXMMarketWarningAllVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Quotation/DTO/PXMMarketWarningAllDTO.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketWarningNetwork.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAddVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningVC.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllSNHD.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTVCL.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTopVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningTipVW.h"
#include "Business/Quotation/VW/warning/PXMQuotationWarningAllEditSectionHeader.h"
#include "Business/Quotation/VW/warning/PXMQuotationWarningAllEditTableViewCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kAllBarFont = 12;
constexpr double kAllFooterHeight = 5;
constexpr double kAllAnimationSeconds = 0.25;

}  // namespace

PXMMarketWarningAllVC::PXMMarketWarningAllVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {
    setHidesBottomBarWhenPushed(true);
}

// buildViews has to come before p_handleTip, whose callbacks use tipView_ and topView_ and could
// run before it returns. The list is not requested here but in viewDidAppear.
void PXMMarketWarningAllVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Deal_Warning_All"));
    buildBarButton();
    buildViews();
    p_handleTip();
}

void PXMMarketWarningAllVC::buildBarButton() {
    manageButton_ = std::make_shared<ui::Button>();
    manageButton_->setTitle(BundleEx::localized("Deal_Warning_All_Manage"), ui::ControlState::normal);
    // The button holds both titles and its selected state picks between them; p_onManageAction
    // flips that state and takes the mode from it.
    manageButton_->setTitle(BundleEx::localized("Deal_Complete"), ui::ControlState::selected);
    manageButton_->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    manageButton_->titleLabel()->setFont(ui::Font::system(kAllBarFont));
    manageButton_->sizeToFit();
    manageButton_->addTarget(
        core::weakCallback(this, [](PXMMarketWarningAllVC& self, auto&&...) { self.p_onManageAction(); }),
        ui::ControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(manageButton_));
}

// Stacks the tip, the top view and the table by anchoring each one's top to the bottom of the one
// before, so each must be in the root before the next is constrained. The action bar stands apart,
// below the root's bottom edge, until manage mode raises it.
void PXMMarketWarningAllVC::buildViews() {
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    table.setSectionHeaderTopPadding(0);
    table.setRowHeight(PXMMarketWarningAllTVCL::tableViewRowHeight());
    // Both kinds of cell and header are registered up front, because the table callbacks pick one
    // by editingFlag_ and dequeue it by identifier.
    registeReuseCellWithClass<PXMMarketWarningAllTVCL>(table);
    registeReuseCellWithClass<PXMQuotationWarningAllEditTableViewCell>(table);
    registeReuseHeaderFooterWithClass<PXMMarketWarningAllSNHD>(table);
    registeReuseHeaderFooterWithClass<PXMQuotationWarningAllEditSectionHeader>(table);

    tipView_ = PXMMarketWarningTipVW::create();
    root.addSubview(tipView_);
    const auto tipConstraints = pxm_createMasonries(*tipView_, [&root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        // The height must stay the last constraint made here: back() hands it to the tip as the
        // one to change. It starts at 0, so the tip takes no room at first.
        make.height().equalTo(0);
    });
    tipView_->setHeightConstraint(tipConstraints.back());

    topView_ = PXMMarketWarningAllTopVW::create();
    root.addSubview(topView_);
    pxm_createMasonries(*topView_, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(*tipView_));
        make.height().equalTo(PXMMarketWarningAllTopVW::kHeight);
    });
    topView_->setBlock(core::weakCallback(
        this, [](PXMMarketWarningAllVC& self, const std::shared_ptr<PXMCategorySymbolDTO>& category) {
            self.p_request(category);
        }));
    // The completion carries no result. p_handleTip reads the switch back from the manager, so the
    // control ends up showing the manager's state whether or not the change went through.
    topView_->setStatusBlock(core::weakCallback(this, [](PXMMarketWarningAllVC& self, bool on) {
        PXMCommonSwitchManager::updateSwitchForType(
            PXMCommonSwitchTypeMarketAlarm, on,
            core::weakCallback(&self, [](PXMMarketWarningAllVC& screen) { screen.p_handleTip(); }));
    }));

    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(root);
        // Tied to the top view, so the table moves down when the tip above them grows.
        make.top().equalTo(ui::bottomAnchor(*topView_));
    });

    actionView_ = PXMMarketWarningAllActionVW::create();
    const double barHeight = actionView_->frame().height();
    root.addSubview(actionView_);
    const auto barConstraints = pxm_createMasonries(*actionView_, [&root, barHeight](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.height().equalTo(barHeight);
        // The bar's top sits on the root's bottom edge, which puts the bar just out of sight. This
        // constraint must stay last in the block, since back() stores it as actionBottom_ for
        // p_handleActionViewShow to move.
        make.top().equalTo(ui::bottomAnchor(root));
    });
    actionBottom_ = barConstraints.back();
    // The flag tells how the button looked when tapped: if it showed everything selected, the tap
    // clears the selection, otherwise it selects all groups.
    actionView_->setAllSelectBlock(core::weakCallback(this, [](PXMMarketWarningAllVC& self, bool selectedLook) {
        if (selectedLook) {
            self.p_unselectAll();
        } else {
            self.p_selectAll();
        }
    }));
    actionView_->setDeleteBlock(core::weakCallback(this, [](PXMMarketWarningAllVC& self) { self.p_delete(); }));
}

// Loading here rather than in viewDidLoad fetches the list again on return from a pushed screen,
// so changes made in the alert form show up. The category in use is kept.
void PXMMarketWarningAllVC::viewDidAppear(bool animated) {
    PXMBaseTBVC::viewDidAppear(animated);
    p_request(topView_->currentModel());
}

// Asks two independent questions: whether the notification tip is needed, and how the market alarm
// switch stands. The switch is applied only once the manager has its values, so the answers may
// come in either order.
void PXMMarketWarningAllVC::p_handleTip() {
    PXMMarketWarningTipVW::getShouldShowWarningTip(core::weakCallback(this, [](PXMMarketWarningAllVC& self, bool show) {
        self.tipView_->showOpen(show);
    }));
    PXMCommonSwitchManager::sharedManager().performWhenSetted(core::weakCallback(this, [](PXMMarketWarningAllVC& self) {
        self.topView_->setOn(PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketAlarm));
    }));
}

void PXMMarketWarningAllVC::p_request(const std::shared_ptr<PXMCategorySymbolDTO>& category) {
    // A null category, or one without a code, is sent as an empty code.
    const std::string code = category ? category->categoryCode.value_or("") : "";
    PXMMarketWarningNetwork::allWarningsWithModelClass(
        PXMResponseResult::modelClass<PXMMarketWarningAllDTO>(), code,
        core::weakCallback(this, [](PXMMarketWarningAllVC& self, const PXMResponseResult& result) {
            // A failed load leaves the previous groups and their selection in place.
            if (!result.isSuccess()) return;
            self.groups_.clear();
            for (const auto& group : result.records<PXMMarketWarningAllDTO>()) {
                // Every load makes new group objects. A callback still holding a group from before
                // the load will therefore not find it in groups_, which p_deleteWithModel relies
                // on.
                self.groups_.push_back(std::make_shared<PXMMarketWarningAllDTO>(*group));
            }
            self.reloadList();
            self.p_handleActionView();
        }));
}

void PXMMarketWarningAllVC::reloadList() {
    tableView()->reloadData();
    // Emptiness is judged by alerts, not by groups: two groups with empty lists still bring up the
    // empty page, while a single alert in one of them removes it.
    const bool hasRows = std::any_of(groups_.begin(), groups_.end(), [](const auto& group) {
        return !group->u_marketAlarmList().empty();
    });
    if (hasRows) {
        dismissPageLoadView(*tableView());
    } else {
        showPageLoad(*tableView(), PXMPageLoadConfig::emptyConfig(nullptr));
    }
}

// Bounds-checked access for the table callbacks. With three groups, sections 0 to 2 give a group,
// while 3 and -1 give null, which callers must handle.
std::shared_ptr<PXMMarketWarningAllDTO> PXMMarketWarningAllVC::groupAt(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= groups_.size()) return nullptr;
    return groups_[static_cast<std::size_t>(section)];
}

// Counts selected symbols, not alerts. With two of three groups flagged the bar gets 2 and
// all-select off; flagging the third gives 3 and turns all-select on. Call it after any change to
// the flags or to groups_.
void PXMMarketWarningAllVC::p_handleActionView() {
    const auto count = static_cast<std::size_t>(
        std::count_if(groups_.begin(), groups_.end(), [](const auto& group) { return group->u_selectFlag; }));
    actionView_->updateSelectCount(count);
    actionView_->updateAllSelect(count == groups_.size());
}

void PXMMarketWarningAllVC::p_handleActionViewShow(bool show) {
    // A negative constant lifts the bar: at a height of 50, -50 brings it fully into view and 0
    // puts it back below the edge.
    actionBottom_->setConstant(show ? -actionView_->frame().height() : 0);
    ui::AnimationOptions options;
    options.curve = ui::AnimationCurve::easeIn;
    const auto root = view();
    // The new constant takes effect at the next layout pass; forcing that pass inside the
    // animation block is what makes the bar slide instead of jump. The block holds the root view
    // itself, not this screen.
    ui::View::animate(kAllAnimationSeconds, 0, options, [root] { root->layoutIfNeeded(); });
}

void PXMMarketWarningAllVC::p_selectAll() {
    // The flags are set first, because both the bar and the reloaded headers read them.
    for (const auto& group : groups_) group->u_selectFlag = true;
    p_handleActionView();
    tableView()->reloadData();
}

void PXMMarketWarningAllVC::p_unselectAll() {
    for (const auto& group : groups_) group->u_selectFlag = false;
    p_handleActionView();
    tableView()->reloadData();
}

void PXMMarketWarningAllVC::p_delete() { p_deleteRequest(); }

void PXMMarketWarningAllVC::p_deleteRequest() {
    // Keeps the group objects that the request covers, while ids flattens their alerts into one
    // list: two chosen symbols with 3 and 2 alerts send five ids.
    Groups chosen;
    std::vector<std::string> ids;
    for (const auto& group : groups_) {
        if (!group->u_selectFlag) continue;
        chosen.push_back(group);
        for (const auto& alert : group->u_marketAlarmList()) ids.push_back(alert->id.value_or(""));
    }
    // Nothing chosen: there is nothing to ask the server.
    if (chosen.empty()) return;
    showHUDLoading(*view());
    PXMMarketWarningNetwork::deleteWarningWithIds(
        ids, core::weakCallback(this, [chosen](PXMMarketWarningAllVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            // A refused delete keeps the alerts and the choice, and says why.
            if (!result.isSuccess()) {
                showHUDMessage(*self.view(), result.refusalMessage());
                return;
            }
            // Removes the groups captured when the request was sent, not those flagged now, so a
            // selection changed while waiting does not alter what disappears.
            std::erase_if(self.groups_, [&chosen](const auto& group) {
                return std::find(chosen.begin(), chosen.end(), group) != chosen.end();
            });
            self.reloadList();
            self.p_handleActionView();
        }));
}

// Switches between browsing and managing. The button is sized again because its two titles differ,
// and the table is reloaded because editingFlag_ decides which cells and headers it uses.
void PXMMarketWarningAllVC::p_onManageAction() {
    manageButton_->setSelected(!manageButton_->isSelected());
    manageButton_->sizeToFit();
    editingFlag_ = manageButton_->isSelected();
    tableView()->reloadData();
    p_handleActionViewShow(editingFlag_);
}

int PXMMarketWarningAllVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(groups_.size()); }

int PXMMarketWarningAllVC::numberOfRowsInSection(ui::TableView&, int section) {
    // A section without a group reports no rows instead of failing.
    const auto group = groupAt(section);
    return group ? static_cast<int>(group->u_marketAlarmList().size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMMarketWarningAllVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    const std::string identifier = editingFlag_
                                       ? PXMBaseTVCL::tableViewCellID<PXMQuotationWarningAllEditTableViewCell>()
                                       : PXMBaseTVCL::tableViewCellID<PXMMarketWarningAllTVCL>();
    // One cast serves both modes, so the edit cell has to remain a subclass of
    // PXMMarketWarningAllTVCL; otherwise the result would be null and setModel would be called on
    // it.
    auto cell = std::dynamic_pointer_cast<PXMMarketWarningAllTVCL>(tableView.dequeueReusableCellWithIdentifier(identifier));
    const auto group = groupAt(indexPath.section);
    // An index outside the list still returns a cell, only without a new model.
    if (group && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < group->u_marketAlarmList().size()) {
        cell->setModel(group->u_marketAlarmList()[static_cast<std::size_t>(indexPath.row)]);
    }
    return cell;
}

std::optional<double> PXMMarketWarningAllVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMMarketWarningAllSNHD::tableViewHeaderFooterViewHeight();
}

std::optional<double> PXMMarketWarningAllVC::heightForFooterInSection(ui::TableView&, int) { return kAllFooterHeight; }

// Manage mode gets a header with a selection mark, browsing one that opens the symbol. Both blocks
// capture the group rather than the section number, which shifts when groups above are deleted.
std::shared_ptr<ui::View> PXMMarketWarningAllVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    const auto group = groupAt(section);
    if (!group) return nullptr;
    if (editingFlag_) {
        auto header = std::dynamic_pointer_cast<PXMQuotationWarningAllEditSectionHeader>(
            tableView.dequeueReusableHeaderFooterViewWithIdentifier(
                PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMQuotationWarningAllEditSectionHeader>()));
        header->setSelectFlag(group->u_selectFlag);
        header->setModel(group->toSymbolModel());
        header->setBlock(core::weakCallback(this, [group](PXMMarketWarningAllVC& self, bool selected) {
            // The flag is written to the group, so it survives header reuse; only the bar needs
            // refreshing here.
            group->u_selectFlag = selected;
            self.p_handleActionView();
        }));
        return header;
    }
    auto header = std::dynamic_pointer_cast<PXMMarketWarningAllSNHD>(tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMMarketWarningAllSNHD>()));
    header->setModel(group->toSymbolModel());
    header->setTapBlock(core::weakCallback(this, [group](PXMMarketWarningAllVC& self) { self.openSymbol(group); }));
    return header;
}

std::shared_ptr<ui::View> PXMMarketWarningAllVC::viewForFooterInSection(ui::TableView&, int) {
    auto band = std::make_shared<ui::View>();
    band->setBackgroundColor(pxm_warningBandColor());
    return band;
}

void PXMMarketWarningAllVC::openSymbol(const std::shared_ptr<PXMMarketWarningAllDTO>& group) {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto screen = std::make_shared<PXMMarketWarningVC>();
    screen->setModel(group->toSymbolModel());
    navigation->pushViewController(screen, true);
}

// Opens the form to change an existing alert. The form receives the same alert object that the
// group lists, not a copy, and everything is set before the push so that it is there when the form
// loads.
void PXMMarketWarningAllVC::openForm(const std::shared_ptr<PXMMarketWarningAllDTO>& group,
                                     const std::shared_ptr<PXMMarketWarningDTO>& alert) {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto form = std::make_shared<PXMMarketWarningAddVC>();
    form->setModel(*group->toSymbolModel());
    form->setIsChange(true);
    form->setWarningModel(alert);
    navigation->pushViewController(form, true);
}

void PXMMarketWarningAllVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto group = groupAt(indexPath.section);
    if (!group) return;
    if (editingFlag_) {
        // In manage mode a tap on a row toggles its whole symbol, since selection exists only per
        // group. Reloading just that section redraws its header with the new flag.
        group->u_selectFlag = !group->u_selectFlag;
        tableView.reloadSections({indexPath.section}, ui::TableViewRowAnimation::none);
        p_handleActionView();
        return;
    }
    // A negative row turns into a huge unsigned number, so the one comparison below rejects it
    // too.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= group->u_marketAlarmList().size()) return;
    const auto alert = group->u_marketAlarmList()[row];
    // The answer may come after a reload, so the callback keeps the group and alert objects
    // instead of looking up the index path again.
    PXMMarketWarningTipVW::getShouldShowWarningTip(
        core::weakCallback(this, [group, alert](PXMMarketWarningAllVC& self, bool denied) {
            if (denied) {
                showHUDMessage(*self.view(), BundleEx::localized("Deal_Warning_Notification_Tip"));
            } else {
                self.openForm(group, alert);
            }
        }));
}

bool PXMMarketWarningAllVC::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) { return true; }

std::optional<std::string> PXMMarketWarningAllVC::titleForDeleteConfirmationButtonForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
    return BundleEx::localized("Btn_Delete");
}

// Takes the row out at once and leaves the server call, with a possible undo, to
// p_deleteWithModel.
void PXMMarketWarningAllVC::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                               const ui::IndexPath& indexPath) {
    const auto group = groupAt(indexPath.section);
    if (style != ui::TableViewCellEditingStyle::remove || !group || indexPath.row < 0) return;
    auto& list = group->u_marketAlarmList();
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= list.size()) return;
    // Held before the erase, so the alert stays alive to be sent and, if refused, put back.
    const auto alert = list[row];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
    tableView()->reloadData();
    p_deleteWithModel(group, alert, row);
}

// Expects the alert to be out of the list already; row is where it stood and is used only for
// putting it back.
void PXMMarketWarningAllVC::p_deleteWithModel(const std::shared_ptr<PXMMarketWarningAllDTO>& group,
                                              const std::shared_ptr<PXMMarketWarningDTO>& alert, std::size_t row) {
    showHUDLoading(*view());
    PXMMarketWarningNetwork::deleteWarningWithIds(
        {alert->id.value_or("")},
        core::weakCallback(this, [group, alert, row](PXMMarketWarningAllVC& self, const PXMResponseResult& result) {
            if (result.isSuccess()) {
                showHUDSuccess(*self.view(), BundleEx::localized("Record_Status_SUCCESS"));
                return;
            }
            // Refused: the alert goes back where it was, while its group is still listed.
            const bool listed = std::find(self.groups_.begin(), self.groups_.end(), group) != self.groups_.end();
            // After a reload the captured group is no longer in groups_, and the alert is not
            // inserted into a group that the table does not show.
            if (listed) {
                auto& list = group->u_marketAlarmList();
                // The list may have shrunk meanwhile, so the position is capped: an alert from row
                // 2 goes to the end, at 1, if only one other is left.
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(row, list.size())), alert);
                self.tableView()->reloadData();
            }
            showHUDMessage(*self.view(), result.responseMessage().value_or(""));
        }));
}
