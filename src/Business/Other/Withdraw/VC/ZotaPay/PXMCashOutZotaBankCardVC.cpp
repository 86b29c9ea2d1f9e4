/*
 * Runs the form on which a user enters or changes the bank card a withdrawal is paid to, and sends
 * it with a verification code. The text lives in two table rows; entry() gathers it afresh
 * whenever the submit button's state is worked out and again on submit. Bank and account type are
 * picked from lists, so each is held twice: the readable text in the row, and the id or code sent
 * in bankModel_ and accountType_. Japan and India each add required fields of their own. A
 * successful submit keeps the account as infoModel_ and then pushes the summary.
 */
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"

#include "Business/Base/RMNavigationBar.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthSelectBankVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaScreenTop.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputFooterVW.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputHeaderVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeSTVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillBankCardInfoTVCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaTextFieldVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// Taken off both sides of the table and, doubled, off the footer's width, so the two stay in line.
constexpr double kZotaFormInset = 15;
constexpr double kZotaFormEstimatedRowHeight = 150;
constexpr double kZotaFormFooterHeight = 70;
constexpr double kZotaFormButtonHeight = 40;
constexpr double kZotaFormButtonCorner = 20;
constexpr double kZotaFormDisabledAlpha = 0.2;

// A field of another region goes out as absent, not as an empty string; within its region an empty
// value stays an empty string.
std::optional<std::string> zotaFormOnlyIf(bool region, const std::string& value) {
    return region ? std::optional<std::string>(value) : std::nullopt;
}

// A field the row does not have reads as empty, the same as one left blank.
std::string zotaFormText(const std::shared_ptr<PXMCashOutZotaTextFieldVW>& input) {
    return input ? input->fieldText() : std::string();
}

}  // namespace

PXMCashOutZotaBankCardVC::PXMCashOutZotaBankCardVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {
    // Set on construction, so it already holds whoever pushes the screen.
    setHidesBottomBarWhenPushed(true);
}

// Name, bank, account number and code are needed everywhere. Japan also needs katakana, account
// type and branch; India also needs the IFSC code. With both flags false the first line alone
// decides, and an empty ifsc does no harm because !india is already true. Only emptiness is
// tested, not the format of a value.
bool PXMCashOutZotaBankCardVC::submitStatus(const Entry& entry, bool japan, bool india) {
    if (entry.name.empty() || entry.bank.empty() || entry.accountNumber.empty() || entry.code.empty()) return false;
    if (japan && (entry.katakana.empty() || entry.accountType.empty() || entry.branch.empty())) return false;
    return !india || !entry.ifsc.empty();
}

// Builds the request from the typed text plus the two values the text cannot give: the bank's id
// and the account type's code. entry.accountType is only the description on show, so it is not
// used here. With india set and japan not, the card carries bankRouteringNumber while type, branch
// and katakana stay nullopt; with neither set all four are nullopt. The name is checked by
// submitStatus but is not part of this card.
PXMCashOutNetwork::ZotaBankCard PXMCashOutZotaBankCardVC::bankCardFor(const Entry& entry, const std::string& bankId,
                                                                      const std::optional<std::string>& accountType,
                                                                      bool japan, bool india) {
    PXMCashOutNetwork::ZotaBankCard card;
    card.bankId = bankId;
    card.bankAccountNumber = entry.accountNumber;
    card.verifyCode = entry.code;
    card.verifyCodeType = kVerifyCodeType;
    card.bankAccountType = japan ? accountType : std::nullopt;
    card.bankBranch = zotaFormOnlyIf(japan, entry.branch);
    card.bankRouteringNumber = zotaFormOnlyIf(india, entry.ifsc);
    card.nameInKatakana = zotaFormOnlyIf(japan, entry.katakana);
    return card;
}

// Keeps bankModel_ in step with the account, so that an account can be resubmitted without picking
// its bank again. Without an account the bank is made from an empty one. Call it before the view
// loads: viewDidLoad is where the account type is taken over from infoModel_.
void PXMCashOutZotaBankCardVC::setInfoModel(std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel) {
    infoModel_ = std::move(infoModel);
    bankModel_ = infoModel_ ? PXMCashOutZotaBankDTO::bankOf(*infoModel_) : PXMCashOutZotaBankDTO::bankOf({});
}

void PXMCashOutZotaBankCardVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // The region is read once here, so the check, the request and the saved account all follow the
    // same two flags for the life of the screen.
    isJapan_ = PXMRunInfo::isJP();
    isIndia_ = PXMRunInfo::isIN();
    // The row shows only the type's description; the code has to be taken from the account here,
    // or an unchanged Japanese account would be sent without its type.
    if (infoModel_) accountType_ = infoModel_->bankAccountType;
    setTitle(BundleEx::localized("Capital_Withdrawal"));
    view()->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    buildTable();
    buildSubmitButton();
    // Comes last because the loading indicator is put on the finished view.
    p_requestAccountType();
}

