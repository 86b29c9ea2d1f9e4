/*
 * Builds a page from four joined answers, then lets the list and the month summary reload on their
 * own. The summary and list requests take an optional PXMDispatchGroup: the first load passes one,
 * so the table header is built after its model and texts have had their chance to arrive, and
 * later calls pass nullptr. The section header holds the list's sort and month, which
 * p_requestInviteeList reads at each send. The summary travels through setModel to the avatar and
 * rules views. Callers set the page number before asking for the list, since the request takes its
 * page from it.
 */
#include "Business/Other/Invite/VC/PXMEnticeFriendsCashVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMEmptyTVCL.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VC/PXMEnticeCashHistoryVC.h"
#include "Business/Other/Invite/VW/friends/PXMEnticeFriendsCashCL.h"
#include "Business/Other/Invite/VW/friends/PXMFriendCashRulesVW.h"
#include "Business/Other/Invite/VW/friends/PXMFriendsCashHD.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Util/PXMDispatchGroup.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kFriendsCashCardTop = 12;
// Both side margins together: on a width of 375 the card is 351 wide and starts at x = 12.
constexpr double kFriendsCashCardInset = 24;
constexpr double kFriendsCashCardHeight = 84;
constexpr double kFriendsCashEmptyMinimum = 200;
constexpr double kFriendsCashNavigationHeight = 44;
constexpr int64_t kFriendsCashLoadingLingerMs = 500;
// The colour texts go to fromHex and the result is dereferenced at once, so each has to stay a
// colour it can parse.
constexpr const char* kFriendsCashBackgroundRgb = "f2f2f2";
constexpr const char* kFriendsCashWashTopRgb = "D4EDFF";
constexpr const char* kFriendsCashWashBottomRgb = "F2F2F2";
constexpr const char* kFriendsCashNumberRgb = "FF8900";

// The type is checked first because get<std::string>() throws on a JSON value that is not a
// string. A number, an object or a JSON null therefore counts as no text.
std::optional<std::string> rulesTextOf(const std::optional<nlohmann::ordered_json>& value) {
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

PXMEnticeFriendsCashVC::PXMEnticeFriendsCashVC() { setHidesBottomBarWhenPushed(true); }

void PXMEnticeFriendsCashVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setPageNo(1);
    p_setupViews();
    p_request();
}

void PXMEnticeFriendsCashVC::p_setupViews() {
    setTitle(BundleEx::localized("Invite_Friends_Cash_Friends_Cash"));
    addNormalRightButtonWithImage(*this, ui::Image::named("icon_topup_history"),
                                  core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) { page.p_openHistory(); }))
        ->setIdentifier("friendsCashHistory");
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    table.setBackgroundColor(*ui::Color::fromHex(kFriendsCashBackgroundRgb));
    registeReuseCellWithClass<PXMEnticeFriendsCashCL>(table);
    registeReuseCellWithClass<PXMEmptyTVCL>(table);
    // The pull-down reloads the list alone; the month summary and the rules texts stay as they
    // are.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) {
                                  page.setPageNo(1);
                                  page.p_requestInviteeList(nullptr);
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_requestInviteeList(nullptr);
                                    }));
}

// The first list request already needs the sort and month, so this view is usually made there,
// before the table asks for it. Later calls return the same view, which keeps the user's choice
// across reloads.
const std::shared_ptr<PXMFriendsCashHD>& PXMEnticeFriendsCashVC::sectionHeader() {
    if (!sectionHeader_) {
        sectionHeader_ = PXMFriendsCashHD::init();
        sectionHeader_->setBlock(core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) {
            page.setPageNo(1);
            page.p_requestInviteeList(nullptr);
        }));
    }
    return sectionHeader_;
}

void PXMEnticeFriendsCashVC::p_request() {
    // The first load is one join; later requests go without one.
    auto group = std::make_shared<PXMDispatchGroup>();
    showPageLoadingView(*view());
    p_requestInviterData(group);
    p_requestInviteeList(group);
    // Loads one rules text into the member that the pointer names. The callback locks the page
    // itself and calls leave outside that check, so the group stays balanced even when the page is
    // gone.
    const auto rulesText = [this, group](int64_t type, std::optional<std::string> PXMEnticeFriendsCashVC::*text) {
        group->enter();
        PXMFrontConfigManager::sharedManager().getResultWithType(
            type, [page = core::weakSelf(this), group, text](const std::optional<nlohmann::ordered_json>& value) {
                if (const auto self = page.lock()) (*self).*text = rulesTextOf(value);
                group->leave();
            });
    };
    rulesText(kInviteSuccessTextConfig, &PXMEnticeFriendsCashVC::htmlString1_);
    rulesText(kInviteSuccessRewardRuleConfig, &PXMEnticeFriendsCashVC::htmlString2_);
    // Registered after all four enters; on a group still empty it could fire before any answer.
    // The rules view takes its texts only when it is made, so they have to be in place by now.
    group->notify(core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) {
        page.p_setupHeader();
        // The loading view stays for another 500 ms over the finished header. The page may go away
        // in that time, hence a second weak callback.
        core::dispatchAfter(kFriendsCashLoadingLingerMs, core::weakCallback(&page, [](PXMEnticeFriendsCashVC& shown) {
                                dismissPageLoadView(*shown.view());
                            }));
    }));
}

