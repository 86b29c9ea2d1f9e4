/*
 * Collects the payer's details for one remittance, submits them, and keeps unsent input as a
 * draft. The form cell passes each edit through valueChangeBlock into the optional members, which
 * both the submission and the draft read. On load the draft is first merged into remitModel_ and
 * the form is then filled from that record, so the two steps cannot be swapped. The destructor
 * stores the draft, unless isSubmitSucceed_ shows that the report was accepted.
 */
#include "Business/Other/Quel/VC/Remit/PXMRemitUserInfoSubmitVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMRemitUserSubmitRequiredCL.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/NSString+Kelvaro.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMKeychainCache.h"
#include "core/Device.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"

#include <chrono>
#include <cstdio>

PXMRemitUserInfoSubmitVC::PXMRemitUserInfoSubmitVC(std::shared_ptr<PXMRemitListDTO> remitModel, bool isFromRecord)
    : PXMDepositReportVC(isFromRecord, "Remit_Input_SectionTitle", PXMKeychainCache::kRemitDraftStore),
      remitModel_(std::move(remitModel)) {}

// Saving here covers every way of leaving the screen. A pending submission holds a shared pointer
// to it, so this runs only after the reply, when the outcome is known.
PXMRemitUserInfoSubmitVC::~PXMRemitUserInfoSubmitVC() { p_saveToCache(); }

