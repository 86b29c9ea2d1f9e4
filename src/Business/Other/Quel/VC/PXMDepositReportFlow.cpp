/*
 * Holds no state of its own: the table, form, voucher address and navigation stack all belong to
 * the caller. uploadVoucher hands its outcome back through keepAddress, and hasVoucher later
 * judges whatever address the caller stored from it. returnToRecordList then unwinds the stack
 * once the report is done.
 */
#include "Business/Other/Quel/VC/PXMDepositReportFlow.h"

#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"
#include "Extension/NSString+Kelvaro.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"

namespace PXMDepositReportFlow {

std::shared_ptr<ui::Button> setUpTable(ui::View& root, ui::TableView& table, double estimatedRowHeight,
                                       std::function<void()> onSubmit) {
    auto submitButton = PXMDepositOrderLayout::addSubmitButton(root, table, std::move(onSubmit));
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(estimatedRowHeight);
    PXMDepositOrderLayout::registerTipCell(table);
    return submitButton;
}

void uploadVoucher(const std::shared_ptr<ui::ViewController>& screen,
                   const std::shared_ptr<PXMDepositReportFormCL>& form,
                   std::function<void(const std::optional<std::string>& address)> keepAddress) {
    PXMImageUploadHelper::selectAndUploadImageWithType(
        PXMImageUploadHelper::kUserIdentityType, screen,
        [screen, form, keepAddress](const ui::ImagePtr& image) {
            form->updateCertImage(image);
            // Dropping the old address together with the old picture keeps a new image from being
            // reported under the previous upload's address.
            keepAddress(std::nullopt);
        },
        [screen, form, keepAddress](const ui::ImagePtr& image, const std::optional<std::string>& address,
                                    const std::optional<std::string>& message) {
            // With a message there is no new address to keep, so the one cleared above stays empty
            // and hasVoucher refuses the report until an upload succeeds.
            if (message) return;
            form->updateCertImage(image);
            keepAddress(address);
        });
}

bool hasVoucher(PXMDepositReportFormCL& form, const std::optional<std::string>& imageUrl) {
    if (isNotEmptyWithString(imageUrl)) return true;
    form.shakeUploadButton();
    return false;
}

void returnToRecordList(ui::NavigationController& navigation) {
    for (const auto& screen : navigation.viewControllers()) {
        if (const auto list = std::dynamic_pointer_cast<PXMTopUpRecordListVC>(screen)) {
            list->refreshRecorredList();
            // The pop changes the stack being searched, so the function returns at once instead of
            // going on with the loop.
            navigation.popToViewController(*list, true);
            return;
        }
    }
    navigation.popToRootViewController(true);
}

}  // namespace PXMDepositReportFlow
