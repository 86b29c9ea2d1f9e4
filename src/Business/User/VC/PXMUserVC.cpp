/*
 * Runs the Me page: a user header that stays in place above a grouped table, whose rows depend on
 * the menus, the banners, the account status and the bonus. p_setupDataSource() turns that state
 * into sections_ and menus_, and the table's callbacks only read the two, so they change together
 * and a reload follows. Answers come in later, store their part and then either rebuild the
 * sections or update one cell in place. Appearing, pulling down and a change of account each
 * refresh a share of this. The VIP notice and the expiry warning pass through one queue that waits
 * for a still screen.
 */
#include "Business/User/VC/PXMUserVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VC/PXMUserBonusVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VW/PXMUserBannerCL.h"
#include "Business/User/Me/VW/PXMUserCashbackTVCL.h"
#include "Business/User/Me/VW/PXMUserInfoVW.h"
#include "Business/User/Me/VW/PXMUserPiggyBankTVCL.h"
#include "Business/User/Me/VW/PXMUserServiceMenuTVCL.h"
#include "Business/User/Me/VW/PXMUserToolTVCL.h"
#include "Business/User/Menu/PXMCommonMenuManager.h"
#include "Business/User/Piggy/Network/PXMUserPiggyBankNetwork.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankViewController.h"
#include "Util/CommonKit.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Group/DTO/PXMGroupListDTO.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"
#include "Business/User/VC/PXMStillScreenNotices.h"
#include "Business/User/VC/PXMUserNoticeRules.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/DotBadge.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>
#include <variant>

namespace {

constexpr const char* kMineBannerPlace = "MINE";
constexpr const char* kProfilePath = "/userinfo/home";
constexpr const char* kMessageCenterPath = "/message/center";
constexpr const char* kRechargePath = "/account/recharge";
constexpr const char* kLoginPath = "/app/login";
// The names the notices wait under.
constexpr const char* kVipNoticeName = "vip";
constexpr const char* kExpiryNoticeName = "expiry";
constexpr double kToolsHeaderHeight = 55;
constexpr double kToolsHeaderBand = 8;
// The title runs from 27 to 47 in a header 55 high, which leaves 19 between it and the band above
// and 8 below it.
constexpr double kToolsTitleTop = 27;
constexpr double kToolsTitleHeight = 20;
constexpr double kToolsTitleFontSize = 16;
constexpr double kServiceHeaderHeight = 10;
constexpr double kServiceCardTopHeight = 20;
constexpr double kServiceCardRadius = 10;
// A height too small to see, for the footers and for the headers that have nothing to show.
constexpr double kNoSectionHeight = 0.01;
constexpr double kMeEstimatedRowHeight = 200;

std::string routeUrl(const char* path) { return PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path); }

// Whether a decimal text compares above 0 as a decimal number.
bool isAboveZero(const std::optional<std::string>& amount) { return amount && isAboveZeroDecimalText(*amount); }

// A registered cell of the class for the row.
template <class Cell>
std::shared_ptr<Cell> meCell(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    // The cast gives null for a cell of another class, and the callers use the result directly, so
    // a class asked for here has to be in the list that p_setupViews() registers.
    return std::dynamic_pointer_cast<Cell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<Cell>(), indexPath));
}

}  // namespace

PXMUserVC::PXMUserVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) { setTitle(BundleEx::localized("Tab_Me")); }

// Ends the registration made in viewDidLoad(). The plain pointer is needed, as shared_from_this()
// no longer works once destruction has begun.
PXMUserVC::~PXMUserVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMUserVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // Read before the first p_setupDataSource(), so that a banner row can show before any request
    // has answered.
    banners_ = PXMCacheManager::sharedManager().arrayForType<PXMBannerDTO>(PXMCacheTypeMineBanner);
    p_setupViews();
    p_setupDataSource();
    // shared_from_this() needs a controller that a shared_ptr already owns, so this step can't
    // move into the constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(std::static_pointer_cast<PXMUserVC>(shared_from_this()));
    locationObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMRunInfo::kLocationStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMUserVC& self, const core::Notification&) { self.request(); }));
    request();
}

void PXMUserVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    accounts.syncOpenInfoAndAccountList();
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
    p_updateUserInfo();
    // Each status asks only for the figure its own row shows: the bonus for a live account, the
    // piggy-bank balance for demo only. Any other status asks for neither.
    if (accounts.status() == PXMMetaTraderACTManager::kStatusLive) {
        requestBonusInfo();
    } else if (accounts.status() == PXMMetaTraderACTManager::kStatusDemoOnly) {
        requestPiggyBankInfo();
    }
    // Judges the account held at this moment; a change reported later runs the same check again
    // from onMTAccountManagerCurrentAccountChanged().
    handleCashBonusExpired();
    handleGroupBadge();
    PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

const std::shared_ptr<PXMMetaTraderACTVW>& PXMUserVC::mtAccountView() {
    // The card is given the navigation controller the page has at the first call, since later
    // calls skip this line. p_setupViews() makes that call if nothing did so earlier.
    if (!mtAccountView_) mtAccountView_ = PXMMetaTraderACTVW::initWithNavController(navigationController());
    return mtAccountView_;
}

void PXMUserVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.darkBackgroundColor);
    userView_ = PXMUserInfoVW::create();
    userView_->setOnActionTapBlock(
        core::weakCallback(this, [](PXMUserVC& self, unsigned action) { self.onHeaderAction(action); }));
    pxm_addChildView(*view(), userView_);
    // Taken while the frame is still the one create() gave, then fixed by the constraint below, so
    // the header keeps its height whatever the table does.
    const double headerHeight = userView_->frame().size.height;
    pxm_createMasonries(*userView_, [this, headerHeight](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*view());
        make.height().equalTo(headerHeight);
    });
    const auto& table = tableView();
    // The table starts where the header ends and is not laid out under it, so the header stays put
    // while the rows scroll.
    gpt_recreateMasonries(*table, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*userView_));
        make.left().right().bottom().equalTo(*view());
    });
    // Clear, so that the view's darker background shows through between the sections and behind
    // their clear footers.
    table->setBackgroundColor(ui::Color::clear());
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kMeEstimatedRowHeight);
    registeAllReuseItemsWithClasses<PXMUserCashbackTVCL, PXMUserServiceMenuTVCL, PXMUserToolTVCL,
                                    PXMUserPiggyBankTVCL, PXMUserBannerCL>(*table);
    table->setTableHeaderView(mtAccountView());
    // The view passed in is set as the header again at each change of style, much as
    // fitIntroducerFooter() sets the footer again when its height changes.
    mtAccountView()->setOnStatusStyleChangeBlock(
        core::weakCallback(this, [](PXMUserVC& self, const std::shared_ptr<ui::View>& card) {
            self.tableView()->setTableHeaderView(card);
        }));
    addPullDownResreshHandler(*table, core::weakCallback(this, [](PXMUserVC& self) { self.onPullDown(); }));
    p_setupIntroducerView();
}

void PXMUserVC::p_setupIntroducerView() {
    const double side = zt_shorterSide();
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, side, kFooterHeight});
    footer->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    introducerView_ = PXMCommonIntroducerVW::create();
    introducerView_->setIsInMine(true);
    footer->addSubview(introducerView_);
    // Also makes this view the table's footer, which is where the callback below finds it. That
    // callback therefore needs no reference to the footer of its own.
    fitIntroducerFooter(footer);
    introducerView_->heightChangedBlock = core::weakCallback(this, [](PXMUserVC& self) {
        if (const auto shown = self.tableView()->tableFooterView()) self.fitIntroducerFooter(shown);
    });
    PXMCommonIntroducerManager::addView(introducerView_);
}

