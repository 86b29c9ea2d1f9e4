#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDepositReportFormCL;
class PXMKeychainCache;
namespace ui {
class Button;
class NavigationController;
}

// What both transfer report screens share: one section under a bold header
// with the form row and a tip row, "Btn_Submit" under the table, the voucher
// upload and its check before sending, and the way back to the records after
// an accepted report. A screen hands its form over in viewDidLoad through
// setUpReport; the base keeps the form and the voucher's address, the screen
// keeps everything else it sends. Drafts are kept in the screen's own
// keychain store, for the user signed in when the view loaded.
class PXMDepositReportVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 100;

    ~PXMDepositReportVC() override;

    bool isFromRecord() const { return isFromRecord_; }
    const std::optional<std::string>& imageUrl() const { return imageUrl_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }

    // Picks and uploads a voucher. The upload holds the screen until it
    // answers, so its voucher is not lost.
    void doUpLoadImageAction();

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

protected:
    // sectionTitleKey names the text of the section header, draftStore the
    // keychain store of the drafts.
    PXMDepositReportVC(bool isFromRecord, std::string sectionTitleKey, std::string draftStore);

    // The signed-in user, the title, the table with its submit button running
    // onSubmit, and form as the first row.
    void setUpReport(std::shared_ptr<PXMDepositReportFormCL> form, std::function<void()> onSubmit);
    // A report needs an uploaded voucher; without one the voucher button shakes.
    bool hasVoucher();
    // Back to the records list, refreshed, or to the root when it is not open.
    static void returnToRecordList(ui::NavigationController& navigation);
    // The drafts of the user signed in when the view loaded.
    PXMKeychainCache& cache();
    const std::optional<std::string>& owner() const { return owner_; }

    // The uploaded voucher's address, also filled from the order and its draft.
    std::optional<std::string> imageUrl_;

private:
    bool isFromRecord_;
    std::string sectionTitleKey_;
    std::string draftStore_;
    std::optional<std::string> owner_;
    std::unique_ptr<PXMKeychainCache> cache_;
    std::shared_ptr<PXMDepositReportFormCL> form_;
    std::shared_ptr<ui::Button> submitButton_;
};
