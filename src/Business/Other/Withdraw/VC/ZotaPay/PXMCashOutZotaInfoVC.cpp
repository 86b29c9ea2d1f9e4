#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/RMNavigationBar.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaScreenTop.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutInfoHeadVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kZotaSummaryInset = 20;
constexpr double kZotaSummaryButtonHeight = 36;
constexpr double kZotaSummaryButtonCorner = 18;
constexpr double kZotaSummaryButtonBottom = 10;
constexpr double kZotaSummaryTableGap = 10;
constexpr double kZotaSummaryHeaderHeight = 50;
constexpr double kZotaSummaryRingSide = 14;
constexpr double kZotaSummaryRingBorder = 4;
constexpr double kZotaSummaryRingGap = 10;
constexpr double kZotaSummaryGrey = 247.0 / 255.0;
constexpr const char* kZotaSummaryCellID = "PXMBaseTVCL";

}  // namespace

PXMCashOutZotaInfoVC::PXMCashOutZotaInfoVC() { setHidesBottomBarWhenPushed(true); }

std::vector<PXMCashOutZotaInfoVC::Row> PXMCashOutZotaInfoVC::rowsFor(const PXMCashOutZotaInfoDTO& account) {
    const bool japan = PXMRunInfo::isJP();
    const bool india = PXMRunInfo::isIN();
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    std::vector<Row> rows{{"Open_Data_RealName", text(account.name)}};
    if (japan && !text(account.nameInKatakana).empty()) {
        rows.push_back({"Withdrawal_Zota_Katakana", *account.nameInKatakana});
    }
    if (japan) rows.push_back({"Withdrawal_Bank_Account_Type_Title", text(account.bankAccountTypeDesc)});
    rows.push_back({"WithDraw_Auth_Basic_BankName", text(account.bankName)});
    if (japan) rows.push_back({"WithDraw_Auth_Basic_BranchName", text(account.bankBranch)});
    rows.push_back({"WithDraw_Bank_Card_Number", text(account.bankAccountNumber)});
    if (india) rows.push_back({"WithDraw_Auth_Basic_IFSCCode", text(account.bankRoutingNumber)});
    return rows;
}

void PXMCashOutZotaInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Capital_Withdrawal"));
    buildViews();
    if (!infoModel_) p_request();
    p_setupDataSource();
}

void PXMCashOutZotaInfoVC::buildViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    root.setBackgroundColor(ui::Color{kZotaSummaryGrey, kZotaSummaryGrey, kZotaSummaryGrey, 1});
    const auto bar = pxm_addZotaScreenTop(*this);

    confirmButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(16));
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kZotaSummaryButtonCorner);
    confirmButton_->setClipsToBounds(true);
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMCashOutZotaInfoVC& self, auto&&...) { self.p_onConfirmAction(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, confirmButton_);
    pxm_createMasonries(*confirmButton_, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kZotaSummaryInset);
        make.right().equalTo(root).offset(-kZotaSummaryInset);
        make.height().equalTo(kZotaSummaryButtonHeight);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kZotaSummaryButtonBottom));
    });

    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    gpt_recreateMasonries(table, [this, &root, &bar](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*bar));
        make.left().equalTo(root).offset(kZotaSummaryInset);
        make.right().equalTo(root).offset(-kZotaSummaryInset);
        make.bottom().equalTo(ui::topAnchor(*confirmButton_)).offset(-kZotaSummaryTableGap);
    });

    headView_ = PXMCashOutInfoHeadVW::create();
    headView_->nameLabel()->setText(BundleEx::localized("WithDraw_Auth_Basic_Title"));
    headView_->subNameLabel()->setText(BundleEx::localized("Withdrawal_Confim_Account_Amount_Tip"));
    headView_->onEditActionBlock =
        core::weakCallback(this, [](PXMCashOutZotaInfoVC& self) { self.p_gotoAuthInputController(); });
    headView_->setFrame({0, 0, table.bounds().width(), 0});
    table.setTableHeaderView(headView_);
    table.sizeTableHeaderViewToFit();
}

void PXMCashOutZotaInfoVC::p_request() {
    showHUDLoading(*view());
    PXMCashOutNetwork::checkZotaWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutZotaInfoDTO>(),
        core::weakCallback(this, [](PXMCashOutZotaInfoVC& self, const PXMResponseResult& answer) {
            dismissHUDLoading(*self.view());
            self.infoModel_ = answer.record<PXMCashOutZotaInfoDTO>();
            self.p_setupDataSource();
        }));
}

