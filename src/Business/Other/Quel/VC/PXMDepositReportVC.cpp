/*
 * Builds the shared part of a transfer report screen and holds the state its steps pass along.
 * setUpReport has to run first: it fixes the draft owner and stores the form that the table rows,
 * the upload and the voucher check use. The upload then fills or clears imageUrl_, which
 * hasVoucher reads before a report is sent, and returnToRecordList leaves the screen afterwards.
 */
#include "Business/Other/Quel/VC/PXMDepositReportVC.h"

#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"
#include "Extension/NSString+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMKeychainCache.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"

namespace {

constexpr int kDepositReportFormRow = 0;

}  // namespace

PXMDepositReportVC::PXMDepositReportVC(bool isFromRecord, std::string sectionTitleKey, std::string draftStore)
    : isFromRecord_(isFromRecord), sectionTitleKey_(std::move(sectionTitleKey)), draftStore_(std::move(draftStore)) {
    setHidesBottomBarWhenPushed(true);
}

// Defined here because the header only forward-declares PXMKeychainCache, and unique_ptr needs the
// complete type to delete it.
PXMDepositReportVC::~PXMDepositReportVC() = default;

// Built on the first call from the owner_ of that moment and then kept, so a call before
// setUpReport would tie the drafts to no user for the life of the screen.
PXMKeychainCache& PXMDepositReportVC::cache() {
    if (!cache_) cache_ = std::make_unique<PXMKeychainCache>(draftStore_, owner_);
    return *cache_;
}

void PXMDepositReportVC::setUpReport(std::shared_ptr<PXMDepositReportFormCL> form, std::function<void()> onSubmit) {
    // Read once, so drafts stay with this user even if the signed-in account changes while the
    // screen is open.
    owner_ = PXMRemitDraftArchive::currentOwner();
    setTitle(BundleEx::localized("Capital_Deposit"));
    ui::TableView& table = *tableView();
    submitButton_ = PXMDepositOrderLayout::addSubmitButton(*view(), table, std::move(onSubmit));
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    PXMDepositOrderLayout::registerTipCell(table);
    form_ = std::move(form);
}

int PXMDepositReportVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMDepositReportVC::numberOfRowsInSection(ui::TableView&, int) { return 2; }

std::shared_ptr<ui::TableViewCell> PXMDepositReportVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    // The one form cell is returned each time rather than a dequeued one, so what the user has
    // entered survives a table reload.
    if (indexPath.row == kDepositReportFormRow) return form_;
    return PXMDepositOrderLayout::tipCell(tableView, BundleEx::localized("Remit_UserInfo_Tips"));
}

std::optional<double> PXMDepositReportVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMDepositOrderLayout::kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMDepositReportVC::viewForHeaderInSection(ui::TableView&, int) {
    return PXMDepositOrderLayout::sectionHeader(BundleEx::localized(sectionTitleKey_));
}

void PXMDepositReportVC::doUpLoadImageAction() {
    // shared_from_this needs the screen to be owned by a shared_ptr already, so this can't be
    // called from a constructor.
    const auto self = std::static_pointer_cast<PXMDepositReportVC>(shared_from_this());
    PXMImageUploadHelper::selectAndUploadImageWithType(
        PXMImageUploadHelper::kUserIdentityType, self,
        [self](const ui::ImagePtr& image) {
            self->form_->updateCertImage(image);
            // From here until a successful upload hasVoucher fails, even if an earlier voucher or
            // a draft had supplied an address.
            self->imageUrl_.reset();
        },
        [self](const ui::ImagePtr& image, const std::optional<std::string>& address,
               const std::optional<std::string>& message) {
            // A failed upload leaves imageUrl_ empty; the picture set by the first callback stays
            // in the form.
            if (message) return;
            self->form_->updateCertImage(image);
            self->imageUrl_ = address;
        });
}

bool PXMDepositReportVC::hasVoucher() {
    if (isNotEmptyWithString(imageUrl_)) return true;
    form_->shakeUploadButton();
    return false;
}

void PXMDepositReportVC::returnToRecordList(ui::NavigationController& navigation) {
    for (const auto& screen : navigation.viewControllers()) {
        if (const auto list = std::dynamic_pointer_cast<PXMTopUpRecordListVC>(screen)) {
            list->refreshRecorredList();
            navigation.popToViewController(*list, true);
            return;
        }
    }
    navigation.popToRootViewController(true);
}
