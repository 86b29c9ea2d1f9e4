/*
 * Runs the daily ranking page in two steps: it first asks for the days on offer, then for the
 * chosen day's ranking, page by page. takeDays picks the first day and starts the ranking request;
 * chooseDay, a pull-down and load-more start later ones, and takeProfit turns the newest answer
 * into rows. The requests read daysAgo_ and the page number, so both must be set before
 * p_requestProfit runs. The day list and its cover float over the table and are placed again on
 * each layout and scroll.
 */
#include "Business/Other/Rank/VC/PXMMasterProfitRankVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Rank/VW/PXMProfitRankCL.h"
#include "Business/Other/Rank/VW/PXMProfitRankCurrentVW.h"
#include "Business/Other/Rank/VW/PXMProfitRankDateVW.h"
#include "Business/Other/Rank/VW/PXMProfitRankHeaderVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

namespace {

// Equals the first 20 in kTableHeaderHeight, which is 20 + 70 + 24 = 114; change both together, or
// the gap below the bar shifts.
constexpr double kProfitPageBarTop = 20;
constexpr double kProfitPageCoverAlpha = 0.6;
constexpr double kProfitPageEmptyTop = 30;
constexpr double kProfitPageEmptyImageSide = 120;
constexpr double kProfitPageEmptyTitleHeight = 20;

}  // namespace

// With the section head's height as H, offset 0 gives 114 + H, 50 gives 64 + H and a pull to -30
// gives 144 + H. Past 114 the head is pinned, so the result stays at H; both branches agree at 114
// itself.
double PXMMasterProfitRankVC::dropDownTopForOffset(double offsetY) {
    if (offsetY > kTableHeaderHeight) return PXMProfitRankHeaderVW::kHeight;
    return kTableHeaderHeight + PXMProfitRankHeaderVW::kHeight - offsetY;
}

void PXMMasterProfitRankVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    daysAgo_ = 0;
    // Views come before the request, because takeDays uses the empty view and the day list without
    // a null check.
    p_setupViews();
    p_requestDate();
}

// Made on first use and then kept: the table gets this same view whenever it asks for the section
// head, so the chosen day and the arrow's state outlast a reload.
const std::shared_ptr<PXMProfitRankHeaderVW>& PXMMasterProfitRankVC::header() {
    if (header_) return header_;
    header_ = PXMProfitRankHeaderVW::initWithFrame({0, 0, zt_shorterSide(), PXMProfitRankHeaderVW::kHeight});
    header_->setBlock(core::weakCallback(this, [](PXMMasterProfitRankVC& page, bool open) { page.showDropDown(open); }));
    // The day selector heads the rows: a failed state of the rows lies under it.
    keepAbovePageStates(*header_);
    return header_;
}

void PXMMasterProfitRankVC::p_setupViews() {
    const double width = zt_shorterSide();
    view()->setBackgroundColor(ui::Color::clear());
    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());

    currentView_ = PXMProfitRankCurrentVW::init();
    headerView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kTableHeaderHeight});
    headerView_->setBackgroundColor(ui::Color::clear());
    currentView_->setFrame({PXMThemeManager::sharedManager().xPadding, kProfitPageBarTop, currentView_->frame().width(),
                            PXMProfitRankCurrentVW::kHeight});
    headerView_->addSubview(currentView_);
    table.setTableHeaderView(headerView_);

    registeReuseCellWithClass<PXMProfitRankCL>(table);
    table.setRowHeight(PXMProfitRankCL::tableViewRowHeight());
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    table.setTableFooterView(std::make_shared<ui::View>());
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterProfitRankVC& page) {
                                  // Without its days the page has no day to rank: those come first.
                                  if (!page.daysKnown()) {
                                      page.p_requestDate();
                                      return;
                                  }
                                  page.setPageNo(1);
                                  page.p_requestProfit();
                              }));
    // The page number goes up before the request, which carries it; takeProfit takes it back down
    // if the page fails.
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMasterProfitRankVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_requestProfit();
                                    }));

    setupEmptyView();
    // Added after the empty view and before the day list, so the cover dims the empty tip while
    // the list stays bright above it.
    cover_ = std::make_shared<ui::View>(view()->bounds());
    cover_->setBackgroundColor(ui::Color::black(kProfitPageCoverAlpha));
    cover_->setHidden(true);
    view()->addSubview(cover_);
    dateView_ = PXMProfitRankDateVW::init();
    dateView_->setBlock(
        core::weakCallback(this, [](PXMMasterProfitRankVC& page, const PXMProfitTimeDTO& day) { page.chooseDay(day); }));
    dateView_->setHidden(true);
    view()->addSubview(dateView_);
    placeDropDown();
}

