/*
 * Shows an inviter's progress list as a one-section table with a card-and-rules header above it
 * and a filter bar as the section header. On load, three requests share one dispatch group: the
 * list fills the rows as soon as its own answer arrives, while the header is built once all three
 * have answered. Pull-down, infinite scroll and filter taps then repeat the list request alone,
 * and p_takeProgressList drops answers that a newer request has overtaken. Row buttons post an
 * action and, once it is accepted, change the shared record and reload the table.
 */
#include "Business/Other/Invite/VC/PXMEnticeProgressVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMEmptyTVCL.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCL.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressHeaderVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressRuleVW.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kProgressPageBackgroundRgb = "f2f2f2";
constexpr const char* kProgressGradientTopRgb = "D4EDFF";
// The same grey as kProgressPageBackgroundRgb, so the gradient ends in the header's flat
// background colour.
constexpr const char* kProgressGradientBottomRgb = "F2F2F2";
constexpr double kProgressCardTop = 12;
constexpr double kProgressNavigationHeight = 44;
constexpr double kProgressEmptyRowMinimum = 200;
constexpr double kProgressRuleCornerRadius = 6;

}  // namespace

std::shared_ptr<PXMEnticeProgressVC> PXMEnticeProgressVC::create() {
    auto page = std::make_shared<PXMEnticeProgressVC>();
    page->setHidesBottomBarWhenPushed(true);
    return page;
}

void PXMEnticeProgressVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    inviteProgressType_.clear();
    setTitle(BundleEx::localized("Invite_Friends_Cash_Invite_Progress"));
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    table.setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // Both cell classes are registered before the first reload, because cellForRowAtIndexPath
    // dequeues them by class identifier.
    registeAllReuseItemsWithClasses<PXMEnticeProgressCL, PXMEmptyTVCL>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMEnticeProgressVC& page) {
                                  // The page number is set before the request starts, since the
                                  // request is stamped with its page at that moment. The null
                                  // group means no page-wide loading view for a refresh.
                                  page.setPageNo(1);
                                  page.p_requestProgressList(nullptr);
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMEnticeProgressVC& page) {
                                        // Raised ahead of the answer; p_takeProgressList lowers it
                                        // again if the page fails.
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_requestProgressList(nullptr);
                                    }));
    setPageNo(1);
    p_request();
}

void PXMEnticeProgressVC::viewDidLayoutSubviews() {
    PXMBaseTBVC::viewDidLayoutSubviews();
    // Layout can run before the first load has finished, when ruleView_ is still null. Once it
    // exists, its two bottom corners are rounded and the top ones stay square against the card.
    if (ruleView_) {
        zt_addRoundedCorners(*ruleView_, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner,
                             {kProgressRuleCornerRadius, kProgressRuleCornerRadius});
    }
}

// Built by whichever table callback asks first, for the view or for its height; both get the same
// instance. The filter callback holds the page weakly, because the page owns the header and a
// strong capture would form a cycle.
const std::shared_ptr<PXMEnticeProgressHeaderVW>& PXMEnticeProgressVC::header() {
    if (!header_) {
        header_ = PXMEnticeProgressHeaderVW::create();
        header_->filterBlock = core::weakCallback(
            this, [](PXMEnticeProgressVC& page, const std::string& code) { page.p_filterChanged(code); });
    }
    return header_;
}

// Works before and after the header is built: without the views the model is just held, and
// p_setupTableHeader hands it over when it creates them.
void PXMEnticeProgressVC::setDataModel(std::shared_ptr<PXMEnticerDataDTO> dataModel) {
    dataModel_ = std::move(dataModel);
    if (avatarView_) avatarView_->setDataModel(dataModel_);
    if (ruleView_) ruleView_->setDataModel(dataModel_);
}

// Null is a normal result here: with an empty list row 0 has no record, and cellForRowAtIndexPath
// then picks the placeholder cell. Casting const away is valid because p_takeProgressList creates
// these records as non-const objects.
std::shared_ptr<PXMEnticeeListDTO> PXMEnticeProgressVC::inviteeAt(int row) {
    const auto& list = dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    // The page owns the records it loaded and marks reminders and claims on them.
    return std::const_pointer_cast<PXMEnticeeListDTO>(
        std::dynamic_pointer_cast<const PXMEnticeeListDTO>(list[static_cast<std::size_t>(row)]));
}

// Requests

