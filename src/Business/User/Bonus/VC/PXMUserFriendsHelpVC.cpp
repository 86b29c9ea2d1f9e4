/*
 * Shows the friends' help as a paged ranking under a summary header, with a title that opens the
 * rules when tapped. Each load takes a token from beginPageRequest and comes back through
 * takePage, which drops outdated answers and then either merges the rows or puts the page number
 * back. The rules are asked for once, apart from the pages, and until they are there a tap on the
 * title does nothing.
 */
#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VW/PXMBonusFirendsHelpHD.h"
#include "Business/User/Bonus/VW/PXMBonusFriendsHelpTVCL.h"
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"
#include "Extension/NSString+Format.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kFriendsTitleHeight = 44;
constexpr double kFriendsTipSide = 13;
constexpr double kFriendsTipGap = 5;
constexpr uint32_t kFriendsTitleRgb = 0x2E3459;
constexpr uint32_t kFriendsRuleGreyRgb = 0x868686;

}  // namespace

PXMUserFriendsHelpVC::PXMUserFriendsHelpVC() { setHidesBottomBarWhenPushed(true); }

void PXMUserFriendsHelpVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // Set before p_request, so that the first token names page 1.
    setPageNo(1);
    // Has to precede the request: an answer reaches setModel, which uses header_ unchecked.
    p_setupViews();
    p_request();
    p_requestConfig();
}

void PXMUserFriendsHelpVC::p_setupViews() {
    p_setupTitleView();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::TableView& table = *tableView();
    table.setBackgroundColor(theme.backgroundColor);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(PXMBonusFriendsHelpTVCL::kEstimatedHeight);
    registeReuseCellWithClass<PXMBonusFriendsHelpTVCL>(table);
    header_ = PXMBonusFirendsHelpHD::create();
    table.setTableHeaderView(header_);
    // A refresh only resets the number; the old rows stay until takePage accepts the new page 1.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMUserFriendsHelpVC& page) {
                                  page.setPageNo(1);
                                  page.p_request();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMUserFriendsHelpVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_request();
                                    }));
}

void PXMUserFriendsHelpVC::p_setupTitleView() {
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized("Bonus_Friends_Help"));
    label->setFont(ui::Font::system(16, ui::FontWeight::medium));
    label->setTextColor(ui::Color::fromRgbValue(kFriendsTitleRgb));
    label->setTextAlignment(ui::TextAlignment::center);
    // The limit of 1000 is just ample room for one line; the fitted width places the mark. A title
    // 80 wide puts the mark at 85 and makes the whole view 98 wide, with the mark (44 - 13) / 2 =
    // 15.5 from the top.
    const double labelWidth = label->sizeThatFits({1000, kFriendsTitleHeight}).width;
    label->setFrame({0, 0, labelWidth, kFriendsTitleHeight});
    // Drawn white for the coloured first top-up header; on this white bar the
    // mark takes the title's colour, so that it shows.
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_tip")->withTintColor(label->textColor()));
    icon->setFrame({labelWidth + kFriendsTipGap, (kFriendsTitleHeight - kFriendsTipSide) / 2, kFriendsTipSide, kFriendsTipSide});
    titleView_ = std::make_shared<ui::View>();
    titleView_->setFrame({0, 0, labelWidth + kFriendsTipGap + kFriendsTipSide, kFriendsTitleHeight});
    titleView_->addSubview(label);
    titleView_->addSubview(icon);
    addAction(titleView_, core::weakCallback(this, [](PXMUserFriendsHelpVC& page, auto&&...) { page.p_titleAction(); }));
    navigationItem()->setTitleView(titleView_);
}

void PXMUserFriendsHelpVC::p_request() {
    // Only an empty list gives way to the loading state; a refresh or a further page leaves the
    // rows visible.
    if (rows_.empty()) showPageLoadingView(*tableView());
    // The token is captured by value below, so the answer carries the page it was asked for,
    // whatever pageNo() has become by then.
    const PageRequest request = beginPageRequest();
    PXMUserBonusNetwork::bonusFriendsHelpDetailWithPageNo(
        static_cast<int64_t>(request.pageNo), kPageSize, PXMResponseResult::modelClass<PXMBonusFriendsHelpDetailDTO>(),
        core::weakCallback(this, [request](PXMUserFriendsHelpVC& page, const PXMResponseResult& result) {
            page.takePage(result, request);
        }));
}