void PXMCashOutZotaBankCardVC::buildTable() {
    ui::View& root = *view();
    const auto bar = pxm_addZotaScreenTop(*this);
    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // Rows take their height from their own constraints; the estimate only stands in until a row
    // has been measured.
    table.setEstimatedRowHeight(kZotaFormEstimatedRowHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // Must run before the table asks for a row, header or footer, since all of them are dequeued
    // by the identifiers registered here.
    registeAllReuseItemsWithClasses<PXMCashOutAuthInputHeaderVW, PXMCashOutAuthInputFooterVW,
                                    PXMCashOutZotaFillBankCardInfoTVCL, PXMCashOutZotaFillCodeTVCL>(table);
    gpt_recreateMasonries(table, [&root, &bar](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kZotaFormInset);
        make.right().equalTo(root).offset(-kZotaFormInset);
        make.top().equalTo(ui::bottomAnchor(*bar));
        make.bottom().equalTo(root);
    });
}

void PXMCashOutZotaBankCardVC::buildSubmitButton() {
    // The footer gets its width from this frame: on a screen whose shorter side is 375, 375 - 2 *
    // 15 = 345. The button sits at its bottom, 40 of 70 high, which leaves a gap of 30 below the
    // last section.
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide() - 2 * kZotaFormInset, kZotaFormFooterHeight});
    submitButton_ = std::make_shared<PXMTransitionButton>();
    submitButton_->setTitle(BundleEx::localized("Btn_Submit"), ui::ControlState::normal);
    submitButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    submitButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    submitButton_->layer()->setCornerRadius(kZotaFormButtonCorner);
    submitButton_->setClipsToBounds(true);
    submitButton_->addTarget(
        core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self, auto&&...) { self.p_submitAction(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*footer, submitButton_);
    pxm_createMasonries(*submitButton_, [&footer](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*footer);
        make.height().equalTo(kZotaFormButtonHeight);
    });
    tableView()->setTableFooterView(footer);
    // Nothing has been filled in yet, so the button starts disabled; setInfoCell works out the
    // real state once the row is there.
    p_handleSubmitButton(false);
}

int PXMCashOutZotaBankCardVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMCashOutZotaBankCardVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

// Each section has one row. The row is wired again every time it is asked for, so a dequeued row
// always reports to this screen; setInfoCell tells a new row from one already in use.
std::shared_ptr<ui::TableViewCell> PXMCashOutZotaBankCardVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    if (indexPath.section == kInfoSection) {
        auto cell = std::dynamic_pointer_cast<PXMCashOutZotaFillBankCardInfoTVCL>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMCashOutZotaFillBankCardInfoTVCL>()));
        setInfoCell(cell);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMCashOutZotaFillCodeTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashOutZotaFillCodeTVCL>()));
    setCodeCell(cell);
    return cell;
}

void PXMCashOutZotaBankCardVC::setInfoCell(const std::shared_ptr<PXMCashOutZotaFillBankCardInfoTVCL>& cell) {
    if (!cell) return;
    // Has to be worked out before infoCell_ is overwritten on the next line; afterwards the two
    // would always match and no row would ever be filled from the account.
    const bool fresh = infoCell_.lock() != cell;
    infoCell_ = cell;
    // A row the form has filled keeps what the user changed since.
    if (fresh && infoModel_) cell->setInfoModel(infoModel_);
    // One block serves all the fields, because any change can complete the form or make it
    // incomplete. Region fields the row lacks are null and are skipped.
    const auto changed = core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self) { self.p_handleSubmitStatus(); });
    for (const auto& input : {cell->nameView(), cell->bankView(), cell->bankAccountNumberView(),
                              cell->jpBankAccountTypeView(), cell->jpBranchView(), cell->jpKanakataView(),
                              cell->inIFSCCodeView()}) {
        if (input) input->setValueChangeBlock(changed);
    }
    // The bank cannot be typed, only picked. That keeps the name on show and the id in bankModel_
    // together, as p_chooseBank sets both.
    cell->bankView()->disabledAndSetTapBlock(
        core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self) { self.p_chooseBank(); }));
    if (const auto& type = cell->jpBankAccountTypeView()) {
        type->disabledAndSetTapBlock(
            core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self) { self.p_chooseAccountType(); }));
    }
    // A row just filled from an account may already hold most of the entry, so the button is
    // matched to it without waiting for an edit.
    p_handleSubmitStatus();
}

void PXMCashOutZotaBankCardVC::setCodeCell(const std::shared_ptr<PXMCashOutZotaFillCodeTVCL>& cell) {
    if (!cell) return;
    codeCell_ = cell;
    cell->valueChangedBlock =
        core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self) { self.p_handleSubmitStatus(); });
}

