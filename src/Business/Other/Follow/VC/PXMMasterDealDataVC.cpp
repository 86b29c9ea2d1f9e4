/*
 * Builds a table page whose header shows the user's profile and whose sections show progress
 * records, one section per record. viewDidLoad lays out the views and then sends two requests that
 * share one PXMDispatchGroup. The profile answer goes to header_; the progress answer fills
 * dataSourceArray(), which the table callbacks read back through recordAt. The group's notify
 * takes the page-load view away once both requests have left the group.
 */
#include "Business/Other/Follow/VC/PXMMasterDealDataVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataHeaderVW.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <algorithm>

// The flag has to be in place when the page is pushed, which is before viewDidLoad runs.
PXMMasterDealDataVC::PXMMasterDealDataVC() { setHidesBottomBarWhenPushed(true); }

// Gives null for an index outside the list and for a record of another type, so callers must
// check. With two records, 0 and 1 are in range, while -1 and 2 give null. The const_cast reaches
// dataSourceArray() from a const method; the list is only read here.
std::shared_ptr<const PXMMasterRecordDTO> PXMMasterDealDataVC::recordAt(int index) const {
    const auto& list = const_cast<PXMMasterDealDataVC*>(this)->dataSourceArray();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMMasterRecordDTO>(list[static_cast<std::size_t>(index)]);
}

// The views come before the requests, because the profile answer writes through header_ without a
// null check.
void PXMMasterDealDataVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    p_reqeust();
}

void PXMMasterDealDataVC::p_setupViews() {
    p_setupNavigationView();
    header_ = PXMMasterDealDataHeaderVW::create();
    // shared_from_this needs a shared_ptr that already owns the page, so this setup can't move
    // into the constructor.
    header_->setWeakSuperVC(shared_from_this());
    ui::TableView& table = *tableView();
    // The header runs under the status bar and the floating bar.
    table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    table.setTableHeaderView(header_);
    table.setRowHeight(PXMMasterDealDataNewCL::tableViewRowHeight());
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMMasterDealDataNewCL>(table);
    // The bar floats over the table, so it has to be the front view or the rows would cover it
    // while scrolling.
    view()->bringSubviewToFront(navigationView_.get());
}

void PXMMasterDealDataVC::p_setupNavigationView() {
    navigationView_ = PXMUserBonusNavigationVW::create();
    navigationView_->setWeakSuperVC(shared_from_this());
    navigationView_->setBlackStyle(true);
    navigationView_->hiddenRightButton();
    navigationView_->setTitle(BundleEx::localized("Genius_TransCation_Data"));
    view()->addSubview(navigationView_);
}

// Both requests enter the group before notify is registered. Registered earlier, notify would find
// the count at zero and could take the loading state away before an answer had come.
void PXMMasterDealDataVC::p_reqeust() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    auto group = std::make_shared<PXMDispatchGroup>();
    p_requestInfo(group);
    p_requestRecord(group);
    group->notify(core::weakCallback(this, [](PXMMasterDealDataVC& page) { dismissPageLoadView(*page.view()); }));
}

void PXMMasterDealDataVC::p_requestInfo(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    const auto& user = PXMUserManager::sharedManager().user();
    // Without a user id the enter above is undone at once, so the group waits for the progress
    // request alone.
    if (!user || !user->userId || user->userId->empty()) {
        group->leave();
        return;
    }
    PXMMasterNetwork::geniusGeniusInfo(
        PXMResponseResult::modelClass<PXMMasterInfoDTO>(), user->userId, std::nullopt,
        core::weakCallback(this, [group](PXMMasterDealDataVC& page, const PXMResponseResult& result) {
            // This path doesn't leave the group, so notify doesn't run and the error state put up
            // here isn't dismissed by it.
            if (!result.isSuccess()) {
                showPageLoad(*page.view(), PXMPageLoadConfig::netErrorConfig(nullptr));
                return;
            }
            // The header gets its own copy of the record. A success that carries no profile leaves
            // the header as it is and still leaves the group.
            if (const auto record = result.record<PXMMasterInfoDTO>()) {
                page.header_->setModel(std::make_shared<PXMMasterInfoDTO>(*record));
            }
            group->leave();
        }));
}

void PXMMasterDealDataVC::p_requestRecord(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMMasterNetwork::geniusAlternativeProgressWithModelClass(
        PXMResponseResult::modelClass<PXMMasterRecordDTO>(),
        core::weakCallback(this, [group](PXMMasterDealDataVC& page, const PXMResponseResult& result) {
            // The loading state goes; a failed profile's state stays, so that
            // the header's blanks never read as the user's figures.
            const auto state = pageLoadView(*page.view());
            if (state && state->config() && state->config()->isLoading) dismissPageLoadView(*page.view());
            if (result.isSuccess()) {
                // An answer that is no list of records shows no sections.
                page.dataSourceArray().clear();
                for (auto& record : result.records<PXMMasterRecordDTO>()) page.dataSourceArray().push_back(record);
                page.tableView()->reloadData();
            }
            // Reached on success and on failure, so a failed progress request doesn't hold up the
            // group; it shows no message and keeps the list as it was.
            group->leave();
        }));
}

int PXMMasterDealDataVC::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(dataSourceArray().size());
}

int PXMMasterDealDataVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMMasterDealDataVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterDealDataNewCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMMasterDealDataNewCL>(), indexPath));
    // The flag is false for the first section and true for later ones, the same split that
    // viewForHeaderInSection uses for its week and month titles. Both rely on the answer listing
    // the week's record first.
    cell->handleModel(recordAt(indexPath.section), indexPath.section != 0);
    return cell;
}

std::optional<double> PXMMasterDealDataVC::heightForHeaderInSection(ui::TableView&, int) {
    return kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMMasterDealDataVC::viewForHeaderInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, kSectionHeaderHeight});
    header->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized(section == 0 ? "Genius_History_Current_Week" : "Genius_History_Current_Month"));
    title->setFont(ui::Font::system(16, ui::FontWeight::bold));
    title->setTextColor(theme.titleColor);
    // The title takes at most half the width, so a long translation still leaves room for the
    // dates: 187.5 on a screen 375 wide.
    const double titleWidth = std::min(title->sizeThatFits({width, 20}).width, width / 2);
    // The top is 44 - 5 - 20 = 19, so the title ends at 39, 5 above the rows.
    title->setFrame({15, kSectionHeaderHeight - 5 - 20, titleWidth, 20});
    auto dates = std::make_shared<ui::Label>();
    // Without a record the dates stay blank and the title still shows.
    if (const auto record = recordAt(section)) {
        dates->setText(PXMMasterRecordDTO::dateText(record->startTime, "MM/dd") + " - " +
                       PXMMasterRecordDTO::dateText(record->endTime, "MM/dd"));
    }
    dates->setFont(ui::Font::system(12, ui::FontWeight::medium));
    dates->setTextColor(*ui::Color::fromHex("9296B9"));
    const double datesX = title->frame().maxX() + 13;
    // The dates share the title's bottom edge: 39 - 16 = 23. On a screen 375 wide with a title 100
    // wide, datesX is 15 + 100 + 13 = 128 and the width is 375 - 15 - 128 = 232. The max keeps the
    // width from going negative.
    dates->setFrame({datesX, title->frame().maxY() - 16, std::max(0.0, width - 15 - datesX), 16});
    header->addSubview(title);
    header->addSubview(dates);
    return header;
}

void PXMMasterDealDataVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // navigationView_ is null until p_setupViews has run, and a scroll reported before then is
    // ignored.
    if (navigationView_) navigationView_->handle(scrollView.contentOffset().y);
}
