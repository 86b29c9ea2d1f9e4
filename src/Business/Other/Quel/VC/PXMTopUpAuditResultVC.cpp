/*
 * Turns one order number into a progress timeline, an info card and a tip. getDataInfo requests
 * the order, p_didLoad stores it in infoModel_ and derives stepArray_ from it, and the table
 * callbacks read just those two, so both must be current before a reload. The static helpers that
 * map a status to steps, tip text and remaining time touch no screen state. The button takes a
 * separate path: it fetches the agent's contacts, rewrites the links through handleLink and opens
 * the chat.
 */
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditCardVW.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditInfoTVCL.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditResultTable.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"
#include "Extension/NSString+Format.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Log.h"
#include "core/Url.h"
#include "core/AsciiText.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Exclusive limit: 119 minutes still reads as hours, while 120 is already counted in days.
constexpr int64_t kHoursLimitMinutes = 120;
constexpr double kMinutesPerDay = 1440;
constexpr double kTopUpAuditResultButtonSide = 15;
constexpr double kTopUpAuditResultButtonBottom = 10;
constexpr double kButtonFont = 16;
constexpr double kTopUpAuditResultButtonCorner = 3;
constexpr double kTableAboveButton = 8;
// The messaging app's own scheme, the one non-web scheme a contact link may use.
constexpr const char* kMessagingAppScheme = "whatsapp";

// Both the timeline and the tip ask this function, so a status added here changes the two together
// and they can't disagree about a running order.
bool isInProgress(int64_t status) {
    // A review that has passed and an order being processed are still on
    // their way; so, as far as the app can tell, is one in a status it does
    // not know.
    return status == PXMTopUpHelper::kStatusUnknown || status == PXMTopUpHelper::kStatusOrder || status == PXMTopUpHelper::kStatusWait ||
           status == PXMTopUpHelper::kStatusVerifyPass || status == PXMTopUpHelper::kStatusProcessing;
}

// Orders query names for the map in handleLink. Names that differ only in ASCII case compare as
// equal, so "Text" and "text" share one entry.
bool lessIgnoringCase(const std::string& left, const std::string& right) {
    return core::asciiLowercase(left) < core::asciiLowercase(right);
}

}  // namespace

std::shared_ptr<PXMTopUpAuditResultVC> PXMTopUpAuditResultVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    std::optional<std::string> orderNo;
    if (parms) {
        const auto found = parms->find("orderNo");
        // An empty value counts as missing, so "orderNo=" in a route ends up in the same empty
        // state as no parameter at all.
        if (found != parms->end() && !found->second.empty()) orderNo = found->second;
    }
    // The screen is still created after the error, since the route's caller expects one;
    // getDataInfo then shows the empty state without a request.
    if (!orderNo) core::Log::error("deposit", "orderNo can not be nil");
    return std::make_shared<PXMTopUpAuditResultVC>(std::move(orderNo), true);
}

PXMTopUpAuditResultVC::PXMTopUpAuditResultVC(std::optional<std::string> orderNo, bool isFromRecorder)
    : orderNo_(std::move(orderNo)), isFromRecorder_(isFromRecorder) {
    setHidesBottomBarWhenPushed(true);
}

std::string PXMTopUpAuditResultVC::calcuteRemainTimeWithMinutes(int64_t minutes) {
    // Zero is left out on purpose of this branch: 0 minutes falls through and gives "0" with the
    // days unit, while 1 to 119 all give "2" with the hours unit.
    if (minutes > 0 && minutes < kHoursLimitMinutes) return "2" + BundleEx::localized("Hours");
    // The division is done in floating point so that a started day counts in full: 1440 minutes
    // give 1, 1441 give 2, and 120 give 1. A day here is 24 hours; weekends are not considered.
    const auto days = static_cast<int64_t>(std::ceil(static_cast<double>(minutes) / kMinutesPerDay));
    // A negative count rounds up to "-0", which reads as no time left.
    return std::to_string(days == 0 ? 0 : days) + BundleEx::localized("WorkingDays");
}

