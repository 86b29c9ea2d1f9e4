#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}

// The about page: the app's logo, name, version and build over a list of
// links (the store's review page, the agreements, the statement, the
// broker's pages) and, for a user signed in when the page opened, the
// entry to the account deletion, which runs on this page. The rows are
// fixed once the view has loaded. Only the developer client, which installs
// a maker for it, shows the navigation bar's test-screen button.
class PXMAboutUsVC : public PXMBaseTBVC {
public:
    enum RowType : long {
        kRowRating = 0,
        kRowAgreement = 1,
        kRowStatement = 2,
        kRowWriteOff = 4,
        kRowAbout = 5,
        kRowWebsite = 6,
        kRowAnnouncement = 7,
    };
    static constexpr double kRowHeight = 44;
    static constexpr const char* kReviewScheme = "itms-apps";

    using ScreenMaker = std::function<std::shared_ptr<ui::ViewController>()>;
    static void setDeveloperScreenMaker(ScreenMaker maker);

    // The store's review address for the host and id; nothing when either is empty.
    static std::optional<std::string> reviewAddress(const std::string& storeHost, const std::string& appstoreID);
    // "Version:1.0 Build:7".
    static std::string versionText(const std::string& version, const std::string& build);

    const std::vector<std::shared_ptr<PXMTitleValueRowItem>>& rows() const { return rows_; }
    const std::shared_ptr<ui::Button>& testButton() const { return testButton_; }

    void viewDidLoad() override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_setupDatas();
    std::shared_ptr<ui::View> headView();
    void p_onGotoDeveloperScreen();
    void openRating();
    void pushWebPage(const std::shared_ptr<ui::ViewController>& page);
    void writeOff();

    std::vector<std::shared_ptr<PXMTitleValueRowItem>> rows_;
    std::shared_ptr<ui::View> headView_;
    std::shared_ptr<ui::Button> testButton_;
};
