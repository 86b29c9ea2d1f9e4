#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditCardVW.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditResultTable.h"
#include "Business/Other/Quel/VW/Audit/PXMDrawAuditInfoTableViewCell.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMWithdrawalRevoke.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCashOutAuditButtonBarHeight = 51;
constexpr double kCashOutAuditButtonSide = 15;
constexpr double kCashOutAuditButtonGap = 15;
constexpr double kCashOutAuditButtonBottom = 10;
constexpr double kCashOutAuditButtonFont = 16;
constexpr double kCashOutAuditButtonCorner = 4;
constexpr uint32_t kCashOutAuditBackButtonRgb = 0xECF0FA;

bool cashOutIsInReview(int64_t status) {
    return status == PXMTopUpHelper::kStatusOrder || status == PXMTopUpHelper::kStatusWait ||
           status == PXMTopUpHelper::kStatusVerifyPass;
}

int64_t cashOutStatusOf(const PXMCashOutRecordDTO& infoModel) {
    return PXMTopUpHelper::quelOrderStatusWithStatuString(infoModel.status);
}

// The step on its way: paid out, reviewed, or, in a status the app does not
// know, the neutral one the history list shows too.
std::string cashOutCurrentStepTitle(int64_t status) {
    if (status == PXMTopUpHelper::kStatusUnknown) return PXMTopUpHelper::unknownStatusText();
    return BundleEx::localized(status == PXMTopUpHelper::kStatusProcessing ? "Withdrawal_History_Paying"
                                                                           : "Recharge_History_StatusReview");
}

std::string cashOutEstimateText(const PXMCashOutRecordDTO& infoModel) {
    return PXMCashOutAuditResultVC::calcuteRemainTimeWithMinutes(static_cast<int64_t>(infoModel.actualArriveTime));
}

}  // namespace

std::shared_ptr<PXMCashOutAuditResultVC> PXMCashOutAuditResultVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    if (parms) {
        const auto found = parms->find("orderNo");
        if (found != parms->end() && !found->second.empty()) {
            return std::make_shared<PXMCashOutAuditResultVC>(found->second);
        }
    }
    // Without the number there is no withdrawal to follow.
    core::Log::error("withdrawal", "orderNo can not be nil");
    return nullptr;
}

PXMCashOutAuditResultVC::PXMCashOutAuditResultVC(std::string orderNo) : orderNo_(std::move(orderNo)) {
    setHidesBottomBarWhenPushed(true);
}

void PXMCashOutAuditResultVC::replaceSummaryAfterWithdrawal(ui::ViewController& summary,
                                                            const std::optional<std::string>& withdrawNo) {
    const auto navigation = summary.navigationController();
    if (!navigation) return;
    if (withdrawNo && !withdrawNo->empty()) {
        auto progress = std::make_shared<PXMCashOutAuditResultVC>(*withdrawNo);
        progress->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(progress, true);
    }
    auto stack = navigation->viewControllers();
    std::erase_if(stack, [&summary](const auto& screen) { return screen.get() == &summary; });
    navigation->setViewControllers(std::move(stack), false);
}

std::string PXMCashOutAuditResultVC::calcuteRemainTimeWithMinutes(int64_t minutes) {
    (void)minutes;
    return stringWithFormat("1-3 %@", {BundleEx::localized("WorkingDay(s)")});
}

std::vector<PXMAuditStepModel> PXMCashOutAuditResultVC::stepsWithInfoModel(const PXMCashOutRecordDTO& infoModel) {
    using Step = PXMAuditStepModel;
    using Table = PXMAuditResultTable;
    const auto text = [](const char* key) { return BundleEx::localized(key); };
    const int64_t status = cashOutStatusOf(infoModel);
    std::vector<Step> steps{Step::step(text("WithDraw_Step_Init"), "", "", PXMAuditStepStatusDone)};
    steps.front().setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    if (cashOutIsInReview(status) || status == PXMTopUpHelper::kStatusProcessing ||
        status == PXMTopUpHelper::kStatusUnknown) {
        const std::string dealing =
            stringWithFormat(text("WithDraw_Step_DealingTips"), {cashOutEstimateText(infoModel)});
        steps.push_back(
            Step::step(cashOutCurrentStepTitle(status), dealing, Table::kProgressIcon, PXMAuditStepStatusCurrent));
        steps.push_back(Step::step(text("WithDraw_Step_AuditComplete"), "", "", PXMAuditStepStatusWaiting));
    } else if (status == PXMTopUpHelper::kStatusSuccess) {
        steps.push_back(Step::step(text("Recharge_History_StatusReview"), "", "", PXMAuditStepStatusDone));
        steps.push_back(Step::step(text("WithDraw_Step_Success"), "", Table::kSuccessIcon, PXMAuditStepStatusCurrent));
    } else if (status == PXMTopUpHelper::kStatusRefunded) {
        steps.push_back(Step::step(text("Withdrawal_History_refunding"), "", "", PXMAuditStepStatusDone));
        steps.push_back(
            Step::step(text("Recharge_History_StatusRefunded"), "", Table::kErrorIcon, PXMAuditStepStatusFailed));
    } else {
        steps.push_back(Step::step(text("Recharge_History_StatusReview"), "", "", PXMAuditStepStatusDone));
        steps.push_back(Step::step(text("WithDraw_Step_Faile"), "", Table::kErrorIcon, PXMAuditStepStatusFailed));
    }
    return steps;
}