void PXMUserVC::fitIntroducerFooter(const std::shared_ptr<ui::View>& footer) {
    // The footer keeps its room under the card, whose height follows its text.
    const double width = footer->bounds().size.width - 2 * kIntroducerInset;
    // The width has to be settled first, because the height depends on how the text wraps within
    // it.
    const double height = introducerView_->heightForWidth(width);
    introducerView_->setFrame(ui::Rect{kIntroducerInset, kIntroducerInset, width, height});
    ui::Rect frame = footer->frame();
    // kFooterHeight counts on a card of kHeight, so only the difference is passed on: a text that
    // makes the card 30 taller makes the footer 30 taller as well.
    frame.size.height = kFooterHeight - PXMCommonIntroducerVW::kHeight + height;
    footer->setFrame(frame);
    // The table takes a footer's new height when it is given again.
    tableView()->setTableFooterView(footer);
}

// Rebuilds the sections in the order they show: service menu, piggy bank or cashback, banners,
// tools. A section is a list of row types, one per row, and its first entry names the whole
// section. No empty section is ever added, and the other methods rely on that when they call
// front() without a check.
void PXMUserVC::p_setupDataSource() {
    sections_.clear();
    auto& menuManager = PXMCommonMenuManager::sharedManager();
    if (!PXMCommonMenuManager::reachableMenus(menuManager.serviceMenus()).empty()) sections_.push_back({kRowServiceMenu});
    if (PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusDemoOnly) {
        sections_.push_back({kRowPiggyBank});
    } else if (wantsCashbackRow()) {
        sections_.push_back({kRowCashback});
    }
    if (!banners_.empty()) sections_.push_back({kRowBanner});
    menus_ = PXMCommonMenuManager::reachableMenus(menuManager.menus());
    // Settings is added here and not taken from the menu manager, so the tools section has at
    // least one row. With four reachable menus it has five, and row n of the section is menus_[n].
    menus_.push_back(PXMCommonMenuDTO::setting());
    sections_.push_back(std::vector<long>(menus_.size(), kRowTool));
    if (const auto& table = tableView()) table->reloadData();
}

// False until a bonus has been answered, and for an amount such as "0.00"; "0.01" is enough for
// the row. The status test matters to requestBonusInfo() too, which calls this outside
// p_setupDataSource().
bool PXMUserVC::wantsCashbackRow() const {
    return PXMMetaTraderACTManager::shardManager().status() != PXMMetaTraderACTManager::kStatusDemoOnly &&
           bonusModel_ && isAboveZero(bonusModel_->bonus);
}

bool PXMUserVC::showsSection(long type) const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [type](const std::vector<long>& section) { return section.front() == type; });
}

std::vector<long> PXMUserVC::sectionTypes() const {
    std::vector<long> types;
    for (const auto& section : sections_) types.push_back(section.front());
    return types;
}

// Each request enters the group at once and leaves it in its callback, whatever the outcome. A
// path that missed leave() would hold back notify(), so the rows would not be rebuilt and the
// pull-down would not be ended.
void PXMUserVC::request() {
    auto group = std::make_shared<PXMDispatchGroup>();
    requestMineMenus(group);
    requestMineBanners(group);
    group->notify(core::weakCallback(this, [](PXMUserVC& self) {
        stopPullDownRefresh(*self.tableView());
        self.p_setupDataSource();
    }));
}

void PXMUserVC::requestMineMenus(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    // Captures the group and not the page, so the menus are cached and the group is left even if
    // the page has gone by then.
    PXMCommonMenuManager::sharedManager().request([group] {
        auto& manager = PXMCommonMenuManager::sharedManager();
        auto& cache = PXMCacheManager::sharedManager();
        // Only while signed in: the slots belong to the user on the page.
        if (PXMUserManager::sharedManager().isLogin()) {
            // An empty list is not stored, so the lists cached earlier survive an answer that
            // brings none.
            if (!manager.menus().empty()) cache.cacheArray(manager.menus(), PXMCacheTypeMineMenu);
            if (!manager.serviceMenus().empty()) cache.cacheArray(manager.serviceMenus(), PXMCacheTypeMineServiceMenu);
        }
        group->leave();
    });
}

