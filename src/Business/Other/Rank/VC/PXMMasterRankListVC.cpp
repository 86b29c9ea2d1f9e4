/*
 * Shows a week's or a month's ranking of masters, with the leading places in the table head and
 * the rest as rows, over a fixed bottom bar that leads to the user's own data. A period change or
 * a pull-down runs p_request, and takeRanking or takeFailure then settles the rows, the head and
 * the state shown. isMonth_ is the period asked for and shownIsMonth_ the one the rows belong to;
 * they can differ while a change is under way or after it failed. The row count and the row lookup
 * both depend on whether the entries fill the podium.
 */
#include "Business/Other/Rank/VC/PXMMasterRankListVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterDealDataVC.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kMasterPageGoldRgb = "FCE699";
constexpr double kMasterPageBarBorder = 0.5;
constexpr double kMasterPageBarRadius = 12;
constexpr double kMasterPageAvatarSide = 34;
constexpr double kMasterPageAvatarLeft = 25;
constexpr double kMasterPageAvatarTop = 15;
constexpr double kMasterPageLabelGap = 8;
constexpr double kMasterPageButtonHeight = 32;
constexpr double kMasterPageButtonPadding = 40;
constexpr double kMasterPageButtonRight = 15;
constexpr double kMasterPageSectionRight = 15;
constexpr const char* kMasterPagePlaceholder = "icon_default_profile_photo";

ui::Color masterPageGold() { return *ui::Color::fromHex(kMasterPageGoldRgb); }

}  // namespace

// From kPodiumPlaces entries up, the head takes that many: exactly kPodiumPlaces leave 0 rows, one
// more leaves 1. With fewer there is no podium and each entry is a row.
std::size_t PXMMasterRankListVC::rowCountForEntries(std::size_t entries) {
    return entries >= kPodiumPlaces ? entries - kPodiumPlaces : entries;
}

// Must keep the threshold of rowCountForEntries, or rows would skip or repeat entries. With the
// podium full, row 0 is entry kPodiumPlaces; without it, row 0 is entry 0.
std::size_t PXMMasterRankListVC::entryIndexForRow(std::size_t row, std::size_t entries) {
    return entries >= kPodiumPlaces ? row + kPodiumPlaces : row;
}

void PXMMasterRankListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    p_setupViews();
    p_request();
}

void PXMMasterRankListVC::p_setupViews() {
    view()->setBackgroundColor(ui::Color::clear());
    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());

    // Both heads are made once and take turns as the table's head: header_ with the podium,
    // dateHeader_ without. They share one callback, so either can change the period.
    header_ = PXMMasterRankHeaderView::create();
    header_->setMasterType(isMonth_ ? "MONTH" : "WEEK");
    dateHeader_ = PXMMasterRankDateHeaderView::create();
    const auto period = core::weakCallback(this, [](PXMMasterRankListVC& page, bool month) { page.changePeriod(month); });
    header_->setBlock(period);
    dateHeader_->setBlock(period);
    // The period switch is there before any answer, and through a failed one.
    showDateHeader(std::nullopt);

    p_setupBottom();
    // The bottom bar reaches a point past each side to hide its side
    // borders: the page clips it, or it would show on the page beside.
    view()->setClipsToBounds(true);

    table.setTableFooterView(std::make_shared<ui::View>());
    table.setRowHeight(PXMMasterRankTVCL::tableViewRowHeight());
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // Keeps the last row clear of the bottom bar when scrolled to the end. It reads the bar's
    // height, so p_setupBottom must have run.
    table.setContentInset({0, 0, bottomView_->frame().height(), 0});
    registeReuseCellWithClass<PXMMasterRankTVCL>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterRankListVC& page) { page.p_request(); }));
}