// Hangs on the page, not on the table, so it stays put while the table scrolls. Its top leaves
// room for the own-rank bar and the section head, plus 30 points.
void PXMMasterProfitRankVC::setupEmptyView() {
    const double width = zt_shorterSide();
    const double top = kTableHeaderHeight + PXMProfitRankHeaderVW::kHeight + kProfitPageEmptyTop;
    emptyView_ = std::make_shared<ui::View>(
        ui::Rect{0, top, width, kProfitPageEmptyImageSide + kProfitPageEmptyTitleHeight});
    // Touches pass through to what lies beneath, so an empty page can still be pulled to refresh.
    emptyView_->setUserInteractionEnabled(false);
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("icon_load_nodata"));
    image->setContentMode(ui::ContentMode::scaleAspectFit);
    image->setFrame({(width - kProfitPageEmptyImageSide) / 2, 0, kProfitPageEmptyImageSide, kProfitPageEmptyImageSide});
    auto title = std::make_shared<ui::Label>(
        ui::Rect{0, kProfitPageEmptyImageSide, width, kProfitPageEmptyTitleHeight});
    title->setText(BundleEx::localized("Load_Tip_Empty"));
    title->setFont(ui::Font::system(14));
    // The page is transparent over the leaderboard's dark background.
    title->setTextColor(ui::Color::white(0.5));
    title->setTextAlignment(ui::TextAlignment::center);
    emptyView_->addSubview(image);
    emptyView_->addSubview(title);
    emptyView_->setHidden(true);
    view()->addSubview(emptyView_);
}

void PXMMasterProfitRankVC::viewDidLayoutSubviews() {
    PXMCommonPagerChildViewController::viewDidLayoutSubviews();
    placeDropDown();
}

void PXMMasterProfitRankVC::placeDropDown() {
    // A layout or a scroll may come before p_setupViews has made both views.
    if (!cover_ || !dateView_) return;
    const auto& table = tableView();
    const double top = dropDownTopForOffset(table ? table->contentOffset().y : 0);
    const ui::Rect bounds = view()->bounds();
    // On a view shorter than top the height would be negative: 100 high with top 160 gives 0, not
    // -60.
    cover_->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
    dateView_->setFrame({0, top, dateView_->frame().width(), PXMProfitRankDateVW::kHeight});
}

void PXMMasterProfitRankVC::scrollViewDidScroll(ui::ScrollView&) { placeDropDown(); }

bool PXMMasterProfitRankVC::daysKnown() const { return dateView_ && !dateView_->datas().empty(); }

void PXMMasterProfitRankVC::showDropDown(bool open) {
    // Without its days the selector has none to offer: it asks for them again.
    if (open && !daysKnown()) {
        // Nothing opens yet, so the arrow goes back; takeDays selects it again if the days come.
        header()->arrowButton()->setSelected(false);
        openWhenDaysCome_ = true;
        p_requestDate();
        return;
    }
    cover_->setHidden(!open);
    dateView_->setHidden(!open);
    if (open) placeDropDown();
}

// Requests

void PXMMasterProfitRankVC::p_requestDate() {
    showSkeleton();
    PXMMasterNetwork::getProfitTimeWithModelClass(
        PXMResponseResult::modelClass<PXMProfitTimeDTO>(),
        core::weakCallback(this, [](PXMMasterProfitRankVC& page, const PXMResponseResult& result) { page.takeDays(result); }));
}

void PXMMasterProfitRankVC::takeDays(const PXMResponseResult& result) {
    hiddenSkeleton();
    stopRefreshAndInfiniteScrolling(*tableView());
    dismissPageLoadView(*tableView());
    // Read and cleared before the exits below, so that a tap counts for one answer only: after a
    // failure, Retry loads the days without opening the list.
    const bool open = std::exchange(openWhenDaysCome_, false);
    if (!result.isSuccess()) {
        showDaysFailed();
        return;
    }
    std::vector<PXMProfitTimeDTO> days;
    for (const auto& day : result.records<PXMProfitTimeDTO>()) days.push_back(*day);
    // No day to rank is an empty leaderboard, not a network fault.
    emptyView_->setHidden(!days.empty());
    if (days.empty()) return;
    // The first day is read before setDatas, because the move there gives the vector away.
    header()->setDaysAgo(days.front());
    daysAgo_ = days.front().daysAgo;
    dateView_->setDatas(std::move(days));
    p_requestProfit();
    // Only after setDatas: showDropDown(true) without days would set the flag and ask for them
    // again.
    if (open) {
        header()->arrowButton()->setSelected(true);
        showDropDown(true);
    }
}