void PXMEnticeProgressVC::p_request() {
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    p_requestDataModel(group);
    p_requestProgressList(group);
    group->enter();
    PXMFrontConfigManager::sharedManager().getResultWithType(
        PXMFrontConfigTypeInviterRewardRule,
        [weak = core::weakSelf(this), group](const std::optional<nlohmann::ordered_json>& result) {
            // A failed answer, or one that is not a string, leaves htmlString_ as it was, and the
            // rules view is then built without a text.
            if (const auto page = weak.lock(); page && result && result->is_string()) {
                page->htmlString_ = result->get<std::string>();
            }
            // Outside the check, so the group is balanced even when the request failed or the page
            // is gone.
            group->leave();
        });
    // Registered after all three enters, so the group cannot count as finished before the requests
    // are out.
    group->notify(core::weakCallback(this, [](PXMEnticeProgressVC& page) {
        dismissPageLoadView(*page.view());
        page.p_setupViews();
    }));
}

void PXMEnticeProgressVC::p_requestDataModel(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            const auto record = result.isSuccess() ? result.record<PXMEnticerDataDTO>() : nullptr;
            // The page keeps its own copy of the record. On failure the previous model stays in
            // place.
            if (page && record) page->setDataModel(std::make_shared<PXMEnticerDataDTO>(*record));
            if (group) group->leave();
        });
}

void PXMEnticeProgressVC::p_requestProgressList(const std::shared_ptr<PXMDispatchGroup>& group) {
    // The group is given on the first load and null for refresh, next page and filter, so enter
    // and leave test the same pointer.
    if (group) group->enter();
    // The stamp travels with the callback, which lets p_takeProgressList tell whether another list
    // request has started since.
    const PageRequest request = beginPageRequest();
    PXMEnticeNetwork::getInviteesListWithInviteProgressType(
        inviteProgressType_, static_cast<int64_t>(request.pageNo), kPageSize,
        PXMResponseResult::modelClass<PXMEnticeeListDTO>(),
        [weak = core::weakSelf(this), group, request](const PXMResponseResult& result) {
            if (const auto page = weak.lock()) page->p_takeProgressList(result, request);
            if (group) group->leave();
        });
}

void PXMEnticeProgressVC::p_takeProgressList(const PXMResponseResult& result, const PageRequest& request) {
    // A newer request is out: a refresh or another filter. Its answer is the one to show.
    if (!isLatestPageRequest(request)) return;
    ui::TableView& table = *tableView();
    // Comes after the check above, so an outdated answer leaves the indicator running for the
    // request still out.
    stopRefreshAndInfiniteScrolling(table);
    const bool success = result.isSuccess() && result.isPage();
    enableInfiniteScrollinginging(table, success && result.haveNext());
    if (!success) {
        // A failed page 3 sets the number back to 2, as page 3 brought no rows. The rows already
        // shown are untouched.
        if (request.pageNo > 1) setPageNo(request.pageNo - 1);
        return;
    }
    setPageNo(request.pageNo);
    auto& list = dataSourceArray();
    // Page 1 replaces the list and later pages append: 20 rows from page 1 and 5 from page 2 make
    // 25. Clearing waits for a successful answer, so the old rows stay visible during a refresh.
    if (request.pageNo == 1) list.clear();
    for (const auto& record : result.records<PXMEnticeeListDTO>()) {
        list.push_back(std::make_shared<PXMEnticeeListDTO>(*record));
    }
    table.reloadData();
}

void PXMEnticeProgressVC::p_filterChanged(const std::string& code) {
    // Set before the request, which reads it when sent. An answer for the previous filter that
    // arrives later is dropped as outdated.
    inviteProgressType_ = code;
    setPageNo(1);
    p_requestProgressList(nullptr);
}

// Remind and claim change the row only when the server accepted them.

bool PXMEnticeProgressVC::p_takeActionAnswer(const PXMResponseResult& result) {
    // The loading HUD goes first in both cases, before a failure message is shown on the same
    // view.
    dismissHUDLoading(*view());
    if (result.isSuccess()) return true;
    const std::optional<std::string>& message = result.responseMessage();
    showHUDMessage(*view(), message && !message->empty() ? *message : BundleEx::localized("Net_Error"));
    return false;
}

// The callback captures the record, not its row number, so a reload while the request is out
// cannot mark a different friend. If the list was replaced meanwhile, the change lands on a record
// that is no longer shown.
void PXMEnticeProgressVC::p_remind(const std::shared_ptr<PXMEnticeeListDTO>& model) {
    if (!model) return;
    showHUDLoading(*view());
    PXMEnticeNetwork::postToRemindProgressWithInviteesId(
        model->inviteesId.value_or(""), kRemindType,
        core::weakCallback(this, [model](PXMEnticeProgressVC& page, const PXMResponseResult& result) {
            if (!page.p_takeActionAnswer(result)) return;
            model->firstDepositRemindStatus = true;
            page.tableView()->reloadData();
        }));
}