// A null group means a reload outside the first join, as after a claim. A failed answer leaves the
// previous model in place.
void PXMEnticeFriendsCashVC::p_requestInviterData(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    PXMEnticeNetwork::getInviterDataInCurrentMonthWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataMonthDTO>(),
        [page = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto summary = result.isSuccess() ? result.record<PXMEnticerDataMonthDTO>() : nullptr;
            // The model is set before leave, because the last leave lets the header be built from
            // it.
            if (const auto self = page.lock(); self && summary) self->setModel(summary);
            if (group) group->leave();
        });
}

void PXMEnticeFriendsCashVC::p_requestInviteeList(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    // Fixes the page number for this send, so callers must have set it already. The answer is
    // later compared with this request, not with whatever pageNo says by then.
    const PageRequest request = beginPageRequest();
    const auto& header = sectionHeader();
    PXMEnticeNetwork::getInviteesListWithSortType(
        header->sortType(), header->yearMonth(), static_cast<int64_t>(request.pageNo), kPageSize,
        PXMResponseResult::modelClass<PXMEnticerDataMonthDTO>(),
        [page = core::weakSelf(this), group, request](const PXMResponseResult& result) {
            if (const auto self = page.lock()) self->takeListPage(result.pageAnswer(), request);
            if (group) group->leave();
        });
}

void PXMEnticeFriendsCashVC::takeListPage(const PXMResponseResult& result, const PageRequest& request) {
    // A refresh, a month or a sort asked again since: that answer is the one to show.
    if (!isLatestPageRequest(request) || !tableView()) return;
    ui::TableView& table = *tableView();
    // Runs only after the stale check, so an outdated answer does not end the refresh indicator of
    // the newer request.
    stopRefreshAndInfiniteScrolling(table);
    enableInfiniteScrollinginging(table, result.haveNext());
    if (!result.isSuccess()) {
        // If page 3 fails, the number returns to 2 and the next load-more asks for 3 again, not 4.
        // A failed page 1 has nothing to step back from.
        if (request.pageNo > 1) setPageNo(request.pageNo - 1);
        return;
    }
    setPageNo(request.pageNo);
    std::vector<Record>& rows = dataSourceArray();
    // Cleared only here, after success, so the old rows stay visible while a refresh is out.
    if (request.pageNo == 1) rows.clear();
    // A success whose data is not a list adds no rows; on page 1 that leaves the list empty and
    // the placeholder row shows.
    if (const auto* records = std::get_if<std::vector<Record>>(&result.responseData())) {
        rows.insert(rows.end(), records->begin(), records->end());
    }
    table.reloadData();
}

// The summary may arrive before or after the views exist. It is kept in model_, which
// p_setupTableHeader hands to each view it makes, and passed straight on to views already there.
void PXMEnticeFriendsCashVC::setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model) {
    model_ = std::move(model);
    if (avatarView_) avatarView_->setModel(model_);
    if (ruleView_) ruleView_->setModel(model_);
}

// The gradient takes the header's bounds, so the header must be laid out first.
void PXMEnticeFriendsCashVC::p_setupHeader() {
    p_setupTableHeader();
    createViewGradientLayerWithFrame(*tableHeader_, tableHeader_->bounds(), PXMGradientStyle::topToBottom,
                                     *ui::Color::fromHex(kFriendsCashWashTopRgb),
                                     *ui::Color::fromHex(kFriendsCashWashBottomRgb));
}

