/*
 * Loads the piggy bank page in rounds and draws its tasks as one rounded card in a grouped table.
 * request() numbers a round and starts four loads whose answers fill the header and the task
 * array; a dispatch group joins them and ends the loading state. viewDidLoad must have created the
 * header before a round starts, which holds because it runs before viewWillAppear. The row methods
 * read the base's data source array, while the section header and footer supply the card's top and
 * bottom edges.
 */
#include "Business/User/Piggy/View/PXMUserPiggyBankViewController.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankPostModel.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankTaskModel.h"
#include "Business/User/Piggy/Network/PXMUserPiggyBankNetwork.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankHeader.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankTaskCell.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPiggyCardInset = 15;
// Equal to the footer's height of 13, so the bottom strip is just tall enough for the whole curve
// of its corners.
constexpr double kPiggyCardRadius = 13;

}  // namespace

void PXMUserPiggyBankViewController::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.darkBackgroundColor);
    ui::TableView& table = *tableView();
    table.setBackgroundColor(theme.darkBackgroundColor);
    // The page hides its navigation bar, and without this the scroll view could push the header
    // down by the safe area.
    table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // Real heights come from each row's constraints; this value only serves as the estimate for
    // rows not yet measured.
    table.setEstimatedRowHeight(PXMUserPiggyBankTaskCell::tableViewRowHeight());
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMUserPiggyBankTaskCell>(table);
    header_ = PXMUserPiggyBankHeader::create();
    table.setTableHeaderView(header_);
    // The table belongs to the page, so its handler holds the page weakly to avoid a cycle.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMUserPiggyBankViewController& page) { page.request(); }));
}

void PXMUserPiggyBankViewController::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    request();
}

// Starts a new round without cancelling the old one. If round 1 is still running when a pull-down
// starts round 2, its answers find 1 != 2 and change nothing, and its notify returns early, so the
// loading view stays until round 2 has finished.
void PXMUserPiggyBankViewController::request() {
    const uint64_t round = ++round_;
    loading_ = true;
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    // Each answer counts only for the latest round; an overtaken round's leave only ends its own group.
    const auto answer = [this, round, group](auto apply) {
        // Entering happens while the load's arguments are being built, before the load itself
        // starts, so even an immediate answer cannot leave the group before it was entered.
        group->enter();
        return core::weakCallback(this, [round, group, apply](PXMUserPiggyBankViewController& page, const auto& result) {
            if (page.isLatestRound(round)) apply(page, result);
            // Outside the check on purpose: failed and overtaken answers must leave as well, or
            // the group would never empty and its notify would not run.
            group->leave();
        });
    };
    PXMUserPiggyBankNetwork::getPiggyBankInfoModelClass(
        PXMResponseResult::ModelClass(), answer([](PXMUserPiggyBankViewController& page, const PXMResponseResult& result) {
            if (result.isSuccess()) page.header_->setBalance(PXMUserPiggyBankNetwork::balanceText(result));
        }));
    PXMUserPiggyBankNetwork::getPiggyBankTasksWithModelClass(
        PXMResponseResult::modelClass<PXMUserPiggyBankTaskModel>(),
        answer([](PXMUserPiggyBankViewController& page, const PXMResponseResult& result) {
            if (!result.isSuccess()) return;
            // A success whose data is not a list of records gives a null pointer here and empties
            // the task list.
            const auto* records = std::get_if<std::vector<Record>>(&result.responseData());
            page.dataSourceArray() = records ? *records : std::vector<Record>();
            page.tableView()->reloadData();
        }));
    PXMUserPiggyBankNetwork::getPiggyBankWithdrawPostsWithModelClass(
        PXMResponseResult::modelClass<PXMUserPiggyBankPostModel>(), 1, kNoticePageSize,
        answer([](PXMUserPiggyBankViewController& page, const PXMResponseResult& result) {
            if (result.isSuccess()) page.header_->setPosts(result.records<PXMUserPiggyBankPostModel>());
        }));
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kPiggyBankRuleConfig,
        answer([](PXMUserPiggyBankViewController& page, const std::optional<nlohmann::ordered_json>& rules) {
            // There is no success check here: the optional goes to the header as it came, empty or
            // not.
            page.header_->setRules(rules);
        }));
    // Registered after the four enters, because a group with nothing entered would notify at once
    // and end the loading state too early.
    group->notify(core::weakCallback(this, [round](PXMUserPiggyBankViewController& page) {
        if (!page.isLatestRound(round)) return;
        page.loading_ = false;
        stopPullDownRefresh(*page.tableView());
        dismissPageLoadView(*page.view());
    }));
}

