/*
 * Lets the user pick a leverage for the trading account and sends it, with a look at the open
 * positions first when the leverage goes down. The choices come from setLeverages, called either
 * from outside or with the answer of p_requestLeverage. The tick is the current flag on the shared
 * records in leverages_, while oldPropertion_ keeps the present leverage apart from it. Save
 * compares the two through saveStepFor, and both sending paths meet in sendLeverage and
 * onSendAnswer. The page closes only after an accepted change.
 */
#include "Business/User/Setting/VC/PXMMetaTrader5LeverageVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VW/PXMLeverageAdjustTVCL.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kLeverageSaveFontSize = 15;
constexpr const char* kLeverageTradeTabLink = "vexlin://qzr/app/main?tab=trade";

}  // namespace

// Compares the proportions as decimals, not as text: "50" against "100" is lower and needs the
// positions check, though as text it would sort higher. "100" against "100" is sent. With no
// present leverage the old side counts as 0, so a positive choice is sent without the check.
PXMMetaTrader5LeverageVC::SaveStep PXMMetaTrader5LeverageVC::saveStepFor(const std::optional<std::string>& selected,
                                                                         const std::optional<std::string>& old) {
    if (!selected) return SaveStep::nothing;
    return compareDecimalOrZero(*selected, old.value_or("0")) < 0 ? SaveStep::checkPositionsFirst : SaveStep::send;
}

PXMMetaTrader5LeverageVC::PositionsCheck PXMMetaTrader5LeverageVC::positionsCheckOf(const PXMResponseResult& result) {
    if (!result.isSuccess()) return PositionsCheck::failed;
    const auto* data = result.rawData();
    // A success without a list must not pass for an empty one, as that would let a lowering
    // through unchecked.
    if (!data || !data->is_array()) return PositionsCheck::failed;
    return data->empty() ? PositionsCheck::clear : PositionsCheck::positionsOpen;
}

void PXMMetaTrader5LeverageVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Leverage_Adjust"));
    saveButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Btn_Save"),
                                               core::weakCallback(this, [](PXMMetaTrader5LeverageVC& self) {
                                                   self.p_saveAction();
                                               }));
    saveButton_->titleLabel()->setFont(ui::Font::system(kLeverageSaveFontSize, ui::FontWeight::medium));
    // Save shows once there are choices to save: without them it would have nothing to send.
    saveButton_->setHidden(leverages_.empty());
    tableView()->setRowHeight(kRowHeight);
    registeReuseCellWithClass<PXMLeverageAdjustTVCL>(*tableView());
    // A list handed over before the page loaded is kept, even an empty one; listGiven_ tells that
    // case from no list at all.
    if (!listGiven_) p_requestLeverage();
}

// May run before viewDidLoad or after it, so the button and the table are touched only once they
// exist. The first case relies on viewDidLoad to set the button's visibility from leverages_.
void PXMMetaTrader5LeverageVC::setLeverages(Leverages leverages) {
    listGiven_ = true;
    const auto current = std::find_if(leverages.begin(), leverages.end(),
                                      [](const std::shared_ptr<PXMLeverageDTO>& choice) { return choice->current; });
    if (current != leverages.end()) {
        // The present proportion is copied out because a row tap moves the current flag, after
        // which the records no longer tell which leverage the account has.
        oldPropertion_ = (*current)->proportion;
    } else if (!leverages.empty()) {
        // This writes to the caller's own record, since the list holds shared pointers.
        // oldPropertion_ is not set here, because the tick is only a suggestion.
        leverages.front()->current = true;
    }
    leverages_ = std::move(leverages);
    if (saveButton_) saveButton_->setHidden(leverages_.empty());
    if (tableView()) tableView()->reloadData();
}

void PXMMetaTrader5LeverageVC::p_requestLeverage() {
    PXMUserNetwork::requestLeverageList(
        true, PXMResponseResult::modelClass<PXMLeverageDTO>(),
        core::weakCallback(this, [](PXMMetaTrader5LeverageVC& self, const PXMResponseResult& result) {
            // Runs for both outcomes, so a failure page from an earlier try is gone before the
            // choices or a new failure page appear.
            dismissPageLoadView(*self.tableView());
            // A success that carries no data counts as a failed load and offers Retry, instead of
            // leaving an empty table.
            if (!result.isSuccess() || !result.hasData()) {
                self.showLoadFailed(result);
                return;
            }
            Leverages choices;
            for (const auto& record : result.records<PXMLeverageDTO>()) {
                // Each record is copied, so ticking rows changes the page's own choices and not
                // the records held by the result.
                choices.push_back(std::make_shared<PXMLeverageDTO>(*record));
            }
            self.setLeverages(std::move(choices));
        }));
}

void PXMMetaTrader5LeverageVC::showLoadFailed(const PXMResponseResult& result) {
    // The choices did not come: the page says so and asks again on Retry.
    auto retry = core::weakCallback(this, [](PXMMetaTrader5LeverageVC& self) { self.p_requestLeverage(); });
    // A local failure code gets the network error page; every other code, and a success without
    // data, gets the general failure page. Both carry the same Retry.
    showPageLoad(*tableView(), result.responseCode() == PXMResponseResult::kCodeLocalFailure
                                   ? PXMPageLoadConfig::netErrorConfig(std::move(retry))
                                   : PXMPageLoadConfig::failedConfig(std::move(retry)));
}