// Lays out the bar from both ends: the avatar at the left, the button at the right as wide as its
// text needs, and the label in what is left between them.
void PXMMasterRankListVC::p_setupBottom() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double height = PXMSystemProfile::safeAreaBottomAdapter(0) > 0 ? kBottomHeightWithSafeArea : kBottomHeight;
    bottomView_ = std::make_shared<ui::View>();
    bottomView_->setBackgroundColor(ui::Color::black());
    bottomView_->layer()->setBorderColor(masterPageGold());
    bottomView_->layer()->setBorderWidth(kMasterPageBarBorder);
    bottomView_->layer()->setCornerRadius(kMasterPageBarRadius);
    // One point past the left, right and bottom edges: in a view 600 high, a bar of 60 starts at
    // 541 and ends at 601.
    bottomView_->setFrame({-1, view()->bounds().height() - height + 1, width + 2, height});

    bottomAvatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kMasterPagePlaceholder));
    bottomAvatar_->setFrame({kMasterPageAvatarLeft, kMasterPageAvatarTop, kMasterPageAvatarSide, kMasterPageAvatarSide});
    bottomAvatar_->layer()->setCornerRadius(kMasterPageAvatarSide / 2);
    bottomAvatar_->setClipsToBounds(true);
    const auto& user = PXMUserManager::sharedManager().user();
    ui::setRemoteImage(bottomAvatar_, user ? user->profilePhoto : std::nullopt, ui::Image::named(kMasterPagePlaceholder));

    bottomButton_ = std::make_shared<ui::Button>();
    bottomButton_->setTitle(BundleEx::localized("Bonus_Btn_Examine"), ui::ControlState::normal);
    bottomButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    bottomButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    bottomButton_->setBackgroundColor(masterPageGold());
    bottomButton_->layer()->setCornerRadius(kMasterPageButtonHeight / 2);
    // Title and font must be set before this measurement. A text 60 wide gives a button 100 wide.
    const double buttonWidth =
        bottomButton_->titleLabel()->sizeThatFits({width, kMasterPageButtonHeight}).width + kMasterPageButtonPadding;
    // 15 + 17 = 32: the button (top 16, height 32) and the label (top 20, height 24) are centred
    // on this line, level with the avatar.
    const double avatarMiddle = kMasterPageAvatarTop + kMasterPageAvatarSide / 2;
    bottomButton_->setFrame({width + 2 - kMasterPageButtonRight - buttonWidth, avatarMiddle - kMasterPageButtonHeight / 2,
                             buttonWidth, kMasterPageButtonHeight});
    handleButtonSingleTapEvent(*bottomButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterRankListVC& page, ui::Button&) {
                                   page.openOwnMasterData();
                               }));

    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized("Genius_Transcation_Data_Week"));
    label->setFont(ui::Font::system(16, ui::FontWeight::medium));
    label->setTextColor(masterPageGold());
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.6);
    const double labelX = bottomAvatar_->frame().maxX() + kMasterPageLabelGap;
    // A wide button could leave less than nothing for the label, whose width is then 0.
    label->setFrame({labelX, avatarMiddle - 12, std::max(0.0, bottomButton_->frame().x() - kMasterPageLabelGap - labelX), 24});

    bottomView_->addSubview(bottomAvatar_);
    bottomView_->addSubview(label);
    bottomView_->addSubview(bottomButton_);
    view()->addSubview(bottomView_);
}

void PXMMasterRankListVC::viewDidLayoutSubviews() {
    PXMCommonPagerChildViewController::viewDidLayoutSubviews();
    // Only the rounded top edge shows: the bar reaches one point past the
    // view's sides and bottom.
    const ui::Rect frame = bottomView_->frame();
    // The top is worked out anew from the view's present height, as p_setupBottom may have placed
    // the bar before the view had its final size.
    bottomView_->setFrame({-1, view()->bounds().height() - frame.height() + 1, frame.width(), frame.height()});
}

// Each step must pass before the next: sign-in, a navigation controller, then live access. After a
// detour to sign-in the user has to tap again, as the method returns without keeping the tap.
void PXMMasterRankListVC::openOwnMasterData() {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    const auto navigation = navigationController();
    if (!navigation) return;
    if (!PXMMetaTraderACTManager::shardManager().checkHasLiveAccessAndHanleOpenLiveAccess(navigation)) return;
    navigation->pushViewController(std::make_shared<PXMMasterDealDataVC>(), true);
}

void PXMMasterRankListVC::changePeriod(bool isMonth) {
    // A head set to the period already chosen tells it again: nothing to ask.
    if (isMonth == isMonth_) return;
    // Set before the heads are told: a head that reports its new period back then meets the test
    // above and stops. In the other order the report would pass that test and enter this code
    // again.
    isMonth_ = isMonth;
    // Both heads read the period asked for, whichever of them is shown.
    header_->dateHeader()->setIsMonth(isMonth_);
    dateHeader_->setIsMonth(isMonth_);
    p_request();
}

void PXMMasterRankListVC::showDateHeader(const std::optional<std::string>& time) {
    dateHeader_->setTime(time);
    dateHeader_->setFrame({0, 0, zt_shorterSide(), PXMMasterRankDateHeaderView::kHeight});
    tableView()->setTableHeaderView(dateHeader_);
    dateHeader_->setIsMonth(isMonth_);
}

void PXMMasterRankListVC::p_request() {
    // With rows on show a reload runs behind them; the skeleton is for a list with nothing in it.
    if (dataSourceArray().empty()) showSkeleton();
    dismissPageLoadView(*tableView());
    // Makes any request still out outdated. The callback carries this one by value for takeRanking
    // to compare, so a slow week answer can't overwrite the month asked for after it.
    const PageRequest request = beginPageRequest();
    PXMMasterNetwork::geniusRankingList(
        PXMResponseResult::modelClass<PXMMasterRankDTO>(), std::string(isMonth_ ? "MONTH" : "WEEK"),
        core::weakCallback(this, [request](PXMMasterRankListVC& page, const PXMResponseResult& result) {
            page.takeRanking(result, request);
        }));
}

