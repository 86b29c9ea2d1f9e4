#include "Business/Other/Quel/VC/USDT/PXMUSDTUserInfoSubmitVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTUserInfoTVCL.h"
#include "Extension/NSString+Kelvaro.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMKeychainCache.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"

PXMUSDTUserInfoSubmitVC::PXMUSDTUserInfoSubmitVC(std::shared_ptr<PXMUSDTRemitDTO> remitModel, bool isFromRecord)
    : PXMDepositReportVC(isFromRecord, "USDT_TranscationInfomation", PXMKeychainCache::kUSDTDraftStore),
      remitModel_(std::move(remitModel)) {}

PXMUSDTUserInfoSubmitVC::~PXMUSDTUserInfoSubmitVC() { p_saveToCache(); }

void PXMUSDTUserInfoSubmitVC::viewDidLoad() {
    PXMDepositReportVC::viewDidLoad();
    // The form exists before the table first asks for it, so it can be filled now.
    formCell_ = PXMBaseTVCL::create<PXMUSDTUserInfoTVCL>(ui::TableViewCellStyle::standard, "");
    formCell_->valueChangeBlock = core::weakCallback(
        this, [](PXMUSDTUserInfoSubmitVC& self, const std::string& fromId, const std::string& amount,
                 const std::string& txtId) {
            self.fromId_ = fromId;
            self.amount_ = amount;
            self.txtId_ = txtId;
        });
    formCell_->onUploadActionBlock = core::weakCallback(this, [](PXMUSDTUserInfoSubmitVC& self) {
        self.doUpLoadImageAction();
    });
    setUpReport(formCell_, core::weakCallback(this, [](PXMUSDTUserInfoSubmitVC& self) { self.p_onSubmitAction(); }));
    p_syncCacheRemitModel();
    p_updateOrginData();
}

void PXMUSDTUserInfoSubmitVC::p_syncCacheRemitModel() {
    if (!isNotEmptyWithString(remitModel_->orderNo)) return;
    const std::string& orderNo = *remitModel_->orderNo;
    const auto draft = PXMRemitDraftArchive::unarchive<PXMUSDTRemitDTO>(cache().objectForKey(orderNo), kDraftClass);
    if (draft && draft->orderNo == remitModel_->orderNo &&
        remitModel_->u_remitStatus == PXMTopUpHelper::kStatusOrder) {
        remitModel_->fromId = draft->fromId;
        remitModel_->txId = draft->txId;
        remitModel_->userRemark = draft->userRemark;
        remitModel_->pictureVoucher = draft->pictureVoucher;
        return;
    }
    cache().removeObjectForKey(orderNo);
}

void PXMUSDTUserInfoSubmitVC::p_updateOrginData() {
    const int64_t status = remitModel_->u_remitStatus;
    const bool editable = status == PXMTopUpHelper::kStatusOrder || status == PXMTopUpHelper::kStatusWait;
    formCell_->setUserInteractionEnabled(editable);
    submitButton()->setHidden(!editable);
    fromId_ = remitModel_->fromId;
    amount_ = remitModel_->actualRecharge;
    txtId_ = remitModel_->txId;
    imageUrl_ = remitModel_->pictureVoucher;
    if (status == PXMTopUpHelper::kStatusOrder && !isNotEmptyWithString(amount_)) amount_ = remitModel_->orderMoney;
    formCell_->updateAmount(amount_, remitModel_->currencyType, fromId_, txtId_, imageUrl_);
    tableView()->reloadData();
}

void PXMUSDTUserInfoSubmitVC::p_onSubmitAction() {
    if (!formCell_->checkInputIsValid() || !hasVoucher()) return;
    showHUDLoading(*view());
    const auto self = std::static_pointer_cast<PXMUSDTUserInfoSubmitVC>(shared_from_this());
    PXMUSDTNetwork::submitUSDTInfoWithActualMoney(amount_, fromId_, txtId_, remitModel_->remittanceNo, imageUrl_,
                                                  nullptr, [self](const PXMResponseResult& result) {
                                                      dismissHUDLoading(*self->view());
                                                      if (!result.isSuccess()) {
                                                          showHUDMessage(*self->view(),
                                                                         result.responseMessage().value_or(""));
                                                          return;
                                                      }
                                                      self->submitSucceeded();
                                                  });
}

void PXMUSDTUserInfoSubmitVC::submitSucceeded() {
    isSubmitSucceed_ = true;
    if (isNotEmptyWithString(remitModel_->orderNo)) cache().removeObjectForKey(*remitModel_->orderNo);
    const auto navigation = navigationController();
    if (!navigation) return;
    if (isFromRecord()) {
        returnToRecordList(*navigation);
        return;
    }
    navigation->pushViewController(std::make_shared<PXMTopUpAuditResultVC>(remitModel_->orderNo, false), true);
    PXMAnalytics::logEvent("deposit", nlohmann::ordered_json{{"amount", amount_.value_or("")}, {"channel", "USDT"}});
}

void PXMUSDTUserInfoSubmitVC::p_saveToCache() {
    if (isSubmitSucceed_ || !remitModel_ || remitModel_->u_remitStatus != PXMTopUpHelper::kStatusOrder) return;
    if (!isNotEmptyWithString(remitModel_->orderNo) || !isViewLoaded()) return;
    const std::string orderNo = *remitModel_->orderNo;
    if (!fromId_ && !imageUrl_ && !txtId_) {
        cache().removeObjectForKey(orderNo);
        return;
    }
    remitModel_->fromId = fromId_;
    remitModel_->txId = txtId_;
    // The screen takes no remark.
    remitModel_->userRemark.reset();
    remitModel_->pictureVoucher = imageUrl_;
    cache().setObject(PXMRemitDraftArchive::archive(*remitModel_, kDraftClass), orderNo);
}
