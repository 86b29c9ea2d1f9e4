/*
 * Shows one symbol's alerts under a header with its prices, and lets the user add, change, switch
 * or delete them. model_ supplies the symbol code for requests and the header's quotes, while
 * warnings_ backs the table and is rebuilt by each successful load. Two conditions are checked
 * through callbacks: whether notifications are denied and whether the market alarm switch is on.
 * Quotes arrive from the market socket from viewDidLoad until the object is destroyed, so the
 * header must be built before the screen registers.
 */
#include "Business/Quotation/VC/warning/PXMMarketWarningVC.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketWarningNetwork.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAddVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAllVC.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningFooter.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningHD.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningTVCL.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningTipVW.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kOneSymbolBarFont = 12;
constexpr double kOneSymbolSeparatorInset = 15;

}  // namespace

PXMMarketWarningVC::PXMMarketWarningVC() { setHidesBottomBarWhenPushed(true); }

// Unregisters by raw pointer, because shared_from_this can no longer be used during destruction.
// listening_ keeps a screen whose view never loaded from touching the socket at all.
PXMMarketWarningVC::~PXMMarketWarningVC() {
    if (listening_) PXMMarketSocket::sharedInstance().removeDelegate(this);
}

void PXMMarketWarningVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Deal_Warning"));
    buildBarButton();
    buildTable();
    // Registration needs shared_from_this, which does not work in the constructor, so it happens
    // here. It also follows buildTable, because an arriving quote uses header_.
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<PXMMarketWarningVC>(shared_from_this()));
    listening_ = true;
}

void PXMMarketWarningVC::buildBarButton() {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized("Deal_Warning_All"), ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kOneSymbolBarFont));
    button->sizeToFit();
    button->addTarget(core::weakCallback(this, [](PXMMarketWarningVC& self, auto&&...) { self.p_onAllAction(); }),
                      ui::ControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

// Sets up the header, footer, pull-to-refresh and tip. setModel must have been called before the
// view loads for the header to start with the symbol.
void PXMMarketWarningVC::buildTable() {
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    header_ = PXMMarketWarningHD::create();
    header_->setModel(model_);
    table.setTableHeaderView(header_);
    footer_ = PXMMarketWarningFooter::create();
    footer_->setBlock(core::weakCallback(this, [](PXMMarketWarningVC& self) { self.p_onAddAction(); }));
    table.setTableFooterView(footer_);
    table.setSeparatorInset({0, kOneSymbolSeparatorInset, 0, kOneSymbolSeparatorInset});
    table.setRowHeight(PXMMarketWarningTVCL::tableViewRowHeight());
    registeReuseCellWithClass<PXMMarketWarningTVCL>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMarketWarningVC& self) { self.p_request(); }));

    tipView_ = PXMMarketWarningTipVW::create();
    root.addSubview(tipView_);
    const auto tipConstraints = pxm_createMasonries(*tipView_, [&root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        // Has to stay the last constraint in this block, since back() hands it to the tip as its
        // height. At 0 the tip is closed and the table starts at the top.
        make.height().equalTo(0);
    });
    tipView_->setHeightConstraint(tipConstraints.back());
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(*tipView_));
    });
}

void PXMMarketWarningVC::viewDidAppear(bool animated) {
    PXMBaseTBVC::viewDidAppear(animated);
    // Set before checkPermissions, whose switch callback gives up when shown_ is false and could
    // run immediately if the switches are already loaded.
    shown_ = true;
    p_request();
    checkPermissions();
}

void PXMMarketWarningVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    // From here on a late switch answer no longer raises the offer over another screen.
    shown_ = false;
}

// Used both on appearing and by pull-to-refresh. Without a model the request goes out with no
// symbol code.
void PXMMarketWarningVC::p_request() {
    PXMMarketWarningNetwork::warningsListWithModelClass(
        PXMResponseResult::modelClass<PXMMarketWarningDTO>(), model_ ? model_->symbolCode : std::nullopt,
        core::weakCallback(this, [](PXMMarketWarningVC& self, const PXMResponseResult& result) {
            // Comes before the success check, so the refresh indicator also stops after a failure.
            // The old list then stays as it was.
            stopPullDownRefresh(*self.tableView());
            if (!result.isSuccess()) return;
            self.warnings_.clear();
            for (const auto& alert : result.records<PXMMarketWarningDTO>()) {
                // The rows become new objects on every load, so an alert held by an earlier
                // callback is no longer the same pointer as the one listed; p_delete compares ids
                // for that reason.
                self.warnings_.push_back(std::make_shared<PXMMarketWarningDTO>(*alert));
            }
            self.tableView()->reloadData();
        }));
}