void PXMCashOutZotaInfoVC::p_setupDataSource() {
    if (!infoModel_) return;
    rows_ = rowsFor(*infoModel_);
    hasRows_ = true;
    tableView()->reloadData();
}

int PXMCashOutZotaInfoVC::numberOfSectionsInTableView(ui::TableView&) { return hasRows_ ? 1 : 0; }

int PXMCashOutZotaInfoVC::numberOfRowsInSection(ui::TableView&, int section) {
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMCashOutZotaInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kZotaSummaryCellID);
    if (!cell) cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, kZotaSummaryCellID);
    const Row& row = rows_.at(static_cast<std::size_t>(indexPath.row));
    cell->textLabel()->setText(BundleEx::localized(row.titleKey));
    cell->textLabel()->setFont(ui::Font::system(12));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->detailTextLabel()->setText(row.value);
    cell->detailTextLabel()->setFont(ui::Font::system(12));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    return cell;
}

std::optional<double> PXMCashOutZotaInfoVC::heightForHeaderInSection(ui::TableView&, int) {
    return kZotaSummaryHeaderHeight;
}

std::shared_ptr<ui::View> PXMCashOutZotaInfoVC::viewForHeaderInSection(ui::TableView&, int) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(theme.backgroundColor);
    auto ring = std::make_shared<ui::View>();
    ring->setBackgroundColor(theme.backgroundColor);
    ring->layer()->setBorderWidth(kZotaSummaryRingBorder);
    ring->layer()->setBorderColor(theme.mainColor);
    ring->layer()->setCornerRadius(kZotaSummaryRingSide / 2);
    ring->setClipsToBounds(true);
    pxm_addChildView(*header, ring);
    pxm_createMasonries(*ring, [&header, &theme](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kZotaSummaryRingSide);
        make.left().equalTo(*header).offset(theme.xPadding);
        make.centerY().equalTo(*header);
    });
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized("WithDraw_Auth_Basic_Title"));
    label->setFont(ui::Font::system(14));
    label->setTextColor(theme.titleColor);
    pxm_addChildView(*header, label);
    pxm_createMasonries(*label, [&header, &ring](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*ring)).offset(kZotaSummaryRingGap);
        make.right().equalTo(*header);
        make.centerY().equalTo(*ring);
    });
    return header;
}

void PXMCashOutZotaInfoVC::p_gotoAuthInputController() {
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<PXMCashOutZotaBankCardVC>(screen)) {
            // The form that saved the account lies below: back to it, as it was left.
            navigation->popToViewController(*screen, true);
            return;
        }
    }
    auto form = std::make_shared<PXMCashOutZotaBankCardVC>();
    form->setInfoModel(infoModel_);
    form->setAmount(amount_);
    form->setChannelModel(channelModel_);
    navigation->pushViewController(form, true);
}

void PXMCashOutZotaInfoVC::p_onConfirmAction() {
    showHUDLoading(*view());
    const std::optional<std::string> channelId = channelModel_ ? channelModel_->id : std::nullopt;
    PXMCashOutNetwork::calcuteDrawOrderWithMoney(
        amount_, channelId, PXMResponseResult::modelClass<PXMCashOutCalcuteDTO>(),
        core::weakCallback(this, [channelId](PXMCashOutZotaInfoVC& self, const PXMResponseResult& answer) {
            dismissHUDLoading(*self.view());
            const auto quote = answer.record<PXMCashOutCalcuteDTO>();
            if (!answer.isSuccess() || !quote) {
                showHUDMessage(*self.view(), answer.responseMessage().value_or(""));
                return;
            }
            PXMCashOutConfirmVW::showDrawConfirmView(
                *quote, self.amount_, channelId, std::static_pointer_cast<ui::ViewController>(self.shared_from_this()),
                core::weakCallback(&self, [](PXMCashOutZotaInfoVC& summary, const std::optional<std::string>& number) {
                    summary.p_withdrawalSubmitted(number);
                }));
        }));
}

void PXMCashOutZotaInfoVC::p_withdrawalSubmitted(const std::optional<std::string>& withdrawNo) {
    PXMCashOutAuditResultVC::replaceSummaryAfterWithdrawal(*this, withdrawNo);
}