void PXMUserVC::requestMineBanners(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    // The page is locked by hand here: weakCallback() would skip the whole body for a page that
    // has gone, and leave() with it.
    const auto weak = core::weakSelf(this);
    PXMCommonNetwork::requestBannerWithType(
        kMineBannerPlace, PXMResponseResult::modelClass<PXMBannerDTO>(), [weak, group](const PXMResponseResult& result) {
            const auto self = weak.lock();
            // A list (or no data) replaces the banners; anything else is no banner list.
            const bool list = std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData()) ||
                              !result.hasData();
            // A failed answer keeps the banners on the page, while a success without data clears
            // them and the cache, and the banner row goes with them. An answer that arrives after
            // sign-out is dropped.
            if (self && result.isSuccess() && list && PXMUserManager::sharedManager().isLogin()) {
                self->banners_.clear();
                for (const auto& banner : result.records<PXMBannerDTO>()) self->banners_.push_back(*banner);
                PXMCacheManager::sharedManager().cacheArray(self->banners_, PXMCacheTypeMineBanner);
            }
            group->leave();
        });
}

void PXMUserVC::requestBonusInfo() {
    PXMUserBonusNetwork::getBonusInfoWithModelClass(
        PXMResponseResult::modelClass<PXMUserBonusDTO>(),
        core::weakCallback(this, [](PXMUserVC& self, const PXMResponseResult& result) {
            const auto bonus = result.record<PXMUserBonusDTO>();
            if (!result.isSuccess() || !bonus) return;
            // Has to be read before the model changes, as it tells what the table shows now while
            // wantsCashbackRow() tells what it ought to show. Going from "0" to "12.50" the two
            // differ and the rows are rebuilt; from "12.50" to "13" only the cell changes.
            const bool shown = self.showsSection(kRowCashback);
            self.bonusModel_ = *bonus;
            // The cell is held weakly, so there may be none to update. A cell made later takes the
            // model in cellForRowAtIndexPath().
            if (const auto cell = self.bonusCell_.lock()) cell->setModel(self.bonusModel_);
            // The row comes or goes with the answer that decides it, not at some later reload.
            if (shown != self.wantsCashbackRow()) self.p_setupDataSource();
        }));
}

void PXMUserVC::requestPiggyBankInfo() {
    PXMUserPiggyBankNetwork::getPiggyBankInfoModelClass(
        PXMResponseResult::ModelClass(), core::weakCallback(this, [](PXMUserVC& self, const PXMResponseResult& result) {
            if (!result.isSuccess()) return;
            // No model class is named in the request, so the balance is read from the answer
            // itself. It is kept even without a cell on screen, and a failed request leaves the
            // last balance standing.
            self.piggyBankAmount_ = PXMUserPiggyBankNetwork::balanceText(result);
            if (const auto cell = self.piggyBankCell_.lock()) cell->setPiggyBankAmount(self.piggyBankAmount_);
        }));
}

bool PXMUserVC::showSettingDot() const {
    const auto& session = PXMUserManager::sharedManager();
    const auto& user = session.user();
    if (!session.isLogin() || !user) return false;
    // One missing contact is enough: a user with an email but no mobile number still gets the dot.
    // The stored flag turns it off even while the contact is missing.
    const bool lacking = user->email.value_or("").empty() || user->mobile.value_or("").empty();
    return lacking && !core::UserDefaults::standard().boolForKey(PXMUserManager::kSetEmailOrMobileBadgeKey);
}

