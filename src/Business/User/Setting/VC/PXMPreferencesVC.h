#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
}

// The settings screen ("/app/setting"). Signed in: profile, login password,
// language, keep screen on, quotation, trade and notification preferences,
// the trading account (only with a live account that has an id and is out of
// review), version and about, and the red sign-out button fixed at the
// bottom, which asks first and then ends the session on this device. Signed
// out: language, keep screen on, quotation, customer service, version and
// about. A row whose screen is not part of the app yet is left out rather
// than shown leading nowhere. The rows are those of the moment the screen
// loads; each appearance refreshes the profile dot and the switch.
class PXMPreferencesVC : public PXMBaseTBVC {
public:
    static constexpr long kRowUser = 0;
    static constexpr long kRowPassword = 1;
    static constexpr long kRowLanguage = 2;
    static constexpr long kRowScreenBright = 3;
    static constexpr long kRowQuotation = 4;
    static constexpr long kRowTrade = 5;
    static constexpr long kRowNotify = 6;
    static constexpr long kRowMT5 = 7;
    static constexpr long kRowVersion = 8;
    static constexpr long kRowAbout = 9;
    static constexpr long kRowService = 10;
    static constexpr double kRowHeight = 49;

    // The rows in order for a signed-in or signed-out user, with or without
    // a usable live account, before unbuilt screens are left out.
    static std::vector<long> rowTypes(bool signedIn, bool liveAccountUsable);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::vector<std::shared_ptr<PXMTitleValueRowItem>>& rows() const { return rows_; }
    const std::shared_ptr<ui::Button>& logoutButton() const { return logoutButton_; }
    bool showProfileBadge() const;
    bool autoFollow() const { return autoFollow_; }

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void onInitDataSource();
    std::shared_ptr<ui::View> headView();
    void setupLogoutButton();
    void p_onLogouAction();
    void openPath(const char* path);

    std::vector<std::shared_ptr<PXMTitleValueRowItem>> rows_;
    std::shared_ptr<ui::Button> logoutButton_;
    bool autoFollow_ = false;
};