void PXMEnticeProgressVC::p_receive(const std::shared_ptr<PXMEnticeeListDTO>& model) {
    if (!model) return;
    showHUDLoading(*view());
    PXMEnticeNetwork::postToGetRedpackageWithInviteesId(
        model->inviteesId.value_or(""), model->redPackageUserId.value_or(""),
        core::weakCallback(this, [model](PXMEnticeProgressVC& page, const PXMResponseResult& result) {
            if (!page.p_takeActionAnswer(result)) return;
            // Records the claim as processing, not as paid; the next load of page 1 replaces the
            // record with the server's own status.
            model->kycRedPackageStatus = kKycReceiveProcessing;
            page.tableView()->reloadData();
        }));
}

// Header

void PXMEnticeProgressVC::p_setupViews() {
    // The header must have its frame before the gradient is sized from its bounds.
    p_setupTableHeader();
    p_handleGradientLayer();
}

void PXMEnticeProgressVC::p_setupTableHeader() {
    // Builds the header once. Later data reaches the existing views through setDataModel.
    if (tableHeader_) return;
    const double width = view()->bounds().width();
    tableHeader_ = std::make_shared<ui::View>();
    tableHeader_->setBackgroundColor(*ui::Color::fromHex(kProgressPageBackgroundRgb));
    avatarView_ = std::make_shared<PXMEnticeProgressAvatarVW>();
    avatarView_->setDataModel(dataModel_);
    tableHeader_->addSubview(avatarView_);
    ruleView_ = std::make_shared<PXMEnticeProgressRuleVW>(htmlString_);
    ruleView_->setDataModel(dataModel_);
    tableHeader_->addSubview(ruleView_);

    const ui::Size card = avatarView_->frame().size;
    // The card keeps its own size and is centred: in a 375 wide view a 345 wide card starts at x =
    // 15.
    avatarView_->setFrame({(width - card.width) / 2, kProgressCardTop, card.width, card.height});
    const double rulesTop = kProgressCardTop + card.height;
    // The width is fixed and the height is asked for. With a card 150 high the rules start at 12 +
    // 150 = 162, and the header ends where they do.
    const double rulesHeight = ruleView_->sizeThatFits({width, 0}).height;
    ruleView_->setFrame({0, rulesTop, width, rulesHeight});
    tableHeader_->setFrame({0, 0, width, rulesTop + rulesHeight});
    tableView()->setTableHeaderView(tableHeader_);
    // The placeholder row's height depends on the header's, so rows that were measured before the
    // header existed are measured again.
    tableView()->reloadData();
}

void PXMEnticeProgressVC::p_handleGradientLayer() {
    if (!tableHeader_) return;
    createViewGradientLayerWithFrame(*tableHeader_, tableHeader_->bounds(), PXMGradientStyle::topToBottom,
                                     *ui::Color::fromHex(kProgressGradientTopRgb),
                                     *ui::Color::fromHex(kProgressGradientBottomRgb));
}

// Table

int PXMEnticeProgressVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMEnticeProgressVC::numberOfRowsInSection(ui::TableView&, int) {
    // An empty list still reports one row, which holds the placeholder.
    return std::max(1, static_cast<int>(dataSourceArray().size()));
}

std::shared_ptr<ui::TableViewCell> PXMEnticeProgressVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    const auto invitee = inviteeAt(indexPath.row);
    if (!invitee) {
        return tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMEmptyTVCL>(), indexPath);
    }
    auto cell = std::static_pointer_cast<PXMEnticeProgressCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMEnticeProgressCL>(), indexPath));
    cell->setModel(invitee);
    // Cells are reused, so both callbacks are set again on each dequeue; otherwise a button would
    // act on the friend the cell showed before.
    cell->remindBlock = core::weakCallback(this, [invitee](PXMEnticeProgressVC& page) { page.p_remind(invitee); });
    cell->receiveBlock = core::weakCallback(this, [invitee](PXMEnticeProgressVC& page) { page.p_receive(invitee); });
    return cell;
}

std::optional<double> PXMEnticeProgressVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    if (!dataSourceArray().empty()) return PXMEnticeProgressCL::tableViewRowHeight();
    const double headerHeight = tableHeader_ ? tableHeader_->frame().height() : 0;
    const double above = PXMSystemProfile::safeAreaTopAdapter(kProgressNavigationHeight + PXMEnticeProgressHeaderVW::kHeight +
                                                              headerHeight);
    // The placeholder fills what the bars and headers leave free, but not below the minimum: in a
    // view 800 high with 500 above it gets 300, with 700 above it gets 200 instead of 100.
    return std::max(kProgressEmptyRowMinimum, view()->bounds().height() - above);
}

std::shared_ptr<ui::View> PXMEnticeProgressVC::viewForHeaderInSection(ui::TableView&, int) { return header(); }

std::optional<double> PXMEnticeProgressVC::heightForHeaderInSection(ui::TableView&, int) {
    return header()->frame().height();
}