// Profile and messages open by route. The agent entry takes a path of its own because its page is
// handed a record that may have to be fetched first. Other actions do nothing.
void PXMUserVC::onHeaderAction(unsigned action) {
    if (action == PXMUserInfoVW::kActionProfile) {
        PXMRouter::openURLString(routeUrl(kProfilePath), std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    } else if (action == PXMUserInfoVW::kActionMessage) {
        PXMRouter::openURLString(routeUrl(kMessageCenterPath),
                                 std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    } else if (action == PXMUserInfoVW::kActionAgent) {
        p_onUserAgentAction();
    }
}

void PXMUserVC::requestUserAgentInfo(std::function<void()> completion) {
    PXMUserAgentNetwork::getAgentInfoModelClass(
        PXMResponseResult::modelClass<PXMUserAgentInfoDTO>(),
        core::weakCallback(this, [completion](PXMUserVC& self, const PXMResponseResult& result) {
            // A failure keeps the record held so far and does not run completion. A success
            // without a record clears it and does run completion, so the caller can show that
            // there is none.
            if (!result.isSuccess()) return;
            const auto record = result.record<PXMUserAgentInfoDTO>();
            self.userAgentInfo_ = record ? std::make_shared<PXMUserAgentInfoDTO>(*record) : nullptr;
            if (completion) completion();
        }));
}

void PXMUserVC::p_onUserAgentAction() {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(routeUrl(kLoginPath),
                                 std::static_pointer_cast<ui::ViewController>(shared_from_this()));
        return;
    }
    // A record from an earlier answer opens the page at once, without a request or a loading sign.
    if (userAgentInfo_) {
        pushUserAgentPage();
        return;
    }
    showHUDLoading(*view());
    const auto weakSelf = core::weakSelf(this);
    // requestUserAgentInfo() would not do here: it skips its completion on failure, and the
    // loading HUD would stay on the page.
    PXMUserAgentNetwork::getAgentInfoModelClass(
        PXMResponseResult::modelClass<PXMUserAgentInfoDTO>(), [weakSelf](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            if (!self) return;
            // Taken down before the result is looked at, so that a failure frees the page too. The
            // tap then leads nowhere, and the next one asks again.
            dismissHUDLoading(*self->view());
            const auto record = result.isSuccess() ? result.record<PXMUserAgentInfoDTO>() : nullptr;
            if (!record) return;
            self->userAgentInfo_ = std::make_shared<PXMUserAgentInfoDTO>(*record);
            self->pushUserAgentPage();
        });
}

void PXMUserVC::pushUserAgentPage() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto page = std::make_shared<PXMUserAgentVC>();
    // Handed over before the push, so the page has its record by the time it comes on screen.
    page->setUserAgentInfo(userAgentInfo_);
    navigation->pushViewController(page, true);
}

void PXMUserVC::onPullDown() {
    PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
    // Only the two requests in this call decide when the pull-down ends; the refreshes around it
    // run on their own and don't hold it open.
    request();
    p_updateUserInfo();
    handleGroupBadge();
}

void PXMUserVC::handleGroupBadge() {
    PXMUserNetwork::getGroupListWithModelClass(
        PXMResponseResult::modelClass<PXMGroupListDTO>(),
        core::weakCallback(this, [](PXMUserVC& self, const PXMResponseResult& result) {
            // Anything but a list leaves the dot as it was. An empty list does count and turns the
            // dot off, as any_of over nothing is false.
            if (!std::holds_alternative<std::vector<Record>>(result.responseData())) return;
            const auto groups = result.records<PXMGroupListDTO>();
            // A single group whose u_status() tests false is enough for the dot.
            self.setShowGroupDot(std::any_of(groups.begin(), groups.end(),
                                             [](const auto& group) { return !group->u_status(); }));
        }));
}

void PXMUserVC::setShowGroupDot(bool show) {
    // Stored before any row is looked for: a row without a cell is passed over below and reads
    // this value when cellForRowAtIndexPath() fills it.
    showGroupDot_ = show;
    const auto& table = tableView();
    if (!table) return;
    // The dot changes on the row in place: reloading the section would put
    // new rows under a finger and lose a tap under way anywhere on the page.
    for (std::size_t section = 0; section < sections_.size(); ++section) {
        // The tools section moves with the sections above it, so its index is searched for and not
        // assumed. With service menu, cashback and banners present it is 3; with none of them it
        // is 0.
        if (sections_[section].empty() || sections_[section].front() != kRowTool) continue;
        for (std::size_t row = 0; row < menus_.size(); ++row) {
            if (menus_[row].menu != PXMCommonMenuDTO::kMenuGroup) continue;
            const auto cell = std::dynamic_pointer_cast<PXMUserToolTVCL>(table->cellForRowAtIndexPath(
                ui::IndexPath::indexPathForRow(static_cast<int>(row), static_cast<int>(section))));
            if (!cell) continue;
            if (show) {
                cell->dot()->show();
            } else {
                cell->dot()->hide();
            }
        }
    }
}

