/*
 * Shows the app's languages with one ticked and, on Save, makes the ticked one the language of the
 * app. The ticked code lives in selectLanguage_: a row tap writes it, the cells read it to place
 * the tick, and Save sends and stores it. A signed-in user's choice waits for the server's answer
 * and a refusal leaves the old language in place; a signed-out user's skips the request. Both
 * paths end in applySelectedLanguage.
 */
#include "Business/User/Setting/VC/PXMLanguagePreferencesVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMAppHandler.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr const char* kLanguageCellIdentifier = "PXMLanguagePreferencesVC";

}  // namespace

// With no language stored the selection starts as an empty string, the same fallback
// didSelectRowAtIndexPath compares against, so the two sides stay comparable.
PXMLanguagePreferencesVC::PXMLanguagePreferencesVC()
    : selectLanguage_(PXMLocalized::sharedInstance().currentLanguage().value_or("")),
      languages_(PXMLocalized::languages()) {}

void PXMLanguagePreferencesVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    saveButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Btn_Save"),
                                               core::weakCallback(this, [](PXMLanguagePreferencesVC& self) {
                                                   self.onChangeLanguaeAction();
                                               }));
    saveButton_->setTitleColor(PXMThemeManager::sharedManager().mainColor, ui::ControlState::normal);
    tableView()->setRowHeight(kRowHeight);
    // The cell class must be registered under this identifier before the reload, because
    // cellForRowAtIndexPath dequeues by it.
    tableView()->registerCellClass<ui::TableViewCell>(kLanguageCellIdentifier);
    tableView()->reloadData();
}

void PXMLanguagePreferencesVC::onChangeLanguaeAction() {
    // The HUD covers the page, not its bar: Save itself must stop a second
    // send or a second rebuild.
    saveButton_->setEnabled(false);
    if (!PXMUserManager::sharedManager().isLogin()) {
        applySelectedLanguage();
        return;
    }
    showHUDLoading(*view());
    // The answer applies selectLanguage_ as it stands then, not a copy taken here; the HUD over
    // the page is what keeps the tick equal to the code that was sent.
    PXMUserNetwork::updateUserInfoWithLocal(
        selectLanguage_, std::nullopt, std::nullopt, PXMUserNetwork::ModelClass(),
        core::weakCallback(this, [](PXMLanguagePreferencesVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            if (result.isSuccess()) {
                self.applySelectedLanguage();
                return;
            }
            // A refusal hands Save back for another try. The success path leaves it off, since the
            // interface is being rebuilt.
            self.saveButton_->setEnabled(true);
            showHUDMessage(*self.view(), result.responseMessage().value_or(""));
        }));
}

void PXMLanguagePreferencesVC::applySelectedLanguage() {
    // The language has to be stored before the rebuild, or the new screens would come up in the
    // old one.
    PXMLocalized::sharedInstance().setLanguage(selectLanguage_);
    PXMAppHandler::onChangeAppLanguage();
    PXMAnalytics::logEvent("switchLanguage");
}

int PXMLanguagePreferencesVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMLanguagePreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(languages_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMLanguagePreferencesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kLanguageCellIdentifier, indexPath);
    const auto at = static_cast<std::size_t>(indexPath.row);
    // A negative row turns into a huge index in the cast, so the sign is tested on the row itself;
    // a row outside the list gets a blank cell.
    if (!cell || indexPath.row < 0 || at >= languages_.size()) return std::make_shared<ui::TableViewCell>();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& language = languages_[at];
    cell->setBackgroundColor(theme.backgroundColor);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::gray);
    cell->textLabel()->setText(language.name);
    cell->textLabel()->setFont(ui::Font::system(kNameFontSize));
    cell->textLabel()->setTextColor(theme.titleColor);
    const bool ticked = language.code == selectLanguage_;
    cell->setAccessoryType(ticked ? ui::TableViewCellAccessoryType::checkmark : ui::TableViewCellAccessoryType::none);
    return cell;
}

std::optional<double> PXMLanguagePreferencesVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

void PXMLanguagePreferencesVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= languages_.size()) return;
    selectLanguage_ = languages_[at].code;
    tableView.deselectRowAtIndexPath(indexPath, true);
    tableView.reloadData();
    // Save is on only while the tick differs from the stored language. With "en" stored, ticking
    // another row turns it on and ticking "en" again turns it off.
    saveButton_->setEnabled(selectLanguage_ != PXMLocalized::sharedInstance().currentLanguage().value_or(""));
}