void PXMMasterRankListVC::takeRanking(const PXMResponseResult& result, const PageRequest& request) {
    // An answer for the period left behind.
    if (!isLatestPageRequest(request)) return;
    ui::TableView& table = *tableView();
    hiddenSkeleton();
    stopPullDownRefresh(table);
    if (!result.isSuccess()) {
        takeFailure();
        return;
    }
    const auto answer = result.record<PXMMasterRankDTO>();
    if (!answer) return;
    auto ranking = std::make_shared<PXMMasterRankDTO>(*answer);
    dataSourceArray().clear();
    for (const auto& entry : ranking->rankingModelList()) {
        dataSourceArray().push_back(std::make_shared<const PXMMasterRankInfoDTO>(entry));
    }
    // changePeriod sends a new request with each change, so past the test above isMonth_ is still
    // the period of this answer. takeFailure relies on this record of whose rows are shown.
    shownIsMonth_ = isMonth_;
    // The same threshold as rowCountForEntries: under it the head shows no podium and the rows
    // hold every entry. A different test here would lose entries or show them twice.
    if (dataSourceArray().size() < kPodiumPlaces) {
        showDateHeader(ranking->timeString());
    } else {
        header_->setModel(ranking);
        table.setTableHeaderView(header_);
        header_->dateHeader()->setIsMonth(isMonth_);
    }
    table.reloadData();
    if (dataSourceArray().empty()) showEmptyState();
}

void PXMMasterRankListVC::takeFailure() {
    // A failed reload of the month with month rows on show gives only the message. A failed change
    // to the week, or a list without rows, goes on to the full failed state.
    if (shownIsMonth_ == isMonth_ && !dataSourceArray().empty()) {
        // The period's rows stay; only the reload failed.
        showHUDMessage(*view(), BundleEx::localized("Net_Error"));
        return;
    }
    // Rows of the other period would read as this one's.
    dataSourceArray().clear();
    // The podium head goes too, as its entries belong to the ranking just cleared.
    showDateHeader(std::nullopt);
    tableView()->reloadData();
    auto config = PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMMasterRankListVC& page) {
        page.p_request();
    }));
    if (config->titleAttr) {
        config->titleAttr->addAttributes(ui::TextAttributes{.foregroundColor = ui::Color::white()},
                                         {0, config->titleAttr->length()});
    }
    showPageLoad(*tableView(), config);
}

// Reached with 0 entries, when the date head is already in place, so the period can still be
// switched.
void PXMMasterRankListVC::showEmptyState() {
    auto config = PXMPageLoadConfig::emptyConfig(nullptr);
    config->titleAttr = ui::AttributedString(BundleEx::localized("Load_Tip_Empty"),
                                             ui::TextAttributes{.font = ui::Font::system(14),
                                                                .foregroundColor = ui::Color::white()});
    showPageLoad(*tableView(), config);
}

std::shared_ptr<const PXMMasterRankInfoDTO> PXMMasterRankListVC::entryAtRow(int row) {
    const auto& entries = dataSourceArray();
    if (row < 0) return nullptr;
    // Cells and taps both turn a row into an entry here, so they meet the same one. The bound is
    // checked after the shift, as the shift can take the index past the end.
    const std::size_t index = entryIndexForRow(static_cast<std::size_t>(row), entries.size());
    if (index >= entries.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMMasterRankInfoDTO>(entries[index]);
}

int PXMMasterRankListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMasterRankListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(rowCountForEntries(dataSourceArray().size()));
}

std::shared_ptr<ui::TableViewCell> PXMMasterRankListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterRankTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterRankTVCL>(), indexPath));
    cell->setModel(entryAtRow(indexPath.row));
    return cell;
}

void PXMMasterRankListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto entry = entryAtRow(indexPath.row);
    // The push goes through the pager that hosts this page, held weakly; once it is gone, or
    // without a navigation controller or an entry, a tap does nothing.
    const auto pager = weakSuperVC_.lock();
    const auto navigation = pager ? pager->navigationController() : nullptr;
    if (!entry || !navigation) return;
    auto profile = std::make_shared<PXMMasterInfoVC>();
    profile->setGeniusId(entry->userId.value_or(""));
    navigation->pushViewController(profile, true);
}

std::optional<double> PXMMasterRankListVC::heightForHeaderInSection(ui::TableView&, int) {
    return kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMMasterRankListVC::viewForHeaderInSection(ui::TableView&, int) {
    const double width = zt_shorterSide();
    auto head = std::make_shared<ui::View>(ui::Rect{0, 0, width, kSectionHeaderHeight});
    head->setBackgroundColor(ui::Color::clear());
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized("Position_Profit"));
    label->setFont(ui::Font::system(13));
    label->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    label->setTextAlignment(ui::TextAlignment::right);
    // Measured after text and font are set. The label then sits on the head's bottom edge: with a
    // height of 16 it starts at kSectionHeaderHeight - 16, and its right end is 15 points in.
    const double labelHeight = label->sizeThatFits({width, kSectionHeaderHeight}).height;
    label->setFrame({0, kSectionHeaderHeight - labelHeight, width - kMasterPageSectionRight, labelHeight});
    head->addSubview(label);
    return head;
}