void PXMUserVC::showNotice(const std::string& content, PXMAlertVW::Actions actions) {
    PXMAlertVW::viewWithTitle(std::nullopt, content, std::move(actions))
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Made on first use, since it needs shared_from_this(), which a constructor can't call. Both
// notices share this one queue and so the same wait. The queue refers to the page weakly, so the
// two don't keep each other alive.
PXMStillScreenNotices& PXMUserVC::stillNotices() {
    if (!stillNotices_) {
        stillNotices_ = std::make_shared<PXMStillScreenNotices>(
            std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    }
    return *stillNotices_;
}

void PXMUserVC::p_updateUserInfo() {
    PXMUserManager::updateUserInfoOnCompletionBlock(core::weakCallback(
        this, [](PXMUserVC& self, const std::shared_ptr<const PXMUserDTO>& user, bool success) {
            // Nothing is recorded when something is already presented over the page, so the same
            // notice is worked out again at the next refresh.
            if (!success || !user || self.presentedViewController()) return;
            const auto& defaults = core::UserDefaults::standard();
            // The clock counts milliseconds and the rule compares seconds, so 1,500 becomes 1.5.
            const double now = double(core::RunLoop::main().clock().wallMs()) / 1000.0;
            const auto notice = PXMUserNoticeRules::vipNotice(
                defaults.boolForKey(JoinUserIDAfterLastCharacter(kVipKey)),
                defaults.integerForKey(JoinUserIDAfterLastCharacter(kTrialVipKey)), *user, now);
            if (!notice) return;
            const bool vip = user->vip;
            // Notice and VIP state are copied into the callback, because it runs after the wait,
            // when the locals of this answer no longer exist. The page comes in as a parameter, so
            // the callback doesn't own it.
            const auto show = [told = *notice, vip](PXMUserVC& page) { page.showVipNotice(told, vip); };
            self.stillNotices().raise(kVipNoticeName, core::weakCallback(&self, show));
        }));
}

// Recorded as told only once it shows.
void PXMUserVC::showVipNotice(const PXMUserNoticeRules::VipNotice& notice, bool vip) {
    auto& defaults = core::UserDefaults::standard();
    // Notices that don't concern a trial carry no number, and the one stored before then stays.
    if (notice.trialNotice) defaults.setInteger(*notice.trialNotice, JoinUserIDAfterLastCharacter(kTrialVipKey));
    showNotice(BundleEx::localized(notice.key),
               {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 1)});
    // Stores the state just told and not a plain true: after the notice that VIP has ended this is
    // false, so a later VIP is announced again.
    defaults.setBool(vip, JoinUserIDAfterLastCharacter(kVipKey));
}

void PXMUserVC::handleCashBonusExpired() {
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    if (!PXMUserManager::sharedManager().isLogin() || accounts.status() != PXMMetaTraderACTManager::kStatusLive) return;
    // The warning is not even queued while something covers the page; its key stays unset, so a
    // later check can still give it.
    if (presentedViewController()) return;
    const auto live = accounts.liveAccount();
    // One key per account: id 123 ends the key in "_123", and a new live account is warned about
    // afresh. Without an account the key ends in "_" but is never written, as expiryWarningDays()
    // then gives nothing.
    const std::string key = std::string(kCashExpiredKey) + "_" + (live ? live->accountId : std::string());
    const auto days = PXMUserNoticeRules::expiryWarningDays(live, core::UserDefaults::standard().boolForKey(key));
    if (!days) return;
    // The key is copied along with the days, so the warning is recorded for the account that was
    // checked, even if another one is current by the time it shows.
    const auto show = [left = *days, key](PXMUserVC& page) { page.showExpiryWarning(left, key); };
    stillNotices().raise(kExpiryNoticeName, core::weakCallback(this, show));
}

// Recorded as told, under the account's key, only once it shows.
void PXMUserVC::showExpiryWarning(int days, const std::string& key) {
    // The deposit button's action holds the page weakly, so an open alert doesn't keep the page
    // alive, and the tap does nothing once it has gone.
    const auto weak = core::weakSelf(this);
    showNotice(stringWithFormat(BundleEx::localized("Live_Account_Expired_In_Days_Tip"), {dayCountText(days)}),
               {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_Deposit"), 1, [weak] {
                    if (const auto self = weak.lock()) {
                        PXMRouter::openURLString(routeUrl(kRechargePath),
                                                 std::static_pointer_cast<ui::ViewController>(self));
                    }
                })});
    core::UserDefaults::standard().setBool(true, key);
}

int PXMUserVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return static_cast<int>(sections_.size());
}

int PXMUserVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    // The sign is tested before the cast, which would turn -1 into a very large number.
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::TableViewCell> PXMUserVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                    const ui::IndexPath& indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A path that no longer fits the sections gets a blank cell, so the table is never handed a
    // null one here.
    if (section >= sections_.size() || row >= sections_[section].size()) return std::make_shared<ui::TableViewCell>();
    switch (sections_[section][row]) {
        case kRowCashback: {
            auto cell = meCell<PXMUserCashbackTVCL>(tableView, indexPath);
            if (bonusModel_) cell->setModel(bonusModel_);
            // Remembered so that requestBonusInfo() can fill the row in place when its answer
            // comes after the cell was made. The cell given out last is the one updated.
            bonusCell_ = cell;
            return cell;
        }
        case kRowServiceMenu: return meCell<PXMUserServiceMenuTVCL>(tableView, indexPath);
        case kRowPiggyBank: {
            auto cell = meCell<PXMUserPiggyBankTVCL>(tableView, indexPath);
            if (piggyBankAmount_) cell->setPiggyBankAmount(piggyBankAmount_);
            piggyBankCell_ = cell;
            return cell;
        }
        case kRowBanner: {
            auto cell = meCell<PXMUserBannerCL>(tableView, indexPath);
            cell->setBanners(banners_);
            return cell;
        }
        // Tool rows leave the switch here and are filled by the code below it.
        default: break;
    }
    auto cell = meCell<PXMUserToolTVCL>(tableView, indexPath);
    if (row >= menus_.size()) return cell;
    const PXMCommonMenuDTO& item = menus_[row];
    cell->titleLabel()->setText(item.menuName.value_or(""));
    const bool groupDot = item.menu == PXMCommonMenuDTO::kMenuGroup && showGroupDot_;
    // Both outcomes are set explicitly, because a reused cell may still carry the dot of the row
    // it showed before.
    if (groupDot || (item.menu == PXMCommonMenuDTO::kMenuSetting && showSettingDot())) {
        cell->dot()->show();
    } else {
        cell->dot()->hide();
    }
    return cell;
}

std::optional<double> PXMUserVC::heightForHeaderInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    // A negative section becomes a very large number in this cast and fails the range test below
    // along with the ones past the end.
    const auto at = static_cast<std::size_t>(section);
    if (at >= sections_.size()) return kNoSectionHeight;
    if (sections_[at].front() == kRowTool) return kToolsHeaderHeight;
    if (sections_[at].front() == kRowServiceMenu) return kServiceHeaderHeight;
    return kNoSectionHeight;
}