int PXMUserPiggyBankViewController::numberOfSectionsInTableView(ui::TableView&) {
    // With no tasks there is no section at all, so the card's header and footer disappear too
    // instead of framing nothing.
    return dataSourceArray().empty() ? 0 : 1;
}

int PXMUserPiggyBankViewController::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMUserPiggyBankViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                         const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMUserPiggyBankTaskCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMUserPiggyBankTaskCell>(), indexPath));
    const auto& tasks = dataSourceArray();
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tasks.size()) {
        // A record of another type becomes null in the dynamic cast, and setModel ignores null.
        // The const cast is needed because the array holds const records while the cell takes a
        // mutable model.
        cell->setModel(std::const_pointer_cast<PXMUserPiggyBankTaskModel>(
            std::dynamic_pointer_cast<const PXMUserPiggyBankTaskModel>(tasks[row])));
    }
    // Hides the line under the last task: with 3 tasks, row 2 gives 3 == 3. It is set both ways on
    // each call because a reused cell may have been the last row before. Adding to the row avoids
    // size() - 1, which would wrap round on an empty array.
    cell->seperator()->setHidden(row + 1 == tasks.size());
    return cell;
}

// Makes one end of the card: a full-width strip in the page's colour with an inset strip in the
// card's colour. On a screen 375 wide the inner strip is 375 - 30 = 345, in line with the rows,
// which use the same inset of 15.
std::shared_ptr<ui::View> PXMUserPiggyBankViewController::cardEdge(double height, bool top) const {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto outer = std::make_shared<ui::View>();
    outer->setFrame({0, 0, width, height});
    outer->setBackgroundColor(theme.darkBackgroundColor);
    auto inner = std::make_shared<ui::View>();
    inner->setFrame({kPiggyCardInset, 0, width - 2 * kPiggyCardInset, height});
    inner->setBackgroundColor(theme.backgroundColor);
    inner->layer()->setCornerRadius(kPiggyCardRadius);
    // Rounds just the two outer corners, so the flat side meets the rows without a notch.
    inner->layer()->setMaskedCorners(top ? ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner
                                         : ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner);
    outer->addSubview(inner);
    if (top) {
        auto label = std::make_shared<ui::Label>();
        label->setText(BundleEx::localized("Piggy_Task"));
        label->setFont(ui::Font::system(16, ui::FontWeight::bold));
        label->setTextColor(theme.titleColor);
        const ui::Size size = label->sizeThatFits({inner->frame().width(), height});
        // Puts the title at the bottom of the strip, close to the first row: with a height of 40
        // and text 19 high it starts at 21.
        label->setFrame({kPiggyCardInset, height - size.height, inner->frame().width() - kPiggyCardInset, size.height});
        inner->addSubview(label);
    }
    return outer;
}

std::optional<double> PXMUserPiggyBankViewController::heightForHeaderInSection(ui::TableView&, int) {
    return kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMUserPiggyBankViewController::viewForHeaderInSection(ui::TableView&, int) {
    return cardEdge(kSectionHeaderHeight, true);
}

std::optional<double> PXMUserPiggyBankViewController::heightForFooterInSection(ui::TableView&, int) {
    return kSectionFooterHeight;
}

std::shared_ptr<ui::View> PXMUserPiggyBankViewController::viewForFooterInSection(ui::TableView&, int) {
    return cardEdge(kSectionFooterHeight, false);
}
