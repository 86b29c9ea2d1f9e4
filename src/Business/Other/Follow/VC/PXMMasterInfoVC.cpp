/*
 * Runs a master's profile page from one request: p_request loads the profile, and takeProfile
 * hands it to the header and the bar, builds the order lists and reloads the pager. Opening the
 * page, a sign-in change and Retry all go through that same path. A like starts in watchAction,
 * flips both buttons, and is settled in takeLikeAnswer, with likeInFlight_ holding back further
 * taps until then. Answers come back through weak callbacks, so a pending request does not keep
 * the page alive.
 */
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterDealVC.h"
#include "Business/Other/Follow/VC/PXMMasterHistoryVC.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoHeaderVW.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"
#include "Business/Other/Follow/VW/Info/PXMMasterShareView.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/scroll/ScrollView.h"

std::shared_ptr<PXMMasterInfoVC> PXMMasterInfoVC::pushWithGeniusId(const std::shared_ptr<ui::ViewController>& from,
                                                                   const std::string& geniusId) {
    const auto navigation = from ? from->navigationController() : nullptr;
    if (geniusId.empty() || !navigation) return nullptr;
    auto page = std::make_shared<PXMMasterInfoVC>();
    // The id goes in before the push: loading the view sends the profile request, and p_request
    // sends nothing while the id is empty.
    page->setGeniusId(geniusId);
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
    return page;
}

// shared_from_this needs a page already owned by a shared_ptr, so this can't be called from a
// constructor or on a page made on the stack.
const std::shared_ptr<PXMMasterInfoHeaderVW>& PXMMasterInfoVC::headerView() {
    if (!headerView_) {
        headerView_ = PXMMasterInfoHeaderVW::create();
        headerView_->setWeakSuperVC(std::static_pointer_cast<PXMMasterInfoVC>(shared_from_this()));
    }
    return headerView_;
}

// The header is made here if need be, but the bar exists only from viewDidLoad on; a model set
// earlier reaches the header alone.
void PXMMasterInfoVC::setModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    headerView()->setModel(model_);
    if (navigationView_) navigationView_->setModel(model_);
}

void PXMMasterInfoVC::viewDidLoad() {
    PXMNestPagerListRefreshViewController::viewDidLoad();
    if (line()) line()->setHidden(true);
    if (const auto& bar = categoryView()) bar->setTitleSelectedColor(PXMThemeManager::sharedManager().titleColor);
    setupNavigationView();
    // The notification covers any change of the login state. The weak callback matters because the
    // page itself holds the token, and a strong capture would keep the page alive through its own
    // observer.
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMasterInfoVC& page, const core::Notification&) { page.p_request(); }));
    p_request();
}

void PXMMasterInfoVC::setupNavigationView() {
    navigationView_ = PXMMasterInfoNavigationView::create();
    navigationView_->setWeakVC(std::static_pointer_cast<PXMMasterInfoVC>(shared_from_this()));
    navigationView_->setShareBlock(core::weakCallback(this, [](PXMMasterInfoVC& page) { page.shareAction(); }));
    view()->addSubview(navigationView_);
    // The page's own bar lies over the pager's top: the tabs pin just below it.
    if (pager()) pager()->setPinSectionHeaderVerticalOffset(navigationView_->frame().height());
}

// Builds new list pages on each call, and takeProfile calls it after each successful load, so a
// change of user also replaces the lists. Don't keep state in the old children that must outlive a
// profile reload.
void PXMMasterInfoVC::handlePagerDatas() {
    PXMNestPagerListRefreshViewController::handlePagerDatas();
    // The master's latest orders, which can be copied from here, and his past ones.
    auto latest = std::make_shared<PXMMasterDealVC>();
    latest->setGeniusId(geniusId_);
    latest->setWeakSuperVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    auto history = std::make_shared<PXMMasterHistoryVC>();
    history->setGeniusId(geniusId_);
    // Titles and children pair up by position: a list added or moved in one array needs the same
    // change in the other.
    setTitleArray({BundleEx::localized("Home_Latest_Transactions"), BundleEx::localized("Genius_Transcation_History")});
    setChildArray({latest, history});
}

void PXMMasterInfoVC::setupHeader() { setHeader(headerView()); }

// Without titles the pinned band has no height; with them it takes kPinnedHeaderHeight, 55.
double PXMMasterInfoVC::heightForPinSectionHeaderInPagerView(ui::PagerView&) {
    return titleArray().empty() ? 0 : kPinnedHeaderHeight;
}

std::shared_ptr<ui::View> PXMMasterInfoVC::viewForPinSectionHeaderInPagerView(ui::PagerView&) {
    if (pinnedHeader_) return pinnedHeader_;
    const double width = zt_shorterSide();
    pinnedHeader_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, titleArray().empty() ? 0 : kPinnedHeaderHeight});
    if (const auto& bar = categoryView(); bar && !titleArray().empty()) {
        // The tab bar starts 10 below the top of a band 55 high, which leaves 45 for the bar
        // itself. Keep that sum in mind when changing any of the three values.
        bar->setFrame(ui::Rect{0, 10, width, kCategoryViewHeight});
        pinnedHeader_->addSubview(bar);
    }
    return pinnedHeader_;
}

// Passes on the raw vertical offset with each scroll; how the bar looks at a given offset is
// decided in the bar.
void PXMMasterInfoVC::pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& scrollView) {
    if (navigationView_) navigationView_->handle(scrollView.contentOffset().y);
}