// Runs on every appearance. The tip follows the notification permission, while the offer to turn
// pushes on follows the market alarm switch, so both can show up together.
void PXMMarketWarningVC::checkPermissions() {
    PXMMarketWarningTipVW::getShouldShowWarningTip(core::weakCallback(this, [](PXMMarketWarningVC& self, bool show) {
        self.tipView_->showOpen(show);
    }));
    PXMCommonSwitchManager::sharedManager().performWhenSetted(core::weakCallback(this, [](PXMMarketWarningVC& self) {
        // The switches may finish loading after the user has left, and the alert should not appear
        // then.
        if (!self.shown_) return;
        if (!PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketAlarm)) self.offerToTurnPushesOn();
    }));
}

void PXMMarketWarningVC::offerToTurnPushesOn() {
    const auto open = PXMAlertAction::actionWithTitle(
        BundleEx::localized("Deal_Warning_Open"), 1,
        core::weakCallback(this, [](PXMMarketWarningVC& self) { self.turnPushesOn(); }));
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized("Deal_Warning_Notification_Tip"),
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0), open})
        ->showAlertViewStyleOnParentController(shared_from_this());
}

void PXMMarketWarningVC::turnPushesOn() {
    showHUDLoading(*view());
    PXMCommonSwitchManager::updateSwitchForType(
        PXMCommonSwitchTypeMarketAlarm, true, core::weakCallback(this, [](PXMMarketWarningVC& self) {
            dismissHUDLoading(*self.view());
            // The completion has no result, so the switch is read back to learn the outcome. If it
            // is still off, only the loading indicator goes away.
            if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketAlarm)) {
                showHUDMessage(*self.view(), BundleEx::localized("Msg_Successful"));
            }
        }));
}

// Opens an empty form only after two checks in a row. Denied notifications lead to an alert that
// can open the system settings; after that the market alarm switch must be on, otherwise a message
// is shown and no form opens.
void PXMMarketWarningVC::p_onAddAction() {
    PXMMarketWarningTipVW::getShouldShowWarningTip(core::weakCallback(this, [](PXMMarketWarningVC& self, bool denied) {
        if (denied) {
            const auto confirm = PXMAlertAction::actionWithTitle(
                BundleEx::localized("Setting_Logout_Alert_Btn_Confirm"), 1,
                [] { CommonKit::openUrl(std::string(CommonKit::kOpenSettingsURLString)); });
            PXMAlertVW::viewWithTitle(
                BundleEx::localized("Setting_Notification_Alert_Alert"),
                BundleEx::localized("Setting_Notification_Alert_Content"),
                {PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Logout_Alert_Btn_Cancel"), 0), confirm})
                ->showAlertViewStyleOnParentController(self.shared_from_this());
            return;
        }
        PXMCommonSwitchManager::sharedManager().performWhenSetted(core::weakCallback(&self, [](PXMMarketWarningVC& screen) {
            if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketAlarm)) {
                screen.openForm(nullptr);
            } else {
                showHUDMessage(*screen.view(), BundleEx::localized("Deal_Warning_Notification_Tip"));
            }
        }));
    }));
}

// A null alert means a new one; otherwise the form changes the very object listed in warnings_.
// Nothing happens without a navigation controller or a symbol.
void PXMMarketWarningVC::openForm(const std::shared_ptr<PXMMarketWarningDTO>& alert) {
    const auto navigation = navigationController();
    if (!navigation || !model_) return;
    auto form = std::make_shared<PXMMarketWarningAddVC>();
    form->setModel(*model_);
    if (alert) {
        form->setIsChange(true);
        form->setWarningModel(alert);
    }
    navigation->pushViewController(form, true);
}

void PXMMarketWarningVC::p_onAllAction() {
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<PXMMarketWarningAllVC>(), true);
    }
}