ui::AttributedString PXMCashOutAuditResultVC::remarkWithInfoModel(const PXMCashOutRecordDTO& infoModel) {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font font = ui::Font::system(PXMAuditResultTable::kNoteFont);
    const int64_t status = cashOutStatusOf(infoModel);
    const std::string reason = infoModel.failReason.value_or("");
    if (cashOutIsInReview(status)) {
        return ui::AttributedString(
            stringWithFormat(BundleEx::localized("WithDraw_Dealing_Remark"), {cashOutEstimateText(infoModel)}),
            {.font = font, .foregroundColor = theme.titleColor.withAlpha(PXMAuditResultTable::kNoteAlpha)});
    }
    if (status == PXMTopUpHelper::kStatusTimeout || status == PXMTopUpHelper::kStatusFail ||
        status == PXMTopUpHelper::kStatusCancel) {
        return ui::AttributedString(reason, {.font = font, .foregroundColor = PXMAuditStepModel::failedColor()});
    }
    if (status != PXMTopUpHelper::kStatusRefunded) return {};
    ui::AttributedString remark(BundleEx::localized("WithDraw_Failed_Refunded_Remark"),
                                {.font = font, .foregroundColor = theme.subtitleColor});
    if (!reason.empty()) {
        remark.append(ui::AttributedString("\n" + reason, {.font = font, .foregroundColor = PXMAuditStepModel::failedColor()}));
    }
    return remark;
}

void PXMCashOutAuditResultVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Audit_Title"));
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    PXMAuditResultTable::setUp(table);
    registeReuseCellsWithClasses<PXMDrawAuditInfoTableViewCell>(table);
    gpt_recreateMasonries(table, [&root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kCashOutAuditButtonBarHeight));
    });
    getDataInfo();
}

void PXMCashOutAuditResultVC::getDataInfo() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMCashOutNetwork::getDrawRcordDetailWithDrawNo(
        orderNo_, PXMResponseResult::modelClass<PXMCashOutRecordDTO>(),
        core::weakCallback(this, [](PXMCashOutAuditResultVC& self, const PXMResponseResult& result) {
            self.p_didLoad(result);
        }));
}

void PXMCashOutAuditResultVC::p_didLoad(const PXMResponseResult& result) {
    ui::View& root = *view();
    dismissPageLoadView(root);
    const auto record = result.record<PXMCashOutRecordDTO>();
    if (!result.isSuccess() || !record) {
        // No retry: the screen says only that nothing could be shown.
        showPageLoad(root, result.responseCode() == PXMResponseResult::kCodeLocalFailure
                               ? PXMPageLoadConfig::netErrorConfig(nullptr)
                               : PXMPageLoadConfig::emptyConfig(nullptr));
        return;
    }
    infoModel_ = *record;
    p_onUpdateSteper();
    p_setupBottomButton();
    tableView()->reloadData();
}

void PXMCashOutAuditResultVC::p_onUpdateSteper() {
    stepArray_ = infoModel_ ? stepsWithInfoModel(*infoModel_) : std::vector<PXMAuditStepModel>{};
}

