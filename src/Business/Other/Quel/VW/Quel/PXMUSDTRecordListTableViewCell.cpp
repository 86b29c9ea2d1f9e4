#include "Business/Other/Quel/VW/Quel/PXMUSDTRecordListTableViewCell.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Info/BundleEx.h"
#include "ui/controls/Label.h"

void PXMUSDTRecordListTableViewCell::pxm_initUI() {
    PXMTopUpRecordListTVCL::pxm_initUI();
    actualAmountView()->titleLabel()->setText(BundleEx::localized("USDT_DepositCoins"));
}

void PXMUSDTRecordListTableViewCell::setRecordModel(const PXMBaseRemitDTO& recordModel) {
    PXMTopUpRecordListTVCL::setRecordModel(recordModel);
    if (const auto* crypto = dynamic_cast<const PXMUSDTRemitDTO*>(&recordModel)) {
        actualAmountView()->valueLabel()->setText(crypto->payChannel.value_or(""));
    }
}
