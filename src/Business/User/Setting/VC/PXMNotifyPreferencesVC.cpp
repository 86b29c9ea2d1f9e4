/*
 * Shows two rows that lead to the push switches and the e-mail switches. Loading fills rows_ once,
 * and the count, the cells and the taps all read from it. A tap on the e-mail row picks its target
 * from the signed-in user's current state, so the same row can open two different pages.
 */
#include "Business/User/Setting/VC/PXMNotifyPreferencesVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Setting/VC/PXMNotifyEmailPreferencesVC.h"
#include "Business/User/Setting/VC/PXMNotifyPushPreferencesVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

void PXMNotifyPreferencesVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    p_handleDataSource();
}

void PXMNotifyPreferencesVC::p_setupViews() {
    setTitle(BundleEx::localized("Setting_Notify"));
    tableView()->setSeparatorColor(PXMThemeManager::sharedManager().separatorColor);
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
}

// Each item carries its own cell class and type. The table is reloaded last, because it draws from
// rows_.
void PXMNotifyPreferencesVC::p_handleDataSource() {
    rows_ = {PXMTitleValueRowItem::rowWithCell<PXMBaseTVCL>(kRowPush,
                                                            BundleEx::localized("Setting_Notify_Notification"), ""),
             PXMTitleValueRowItem::rowWithCell<PXMBaseTVCL>(kRowEmail, BundleEx::localized("Setting_Notify_Email"), "")};
    tableView()->reloadData();
}

int PXMNotifyPreferencesVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMNotifyPreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMNotifyPreferencesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    // An index outside rows_ gets a blank cell. The sign test works on the original int, as the
    // cast has already turned a negative one into a huge number.
    if (indexPath.row < 0 || at >= rows_.size()) return std::make_shared<ui::TableViewCell>();
    auto cell = rows_[at]->reuseCellInTableView(tableView);
    cell->textLabel()->setText(rows_[at]->title());
    cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    return cell;
}

void PXMNotifyPreferencesVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    const auto navigation = navigationController();
    // Each branch below pushes a page, so a missing navigation controller ends the tap here,
    // before a page is built.
    if (indexPath.row < 0 || at >= rows_.size() || !navigation) return;
    if (rows_[at]->type() == kRowPush) {
        navigation->pushViewController(std::make_shared<PXMNotifyPushPreferencesVC>(), true);
        return;
    }
    const auto& user = PXMUserManager::sharedManager().user();
    // No user, no address and an empty address all count as having none. The user is read at each
    // tap, so an address added in the meantime opens the switches on the next one.
    if (user && !user->email.value_or("").empty()) {
        navigation->pushViewController(std::make_shared<PXMNotifyEmailPreferencesVC>(), true);
        return;
    }
    auto add = std::make_shared<PXMEmailEditVC>();
    // Has to be set before the push, since the bottom bar is hidden as part of that transition.
    add->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(add, true);
}