std::vector<PXMAuditStepModel> PXMTopUpAuditResultVC::stepsWithInfoModel(
    const std::optional<PXMTopUpOrderDetailDTO>& infoModel) {
    using Step = PXMAuditStepModel;
    using Table = PXMAuditResultTable;
    const auto text = [](const char* key) { return BundleEx::localized(key); };
    const int64_t status = PXMTopUpHelper::quelOrderStatusWithStatuString(infoModel ? infoModel->orderStatus
                                                                                    : std::nullopt);
    // This step is common to all outcomes. Each branch below adds exactly two more, which keeps
    // the timeline at three rows whatever the status is.
    std::vector<Step> steps{Step::step(text("Audit_Step_Submited"), "", "", PXMAuditStepStatusDone)};
    if (isInProgress(status)) {
        // Without a loaded order the count is 0, so the tip names zero days. An expectReceiptTime
        // of 2000 would give 2 days, as 2000 / 1440 is about 1.39 and rounds up.
        const std::string remaining = calcuteRemainTimeWithMinutes(infoModel ? infoModel->expectReceiptTime : 0);
        // A status the app does not know reads as its history row reads it.
        const char* title =
            status == PXMTopUpHelper::kStatusUnknown ? "Funding_Status_InProgress" : "Audit_Step_Dealing";
        steps.push_back(Step::step(text(title),
                                   stringWithFormat(text("Audit_Step_DealingTips"), {remaining}), Table::kProgressIcon,
                                   PXMAuditStepStatusCurrent));
        steps.push_back(Step::step(text("Audit_Step_TopupResult"), "", "", PXMAuditStepStatusWaiting));
    } else if (status == PXMTopUpHelper::kStatusSuccess) {
        steps.push_back(Step::step(text("Audit_Step_Review"), "", "", PXMAuditStepStatusDone));
        steps.push_back(
            Step::step(text("Audit_Step_TopupSuccess"), "", Table::kSuccessIcon, PXMAuditStepStatusCurrent));
    } else if (status == PXMTopUpHelper::kStatusTimeout) {
        steps.push_back(Step::step(text("Audit_Step_Overdure"), text("Audit_Step_OverdureTips"), Table::kErrorIcon,
                                   PXMAuditStepStatusFailed));
        steps.push_back(Step::step(text("Audit_Step_TopupResult"), "", "", PXMAuditStepStatusWaiting));
    } else if (status == PXMTopUpHelper::kStatusCancel) {
        steps.push_back(Step::step(text("Audit_Step_Cancel"), "", Table::kErrorIcon, PXMAuditStepStatusFailed));
        steps.push_back(Step::step(text("Audit_Step_TopupResult"), "", "", PXMAuditStepStatusWaiting));
    } else {
        // Takes kStatusFail and every status not matched above, so a status constant added to
        // PXMTopUpHelper shows as a failed top-up until it gets a branch of its own or joins
        // isInProgress.
        steps.push_back(Step::step(text("Audit_Step_Review"), "", "", PXMAuditStepStatusDone));
        steps.push_back(Step::step(text("Audit_Step_TopupFaile"), "", Table::kErrorIcon, PXMAuditStepStatusFailed));
    }
    return steps;
}

std::string PXMTopUpAuditResultVC::tipTextWithInfoModel(const PXMTopUpOrderDetailDTO& infoModel, bool* isFailure) {
    const int64_t status = PXMTopUpHelper::quelOrderStatusWithStatuString(infoModel.orderStatus);
    // Set before any return, so the caller's flag is defined on each path. A null pointer is
    // allowed when only the text is wanted.
    if (isFailure) *isFailure = false;
    if (isInProgress(status)) {
        return stringWithFormat(BundleEx::localized("Audit_Tip_Reviewing"),
                                {calcuteRemainTimeWithMinutes(infoModel.expectReceiptTime)});
    }
    if (status == PXMTopUpHelper::kStatusTimeout || status == PXMTopUpHelper::kStatusFail ||
        status == PXMTopUpHelper::kStatusCancel) {
        if (isFailure) *isFailure = true;
        // The flag stays true even when the server sent no reason; the tip is then an empty
        // string.
        return infoModel.failReason.value_or("");
    }
    return {};
}

std::optional<std::string> PXMTopUpAuditResultVC::handleLink(const std::optional<std::string>& link,
                                                             const std::string& orderNo) {
    if (!link) return std::nullopt;
    auto url = core::Url::parse(*link);
    if (!url || !url->scheme()) return std::nullopt;
    // URL schemes are case-insensitive, so "HTTPS" has to pass the same check as "https".
    const std::string scheme = core::asciiLowercase(*url->scheme());
    if (scheme != "https" && scheme != kMessagingAppScheme) return std::nullopt;
    // The map's comparator type is a plain function pointer, so the function must be passed in; a
    // default-constructed map would hold a null pointer and crash on the first comparison of keys.
    std::map<std::string, std::string, decltype(&lessIgnoringCase)> items(&lessIgnoringCase);
    // Assigning by name makes the last of several equal names win, and an item without a value is
    // kept with an empty one. The query "b=2&a=1&b=3" becomes a=1 and b=3, in that order.
    for (const auto& item : url->queryItems()) items[item.name] = item.value.value_or("");
    // Replaces any text the link already carried. If the link spelled the name "Text", that entry
    // is the one overwritten and its spelling stays, because the map keeps the first key it was
    // given.
    items["text"] = stringWithFormat("%@, %@: %@", {BundleEx::localized("Audit_Result_Payment_Problem"),
                                                    BundleEx::localized("Audit_OrderNumber"), orderNo});
    std::vector<core::UrlQueryItem> query;
    for (const auto& [name, value] : items) query.push_back({name, value});
    // The whole query is swapped for the merged list, so every item that should survive has to be
    // in the map by now.
    url->setQueryItems(query);
    return url->string();
}

void PXMTopUpAuditResultVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Audit_Title"));
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    PXMAuditResultTable::setUp(table);
    registeReuseCellsWithClasses<PXMAuditInfoTVCL>(table);

    // The button is created and placed before the table is constrained, because the table's bottom
    // edge hangs on the button's top.
    checkButton_ = std::make_shared<ui::Button>();
    checkButton_->setTitle(BundleEx::localized("Payment_Problem"), ui::ControlState::normal);
    checkButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    checkButton_->titleLabel()->setFont(ui::Font::system(kButtonFont));
    checkButton_->setBackgroundColor(theme.mainColor);
    checkButton_->layer()->setCornerRadius(kTopUpAuditResultButtonCorner);
    // The screen owns the button, so a handler holding an owning pointer back to the screen would
    // form a cycle and keep both alive. The screen is therefore passed through weakCallback.
    checkButton_->addTarget(core::weakCallback(this, [](PXMTopUpAuditResultVC& self, auto&&...) {
                                self.p_onCheckAction();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, checkButton_);
    pxm_createMasonries(*checkButton_, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kTopUpAuditResultButtonSide);
        make.right().equalTo(root).offset(-kTopUpAuditResultButtonSide);
        make.height().equalTo(PXMAuditResultTable::kButtonHeight);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kTopUpAuditResultButtonBottom));
    });
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*checkButton_)).offset(-kTableAboveButton);
    });
    // Comes last because it may put a loading or empty view on the root straight away, and its
    // answer reloads the table set up above.
    getDataInfo();
}

void PXMTopUpAuditResultVC::viewDidAppear(bool animated) {
    PXMBaseTBVC::viewDidAppear(animated);
    if (isFromRecorder_) return;
    // Done on appearing rather than on loading, so that it takes effect again whenever the user
    // comes back to this screen.
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(false);
}

void PXMTopUpAuditResultVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    if (isFromRecorder_) return;
    // The recognizer belongs to the navigation controller and not to this screen, so leaving it
    // disabled would switch off the swipe for the other screens in the stack too.
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

bool PXMTopUpAuditResultVC::navigationShouldPopOnBackButton() {
    if (isFromRecorder_) return true;
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
    // The pop to the root has been started here, so the caller is told not to pop as well.
    return false;
}

void PXMTopUpAuditResultVC::getDataInfo() {
    ui::View& root = *view();
    if (!orderNo_) {
        // A link without an order has nothing to load.
        showPageLoad(root, PXMPageLoadConfig::emptyConfig(nullptr));
        return;
    }
    showPageLoad(root, PXMPageLoadConfig::loadingConfig());
    PXMTopUpNetwork::getOrderDetailWithOrderNo(
        orderNo_, PXMResponseResult::modelClass<PXMTopUpOrderDetailDTO>(),
        core::weakCallback(this, [](PXMTopUpAuditResultVC& self, const PXMResponseResult& result) {
            self.p_didLoad(result);
        }));
}

void PXMTopUpAuditResultVC::p_didLoad(const PXMResponseResult& result) {
    ui::View& root = *view();
    // Removes the loading view before the outcome is looked at, so an error or empty view never
    // ends up beside it.
    dismissPageLoadView(root);
    // Only this failure offers a retry, which runs getDataInfo again from the start. Other
    // failures, and a success without a record, end in the empty state, which is given no retry
    // callback.
    if (result.responseCode() == PXMResponseResult::kCodeLocalFailure) {
        showPageLoad(root, PXMPageLoadConfig::netErrorConfig(
                               core::weakCallback(this, [](PXMTopUpAuditResultVC& self) { self.getDataInfo(); })));
        return;
    }
    const auto record = result.record<PXMTopUpOrderDetailDTO>();
    if (!result.isSuccess() || !record) {
        showPageLoad(root, PXMPageLoadConfig::emptyConfig(nullptr));
        return;
    }
    // The order matters: the steps are computed from infoModel_, and the reload asks for row
    // counts that depend on both.
    infoModel_ = *record;
    p_onUpdateSteper();
    tableView()->reloadData();
}