void PXMCashOutAuditResultVC::p_setupBottomButton() {
    if (backButton_ || !infoModel_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    const bool revocable = infoModel_->cancelAble;
    const double width = revocable ? (zt_shorterSide() - 2 * kCashOutAuditButtonSide - kCashOutAuditButtonGap) / 2
                                   : zt_shorterSide() - 2 * kCashOutAuditButtonSide;
    const ui::Color back = ui::Color::fromRgbValue(kCashOutAuditBackButtonRgb);
    backButton_ = std::make_shared<ui::Button>();
    backButton_->setTitle(BundleEx::localized("Audit_BackToPlatform"), ui::ControlState::normal);
    backButton_->titleLabel()->setFont(ui::Font::system(kCashOutAuditButtonFont));
    backButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    backButton_->setBackgroundColor(back);
    backButton_->layer()->setCornerRadius(kCashOutAuditButtonCorner);
    backButton_->addTarget(core::weakCallback(this, [](PXMCashOutAuditResultVC& self, auto&&...) {
                               self.p_onCheckAction();
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, backButton_);
    pxm_createMasonries(*backButton_, [&root, width](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kCashOutAuditButtonSide);
        make.width().equalTo(width);
        make.height().equalTo(PXMAuditResultTable::kButtonHeight);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kCashOutAuditButtonBottom));
    });
    if (!revocable) return;
    revokeButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Withdrawal_History_Undo"));
    revokeButton_->setTitle(BundleEx::localized("Recharge_History_StatusRefunded"), ui::ControlState::disabled);
    revokeButton_->addTarget(core::weakCallback(this, [](PXMCashOutAuditResultVC& self, auto&&...) {
                                 self.undoAlert(self.infoModel_ ? self.infoModel_->withdrawNo : std::nullopt);
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, revokeButton_);
    pxm_createMasonries(*revokeButton_, [this, width](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*backButton_)).offset(kCashOutAuditButtonGap);
        make.width().equalTo(width);
        make.height().centerY().equalTo(*backButton_);
    });
}

void PXMCashOutAuditResultVC::p_onCheckAction() {
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
}

void PXMCashOutAuditResultVC::undoAlert(const std::optional<std::string>& withdrawNo) {
    PXMWithdrawalRevoke::showConfirm(shared_from_this(),
                                     core::weakCallback(this, [withdrawNo](PXMCashOutAuditResultVC& self) {
                                         self.undoWithdrawal(withdrawNo);
                                     }));
}

void PXMCashOutAuditResultVC::undoWithdrawal(const std::optional<std::string>& withdrawNo) {
    PXMWithdrawalRevoke::send(shared_from_this(), withdrawNo,
                              core::weakCallback(this, [](PXMCashOutAuditResultVC& self) { self.didRevoke(); }));
}

void PXMCashOutAuditResultVC::didRevoke() {
    if (revokeButton_) revokeButton_->setEnabled(false);
    core::NotificationCenter::defaultCenter().post(kWithdrawUndoSuccessNotification);
}

int PXMCashOutAuditResultVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMCashOutAuditResultVC::numberOfRowsInSection(ui::TableView&, int section) {
    if (section == PXMAuditResultTable::kStepSection) return static_cast<int>(stepArray_.size());
    return infoModel_ ? 2 : 0;
}

std::shared_ptr<ui::TableViewCell> PXMCashOutAuditResultVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    if (indexPath.section == PXMAuditResultTable::kStepSection) {
        return PXMAuditResultTable::stepCell(tableView, indexPath, stepArray_);
    }
    if (indexPath.row == 0 && infoModel_) {
        auto cell = std::dynamic_pointer_cast<PXMDrawAuditInfoTableViewCell>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMDrawAuditInfoTableViewCell>()));
        cell->setDrawInfoModel(*infoModel_);
        return cell;
    }
    return remarkCell(tableView);
}

std::shared_ptr<ui::TableViewCell> PXMCashOutAuditResultVC::remarkCell(ui::TableView& tableView) {
    auto cell = PXMAuditResultTable::noteCell(tableView);
    cell->textLabel()->setAttributedText(infoModel_ ? remarkWithInfoModel(*infoModel_) : ui::AttributedString());
    return cell;
}

std::optional<double> PXMCashOutAuditResultVC::heightForHeaderInSection(ui::TableView&, int section) {
    return section == PXMAuditResultTable::kStepSection ? PXMAuditCardVW::kHeaderHeight : 0;
}

std::shared_ptr<ui::View> PXMCashOutAuditResultVC::viewForHeaderInSection(ui::TableView&, int section) {
    if (section != PXMAuditResultTable::kStepSection) return nullptr;
    return PXMAuditCardVW::headerWithTitle(BundleEx::localized("Withdrawal_Progress"));
}

std::optional<double> PXMCashOutAuditResultVC::heightForFooterInSection(ui::TableView&, int section) {
    return section == PXMAuditResultTable::kStepSection ? PXMAuditCardVW::kFooterHeight : 0;
}

std::shared_ptr<ui::View> PXMCashOutAuditResultVC::viewForFooterInSection(ui::TableView&, int section) {
    if (section != PXMAuditResultTable::kStepSection) return nullptr;
    return PXMAuditCardVW::footer();
}