double PXMRemitUserInfoSubmitVC::timeMsFromText(const std::optional<std::string>& text) {
    if (!text) return 0;
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = -1;
    int minute = -1;
    char tail = 0;
    // Exactly five conversions must succeed. The final %c catches trailing text: a time ending in
    // "14:30:05" gives six and is rejected. The widths are upper limits, so "9:05" is accepted as
    // well as "09:05".
    if (std::sscanf(text->c_str(), "%4d-%2u-%2u %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5) return 0;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // ok() rejects days that do not exist, such as 30 February. The negative checks are needed
    // because %2d also reads a sign, as in "-1".
    if (!date.ok() || hour > 23 || minute > 59 || hour < 0 || minute < 0) return 0;
    // Treats the entered time as if it were UTC; the zone offset is subtracted afterwards. With an
    // offset of 28,800 seconds, 14:30 becomes 06:30 UTC.
    const auto wall = sys_days(date) + hours(hour) + minutes(minute);
    const int64_t wallMs = duration_cast<milliseconds>(wall.time_since_epoch()).count();
    // The zone's offset at that wall time, taken once more at the moment found.
    int64_t moment = wallMs - int64_t{core::Device::current().timeZoneOffsetSeconds(wallMs)} * 1000;
    // Matters near a clock change. Suppose the offset goes from +1 h to +2 h at 01:00 UTC and the
    // text says 01:30. The first lookup, at 01:30 UTC, finds +2 h and gives 23:30 of the day
    // before; the lookup at that moment finds +1 h and gives the right 00:30 UTC.
    moment = wallMs - int64_t{core::Device::current().timeZoneOffsetSeconds(moment)} * 1000;
    return static_cast<double>(moment);
}

void PXMRemitUserInfoSubmitVC::viewDidLoad() {
    PXMDepositReportVC::viewDidLoad();
    // The form exists before the table first asks for it, so it can be filled now.
    auto cell = PXMBaseTVCL::create<PXMRemitUserSubmitRequiredCL>(ui::TableViewCellStyle::standard, "");
    // Replaces all four text values on each change. The voucher and the remark are not part of
    // this callback and keep their own values.
    cell->valueChangeBlock = core::weakCallback(
        this, [](PXMRemitUserInfoSubmitVC& self, const std::string& name, const std::string& amount,
                 const std::string& account, const std::string& time) {
            self.name_ = name;
            self.amount_ = amount;
            self.account_ = account;
            self.time_ = time;
        });
    cell->onUploadActionBlock = core::weakCallback(this, [](PXMRemitUserInfoSubmitVC& self) {
        self.doUpLoadImageAction();
    });
    formCell_ = cell;
    setUpReport(formCell_, core::weakCallback(this, [](PXMRemitUserInfoSubmitVC& self) { self.p_onSubmitAction(); }));
    // Must run before p_updateOrginData, which copies remitModel_ into the members and the form; a
    // draft merged later would not be shown.
    p_syncCacheRemitModel();
    p_updateOrginData();
}

void PXMRemitUserInfoSubmitVC::p_syncCacheRemitModel() {
    if (!isNotEmptyWithString(remitModel_->orderNo)) return;
    const std::string& orderNo = *remitModel_->orderNo;
    const auto draft = PXMRemitDraftArchive::unarchive<PXMRemitListDTO>(cache().objectForKey(orderNo), kDraftClass);
    // The draft is used only if it names this order and the order still has kStatusOrder.
    // Otherwise the stored entry is removed, so that old input cannot cover what the server now
    // holds.
    if (draft && draft->orderNo == remitModel_->orderNo &&
        remitModel_->u_remitStatus == PXMTopUpHelper::kStatusOrder) {
        remitModel_->userTime = draft->userTime;
        remitModel_->userName = draft->userName;
        remitModel_->userRemark = draft->userRemark;
        remitModel_->userCardNo = draft->userCardNo;
        remitModel_->userActualMoney = draft->userActualMoney;
        remitModel_->pictureVoucher = draft->pictureVoucher;
        return;
    }
    cache().removeObjectForKey(orderNo);
}

void PXMRemitUserInfoSubmitVC::p_updateOrginData() {
    const int64_t status = remitModel_->u_remitStatus;
    // Both statuses allow editing, but the defaults further down apply to kStatusOrder alone, so
    // an order with kStatusWait shows just what its record holds.
    const bool editable = status == PXMTopUpHelper::kStatusOrder || status == PXMTopUpHelper::kStatusWait;
    formCell_->setUserInteractionEnabled(editable);
    submitButton()->setHidden(!editable);
    name_ = remitModel_->userName;
    amount_ = remitModel_->userActualMoney;
    account_ = remitModel_->userCardNo;
    remakr_ = remitModel_->userRemark;
    imageUrl_ = remitModel_->pictureVoucher;
    time_.reset();
    // 0 stands for no time, which matches what timeMsFromText returns for missing or unreadable
    // text.
    if (remitModel_->userTime > 0) time_ = timeSpane(remitModel_->userTime, PXMRemitUserSubmitRequiredCL::kTimeFormat);
    if (status == PXMTopUpHelper::kStatusOrder) {
        // The record, with any draft merged in, takes precedence; the remembered payer fills only
        // the gaps. In the same way an empty amount becomes the order's own, so an order for 500
        // starts with 500.
        if (!isNotEmptyWithString(name_)) {
            name_ = PXMKeychainCache::userValue(PXMKeychainCache::kRemitPayerNameKey, owner());
        }
        if (!isNotEmptyWithString(account_)) {
            account_ = PXMKeychainCache::userValue(PXMKeychainCache::kRemitPayerCardNumberKey, owner());
        }
        if (!isNotEmptyWithString(amount_)) amount_ = remitModel_->orderMoney;
    }
    formCell_->updateAmount(amount_, remitModel_->currencyType, account_, name_, time_, imageUrl_);
    tableView()->reloadData();
}

void PXMRemitUserInfoSubmitVC::p_onSubmitAction() {
    // The voucher is checked only once the text fields are valid.
    if (!formCell_->checkInputIsValid() || !hasVoucher()) return;
    showHUDLoading(*view());
    // A strong reference on purpose: the screen lives until the reply arrives, so an accepted
    // report is still recorded if the user has left meanwhile.
    const auto self = std::static_pointer_cast<PXMRemitUserInfoSubmitVC>(shared_from_this());
    // The server identifies the transfer by remittanceNo, while drafts are keyed by orderNo. The
    // members already hold the prefilled values, so a form sent without edits is complete.
    PXMTopUpNetwork::submitRemitInfoWithActualMoney(
        amount_.value_or(""), account_, name_, remitModel_->remittanceNo, imageUrl_, remakr_, time_, nullptr,
        [self](const PXMResponseResult& result) {
            dismissHUDLoading(*self->view());
            if (!result.isSuccess()) {
                showHUDMessage(*self->view(), result.responseMessage().value_or(""));
                return;
            }
            self->submitSucceeded();
        });
}

void PXMRemitUserInfoSubmitVC::submitSucceeded() {
    // Set before anything else, because remitModel_ still has its old status. Without the flag the
    // destructor would write back the draft removed below.
    isSubmitSucceed_ = true;
    PXMKeychainCache::setUserValue(PXMKeychainCache::kRemitPayerCardNumberKey, owner(), account_);
    PXMKeychainCache::setUserValue(PXMKeychainCache::kRemitPayerNameKey, owner(), name_);
    if (isNotEmptyWithString(remitModel_->orderNo)) cache().removeObjectForKey(*remitModel_->orderNo);
    const auto navigation = navigationController();
    // The payer is remembered and the draft removed by now, so a screen that is no longer in a
    // navigation stack skips just the event and the navigation.
    if (!navigation) return;
    if (isFromRecord()) {
        returnToRecordList(*navigation);
        return;
    }
    PXMAnalytics::logEvent("deposit", nlohmann::ordered_json{{"amount", amount_.value_or("")}, {"channel", "REMITTANCE"}});
    navigation->pushViewController(std::make_shared<PXMTopUpAuditResultVC>(remitModel_->orderNo, false), true);
}

void PXMRemitUserInfoSubmitVC::p_saveToCache() {
    if (isSubmitSucceed_ || !remitModel_ || remitModel_->u_remitStatus != PXMTopUpHelper::kStatusOrder) return;
    // The members are filled in viewDidLoad. If the view never loaded they are all unset, and
    // going on would delete an existing draft.
    if (!isNotEmptyWithString(remitModel_->orderNo) || !isViewLoaded()) return;
    const std::string orderNo = *remitModel_->orderNo;
    // Tests for unset values, not for empty text.
    if (!name_ && !remakr_ && !account_ && !amount_ && !imageUrl_ && !time_) {
        cache().removeObjectForKey(orderNo);
        return;
    }
    // Writes into the record shared with the opener, then archives that record whole.
    // p_syncCacheRemitModel reads the same six fields back.
    remitModel_->userTime = timeMsFromText(time_);
    remitModel_->userName = name_;
    remitModel_->userRemark = remakr_;
    remitModel_->userCardNo = account_;
    remitModel_->userActualMoney = amount_;
    remitModel_->pictureVoucher = imageUrl_;
    cache().setObject(PXMRemitDraftArchive::archive(*remitModel_, kDraftClass), orderNo);
}