std::optional<double> PXMCashOutZotaBankCardVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMCashOutAuthInputHeaderVW::tableViewHeaderFooterViewHeight();
}

std::shared_ptr<ui::View> PXMCashOutZotaBankCardVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    auto header = std::dynamic_pointer_cast<PXMCashOutAuthInputHeaderVW>(tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMCashOutAuthInputHeaderVW>()));
    if (!header) return nullptr;
    if (section == kInfoSection) {
        header->setTitle(BundleEx::localized("Withdrawal_Add_Bank_Card"),
                         BundleEx::localized("Withdrawal_Add_Bank_Card_Tip"));
    } else {
        header->setTitle(BundleEx::localized("Withdrawal_Phone_Verification_Code_Title1"),
                         BundleEx::localized("Withdrawal_Phone_Verification_Code_Desc1"));
    }
    return header;
}

std::optional<double> PXMCashOutZotaBankCardVC::heightForFooterInSection(ui::TableView&, int) {
    return PXMCashOutAuthInputFooterVW::tableViewHeaderFooterViewHeight();
}

std::shared_ptr<ui::View> PXMCashOutZotaBankCardVC::viewForFooterInSection(ui::TableView& tableView, int) {
    return tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMCashOutAuthInputFooterVW>());
}

// Called on loading and again by p_chooseAccountType while the list is empty. A failed answer, or
// one without data, leaves the list as it was, so the next tap on the type field asks again. The
// list is cleared only once new records are in hand, so a repeated request cannot double its
// entries.
void PXMCashOutZotaBankCardVC::p_requestAccountType() {
    showHUDLoading(*view());
    // The form stays until the types have answered.
    const auto self = std::static_pointer_cast<PXMCashOutZotaBankCardVC>(shared_from_this());
    PXMCashOutNetwork::getZotaCardAccountTypeWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutZotaACTTypeDTO>(), [self](const PXMResponseResult& answer) {
            dismissHUDLoading(*self->view());
            if (!answer.isSuccess() || !answer.hasData()) return;
            self->accoutTypes_.clear();
            for (const auto& type : answer.records<PXMCashOutZotaACTTypeDTO>()) self->accoutTypes_.push_back(*type);
        });
}

void PXMCashOutZotaBankCardVC::p_chooseBank() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto picker = std::make_shared<PXMCashOutAuthSelectBankVC>();
    // The picked bank is copied into bankModel_, whose id is what gets submitted, and its name
    // goes into the row. The status is then checked explicitly, so the button does not depend on
    // the field reporting text set from code. A null bank changes nothing.
    picker->setSelectBankBlock(core::weakCallback(
        this, [](PXMCashOutZotaBankCardVC& self, const std::shared_ptr<const PXMCashOutZotaBankDTO>& bank) {
            if (!bank) return;
            self.bankModel_ = std::make_shared<PXMCashOutZotaBankDTO>(*bank);
            if (const auto cell = self.infoCell()) cell->bankView()->setFieldText(bank->name.value_or(""));
            self.p_handleSubmitStatus();
        }));
    navigation->pushViewController(picker, true);
}

void PXMCashOutZotaBankCardVC::p_chooseAccountType() {
    if (accoutTypes_.empty()) {
        // Not there yet: ask again; the next tap finds the list.
        p_requestAccountType();
        return;
    }
    auto sheet = PXMBaseAlertSTVW::create<PXMCashOutZotaACTTypeSTVW>();
    // The current code is passed along with the types, an empty string when none has been chosen.
    sheet->handle(accoutTypes_, accountType_.value_or(""));
    sheet->accountTypeBlock =
        core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self, const PXMCashOutZotaACTTypeDTO& type) {
            // The code is kept for the request and the description goes into the row. submitStatus
            // looks at the description, so a type without one leaves the Japanese form incomplete.
            self.accountType_ = type.accountType;
            if (const auto cell = self.infoCell()) {
                cell->jpBankAccountTypeView()->setFieldText(type.accountTypeDesc.value_or(""));
            }
            self.p_handleSubmitStatus();
        });
    sheet->showSheetViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Takes a snapshot of both rows. A row that is not there leaves its fields empty, which
// submitStatus then counts as missing, so nothing can be sent without both rows.
PXMCashOutZotaBankCardVC::Entry PXMCashOutZotaBankCardVC::entry() const {
    Entry entry;
    if (const auto cell = infoCell()) {
        entry.name = zotaFormText(cell->nameView());
        entry.bank = zotaFormText(cell->bankView());
        entry.accountNumber = zotaFormText(cell->bankAccountNumberView());
        entry.katakana = zotaFormText(cell->jpKanakataView());
        entry.accountType = zotaFormText(cell->jpBankAccountTypeView());
        entry.branch = zotaFormText(cell->jpBranchView());
        entry.ifsc = zotaFormText(cell->inIFSCCodeView());
    }
    if (const auto cell = codeCell()) entry.code = cell->code().value_or("");
    return entry;
}

