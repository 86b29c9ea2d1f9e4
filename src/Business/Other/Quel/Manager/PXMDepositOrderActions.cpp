#include "Business/Other/Quel/Manager/PXMDepositOrderActions.h"

#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"

PXMDepositOrderActions PXMDepositOrderActions::forStatus(int64_t status, bool isFromRecord, bool autoConfirmFlag) {
    PXMDepositOrderActions actions;
    if (status == PXMTopUpHelper::kStatusTimeout || status == PXMTopUpHelper::kStatusCancel) return actions;
    if (status == PXMTopUpHelper::kStatusOrder) {
        actions.kind = Kind::cancelAndConfirm;
        actions.hasRecordButton = !isFromRecord;
        actions.recordButtonHidden = actions.hasRecordButton && autoConfirmFlag;
        return actions;
    }
    actions.kind = Kind::report;
    actions.reportTitleKey = status == PXMTopUpHelper::kStatusWait ? "Remit_UserAccountInfo" : "Remit_CheckUserInfo";
    return actions;
}