void PXMMasterProfitRankVC::showDaysFailed() {
    auto failed = PXMPageLoadConfig::netErrorConfig(
        core::weakCallback(this, [](PXMMasterProfitRankVC& page) { page.p_requestDate(); }));
    // The page is transparent over the leaderboard's dark background.
    if (failed->titleAttr) {
        failed->titleAttr->addAttributes(ui::TextAttributes{.foregroundColor = ui::Color::white(0.5)},
                                         {0, failed->titleAttr->length()});
    }
    // On the list, so that its own bar and its day selector stay above the state.
    showPageLoad(*tableView(), std::move(failed));
}

void PXMMasterProfitRankVC::p_requestProfit() {
    // The request keeps the page number it was sent with and goes into the callback by value,
    // since the page's own number may have changed by the time the answer comes.
    const PageRequest request = beginPageRequest();
    PXMMasterNetwork::profitRankingList(
        PXMResponseResult::modelClass<PXMProfitRankDTO>(), daysAgo_, static_cast<int64_t>(request.pageNo), kPageSize,
        core::weakCallback(this, [request](PXMMasterProfitRankVC& page, const PXMResponseResult& result) {
            page.takeProfit(result, request);
        }));
}

void PXMMasterProfitRankVC::takeProfit(const PXMResponseResult& result, const PageRequest& request) {
    // A page of a day or a refresh left behind: the rows belong to the newer request.
    if (!isLatestPageRequest(request)) return;
    ui::TableView& table = *tableView();
    hiddenSkeleton();
    stopRefreshAndInfiniteScrolling(table);
    // Opening the sign-in page does not end the method: the success test below still decides about
    // the page number and the rows.
    if (result.responseCode() == PXMResponseResult::kCodeSignInExpired) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
    }
    if (!result.isSuccess()) {
        // The next load-more asks for the page that failed again.
        if (request.pageNo > 1) setPageNo(request.pageNo - 1);
        return;
    }
    const auto answer = result.record<PXMProfitRankDTO>();
    const auto own = answer ? answer->u_currentUserProfitInfo() : std::nullopt;
    // Without an own entry in the answer the bar gets a null model in place of the earlier one.
    currentView_->setModel(own ? std::make_shared<const PXMProfitRankListDTO>(*own) : nullptr);
    enableInfiniteScrollinginging(table, result.haveNext());
    // Cleared only once the first page has arrived, so the earlier rows stay in view during the
    // wait; later pages are appended.
    if (request.pageNo == 1) dataSourceArray().clear();
    if (answer) {
        for (const auto& entry : answer->u_profitRankingList()) {
            dataSourceArray().push_back(std::make_shared<const PXMProfitRankListDTO>(entry));
        }
    }
    emptyView_->setHidden(!dataSourceArray().empty());
    table.reloadData();
}

// Day and page number are set before the request that reads them. Taking the same day again
// reloads it, as there is no test for a change.
void PXMMasterProfitRankVC::chooseDay(const PXMProfitTimeDTO& day) {
    daysAgo_ = day.daysAgo;
    header()->setDaysAgo(day);
    header()->arrowButton()->setSelected(false);
    showDropDown(false);
    setPageNo(1);
    p_requestProfit();
}

// Table

std::shared_ptr<const PXMProfitRankListDTO> PXMMasterProfitRankVC::entryAt(int row) {
    const auto& rows = dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMProfitRankListDTO>(rows[static_cast<std::size_t>(row)]);
}

int PXMMasterProfitRankVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMasterProfitRankVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMMasterProfitRankVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMProfitRankCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMProfitRankCL>(), indexPath));
    cell->setModel(entryAt(indexPath.row));
    return cell;
}

// dropDownTopForOffset counts on this height; another one here would part the day list from the
// head.
std::optional<double> PXMMasterProfitRankVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMProfitRankHeaderVW::kHeight;
}

std::shared_ptr<ui::View> PXMMasterProfitRankVC::viewForHeaderInSection(ui::TableView&, int) { return header(); }

std::optional<double> PXMMasterProfitRankVC::heightForFooterInSection(ui::TableView&, int) { return 0.01; }

std::shared_ptr<ui::View> PXMMasterProfitRankVC::viewForFooterInSection(ui::TableView&, int) {
    return std::make_shared<ui::View>();
}