void PXMTopUpAuditResultVC::p_onUpdateSteper() { stepArray_ = stepsWithInfoModel(infoModel_); }

int PXMTopUpAuditResultVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMTopUpAuditResultVC::numberOfRowsInSection(ui::TableView&, int section) {
    if (section == PXMAuditResultTable::kStepSection) return static_cast<int>(stepArray_.size());
    // The card and the tip appear together once the order is there. Until then stepArray_ is empty
    // as well, so both sections have no rows.
    return infoModel_ ? 2 : 0;
}

std::shared_ptr<ui::TableViewCell> PXMTopUpAuditResultVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    if (indexPath.section == PXMAuditResultTable::kStepSection) {
        return PXMAuditResultTable::stepCell(tableView, indexPath, stepArray_);
    }
    if (indexPath.row == 0) {
        // Relies on viewDidLoad having registered PXMAuditInfoTVCL under this identifier.
        auto cell = std::dynamic_pointer_cast<PXMAuditInfoTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMAuditInfoTVCL>()));
        cell->setInfoModel(infoModel_);
        return cell;
    }
    return tipCell(tableView);
}

std::shared_ptr<ui::TableViewCell> PXMTopUpAuditResultVC::tipCell(ui::TableView& tableView) {
    auto cell = PXMAuditResultTable::noteCell(tableView);
    auto& label = *cell->textLabel();
    bool isFailure = false;
    label.setText(infoModel_ ? tipTextWithInfoModel(*infoModel_, &isFailure) : std::string());
    // The colour is changed only for a failure; otherwise the cell keeps the one it came with.
    if (isFailure) label.setTextColor(PXMAuditStepModel::failedColor());
    return cell;
}

std::optional<double> PXMTopUpAuditResultVC::heightForHeaderInSection(ui::TableView&, int section) {
    // Goes with viewForHeaderInSection, which returns no view for the card section; change the two
    // together.
    return section == PXMAuditResultTable::kStepSection ? PXMAuditCardVW::kHeaderHeight : 0;
}

std::shared_ptr<ui::View> PXMTopUpAuditResultVC::viewForHeaderInSection(ui::TableView&, int section) {
    if (section != PXMAuditResultTable::kStepSection) return nullptr;
    return PXMAuditCardVW::headerWithTitle(BundleEx::localized("Deposit_Progress"));
}

void PXMTopUpAuditResultVC::p_onCheckAction() {
    showHUDLoading(*view());
    PXMUserAgentNetwork::getAgentInfoModelClass(
        PXMResponseResult::modelClass<PXMUserAgentInfoDTO>(),
        core::weakCallback(this, [](PXMTopUpAuditResultVC& self, const PXMResponseResult& result) {
            self.p_openAgentChannel(result);
        }));
}

void PXMTopUpAuditResultVC::p_openAgentChannel(const PXMResponseResult& result) {
    // Runs ahead of all the early returns, so the loading indicator shown by p_onCheckAction goes
    // away on failure too.
    dismissHUDLoading(*view());
    const auto agent = result.record<PXMUserAgentInfoDTO>();
    if (!result.isSuccess() || !agent || !agent->u_contactInfo) return;
    // A reference into agent, as is the iterator found next, so agent has to stay alive until the
    // links have been passed on.
    const auto& channels = *agent->u_contactInfo;
    const auto channel = std::find_if(channels.begin(), channels.end(),
                                      [](const PXMServiceDTO& each) { return each.u_type() == PXMServiceDTO::kTypeWhatsApp; });
    // An agent without such a channel ends the action quietly, with no link and no customer
    // service screen. With several, the first in the list is used.
    if (channel == channels.end()) return;
    // Before the order has loaded, the number the screen was opened with names it.
    const std::string number = infoModel_ && infoModel_->orderNo ? *infoModel_->orderNo : orderNo_.value_or("");
    // Each link is checked and rewritten on its own, so a rejected app link reaches openUrl as an
    // empty optional while the web link can still be valid. The customer service screen is handed
    // over as a callback for openUrl and is not opened here.
    CommonKit::openUrl(handleLink(channel->appLink, number), handleLink(channel->webLink, number),
                       [] { gotoDefaultCustomServiceController(); });
}