// Gives nothing when no choice is ticked or when the ticked one has no proportion. saveStepFor
// turns that into SaveStep::nothing, so Save then does nothing.
std::optional<std::string> PXMMetaTrader5LeverageVC::selectedProportion() const {
    const auto selected = std::find_if(leverages_.begin(), leverages_.end(),
                                       [](const std::shared_ptr<PXMLeverageDTO>& choice) { return choice->current; });
    if (selected == leverages_.end() || !(*selected)->proportion) return std::nullopt;
    return (*selected)->proportion;
}

void PXMMetaTrader5LeverageVC::p_saveAction() {
    const auto selected = selectedProportion();
    // The two steps that read *selected come up only when it holds a value, because saveStepFor
    // answers nothing for an empty one. A change there must keep that rule.
    switch (saveStepFor(selected, oldPropertion_)) {
        case SaveStep::nothing: return;
        case SaveStep::send: sendLeverage(*selected); return;
        case SaveStep::checkPositionsFirst: checkPositionsThenSend(*selected); return;
    }
}

// The proportion travels by value into the answer, so what is sent after the check is the choice
// that was ticked when Save was tapped.
void PXMMetaTrader5LeverageVC::checkPositionsThenSend(std::string proportion) {
    showHUDLoading(*view());
    PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(
        {}, core::weakCallback(this, [proportion](PXMMetaTrader5LeverageVC& self, const PXMResponseResult& result) {
            // The loading HUD goes first in every case: sendLeverage puts up its own, and the
            // message and the alert need the page uncovered.
            dismissHUDLoading(*self.view());
            switch (positionsCheckOf(result)) {
                case PositionsCheck::clear: self.sendLeverage(proportion); return;
                // Nothing is sent without the check, and the user learns why
                // Save did not go through.
                case PositionsCheck::failed: showHUDMessage(*self.view(), result.refusalMessage()); return;
                case PositionsCheck::positionsOpen: break;
            }
            // Reached only with positions open. The lowering ends here, and the user has to tap
            // Save again after closing them.
            showPositionsOpenAlert(std::static_pointer_cast<ui::ViewController>(self.shared_from_this()));
        }));
}

void PXMMetaTrader5LeverageVC::sendLeverage(std::string proportion) {
    showHUDLoading(*view());
    PXMUserNetwork::putLeverage(proportion, core::weakCallback(this, [](PXMMetaTrader5LeverageVC& self,
                                                                        const PXMResponseResult& result) {
                                    self.onSendAnswer(result);
                                }));
}

void PXMMetaTrader5LeverageVC::onSendAnswer(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    if (!result.isSuccess()) {
        // A refusal keeps the page and the tick as they are, so the user can choose again or
        // retry.
        showChangeRefusal(result, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
        return;
    }
    // The account's capital is requested anew after the change; no completion is passed because
    // the page does not wait for it.
    PXMMetaTraderACTManager::shardManager().getMTAccountCapitalOnCompletionBlock(nullptr);
    // This message is not bound to the page's view, unlike the others here, because the page is
    // popped right after it.
    showHUDMessage(BundleEx::localized("Msg_Successful"));
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// Cancel has no handler, and the other button only opens the trade tab link, so neither sends a
// change.
void PXMMetaTrader5LeverageVC::showPositionsOpenAlert(const std::shared_ptr<ui::ViewController>& screen) {
    PXMAlertVW::viewWithTitle(
        BundleEx::localized("Setting_Logout_Alert_Title"), BundleEx::localized("Leverage_Adjust_Small_Tip"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Logout_Alert_Btn_Cancel"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Position_Close"), 1,
                                         [] { PXMRouter::openURLString(std::string(kLeverageTradeTabLink)); })})
        ->showAlertViewStyleOnParentController(screen);
}

void PXMMetaTrader5LeverageVC::showChangeRefusal(const PXMResponseResult& result,
                                                 const std::shared_ptr<ui::ViewController>& screen) {
    const std::string message = result.responseMessage().value_or("");
    if (result.responseCode() == kCodeLoweringRefused) {
        PXMAlertVW::viewWithTitle(std::nullopt, message,
                                  {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1)})
            ->showAlertViewStyleOnParentController(screen);
    } else {
        showHUDMessage(*screen->view(), message);
    }
}

int PXMMetaTrader5LeverageVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMMetaTrader5LeverageVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(leverages_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMMetaTrader5LeverageVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    const auto cell = std::dynamic_pointer_cast<PXMLeverageAdjustTVCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMLeverageAdjustTVCL>(), indexPath));
    if (!cell) return std::make_shared<ui::TableViewCell>();
    const auto at = static_cast<std::size_t>(indexPath.row);
    // A row outside the list gets a null model instead of a stale or foreign choice; the sign is
    // tested before the index is used.
    cell->setModel(indexPath.row >= 0 && at < leverages_.size() ? leverages_[at] : nullptr);
    return cell;
}

std::optional<double> PXMMetaTrader5LeverageVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

void PXMMetaTrader5LeverageVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= leverages_.size()) return;
    // All flags are cleared before one is set, which keeps a single tick; selectedProportion takes
    // the first flagged choice, so a leftover flag higher up would win. oldPropertion_ stays
    // untouched until a new list comes.
    for (const auto& choice : leverages_) choice->current = false;
    leverages_[at]->current = true;
    tableView.reloadData();
}