// Makes a new container on every call but keeps the avatar and rules views and moves them into it,
// so their state survives a relayout. It runs for the first header and again whenever the rules
// view reports an update.
void PXMEnticeFriendsCashVC::p_setupTableHeader() {
    const double width = zt_shorterSide();
    tableHeader_ = std::make_shared<ui::View>();
    tableHeader_->setBackgroundColor(*ui::Color::fromHex(kFriendsCashBackgroundRgb));
    if (!avatarView_) {
        avatarView_ = std::make_shared<PXMEnticeProgressAvatarVW>();
        avatarView_->setModel(model_);
        avatarView_->textLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Month_Total_Cash"));
        avatarView_->numberLabel()->setTextColor(*ui::Color::fromHex(kFriendsCashNumberRgb));
    }
    if (!ruleView_) {
        ruleView_ = PXMFriendCashRulesVW::initWithHtmlString1(htmlString1_, htmlString2_);
        ruleView_->setModel(model_);
        // The rules view's height feeds the frame of the whole header, so an update there has to
        // lay the header out again. The begin and end calls let the table take the new height as
        // one update.
        ruleView_->setUpdateBlock(core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) {
            page.tableView()->beginUpdates();
            page.p_setupTableHeader();
            page.tableView()->endUpdates();
        }));
        ruleView_->setOnekeyReceiveBlock(
            core::weakCallback(this, [](PXMEnticeFriendsCashVC& page) { page.p_oneKeyReceive(); }));
    }
    const double cardWidth = width - kFriendsCashCardInset;
    avatarView_->setFrame({(width - cardWidth) / 2, kFriendsCashCardTop, cardWidth, kFriendsCashCardHeight});
    // Measured again on each call, since unfolding the rules changes it. With the card from 12 to
    // 96 and rules 200 high, the rules start at 96 and the header is 296 high.
    const double rulesHeight = ruleView_->sizeThatFits({width, 0}).height;
    ruleView_->setFrame({0, avatarView_->frame().maxY(), width, rulesHeight});
    tableHeader_->addSubview(avatarView_);
    tableHeader_->addSubview(ruleView_);
    tableHeader_->setFrame({0, 0, width, ruleView_->frame().maxY()});
    // Handed over last, once the frame holds the final height.
    tableView()->setTableHeaderView(tableHeader_);
}

// The loading HUD goes away on either outcome. Success asks for the summary again, so the figures
// shown after a claim come from the server and not from a local subtraction.
void PXMEnticeFriendsCashVC::p_oneKeyReceive() {
    showHUDLoading(*view());
    PXMEnticeNetwork::postToReceiveCashWithCompletionBlock(
        core::weakCallback(this, [](PXMEnticeFriendsCashVC& page, const PXMResponseResult& result) {
            dismissHUDLoading(*page.view());
            if (result.isSuccess()) page.p_requestInviterData(nullptr);
        }));
}

// Does nothing when the page is not inside a navigation controller.
void PXMEnticeFriendsCashVC::p_openHistory() {
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<PXMEnticeCashHistoryVC>(), true);
    }
}

// Null for a row outside the list, which includes row 0 while the placeholder is showing, and for
// a record of another type.
std::shared_ptr<PXMEnticerDataMonthDTO> PXMEnticeFriendsCashVC::friendAt(int row) const {
    const auto& rows = const_cast<PXMEnticeFriendsCashVC*>(this)->dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    // The row gives a friend without volume "0" in the record it shows.
    return std::const_pointer_cast<PXMEnticerDataMonthDTO>(
        std::dynamic_pointer_cast<const PXMEnticerDataMonthDTO>(rows[static_cast<std::size_t>(row)]));
}

int PXMEnticeFriendsCashVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

// An empty list still has one row, the placeholder. heightForRowAtIndexPath and
// cellForRowAtIndexPath test the same emptiness, and the three have to agree.
int PXMEnticeFriendsCashVC::numberOfRowsInSection(ui::TableView&, int) {
    return std::max<int>(1, static_cast<int>(dataSourceArray().size()));
}

// The placeholder fills what the bar and both headers leave of the view, but at least 200. In a
// view 800 high, adapted headers of 500 give 300, while 700 would leave 100 and so give 200. The
// table header counts as 0 until the first join has built it.
std::optional<double> PXMEnticeFriendsCashVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    if (!dataSourceArray().empty()) return PXMEnticeFriendsCashCL::tableViewRowHeight();
    const double headers = kFriendsCashNavigationHeight + sectionHeader()->frame().height() +
                           (tableHeader_ ? tableHeader_->frame().height() : 0);
    return std::max(kFriendsCashEmptyMinimum, view()->frame().height() - PXMSystemProfile::safeAreaTopAdapter(headers));
}

std::shared_ptr<ui::TableViewCell> PXMEnticeFriendsCashVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    if (dataSourceArray().empty()) {
        return tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMEmptyTVCL>(), indexPath);
    }
    auto cell = std::static_pointer_cast<PXMEnticeFriendsCashCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMEnticeFriendsCashCL>(), indexPath));
    cell->setModel(friendAt(indexPath.row));
    // Cells are reused, so the month flag, index and shade are set on every pass, or a row could
    // show those of another. Shading falls on rows 1, 3, 5 and so on, counted from 0.
    cell->setIsCurrent(sectionHeader()->isCurrent());
    cell->setIndex(indexPath.row);
    cell->setIsGray(indexPath.row % 2 == 1);
    return cell;
}

// The same height is subtracted for the placeholder row, so both follow the section header's
// frame.
std::optional<double> PXMEnticeFriendsCashVC::heightForHeaderInSection(ui::TableView&, int) {
    return sectionHeader()->frame().height();
}

std::shared_ptr<ui::View> PXMEnticeFriendsCashVC::viewForHeaderInSection(ui::TableView&, int) { return sectionHeader(); }