// Showing and dismissing a page state both go through here, so that a state is taken off the same
// view it was put on.
ui::View& PXMMasterInfoVC::pageStateView() { return pager() ? static_cast<ui::View&>(*pager()) : *view(); }

// Safe to repeat in any state of the page: each call puts the loading state up again, and
// takeProfile replaces it with the failed state or removes it.
void PXMMasterInfoVC::p_request() {
    if (geniusId_.empty()) return;
    showPageLoad(pageStateView(), PXMPageLoadConfig::loadingConfig());
    PXMMasterNetwork::geniusGeniusInfo(
        PXMResponseResult::modelClass<PXMMasterInfoDTO>(), geniusId_, masterType_,
        core::weakCallback(this,
                           [](PXMMasterInfoVC& page, const PXMResponseResult& result) { page.takeProfile(result); }));
}

// On failure the model and lists from an earlier load stay in place under the error state. On
// success the order counts: profile first, then the lists, then the reload that shows them.
void PXMMasterInfoVC::takeProfile(const PXMResponseResult& result) {
    if (!result.isSuccess()) {
        // One failed state for the page: it hides the titles and the lists'
        // own states under it, and its Retry loads the profile and its lists again.
        showPageLoad(pageStateView(),
                     PXMPageLoadConfig::netErrorConfig(
                         core::weakCallback(this, [](PXMMasterInfoVC& page) { page.p_request(); })),
                     [](PXMPageLoadVW& state) {
                         state.setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
                     });
        return;
    }
    dismissPageLoadView(pageStateView());
    const auto record = result.record<PXMMasterInfoDTO>();
    if (record) {
        // A copy, so that writing the id below leaves the record inside the answer as it came.
        auto profile = std::make_shared<PXMMasterInfoDTO>(*record);
        // The answer may leave the id out; likes must still reach the master opened.
        profile->userId = geniusId_;
        setModel(std::move(profile));
    }
    // Outside the record check on purpose of the flow: a success without a profile record still
    // gets its lists, which need just geniusId_.
    handlePagerDatas();
    reload();
}

// The tab bar takes the new titles before the pager reloads, since the pinned band's height
// depends on titleArray() being filled.
void PXMMasterInfoVC::reload() {
    if (const auto& bar = categoryView()) {
        bar->setTitles(titleArray());
        bar->reloadData();
    }
    if (pager()) pager()->reloadData();
}

// Signed out, the tap leads to sign-in and returns before any button flips, so there is nothing to
// turn back.
void PXMMasterInfoVC::watchAction() {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    // Nothing to like before the profile is in, and one request at a time.
    if (!model_ || likeInFlight_) return;
    // The header's button is the reference for both, whichever was tapped. Unselected there means
    // followFlag is true: both turn selected, and a refusal later calls setWatchState(false).
    const bool followFlag = !headerView()->watchB()->isSelected();
    setWatchState(followFlag);
    requestLike(followFlag);
}

void PXMMasterInfoVC::setWatchState(bool followFlag) {
    headerView()->watchB()->setSelected(followFlag);
    if (navigationView_) navigationView_->watchButton()->setSelected(followFlag);
}

void PXMMasterInfoVC::requestLike(bool followFlag) {
    const std::optional<std::string>& masterUserId = model_->userId;
    if (!masterUserId || masterUserId->empty()) return;
    // Raised before the request goes out, so that takeLikeAnswer is sure to clear it afterwards,
    // however soon the answer comes.
    likeInFlight_ = true;
    showHUDLoading(*view());
    // followFlag travels with the callback, so that a refusal undoes this very flip without
    // reading the buttons again.
    PXMMasterNetwork::focusGeniusWithfollowFlag(
        followFlag, masterUserId,
        core::weakCallback(this, [followFlag](PXMMasterInfoVC& page, const PXMResponseResult& result) {
            page.takeLikeAnswer(result, followFlag);
        }));
}

// The in-flight mark and the HUD are cleared before the result is looked at, so that any outcome
// frees the buttons for the next tap. On success the flip made at the tap simply stands.
void PXMMasterInfoVC::takeLikeAnswer(const PXMResponseResult& result, bool followFlag) {
    likeInFlight_ = false;
    dismissHUDLoading(*view());
    if (result.isSuccess()) return;
    // Refused: both buttons show again what the server holds.
    setWatchState(!followFlag);
    // An absent and an empty server message are treated alike: both fall back to the localized
    // network error.
    const auto& message = result.responseMessage();
    showHUDMessage(*view(), message && !message->empty() ? *message : BundleEx::localized("Net_Error"));
}

void PXMMasterInfoVC::shareAction() {
    showHUDLoading(*view());
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        core::weakCallback(this, [](PXMMasterInfoVC& page, const PXMResponseResult& result) {
            dismissHUDLoading(*page.view());
            if (!result.isSuccess()) return;
            const auto inviter = result.record<PXMEnticerDataDTO>();
            // A success may still carry no inviter record; without its address no card is built.
            if (!inviter) return;
            // Sharing doesn't wait for the profile: before it is in, the card is built from an
            // empty record. The card is kept in shareCard_ and replaced by the next share.
            page.shareCard_ = PXMMasterShareView::initWithModel(
                page.model_ ? page.model_ : std::make_shared<PXMMasterInfoDTO>(), inviter->inviteAddress);
            // Centres the card: in a view 375 wide, a card of 315 gets (375 - 315) / 2 = 30 on
            // each side.
            const double margin = (page.view()->bounds().size.width - page.shareCard_->frame().size.width) / 2;
            showShareWithSnapView(page, page.shareCard_, margin);
        }));
}