void PXMMarketWarningVC::p_onSwitchChanged(const std::shared_ptr<PXMMarketWarningDTO>& alert) {
    showHUDLoading(*view());
    // The alert keeps its old value until the server accepts: if it is on, wanted is off, and a
    // refusal leaves it on. That is why reloading the table is enough to turn the switch back.
    const bool wanted = !alert->switchFlag;
    PXMMarketWarningNetwork::updateWarningSwitchWithWarningId(
        alert->id, wanted,
        core::weakCallback(this, [alert, wanted](PXMMarketWarningVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            if (result.isSuccess()) {
                alert->switchFlag = wanted;
                return;
            }
            // Refused: the switch shows the alert's state again, and why.
            self.tableView()->reloadData();
            // A refusal without a message shows none.
            if (const auto& message = result.responseMessage()) showHUDMessage(*self.view(), *message);
        }));
}

int PXMMarketWarningVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMarketWarningVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(warnings_.size()); }

std::shared_ptr<ui::TableViewCell> PXMMarketWarningVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMMarketWarningTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMarketWarningTVCL>()));
    // A negative row becomes a huge unsigned value and fails the check below, in which case the
    // cell is returned without a new model.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < warnings_.size()) cell->setModel(warnings_[row]);
    // Set on every pass, reused cells included. The cell hands over the alert itself, so no row
    // number has to be kept.
    cell->setSwitchChangedBlock(core::weakCallback(
        this, [](PXMMarketWarningVC& self, const std::shared_ptr<PXMMarketWarningDTO>& alert) {
            self.p_onSwitchChanged(alert);
        }));
    return cell;
}

// Changing an alert requires only that notifications are not denied; unlike adding one, it does
// not look at the market alarm switch.
void PXMMarketWarningVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= warnings_.size()) return;
    const auto alert = warnings_[row];
    PXMMarketWarningTipVW::getShouldShowWarningTip(
        core::weakCallback(this, [alert](PXMMarketWarningVC& self, bool denied) {
            if (denied) {
                showHUDMessage(*self.view(), BundleEx::localized("Deal_Warning_Notification_Tip"));
            } else {
                self.openForm(alert);
            }
        }));
}

bool PXMMarketWarningVC::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) { return true; }

std::optional<std::string> PXMMarketWarningVC::titleForDeleteConfirmationButtonForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
    return BundleEx::localized("Btn_Delete");
}

void PXMMarketWarningVC::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                            const ui::IndexPath& indexPath) {
    // The sign is checked before the cast, which would turn -1 into a very large row.
    if (style != ui::TableViewCellEditingStyle::remove || indexPath.row < 0) return;
    p_delete(static_cast<std::size_t>(indexPath.row));
}

// Removes the row first and asks the server afterwards. The alert and its old row travel with the
// callback, so a refusal can undo the removal.
void PXMMarketWarningVC::p_delete(std::size_t row) {
    if (row >= warnings_.size()) return;
    const auto alert = warnings_[row];
    warnings_.erase(warnings_.begin() + static_cast<std::ptrdiff_t>(row));
    tableView()->reloadData();
    showHUDLoading(*view());
    PXMMarketWarningNetwork::deleteWarningWithIds(
        {alert->id.value_or("")},
        core::weakCallback(this, [alert, row](PXMMarketWarningVC& self, const PXMResponseResult& result) {
            if (result.isSuccess()) {
                showHUDSuccess(*self.view(), BundleEx::localized("Record_Status_SUCCESS"));
                return;
            }
            // Refused: the alert goes back where it was, unless a reload
            // came first and brought it back already (as a record of its own).
            const bool reloaded = std::any_of(self.warnings_.begin(), self.warnings_.end(), [&alert](const auto& shown) {
                // Ids are compared only when the alert has one. Two missing ids would count as
                // equal, and some other alert without an id would then be taken for this one.
                return shown == alert || (alert->id && shown->id == alert->id);
            });
            if (!reloaded) {
                // The row is capped at the current size: an alert taken from row 3 goes in at 1 if
                // a reload has left a single other entry.
                self.warnings_.insert(self.warnings_.begin() + static_cast<std::ptrdiff_t>(std::min(row, self.warnings_.size())),
                                      alert);
                self.tableView()->reloadData();
            }
            showHUDMessage(*self.view(), result.responseMessage().value_or(""));
        }));
}

// Quotes for other symbols are ignored. The model is updated in place and given to the header
// again to redraw it; the rows below are not reloaded.
void PXMMarketWarningVC::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || quote.s != model_->symbolCode) return;
    model_->syncAsk(quote.a, quote.b);
    header_->setModel(model_);
}