bool PXMCashOutZotaBankCardVC::p_submitStatus() const { return submitStatus(entry(), isJapan_, isIndia_); }

void PXMCashOutZotaBankCardVC::p_handleSubmitStatus() { p_handleSubmitButton(p_submitStatus()); }

// Enabled state and colour change together here. The button must already exist, so
// buildSubmitButton has to run before any row is wired.
void PXMCashOutZotaBankCardVC::p_handleSubmitButton(bool enabled) {
    submitButton_->setEnabled(enabled);
    submitButton_->setBackgroundColor(enabled ? PXMThemeManager::sharedManager().mainColor
                                              : ui::Color::black(kZotaFormDisabledAlpha));
}

void PXMCashOutZotaBankCardVC::p_submitAction() {
    // Checks the rows again at the moment of the press. The bank is tested separately because the
    // row's text can be filled while no model, and so no id, is held.
    if (!p_submitStatus() || !bankModel_) return;
    submitButton_->startBtnAnimation();
    // Read once and captured by value: the same texts make up the request and later the saved
    // account, even if the user edits a row while the answer is on its way.
    const Entry sent = entry();
    const auto card = bankCardFor(sent, bankModel_->id.value_or(""), accountType_, isJapan_, isIndia_);
    auto answered = core::weakCallback(this, [sent](PXMCashOutZotaBankCardVC& self, const PXMResponseResult& answer) {
        self.p_submitted(answer, sent);
    });
    if (isUpdate()) {
        PXMCashOutNetwork::updateZotaWithdrawalBankCardWithId(card, std::move(answered));
    } else {
        PXMCashOutNetwork::addZotaWithdrawalBankCardWithId(card, std::move(answered));
    }
}

// Ends the animation p_submitAction started; both outcomes must stop it. On failure the rows stay
// as they are for another try.
void PXMCashOutZotaBankCardVC::p_submitted(const PXMResponseResult& answer, const Entry& sent) {
    if (!answer.isSuccess()) {
        const std::string message = answer.responseMessage().value_or("");
        // Captures only the message and looks up the screen in front when the animation ends, so
        // the text appears there even if this form is no longer on top.
        submitButton_->stopFailedActionAnimationWithCompletion([message] {
            const auto top = CommonKit::currentViewController();
            if (top) showHUDMessage(*top->view(), message);
        });
        return;
    }
    // From now on this form changes the account it saved.
    infoModel_ = savedAccount(sent);
    // Two waits follow each other: the button's success animation, then kSummaryDelayMs. Both
    // callbacks refer to the form weakly, so neither keeps it alive just to open the summary.
    submitButton_->stopSuccessActionAnimationWithCompletion(core::weakCallback(this, [](PXMCashOutZotaBankCardVC& self) {
        core::dispatchAfter(kSummaryDelayMs,
                            core::weakCallback(&self, [](PXMCashOutZotaBankCardVC& form) { form.p_openSummary(); }));
    }));
}

// Rebuilds the account from what the form holds instead of asking the server for it. The Japanese
// and Indian fields are set only in their region, as in bankCardFor. bankModel_ must not be null;
// p_submitAction sends nothing without one.
std::shared_ptr<const PXMCashOutZotaInfoDTO> PXMCashOutZotaBankCardVC::savedAccount(const Entry& sent) const {
    auto account = std::make_shared<PXMCashOutZotaInfoDTO>();
    const std::string bankId = bankModel_->id.value_or("");
    // The id is text in the bank model and a number in the account: "27" becomes 27, while a
    // missing id or one that does not start with a number becomes 0.
    account->bankId = std::strtoll(bankId.c_str(), nullptr, 10);
    account->bankName = bankModel_->name;
    account->bankAccountNumber = sent.accountNumber;
    account->name = sent.name;
    if (isJapan_) {
        account->nameInKatakana = sent.katakana;
        account->bankAccountType = accountType_;
        account->bankAccountTypeDesc = sent.accountType;
        account->bankBranch = sent.branch;
    }
    if (isIndia_) account->bankRoutingNumber = sent.ifsc;
    return account;
}

// Does nothing if the form has left its navigation stack during the delay. The amount and channel
// are handed on so the withdrawal can continue from the summary.
void PXMCashOutZotaBankCardVC::p_openSummary() {
    const auto navigation = navigationController();
    if (!navigation) return;
    // Without an account the summary loads the one just saved.
    auto summary = std::make_shared<PXMCashOutZotaInfoVC>();
    summary->setAmount(amount_);
    summary->setChannelModel(channelModel_);
    navigation->pushViewController(summary, true);
}
