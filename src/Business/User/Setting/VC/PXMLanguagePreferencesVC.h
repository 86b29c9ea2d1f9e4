#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Info/PXMLocalized.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}

// The app language ("/app/language"): the 13 languages in their own names,
// the stored one ticked, and Save. A signed-in user's choice is told to the
// server first ("locale") and applied only when it took it; a signed-out
// user's is applied at once. Applying stores the language and rebuilds the
// whole interface on the Me tab with the settings page on top. Save stays
// off from the tap until a refusal, so a second tap sends and rebuilds nothing more.
class PXMLanguagePreferencesVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 44;
    static constexpr double kNameFontSize = 16;

    PXMLanguagePreferencesVC();

    void viewDidLoad() override;

    const std::string& selectLanguage() const { return selectLanguage_; }
    const std::vector<PXMLocalized::Language>& languages() const { return languages_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }

    void onChangeLanguaeAction();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    // Stores the ticked language and rebuilds the interface in it.
    void applySelectedLanguage();

    std::string selectLanguage_;
    std::vector<PXMLocalized::Language> languages_;
    std::shared_ptr<ui::Button> saveButton_;
};