void PXMUserFriendsHelpVC::takePage(const PXMResponseResult& result, const PageRequest& request) {
    // A newer request is out; its answer is the one to show.
    if (!isLatestPageRequest(request)) return;
    ui::TableView& table = *tableView();
    // Runs for success and failure alike, but only past the check above, so an outdated answer
    // cannot stop the spinner of the newer load.
    stopRefreshAndInfiniteScrolling(table);
    dismissPageLoadView(table);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Null also for a success that carries no detail record, which is then handled as a failure.
    const auto detail = result.isSuccess() ? result.record<PXMBonusFriendsHelpDetailDTO>() : nullptr;
    if (detail) {
        // The accepted page becomes the current one, so the next load-more asks for the one after
        // it.
        setPageNo(request.pageNo);
        setModel(detail);
        // Page 1 replaces the list and later pages extend it: 20 rows and a second page of 5 give
        // 25, and a refresh that returns 20 gives 20 again.
        if (request.pageNo == 1) rows_.clear();
        rows_.insert(rows_.end(), detail->friendRankingListModel.begin(), detail->friendRankingListModel.end());
        // A page without rows is past the end: no more pages are asked for until a refresh.
        enableInfiniteScrollinginging(table, !detail->friendRankingListModel.empty());
        // Looks at the whole list, not at this page: an empty page 3 after two filled ones keeps
        // the list's background and brings up no empty state.
        table.setBackgroundColor(rows_.empty() ? theme.backgroundColor : theme.darkBackgroundColor);
        table.reloadData();
        if (rows_.empty()) showPageLoad(table, PXMPageLoadConfig::emptyConfig(nullptr));
        return;
    }
    // Takes back the step made by the load-more handler: a failed page 3 sets the number to 2, so
    // the next pull asks for 3 again.
    if (request.pageNo > 1) setPageNo(request.pageNo - 1);
    // A failure must not hide rows that are already loaded; the user gets the server's message, or
    // nothing if it is missing or empty.
    if (!rows_.empty()) {
        const std::optional<std::string>& message = result.responseMessage();
        if (message && !message->empty()) showHUDMessage(*view(), *message);
        return;
    }
    // With no rows to keep, the error state takes over the table. Its retry runs p_request with
    // the number as it stands, which is 1 after a failed first load.
    table.reloadData();
    showPageLoad(table, PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMUserFriendsHelpVC& page) {
                     page.p_request();
                 })));
}

void PXMUserFriendsHelpVC::setModel(const std::shared_ptr<const PXMBonusFriendsHelpDetailDTO>& model) {
    model_ = model;
    // A null model is stored, but the header goes on showing the last one it was given.
    if (!model) return;
    header_->setModel(model);
}

void PXMUserFriendsHelpVC::p_requestConfig() {
    // This request has no loading state and no error message: a missing value leaves
    // friendsRulesModel_ as it is.
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kFriendHelpRuleConfig,
        core::weakCallback(this, [](PXMUserFriendsHelpVC& page, const std::optional<nlohmann::ordered_json>& value) {
            if (value) page.friendsRulesModel_ = PXMBonusFriendsRuleDTO::initWithArray(*value);
        }));
}

ui::AttributedString PXMUserFriendsHelpVC::rulesText() const {
    if (!friendsRulesModel_) return ui::AttributedString();
    const PXMBonusFriendsRuleDTO& rules = *friendsRulesModel_;
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = ui::TextAlignment::justified;
    // The three texts are set apart by blank lines: "A", "B" and "C" become "A\n\nB\n\nC", all in
    // the title colour at first.
    ui::AttributedString text(stringWithFormat("%@\n\n%@\n\n%@", {rules.content1, rules.content2, rules.content3}),
                              {.font = ui::Font::system(12, ui::FontWeight::medium),
                               .foregroundColor = PXMThemeManager::sharedManager().titleColor,
                               .paragraphStyle = paragraph});
    // Turns the middle text grey. If it is empty or not found, the whole text keeps the title
    // colour.
    if (const auto range = text.rangeOf(rules.content2); range && !rules.content2.empty()) {
        text.addAttributes({.foregroundColor = ui::Color::fromRgbValue(kFriendsRuleGreyRgb)}, *range);
    }
    return text;
}

void PXMUserFriendsHelpVC::p_titleAction() {
    // Without rules the text would be empty, so no alert is opened at all.
    if (!friendsRulesModel_) return;
    // A localized "Rules" would read "- Rules -".
    const std::string title = SafeStringsJoin({"- ", BundleEx::localized("Bonus_Friends_Help_Rules"), " -"});
    PXMCouponsTipAlertVW::viewWithTitle(title, rulesText())
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

int PXMUserFriendsHelpVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

// takePage reloads the table after it changes rows_, which keeps this count in step with what the
// table shows.
int PXMUserFriendsHelpVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(rows_.size()); }

std::shared_ptr<ui::TableViewCell> PXMUserFriendsHelpVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMBonusFriendsHelpTVCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMBonusFriendsHelpTVCL>(), indexPath));
    // The cast turns a negative row into a huge number, so the single comparison below rejects
    // both ends of the range.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < rows_.size()) cell->setModel(rows_[row], indexPath.row);
    return cell;
}
