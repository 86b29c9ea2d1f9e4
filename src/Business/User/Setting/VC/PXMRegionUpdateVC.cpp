/*
 * Lets the user pick a region from a downloaded list and sends the choice to the server. Two
 * values matter throughout: selectRegion_ is the choice on this screen, and the region in
 * PXMRunInfo is the one in force. A tap changes only the first and redraws the tick; Save compares
 * the two, sends the code and copies the choice into PXMRunInfo after a successful reply. List,
 * row count and cells share dataSourceArray(), read through regionAt.
 */
#include "Business/User/Setting/VC/PXMRegionUpdateVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Setting/Network/PXMRegionNetwork.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr double kRegionRowFontSize = 16;
constexpr int64_t kRegionAcknowledgeType = 1;
constexpr const char* kRegionCellIdentifier = "PXMRegionUpdateVC";

}  // namespace

void PXMRegionUpdateVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Setting_Region"));
    saveButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Btn_Save"), core::weakCallback(this, [](PXMRegionUpdateVC& self) {
                                                   self.onChangeLanguaeAction();
                                               }));
    // Starts the choice at the region in force, before the request, so the right row is ticked as
    // soon as the list is drawn. It replaces a choice set before the view loaded.
    selectRegion_ = PXMRunInfo::sharedManager().regionModel();
    p_getRegionList();
}

void PXMRegionUpdateVC::p_getRegionList() {
    PXMRegionNetwork::getAvaiableRegionListWithModelClass(
        PXMResponseResult::modelClass<PXMRegionDTO>(),
        core::weakCallback(this, [](PXMRegionUpdateVC& self, const PXMResponseResult& result) {
            // The inner callback is handed on to processNetworkResponse, so it gets its own weak
            // pointer instead of holding on to the screen.
            const auto weak = core::weakSelf(&self);
            // A region the server sends without a code cannot be chosen.
            self.processNetworkResponse(
                result,
                [weak] {
                    const auto screen = weak.lock();
                    if (!screen) return;
                    // Records that are not regions go as well. Of three regions with the codes
                    // "A", none and "", one row is left. Codes are compared for the tick and for
                    // Save, so an entry without one could not be told apart from an unset choice.
                    std::erase_if(screen->dataSourceArray(), [](const Record& record) {
                        const auto region = std::dynamic_pointer_cast<const PXMRegionDTO>(record);
                        return !region || region->code.value_or("").empty();
                    });
                },
                nullptr, nullptr);
        }));
}

std::shared_ptr<const PXMRegionDTO> PXMRegionUpdateVC::regionAt(int row) const {
    // The cast is there because dataSourceArray() is called on a non-const object; this method
    // only reads the list.
    const auto& rows = const_cast<PXMRegionUpdateVC*>(this)->dataSourceArray();
    // The sign is tested before the conversion to an unsigned index. Callers get null for a row
    // outside the list as well as for a record of another type, and have to check for it.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMRegionDTO>(rows[static_cast<std::size_t>(row)]);
}

int PXMRegionUpdateVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMRegionUpdateVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(dataSourceArray().size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMRegionUpdateVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kRegionCellIdentifier);
    // The fixed look is set once, when the cell is made. Text and tick differ by row and are
    // therefore set outside this block on each draw, or a reused cell would show another region's.
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, kRegionCellIdentifier);
        cell->setBackgroundColor(theme.backgroundColor);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::gray);
        cell->textLabel()->setFont(ui::Font::system(kRegionRowFontSize));
        cell->textLabel()->setTextColor(theme.titleColor);
    }
    const auto region = regionAt(indexPath.row);
    cell->textLabel()->setText(region ? region->desc.value_or("") : std::string());
    // The tick follows the choice, so it stays where the user put it when rows scroll.
    const bool chosen = region && region->code == selectRegion_.code;
    cell->setAccessoryType(chosen ? ui::TableViewCellAccessoryType::checkmark : ui::TableViewCellAccessoryType::none);
    return cell;
}

std::optional<double> PXMRegionUpdateVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

void PXMRegionUpdateVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto region = regionAt(indexPath.row);
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (!region) return;
    // Copies the whole region, so the choice does not depend on the list entry and outlives a
    // reload of the list.
    selectRegion_ = *region;
    tableView.reloadData();
    // With "A" in force, tapping "B" enables Save and tapping "A" again disables it. saveButton_
    // is created in viewDidLoad, which has to run before a row is selected.
    saveButton_->setEnabled(region->code != PXMRunInfo::sharedManager().regionModel().code);
}

// The account is checked before the region, so a user without a demo account gets the message even
// when nothing was changed.
void PXMRegionUpdateVC::onChangeLanguaeAction() {
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    if (!account || !account->isDemoAccount()) {
        const auto alert = PXMAlertVW::viewWithTitle(
            std::nullopt, BundleEx::localized("Setting_RegionUpdate_ConnectService"),
            {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kRegionAcknowledgeType)});
        alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
        return;
    }
    // Needed besides the button's state, which is only updated by a tap on a row: Save may be
    // pressed before the first one.
    if (selectRegion_.code == PXMRunInfo::sharedManager().regionModel().code) return;
    showHUDLoading(*view());
    // A strong reference, unlike in the list request: the screen stays alive until the reply, so a
    // change the server has accepted is also taken over in the app when the user has already left.
    const auto self = std::static_pointer_cast<PXMRegionUpdateVC>(shared_from_this());
    PXMRegionNetwork::updateRegion(selectRegion_.code, PXMResponseResult::ModelClass(),
                                   [self](const PXMResponseResult& result) {
                                       if (!result.isSuccess()) {
                                           showHUDMessage(*self->view(), result.responseMessage().value_or(""));
                                           return;
                                       }
                                       dismissHUDLoading(*self->view());
                                       // The region in force is changed before the block runs, so
                                       // code called from there already reads the new one. Going
                                       // back comes last and is skipped without a navigation
                                       // controller.
                                       PXMRunInfo::sharedManager().updateRegion(&self->selectRegion_);
                                       if (self->onUpdateSuccessBlock) self->onUpdateSuccessBlock();
                                       if (const auto navigation = self->navigationController()) {
                                           navigation->popViewController(true);
                                       }
                                   });
}