std::shared_ptr<ui::View> PXMUserVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    const auto& theme = PXMThemeManager::sharedManager();
    const double side = zt_shorterSide();
    const auto at = static_cast<std::size_t>(section);
    const long type = at < sections_.size() ? sections_[at].front() : -1;
    if (type == kRowTool) {
        auto header = std::make_shared<ui::View>(ui::Rect{0, 0, side, kToolsHeaderHeight});
        header->setBackgroundColor(theme.backgroundColor);
        auto band = std::make_shared<ui::View>(ui::Rect{0, 0, side, kToolsHeaderBand});
        band->setBackgroundColor(theme.darkBackgroundColor);
        header->addSubview(band);
        auto title = std::make_shared<ui::Label>(ui::Rect{15, kToolsTitleTop, side - 30, kToolsTitleHeight});
        title->setText(BundleEx::localized("Market_Instruments"));
        title->setFont(ui::Font::system(kToolsTitleFontSize, ui::FontWeight::bold));
        title->setTextColor(theme.titleColor);
        header->addSubview(title);
        return header;
    }
    if (type == kRowServiceMenu) {
        auto header = std::make_shared<ui::View>(ui::Rect{0, 0, side, kServiceHeaderHeight});
        header->setBackgroundColor(theme.darkBackgroundColor);
        auto card = std::make_shared<ui::View>(ui::Rect{0, 0, side, kServiceCardTopHeight});
        card->setBackgroundColor(theme.backgroundColor);
        card->layer()->setCornerRadius(kServiceCardRadius);
        header->addSubview(card);
        // The header is 10 high and the card 20, so clipping leaves the card's upper half: its
        // rounded top corners show, and the lower ones are cut away.
        header->setClipsToBounds(true);
        return header;
    }
    return std::make_shared<ui::View>();
}

std::optional<double> PXMUserVC::heightForFooterInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return kNoSectionHeight;
}

std::shared_ptr<ui::View> PXMUserVC::viewForFooterInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    auto footer = std::make_shared<ui::View>();
    footer->setBackgroundColor(ui::Color::clear());
    return footer;
}

void PXMUserVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (section >= sections_.size()) return;
    if (sections_[section].front() == kRowPiggyBank) {
        openPiggyBank();
        return;
    }
    if (sections_[section].front() == kRowCashback) {
        openBonus();
        return;
    }
    // Service menu and banner rows end here, with no action from this method. For tool rows the
    // row number picks the menu entry, and with it the link to open.
    if (sections_[section].front() != kRowTool || row >= menus_.size()) return;
    PXMRouter::openURLString(menus_[row].link);
}

void PXMUserVC::openPiggyBank() {
    const auto navigation = CommonKit::currentNavigationViewController();
    // Without a current navigation controller there is nowhere to push, and the tap is ignored.
    if (!navigation) return;
    auto piggyBank = std::make_shared<PXMUserPiggyBankViewController>();
    piggyBank->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(piggyBank, true);
}

void PXMUserVC::openBonus() {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    // The summary the tab holds shows at once; the page loads only the rules then.
    auto bonus = std::make_shared<PXMUserBonusVC>();
    bonus->setModel(bonusModel_);
    navigation->pushViewController(bonus, true);
}

void PXMUserVC::onMTAccountManagerCurrentAccountChanged() {
    // The balance shown is the signed-in user's: none is kept past a sign-out.
    if (!PXMUserManager::sharedManager().isLogin()) piggyBankAmount_.reset();
    // Comes after the reset above, because the reload it ends with may hand piggyBankAmount_ to a
    // new cell. A new status can also swap the piggy-bank row for the cashback row or back.
    p_setupDataSource();
    handleCashBonusExpired();
    // A sign-out goes no further than rebuilding the rows; the requests below concern a signed-in
    // user.
    if (!PXMUserManager::sharedManager().isLogin()) return;
    // The piggy-bank row comes with the account list: a tab opened before
    // the list answered asks for its balance now, not at the next appearance.
    if (PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusDemoOnly) {
        requestPiggyBankInfo();
    }
    // The header changes only on a successful answer. When that answer holds no record, an empty
    // value is passed on, so the agent details of the previous account are not left standing.
    requestUserAgentInfo(core::weakCallback(this, [](PXMUserVC& self) {
        self.userView_->setUserAgentInfo(self.userAgentInfo_ ? std::optional<PXMUserAgentInfoDTO>(*self.userAgentInfo_)
                                                             : std::nullopt);
    }));
}
