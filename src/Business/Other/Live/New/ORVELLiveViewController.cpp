/*
 * Runs the screen of one live room from loading to leaving. The first requests run under one
 * dispatch group; once they have answered, the views are built a single time and playback starts.
 * After that the stream manager, the chat, the sheets and a repeating timer report back through
 * callbacks that hold the room weakly. The record in detailModel_ decides through handleLiveStatus
 * whether a cover lies over the video. However the room is left, handleDisappear does the ending,
 * and left_ makes it take effect once.
 */
#include "Business/Other/Live/New/ORVELLiveViewController.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Live/DTO/PXMLiveStreamShareText.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/Other/Live/New/Other/SVGAManager.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Live/New/View/ORVELZegoGuestsSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftSheet.h"
#include "Business/Other/Live/New/View/SVGAView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceForSelfView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveEndBlurView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveInputBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveMarketView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveDoubleClickTipView.h"
#include "Business/Other/Live/New/View/ORVELZegoLivePositionSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoQuotationChangeSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveNavigationView.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIApplication+EndEditing.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIViewController+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Emitter/PDEmitterVW.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"
#include "ui/window/Screen.h"

#include <cstdlib>

namespace {

constexpr double kRoomBackSide = 32;
constexpr double kRoomBackLeft = 3;
constexpr double kRoomBackTop = 30;
constexpr double kRoomTopBarTop = 24;
constexpr double kRoomChatSide = 15;
// The chat's right edge stays clear of a column as wide as the market button, plus this gap.
constexpr double kRoomChatBesideMarkets = 8;
constexpr double kRoomMarketsAboveToolBar = 30;
// The market button stays clear of the top bar and of the toolbar.
constexpr double kRoomMarketsTopBarArea = 64;
// Kept by marketSnapCenter at both ends of the button's range, under the top bar and over the
// toolbar.
constexpr double kRoomMarketsMargin = 10;
// The gap between the market button and a voice tile. marketSnapCenter and showVoiceTile both use
// it, so a button pushed up by a tile and one dropped above it keep the same distance.
constexpr double kRoomMarketsAboveTile = 20;
constexpr double kRoomChatBottom = 8;
constexpr double kRoomVoiceRight = 12;
constexpr double kRoomGiftsLeft = 15;
constexpr double kRoomGiftsAboveChat = 10;
constexpr double kRoomVoiceAboveToolBar = 30;
constexpr double kRoomComboLeft = 30;
constexpr double kRoomComboAbove = 20;
constexpr double kRoomComboPop = 1.3;
// The length of each half of the pop, growing and shrinking back, so the whole takes 0.3 seconds.
constexpr double kRoomComboPopSeconds = 0.15;

// Reads the leading digits: "42" gives 42, "42a" also 42, and a text without a number gives 0. A
// value too large is held at the limit of the type.
int64_t roomIntegerOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

bool roomSignedIn() { return PXMUserManager::sharedManager().isLogin(); }

// The stored centre of the market button, when a drag ever stored one.
std::optional<ui::Point> roomStoredMarketCenter() {
    const auto stored = core::UserDefaults::standard().objectForKey(ORVELLiveViewController::kLiveMarketsViewCenterKey);
    if (!stored || !stored->is_object()) return std::nullopt;
    // Takes a JSON number or a text that starts with one, so "352.5" and 352.5 read the same. A
    // missing key, another JSON type or a text without a leading number gives nothing.
    const auto coordinate = [&stored](const char* key) -> std::optional<double> {
        const auto found = stored->find(key);
        if (found == stored->end()) return std::nullopt;
        if (found->is_number()) return found->get<double>();
        if (!found->is_string()) return std::nullopt;
        const std::string text = found->get<std::string>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start when it could read nothing; without this test such a text
        // would pass as a real 0.
        if (end == text.c_str()) return std::nullopt;
        return value;
    };
    const auto x = coordinate("x");
    const auto y = coordinate("y");
    // Half a place is no place: unless both coordinates can be read, the caller falls back as if
    // nothing were stored.
    if (!x || !y) return std::nullopt;
    return ui::Point{*x, *y};
}

}  // namespace

// Makes a room from a link's query. The room has to be owned by a shared_ptr, because its
// callbacks and the sheets it presents rely on shared_from_this and weak references to it. Without
// "recordId" in the query, recordId_ keeps its initial value.
std::shared_ptr<ORVELLiveViewController> ORVELLiveViewController::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    auto room = std::make_shared<ORVELLiveViewController>();
    if (parms) {
        if (const auto found = parms->find("recordId"); found != parms->end()) room->recordId_ = found->second;
    }
    room->setHidesBottomBarWhenPushed(true);
    return room;
}

ORVELLiveViewController::~ORVELLiveViewController() {
    // The animation view hangs in the key window, not in this room's view, so it would stay on
    // screen if it were not taken out by hand.
    if (svgaView_) svgaView_->removeFromSuperview();
    observers_.clear();
    // Covers a room destroyed without having left through viewDidDisappear. By now no shared
    // reference to the room can be made, so handleDisappear and the steps it calls here must not
    // use shared_from_this.
    handleDisappear();
}

// Names the teacher's stream: record "88" and teacher 5 give "88_5". Before a record has loaded
// startPlay passes teacher 0, which gives "88_0".
std::string ORVELLiveViewController::playStreamIdOf(const std::string& recordId, int64_t teacherId) {
    return recordId + "_" + std::to_string(teacherId);
}

// Names the stream the viewer speaks on as a co-host: record "88" and user "12" give
// "88_12_cohost". The ending keeps it apart from a played stream with the same two numbers.
std::string ORVELLiveViewController::publishStreamIdOf(const std::string& recordId, const std::string& userId) {
    return recordId + "_" + userId + "_cohost";
}

// The integer division drops the milliseconds before the multiplication restores the unit: 1234567
// becomes 1234, then "1234000".
std::string ORVELLiveViewController::presenceTime(int64_t wallMs) { return std::to_string(wallMs / 1000 * 1000); }

// Start-up.

void ORVELLiveViewController::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    view()->setBackgroundColor(PXMThemeManager::sharedManager().titleColor);
    leaveOlderRooms();
    // Comes ahead of the requests because startPlay, which runs when they have answered, uses
    // liveManager_ without a test.
    setupLiveManager();
    requestPageViews();
    // Sends nothing for a signed-out viewer; loginStateChanged reports "IN" again, so a viewer who
    // signs in while in the room is still reported.
    uploadLiveInfo("IN");
    showPageLoadingView(*view());
    requestThenSetupViews(true, true);
    // The loading view is already in place here, so the button, added later, lies over it.
    setupBackButton();
    observeNotifications();
}

// Made before the room's answers come, above the loading state: however
// long they take, the person can leave.
void ORVELLiveViewController::setupBackButton() {
    backButton_ = std::make_shared<ui::Button>();
    backButton_->setImage(ui::Image::named("orvel_image_back_space_none")->withTintColor(ui::Color::white()),
                          ui::ControlState::normal);
    backButton_->setIdentifier("back");
    backButton_->addTarget(core::weakCallback(this, [](ORVELLiveViewController& room, ui::Control&) {
                               if (const auto navigation = room.navigationController()) navigation->popViewController(true);
                           }),
                           ui::ControlEvents::touchUpInside);
    view()->addSubview(backButton_);
    ui::ConstraintMaker::makeConstraints(*backButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kRoomBackSide);
        make.left().equalTo(*view()).offset(kRoomBackLeft);
        make.top().equalTo(*view()).offset(PXMSystemProfile::iPhoneXOffStatusBarPadding() + kRoomBackTop);
    });
}

// The tokens are kept in observers_ for the life of the room, and the destructor clears them
// before its leave steps. These notices can therefore also arrive while another screen covers the
// room.
void ORVELLiveViewController::observeNotifications() {
    auto& center = core::NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(
        ui::Keyboard::kWillChangeFrameNotification, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification& notification) {
            room.keyboardWillChangeFrame(notification);
        })));
    observers_.push_back(center.addObserver(
        ui::TextField::kTextDidBeginEditingNotification, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification& notification) {
            room.inputEditingChanged(notification, true);
        })));
    observers_.push_back(center.addObserver(
        ui::TextField::kTextDidEndEditingNotification, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification& notification) {
            room.inputEditingChanged(notification, false);
        })));
    observers_.push_back(center.addObserver(
        ui::Application::kProtectedDataWillBecomeUnavailable, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification&) {
            room.endGuestsWhenExceptionalCases();
        })));
    observers_.push_back(center.addObserver(
        ui::Application::kProtectedDataDidBecomeAvailable, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification&) { room.deviceWillUnlock(); })));
    observers_.push_back(center.addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](ORVELLiveViewController& room, const core::Notification&) { room.loginStateChanged(); })));
}

// Wires the manager to the room before it is given any login. Its blocks may run before the views
// exist, which is why they test the navigation view or the record instead of counting on them.
void ORVELLiveViewController::setupLiveManager() {
    liveManager_ = ORVELZegoLiveManager::create();
    liveManager_->roomUserCountChangedBlock = core::weakCallback(this, [](ORVELLiveViewController& room, int64_t count) {
        if (room.navigationView_) room.navigationView_->setRoomUserCount(count);
    });
    // Joining refreshes the cover and then passes the join message on to the chat;
    // sendLiveMessageWithModel drops it for a signed-out viewer.
    liveManager_->joinRoomSuccessBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const PXMConversationDTO& join) {
            room.handleLiveStatus();
            room.sendLiveMessageWithModel(join);
        });
    // The status is changed on the room's own record, so the cover appears at once rather than
    // with the next detail request. Without a record there is no status to change and no cover to
    // build.
    liveManager_->liveEndBlock = core::weakCallback(this, [](ORVELLiveViewController& room) {
        if (room.detailModel_) room.detailModel_->status = PXMLiveStreamDetailModel::kStatusEnd;
        room.handleLiveStatus();
    });
    // The counterpart of the end: with the status set to living, handleLiveStatus takes the cover
    // away and puts up no other.
    liveManager_->liveStartBlock = core::weakCallback(this, [](ORVELLiveViewController& room) {
        if (room.detailModel_) room.detailModel_->status = PXMLiveStreamDetailModel::kStatusLiving;
        room.handleLiveStatus();
    });
    liveManager_->kickoutBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room) { room.showWatchingByAnotherDeviceAlert(); });
    wireCohostStreams();
}

// Loads the record, the host flag and the token together, and goes on when the group is empty. The
// first load passes build as true; a change of sign-in passes false, which renews the data and
// restarts playback on the views that already stand.
void ORVELLiveViewController::requestThenSetupViews(bool showLoading, bool build) {
    if (showLoading) showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    requestDetails(group);
    requestIsHoster(group);
    requestZegoToken(group);
    group->notify(core::weakCallback(this, [showLoading, build](ORVELLiveViewController& room) {
        core::dispatchMain(core::weakCallback(&room, [showLoading, build](ORVELLiveViewController& shown) {
            if (showLoading) dismissPageLoadView(*shown.view());
            // built_ keeps the views, the gift request and the timer to a single set, even if a
            // second building load were to finish.
            if (build && !shown.built_) {
                shown.built_ = true;
                // The order matters: setupViews makes the content view and the toolbar, and
                // setupViewsWithDetailModel adds to the one and lays out against the other.
                shown.setupViews();
                shown.setupViewsWithDetailModel();
                shown.requestGifts();
                shown.setupTimer();
                // setDetailModel may have put up a cover before these views existed. Running the
                // status again removes it and adds a new one on top of them.
                shown.handleLiveStatus();
            }
            // Runs after failed requests too; startPlay then fills the gaps with empty texts and
            // zeros.
            shown.startPlay();
        }));
    }));
}

// Fetches the record for the first load, where a group waits for it, and for the timed refresh,
// where group is null and nobody waits. A failed answer leaves the former record in place.
void ORVELLiveViewController::requestDetails(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    PXMLiveStreamNetwork::recordDetailWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamDetailModel>(), roomIntegerOf(recordId_),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto room = weak.lock(); room && result.isSuccess()) {
                if (const auto record = result.record<PXMLiveStreamDetailModel>()) room->setDetailModel(*record);
            }
            // Stands outside the test of the room and of success: each enter needs its leave, or
            // the group's notify would not run after a failure.
            if (group) group->leave();
        });
}

void ORVELLiveViewController::requestIsHoster(const std::shared_ptr<PXMDispatchGroup>& group) {
    // Returns before enter(), so for a signed-out viewer the group has nothing to wait for here.
    if (!roomSignedIn()) return;
    group->enter();
    PXMLiveStreamNetwork::getIsHoster([weak = core::weakSelf(this), group](const PXMResponseResult& result) {
        const auto room = weak.lock();
        if (room && result.isSuccess()) {
            const auto* data = result.rawData();
            // The flag may come as a boolean or a number: true and 1 mean host, while false, 0, a
            // text or no data mean not.
            room->setIsHoster(data && ((data->is_boolean() && data->get<bool>()) ||
                                       (data->is_number() && data->get<double>() != 0)));
        }
        group->leave();
    });
}

void ORVELLiveViewController::requestZegoToken(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMLiveStreamNetwork::getZegoTokenWithClass(
        PXMResponseResult::modelClass<ORVELChatZegoTokenModel>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            // A failed answer keeps the token the room already had, if there was one.
            if (const auto room = weak.lock(); room && result.isSuccess()) {
                if (const auto record = result.record<ORVELChatZegoTokenModel>()) room->zegoTokenModel_ = *record;
            }
            group->leave();
        });
}

// Runs outside the group, so a slow gift list does not hold up the room. On failure the former
// list stays.
void ORVELLiveViewController::requestGifts() {
    PXMLiveStreamNetwork::getGiftListWithModelClass(
        PXMResponseResult::modelClass<ORVELZegoLiveGiftModel>(),
        core::weakCallback(this, [](ORVELLiveViewController& room, const PXMResponseResult& result) {
            if (!result.isSuccess()) return;
            room.gifts_.clear();
            for (const auto& gift : result.records<ORVELZegoLiveGiftModel>()) room.gifts_.push_back(*gift);
            // The shared manager gets the same list because playGiftAnimationOf looks gifts up
            // there by type, not in gifts_.
            PXMLiveStreamManager::sharedManager().setGifts(room.gifts_);
            // Animations play only from the device: fetched now, ahead of the gifts.
            for (const auto& gift : room.gifts_) {
                if (gift.fileUrl && !gift.fileUrl->empty()) SVGAManager::cacheSVGA(gift.fileUrl, nullptr);
            }
        }));
}

// Hands the manager what it needs to join and play, using stand-by values for what did not load.
// It runs after each load, also after a change of sign-in, so the id of the publishing stream is
// made anew from the user the current token names.
void ORVELLiveViewController::startPlay() {
    const int64_t teacherId = detailModel_ ? detailModel_->teacherId : 0;
    const ORVELChatZegoTokenModel login = zegoTokenModel_.value_or(ORVELChatZegoTokenModel{});
    const ui::Size videoSize = detailModel_ ? ui::Size{static_cast<double>(detailModel_->videoWidth),
                                                       static_cast<double>(detailModel_->videoHeight)}
                                            : ui::Size{};
    liveManager_->updateToken(login.zegoToken.value_or(""), login.userId.value_or(""), login.userName.value_or(""),
                              recordId_, playStreamIdOf(recordId_, teacherId),
                              publishStreamIdOf(recordId_, login.userId.value_or("")), 0, playerView_, videoSize);
}

// Takes in a new record, from the first load or a timed refresh. It replaces the whole record, so
// likes counted locally by repeatLike give way to the server's number.
void ORVELLiveViewController::setDetailModel(const PXMLiveStreamDetailModel& model) {
    detailModel_ = model;
    // The first record usually comes before any of these views exist; they are then given it when
    // they are made, in setupViewsWithDetailModel and guestSheet().
    if (navigationView_) navigationView_->setModel(detailModel_);
    if (guestSheet_) guestSheet_->setDetailModel(detailModel_);
    if (inputBarView_) inputBarView_->setBanStatus(model.u_banStatus());
    // Comes last so that the cover is rebuilt from the new record. On a timed refresh this
    // replaces a cover that is already up.
    handleLiveStatus();
}

void ORVELLiveViewController::setIsHoster(bool isHoster) {
    // Kept as well as passed on, because the answer can come before the input bar is built, which
    // then starts from this value.
    isHoster_ = isHoster;
    if (inputBarView_) inputBarView_->setIsHoster(isHoster);
}

// Live status.

void ORVELLiveViewController::handleLiveStatus() {
    // Clearing first means repeated calls leave one cover at most, and a status that calls for
    // none, such as living, ends with a clear view.
    hideLiveBlurView();
    if (!detailModel_) return;
    if (detailModel_->status == "NOTICE") {
        showLiveNotStart();
    } else if (detailModel_->status == PXMLiveStreamDetailModel::kStatusEnd) {
        // Dismisses a presented sheet first, so that it does not stay in front of the end cover.
        handleLiveEnd();
        showLiveEnd();
    }
}

void ORVELLiveViewController::showLiveNotStart() {
    auto cover = ORVELZegoLiveEndBlurView::initWithFrame(view()->bounds());
    cover->setNotStartFlag(true);
    cover->setDetailModel(*detailModel_, core::RunLoop::main().clock().wallMs());
    view()->addSubview(cover);
    // While this is set, doubleTapAt and swipeAction do nothing, so a covered room takes no likes
    // and keeps its controls where they are.
    isLiveNotStartOrEnded_ = true;
}

// Covers the room with the end of the broadcast, measured against the current wall time.
void ORVELLiveViewController::showLiveEnd() {
    auto cover = ORVELZegoLiveEndBlurView::initWithFrame(view()->bounds());
    cover->setDetailModel(*detailModel_, core::RunLoop::main().clock().wallMs());
    // The record keeps the end the cover settled on, so later covers agree.
    if (cover->detailModel()) detailModel_->endTime = cover->detailModel()->endTime;
    view()->addSubview(cover);
    isLiveNotStartOrEnded_ = true;
}

void ORVELLiveViewController::hideLiveBlurView() {
    // A copy of the list, since removing a cover changes the view's own list during the walk.
    const auto subviews = view()->subviews();
    for (const auto& subview : subviews) {
        if (std::dynamic_pointer_cast<ORVELZegoLiveEndBlurView>(subview)) subview->removeFromSuperview();
    }
    isLiveNotStartOrEnded_ = false;
}

void ORVELLiveViewController::handleLiveEnd() {
    // Closes whatever the room is presenting, be it a sheet or an alert.
    if (presentedViewController()) dismissViewController(true);
}

// Sign-in, lock and kick-out.

void ORVELLiveViewController::loginStateChanged() {
    // The button is there only for signed-in viewers, and the view may not have been built yet.
    if (marketView_) marketView_->setHidden(!roomSignedIn());
    // Has an effect after a sign-in; after a sign-out uploadLiveInfo returns at once.
    uploadLiveInfo("IN");
    // No loading view and no second building: the running room gets a new host flag and token, and
    // startPlay passes them on.
    requestThenSetupViews(false, false);
}

// A locked phone cannot speak: the user's co-host turn ends as the sheet's
// own end does (the server told, the own tile hidden), and the room is left.
void ORVELLiveViewController::endGuestsWhenExceptionalCases() {
    // Uses the member rather than guestSheet(), which would create a sheet just to end a turn that
    // was never asked for. The turn is ended before the manager stops.
    if (guestSheet_) guestSheet_->end();
    liveManager_->stop();
}

// Joins again after the stop made on locking. The call takes no arguments, so it depends on the
// login that startPlay gave the manager earlier.
void ORVELLiveViewController::deviceWillUnlock() { liveManager_->loginRoom(); }

// Shown when the manager reports a kick-out. The single button goes back one screen, and taps
// beside the alert are turned off, so the viewer has to take that way.
void ORVELLiveViewController::showWatchingByAnotherDeviceAlert() {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Living_Watching_Another_Device"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Back"), 1, [] {
            if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popViewController(true);
        })});
    alert->setBackgoundTapDismissEnable(false);
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Shared by the actions that need a user: likes, following, the guest sheet, gifts and chat lines.
// The second button joins two texts into one title and opens the login page through the router.
void ORVELLiveViewController::showLoginAlert() {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Living_Unlogin_Tip"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Login") + "/" + BundleEx::localized("Register"), 1, [] {
             PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
         })});
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Sends the messages the room makes itself, such as joining, sharing, following and gifts. For a
// signed-out viewer they are dropped without a notice, and the result is not looked at.
void ORVELLiveViewController::sendLiveMessageWithModel(const PXMConversationDTO& message) {
    if (!roomSignedIn()) return;
    PXMLiveStreamManager::sendMessageOrGift(recordId_, message.content, message.messageType, message.messageExtra,
                                            [](bool) {});
}

// Appearing and leaving.

void ORVELLiveViewController::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    auto& keyboard = ui::KeyboardManager::shared();
    // The room moves its input bar with the keyboard itself, so the application-wide manager is
    // switched off while the room shows; viewWillDisappear switches it on again.
    keyboard.setEnabled(false);
    keyboard.setToolbarEnabled(false);
    // The stack holds one room; an older one has left already (viewDidLoad).
    removeClassInStackExceptSelfWithCls<ORVELLiveViewController>(*this);
    showSvgaView();
    // In the room a swipe anywhere goes back, once the controls are away.
    if (const auto navigation = navigationController()) {
        // The former setting is remembered so that viewWillDisappear can give the navigation
        // controller back as it was found.
        fullScreenPopBefore_ = navigation->isFullScreenPopGestureEnabled();
        navigation->setFullScreenPopGestureEnabled(true);
    }
}

void ORVELLiveViewController::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    // The animation view lies over the whole window and would otherwise keep playing above the
    // next screen.
    if (svgaView_) svgaView_->setFreeze(true);
    auto& keyboard = ui::KeyboardManager::shared();
    keyboard.setEnabled(true);
    keyboard.setToolbarEnabled(true);
    if (const auto navigation = navigationController()) navigation->setFullScreenPopGestureEnabled(fullScreenPopBefore_);
}

void ORVELLiveViewController::viewDidDisappear(bool animated) {
    PXMBaseVC::viewDidDisappear(animated);
    const auto navigation = navigationController();
    // A screen pushed on top also makes this one disappear, and the room then keeps running
    // underneath. The leave steps run once the room is out of the stack, or when it has no
    // navigation controller at all.
    bool inStack = false;
    if (navigation) {
        for (const auto& screen : navigation->viewControllers()) inStack = inStack || screen.get() == this;
    }
    if (!inStack) handleDisappear();
}

// An older room under this one leaves the stack when this one shows: its
// leave steps run now, before this room makes its engine, for the engine
// is one for the whole application and the older room's leave destroys it.
void ORVELLiveViewController::leaveOlderRooms() {
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        const auto older = std::dynamic_pointer_cast<ORVELLiveViewController>(screen);
        // The room itself may already be in the stack and must be passed over. Having run its
        // leave steps, the older room has left_ set, so its destructor cannot later destroy the
        // engine this room is about to make.
        if (older && older.get() != this) older->handleDisappear();
    }
}

// Ends the room's part in the broadcast: presence, co-host turn, engine and timers. It can be
// reached from viewDidDisappear, from a newer room and from the destructor, in any combination.
void ORVELLiveViewController::handleDisappear() {
    // Without this a second call would report "OUT" twice and destroy the shared engine again,
    // perhaps under a newer room.
    if (left_) return;
    left_ = true;
    uploadLiveInfo("OUT");
    endGuestOnLeaving();
    // The manager is missing when the room was made but its view never loaded.
    if (liveManager_) {
        liveManager_->stop();
        liveManager_->destroy();
    }
    destoryTimer();
}

// Building.

void ORVELLiveViewController::setupViews() {
    // The order of adding is the order of stacking: the video lowest, then the content with the
    // controls, then the back button, then the hearts.
    playerView_ = std::make_shared<ui::View>();
    playerView_->setBackgroundColor(ui::Color::black(0.8));
    view()->addSubview(playerView_);
    contentView_ = std::make_shared<ui::View>();
    contentView_->setBackgroundColor(ui::Color::clear());
    view()->addSubview(contentView_);
    // The way back was there while the room loaded; it stays above the video and the room's controls.
    view()->bringSubviewToFront(backButton_.get());
    emitterView_ = PDEmitterVW::initWithFrame(view()->bounds());
    // The heart layer covers the whole room, so it must let touches through, or nothing beneath it
    // could be tapped.
    emitterView_->setUserInteractionEnabled(false);
    view()->addSubview(emitterView_);
    setupToolBar();
    setupMarketView();
    setupSwipeGestures();
    setupLikeGestures();
}

// Both swipes use the room as their delegate, so shouldReceiveTouch decides which of them may
// begin. They sit on the room's view, not on the content, because the content is off to the side
// when the leftward swipe has to bring it back.
void ORVELLiveViewController::setupSwipeGestures() {
    const auto delegate = std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this());
    const auto makeSwipe = [this, &delegate](unsigned direction) {
        auto swipe = std::make_shared<ui::SwipeGestureRecognizer>(
            core::weakCallback(this, [](ORVELLiveViewController& room, ui::GestureRecognizer& recognizer) {
                room.swipeAction(static_cast<ui::SwipeGestureRecognizer&>(recognizer));
            }));
        swipe->setDirection(direction);
        swipe->setDelegate(delegate);
        ui::ViewGestureRecognizers::add(view(), swipe);
        return swipe;
    };
    leftSwipeGesture_ = makeSwipe(ui::SwipeGestureRecognizer::left);
    rightSwipeGesture_ = makeSwipe(ui::SwipeGestureRecognizer::right);
    // A rightward swipe clears the controls first; only with them away
    // does it go back.
    if (const auto navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->requireGestureRecognizerToFail(rightSwipeGesture_);
    }
}

// Two recognizers share the likes, and one is enabled at a time: a double tap begins a combo,
// single taps carry it on, and likeComboEnded switches back.
void ORVELLiveViewController::setupLikeGestures() {
    likeDoubleTapGesture_ = std::make_shared<ui::TapGestureRecognizer>(
        core::weakCallback(this, [](ORVELLiveViewController& room, ui::GestureRecognizer& tap) {
            room.doubleTapAt(tap.locationInView(room.view().get()));
        }));
    likeDoubleTapGesture_->setNumberOfTapsRequired(2);
    ui::ViewGestureRecognizers::add(view(), likeDoubleTapGesture_);
    likeSingleTapGesture_ = std::make_shared<ui::TapGestureRecognizer>(
        core::weakCallback(this, [](ORVELLiveViewController& room, ui::GestureRecognizer& tap) {
            room.singleTapAt(tap.locationInView(room.view().get()));
        }));
    // Off until a double tap is accepted, so a lone tap does not count as a like.
    likeSingleTapGesture_->setEnabled(false);
    ui::ViewGestureRecognizers::add(view(), likeSingleTapGesture_);
}

// Builds the parts that show or depend on the record, which may still be empty if its request
// failed. It needs contentView_ and toolBarView_ from setupViews.
void ORVELLiveViewController::setupViewsWithDetailModel() {
    navigationView_ = ORVELZegoLiveNavigationView::initWithModel(detailModel_);
    navigationView_->setFollowBlock(core::weakCallback(this, [](ORVELLiveViewController& room) { room.follow(); }));
    navigationView_->setShareBlock(core::weakCallback(this, [](ORVELLiveViewController& room) { room.share(); }));
    contentView_->addSubview(navigationView_);
    chatView_ = ORVELZegoLiveChatView::initWithDetailModel(detailModel_);
    chatView_->receivedMicMessageBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const ORVELChatroomMicModel& event) {
            room.onReceivedMicEvent(event);
        });
    chatView_->receivedMicCountMessageBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const PXMConversationDTO& message) {
            // guestSheet() makes the sheet if need be, so a waiting count that comes before the
            // viewer first opens it is kept.
            if (message.messageExtra) room.guestSheet()->setCurrentWaitMicCount(message.messageExtra->micCount);
        });
    chatView_->receivedGiftMessageBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const PXMConversationDTO& message) {
            room.onReceivedGiftMessage(message);
        });
    contentView_->addSubview(chatView_);
    giftDisplayView_ = ORVELZegoLiveGiftDisplayView::create();
    contentView_->addSubview(giftDisplayView_);
    inputBarView_ = ORVELZegoLiveInputBarView::create();
    // Without a record the viewer counts as not banned until setDetailModel brings the real state.
    inputBarView_->setBanStatus(detailModel_ && detailModel_->u_banStatus());
    inputBarView_->setIsHoster(isHoster_);
    inputBarView_->setSendBlock(core::weakCallback(
        this, [](ORVELLiveViewController& room, const std::string& text) { room.sendMessage(text); }));
    contentView_->addSubview(inputBarView_);
    contentView_->bringSubviewToFront(inputBarView_.get());
    // Last, because the constraints tie these views to one another and to the toolbar, and so need
    // them all in place.
    layoutAllViews();
}

// Sets the constraints of the room once. Two of them are changed later: the content's left edge by
// moveContent and the input bar's bottom by placeInputBar.
void ORVELLiveViewController::layoutAllViews() {
    // The shorter and longer sides of the screen are used instead of the view's current width and
    // height, so the room keeps its upright shape.
    const double shorter = zt_shorterSide();
    const double longer = ui::Screen::main().longerSide();
    const double safeTop = PXMSystemProfile::iPhoneXOffStatusBarPadding();
    const double safeBottom = PXMSystemProfile::iPhoneXOffBottomPadding();
    ui::View& room = *view();
    ui::ConstraintMaker::makeConstraints(*playerView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(room);
        make.centerY().equalTo(room);
        make.width().equalTo(shorter);
        make.height().equalTo(longer);
    });
    ui::ConstraintMaker::makeConstraints(*emitterView_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(room); });
    ui::ConstraintMaker::makeConstraints(*contentView_, [&](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(room);
        make.width().equalTo(shorter);
    });
    ui::View& content = *contentView_;
    ui::ConstraintMaker::makeConstraints(*navigationView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content);
        make.top().equalTo(content).offset(safeTop + kRoomTopBarTop);
        make.width().equalTo(shorter);
        make.height().equalTo(ORVELZegoLiveNavigationView::kHeight);
    });
    ui::ConstraintMaker::makeConstraints(*inputBarView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.height().equalTo(ORVELZegoLiveInputBarView::kHeight);
        // A positive offset points down: pushed by its own height, the bar rests just below the
        // content's foot, out of sight.
        make.bottom().equalTo(content).offset(ORVELZegoLiveInputBarView::kHeight);
    });
    ui::ConstraintMaker::makeConstraints(*toolBarView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content);
        make.bottom().equalTo(content).offset(-safeBottom);
    });
    ui::ConstraintMaker::makeConstraints(*chatView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRoomChatSide);
        make.right().equalTo(content).offset(-(ORVELZegoLiveMarketView::kWidth + kRoomChatBesideMarkets));
        // The left column is stacked upward from the toolbar: the chat stands above the toolbar
        // and the gift banners above the chat, so a change of the toolbar's height moves both.
        make.bottom().equalTo(ui::topAnchor(*toolBarView_)).offset(-kRoomChatBottom);
        make.height().equalTo(ORVELZegoLiveChatView::kAreaHeight);
    });
    ui::ConstraintMaker::makeConstraints(*giftDisplayView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRoomGiftsLeft);
        make.bottom().equalTo(ui::topAnchor(*chatView_)).offset(-kRoomGiftsAboveChat);
    });
}

// The input bar rides on the keyboard and goes back below the room's foot.
void ORVELLiveViewController::keyboardWillChangeFrame(const core::Notification& notification) {
    // Notices are observed from viewDidLoad on, before the bar is built.
    if (!inputBarView_) return;
    if (!notification.userInfo.is_object() || !notification.userInfo.contains(ui::Keyboard::kFrameEndUserInfoKey)) return;
    const ui::Rect end = ui::Keyboard::frameFromValue(notification.userInfo[ui::Keyboard::kFrameEndUserInfoKey]);
    const double duration = notification.userInfo.value(ui::Keyboard::kAnimationDurationUserInfoKey, 0.0);
    // A keyboard going away ends with its top at the foot of the screen. On a screen 812 long, a
    // top at 476 counts as showing and one at 812 as gone; the half point absorbs rounding.
    const bool showing = end.minY() < ui::Screen::main().longerSide() - 0.5;
    // A keyboard 336 high gives an offset of -336, which lifts the bar's bottom to the keyboard's
    // top edge.
    placeInputBar(showing ? -end.height() : ORVELZegoLiveInputBarView::kHeight, duration);
}

// Typed on keys the platform does not draw, the field edits with no keyboard
// frame announced: the bar then rests on the room's foot while the field
// edits, so that the line being typed shows, and goes back below after.
void ORVELLiveViewController::inputEditingChanged(const core::Notification& notification, bool editing) {
    // The notice can come from another text field, for example one in a sheet, so the sender is
    // compared with the bar's own field.
    if (!inputBarView_ || notification.sender != inputBarView_->input().get()) return;
    // With keys on screen or an input view of its own, the field is left to
    // keyboardWillChangeFrame; moving the bar here as well would set two competing places.
    if (ui::Keyboard::hasOnScreenKeys() || inputBarView_->input()->inputView()) return;
    placeInputBar(editing ? 0 : ORVELZegoLiveInputBarView::kHeight, ui::Keyboard::kAnimationDuration);
}

// Changes the bottom constraint alone, leaving the others from layoutAllViews. Asking for the
// layout inside the animation is what makes the bar slide rather than jump.
void ORVELLiveViewController::placeInputBar(double bottom, double duration) {
    ui::ConstraintMaker::updateConstraints(*inputBarView_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(*contentView_).offset(bottom);
    });
    const std::weak_ptr<ui::View> weakContent = contentView_;
    ui::View::animate(duration, [weakContent] {
        if (const auto content = weakContent.lock()) content->layoutIfNeeded();
    });
}

// Timer, presence and likes.

void ORVELLiveViewController::setupTimer() {
    timer_ = core::Timer::schedule(kTimerIntervalMs, true,
                                   core::weakCallback(this, [](ORVELLiveViewController& room, core::Timer&) { room.tick(); }));
    // The first tick is made by hand, so the viewer count is asked for at once and not after a
    // whole interval.
    tick();
}

// Drives the room's timed work from one counter that starts at 1 and only goes up. Each job tests
// the counter by itself, so several can fall on the same tick.
void ORVELLiveViewController::tick() {
    ++count_;
    // The multiple alone would miss the first tick, so that one is named separately.
    if (count_ == 1 || count_ % kBaseCountEveryTicks == 0) {
        PXMLiveStreamNetwork::liveIncreaseCount(
            core::weakCallback(this, [](ORVELLiveViewController& room, const PXMResponseResult& result) {
                const auto* data = result.rawData();
                // An answer that failed, is not a number or comes before the navigation view
                // exists leaves the shown count alone.
                if (!result.isSuccess() || !data || !data->is_number() || !room.navigationView_) return;
                room.navigationView_->setBaseUserCount(data->get<int64_t>());
            }));
    }
    // No group: nobody waits for this refresh, and setDetailModel takes in the answer when it
    // comes.
    if (count_ % kDetailEveryTicks == 0) requestDetails(nullptr);
    if (count_ % kHeartbeatEveryTicks == 0) {
        // Tested inside the heartbeat's branch, so kDoubleClickTipTick has to be a multiple of
        // kHeartbeatEveryTicks for the hint to show.
        if (count_ == kDoubleClickTipTick) showDoubliClickTip();
        uploadLiveInfo("HEARTBEAT");
    }
    // An exact tick, so the mission is reported once per room.
    if (count_ == kWatchTaskTick) PXMLiveStreamNetwork::finishWatchLivingMission([](const PXMResponseResult&) {});
}

// Once per installation: the flag is stored as the hint shows, so a hint
// still on screen when the app ends is not shown again.
void ORVELLiveViewController::showDoubliClickTip() {
    auto& defaults = core::UserDefaults::standard();
    if (defaults.boolForKey(kLiveDoubleClickLikeKey)) return;
    view()->addSubview(ORVELZegoLiveDoubleClickTipView::create());
    defaults.setBool(true, kLiveDoubleClickLikeKey);
}

// Either timer may be missing: timer_ starts when the views are built, likeTimer_ with the first
// like.
void ORVELLiveViewController::destoryTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (likeTimer_) likeTimer_->invalidate();
    likeTimer_.reset();
}

// Reports the viewer's presence with the current time in whole seconds. Guests are not reported,
// and the answer is ignored.
void ORVELLiveViewController::uploadLiveInfo(const std::string& direction) {
    if (!roomSignedIn()) return;
    PXMLiveStreamNetwork::uploadLiveInfoWithDirection(direction, recordId_,
                                                      presenceTime(core::RunLoop::main().clock().wallMs()),
                                                      [](const PXMResponseResult&) {});
}

void ORVELLiveViewController::requestPageViews() {
    // Counts the visit whether or not the viewer is signed in, unlike the presence reports.
    PXMLiveStreamNetwork::addPageviewsWithRecordId(roomIntegerOf(recordId_), [](const PXMResponseResult&) {});
}

void ORVELLiveViewController::doubleTapAt(ui::Point point) {
    // A double tap that comes after leaving must not get through: repeatLike would start a new
    // like timer after destoryTimer had cleared the old one.
    if (isLiveNotStartOrEnded_ || left_) return;
    if (!roomSignedIn()) {
        showLoginAlert();
        return;
    }
    // From here on each single tap is a like of its own until the combo ends, so the double tap
    // has to be off or quick taps would count through both recognizers.
    likeDoubleTapGesture_->setEnabled(false);
    likeSingleTapGesture_->setEnabled(true);
    emitterView_->sendUpEmitterWithOrign(point);
    repeatLike();
}

// Needs no sign-in test, because this recognizer is enabled only by an accepted double tap. A
// double tap and three single taps make four likes; the label appears with the first single tap
// and reads ×2, ×3, then ×4.
void ORVELLiveViewController::singleTapAt(ui::Point point) {
    if (left_) return;
    emitterView_->sendUpEmitterWithOrign(point);
    repeatLike();
    showComboCount(point);
}

// Shows the running count beside the finger. One label is made on first use and reused, hidden
// between combos; likeComboEnded hides it.
void ORVELLiveViewController::showComboCount(ui::Point point) {
    if (!repeatLikeCountLabel_) {
        repeatLikeCountLabel_ = std::make_shared<ui::Label>();
        repeatLikeCountLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-BoldItalic", 18));
        repeatLikeCountLabel_->setTextColor(ui::Color::white());
        repeatLikeCountLabel_->setTextAlignment(ui::TextAlignment::center);
        repeatLikeCountLabel_->setHidden(true);
        view()->addSubview(repeatLikeCountLabel_);
    }
    auto& label = *repeatLikeCountLabel_;
    label.setText("×" + std::to_string(repeatLikeCount_));
    // Measured within generous bounds, so the frame fits the text as the count gains digits.
    const ui::Size size = label.sizeThatFits(ui::Size{1000, 100});
    // A quick tap can come while the last pop is still scaled up; the scale is cleared before the
    // frame is set, so that the frame is taken at the label's normal size.
    label.setTransform(ui::AffineTransform::identity());
    // Up and to the right of the tap: a tap at (100, 300) with a label 20 high puts its corner at
    // (130, 260).
    label.setFrame(ui::Rect{point.x + kRoomComboLeft, point.y - kRoomComboAbove - size.height, size.width, size.height});
    label.setHidden(false);
    view()->bringSubviewToFront(&label);
    const std::weak_ptr<ui::Label> weakLabel = repeatLikeCountLabel_;
    ui::View::animate(
        kRoomComboPopSeconds,
        [weakLabel] {
            if (const auto shown = weakLabel.lock()) shown->setTransform(ui::AffineTransform::makeScale(kRoomComboPop, kRoomComboPop));
        },
        [weakLabel](bool) {
            ui::View::animate(kRoomComboPopSeconds, [weakLabel] {
                if (const auto shown = weakLabel.lock()) shown->setTransform(ui::AffineTransform::identity());
            });
        });
}

// Counts one like in the pending batch, in the room's record and in the navigation view's model,
// then starts the wait for the next one afresh. The server hears nothing yet.
void ORVELLiveViewController::repeatLike() {
    ++repeatLikeCount_;
    if (detailModel_) ++detailModel_->repeatableSupportCount;
    if (navigationView_) {
        // The navigation view's model is raised separately from detailModel_; both must move, or
        // the shown number and the record would drift apart.
        if (auto* shown = navigationView_->mutableModel()) ++shown->repeatableSupportCount;
        navigationView_->updateLikeNum();
    }
    restartLikeTimer();
}

// Each like cancels the former wait, so the batch ends kLikeBatchMs after the last like, not after
// the first.
void ORVELLiveViewController::restartLikeTimer() {
    if (likeTimer_) likeTimer_->invalidate();
    likeTimer_ = core::Timer::schedule(
        kLikeBatchMs, false, core::weakCallback(this, [](ORVELLiveViewController& room, core::Timer&) { room.likeComboEnded(); }));
}

// Ends a combo: the double tap becomes the way in again, and the likes go out as one request, so
// four taps in a row send a count of 4.
void ORVELLiveViewController::likeComboEnded() {
    likeSingleTapGesture_->setEnabled(false);
    likeDoubleTapGesture_->setEnabled(true);
    PXMLiveStreamNetwork::repeatSupportWithRecordId(recordId_, repeatLikeCount_, [](const PXMResponseResult&) {});
    // Cleared after the count has been handed to the request; the next combo begins at zero.
    repeatLikeCount_ = 0;
    if (repeatLikeCountLabel_) repeatLikeCountLabel_->setHidden(true);
}

// The toolbar and the co-host microphone.

void ORVELLiveViewController::setupToolBar() {
    toolBarView_ = ORVELZegoLiveToolBarView::create();
    toolBarView_->inputBlock = core::weakCallback(this, [](ORVELLiveViewController& room) {
        // The toolbar is built before the input bar, so the bar may still be missing.
        if (room.inputBarView_) room.inputBarView_->input()->becomeFirstResponder();
    });
    toolBarView_->positionBlock = core::weakCallback(this, [](ORVELLiveViewController& room) { room.position(); });
    toolBarView_->guestsBlock = core::weakCallback(this, [](ORVELLiveViewController& room) { room.guests(); });
    toolBarView_->giftBlock = core::weakCallback(this, [](ORVELLiveViewController& room) { room.gift(); });
    contentView_->addSubview(toolBarView_);
}

// The market button is placed by its centre, outside the constraints, so
// that a drag moves it freely.
void ORVELLiveViewController::setupMarketView() {
    marketView_ = ORVELZegoLiveMarketView::create();
    marketView_->setIdentifier("liveMarkets");
    // loginStateChanged keeps this in step afterwards.
    marketView_->setHidden(!roomSignedIn());
    addAction(marketView_, core::weakCallback(this, [](ORVELLiveViewController& room, ui::GestureRecognizer&) {
                  room.showChangeSheet();
              }));
    auto pan = std::make_shared<ui::PanGestureRecognizer>(
        core::weakCallback(this, [](ORVELLiveViewController& room, ui::GestureRecognizer& recognizer) {
            room.handleButtonPan(static_cast<ui::PanGestureRecognizer&>(recognizer));
        }));
    ui::ViewGestureRecognizers::add(marketView_, pan);
    contentView_->addSubview(marketView_);
    // The place the user last dragged it to, or the default when none is stored or it cannot be
    // read.
    marketView_->setCenter(roomStoredMarketCenter().value_or(defaultMarketCenter()));
}

// Gives the place where a released button comes to rest: against the right edge, at the height it
// was dropped, held between a highest and a lowest centre. It works on its arguments and constants
// alone, so the result does not depend on the room's state.
ui::Point ORVELLiveViewController::marketSnapCenter(ui::Point center, ui::Size parent, double safeTop,
                                                    double safeBottom, const std::vector<double>& tileHeights) {
    const double width = ORVELZegoLiveMarketView::kWidth;
    const double height = ORVELZegoLiveMarketView::kHeight;
    // The highest centre. With a button 60 high and a safe top of 44 it is 30 + 64 + 44 + 10 =
    // 148; a button dropped at 100 goes to 148.
    const double smallest = height / 2 + kRoomMarketsTopBarArea + safeTop + kRoomMarketsMargin;
    double largest = parent.height - height / 2 - (ORVELZegoLiveToolBarView::kHeight + safeBottom) - kRoomMarketsMargin;
    // Each tile on screen lifts the lowest centre by its own height and the gap: one tile 80 high
    // takes 100 off.
    for (const double tile : tileHeights) largest -= kRoomMarketsAboveTile + tile;
    double y = center.y;
    if (y < smallest) {
        y = smallest;
    } else if (y > largest) {
        y = largest;
    }
    return ui::Point{parent.width - width / 2, y};
}

// Moves the button with the finger and, on release, snaps it to the edge and stores the place.
void ORVELLiveViewController::handleButtonPan(ui::PanGestureRecognizer& pan) {
    ui::View& parent = *contentView_;
    switch (pan.state()) {
    case ui::GestureRecognizerState::changed: {
        const ui::Point moved = pan.translationInView(&parent);
        const ui::Point center = marketView_->center();
        marketView_->setCenter(ui::Point{center.x + moved.x, center.y + moved.y});
        // The translation adds up from the start of the drag. Set back to zero, each event brings
        // only what is new: after readings of 5 and 8 the button would otherwise have moved 13
        // instead of 8.
        pan.setTranslation(ui::Point{0, 0}, &parent);
        return;
    }
    case ui::GestureRecognizerState::ended:
    // A cancelled drag is treated like a finished one, so the button is not left standing in the
    // middle of the room.
    case ui::GestureRecognizerState::cancelled: {
        // Only tiles that are on screen take up room; one that merely exists does not.
        std::vector<double> tiles;
        if (isVoiceViewShown()) tiles.push_back(voiceView_->frame().height());
        if (isVoiceForSelfViewShown()) tiles.push_back(voiceForSelfView_->frame().height());
        const ui::Point snapped =
            marketSnapCenter(marketView_->center(), parent.bounds().size, PXMSystemProfile::iPhoneXOffStatusBarPadding(),
                             PXMSystemProfile::iPhoneXOffBottomPadding(), tiles);
        // What is stored is the snapped place, not where the finger let go. roomStoredMarketCenter
        // reads it back for the next room and when a voice tile goes away.
        core::UserDefaults::standard().setObject(
            nlohmann::json{{"x", zt_decimalNumberWithDouble(snapped.x)}, {"y", zt_decimalNumberWithDouble(snapped.y)}}, kLiveMarketsViewCenterKey);
        const std::weak_ptr<ORVELZegoLiveMarketView> button = marketView_;
        ui::View::animate(kMarketSnapSeconds, [button, snapped] {
            if (const auto shown = button.lock()) shown->setCenter(snapped);
        });
        return;
    }
    default: return;
    }
}

// Used when no place is stored: against the right edge and above the toolbar with a gap. On a
// screen 375 wide, a button 60 wide has its centre at x 345.
ui::Point ORVELLiveViewController::defaultMarketCenter() const {
    const double width = ORVELZegoLiveMarketView::kWidth;
    const double above = ORVELZegoLiveToolBarView::kHeight + kRoomMarketsAboveToolBar + PXMSystemProfile::iPhoneXOffBottomPadding();
    return ui::Point{zt_shorterSide() - width / 2, ui::Screen::main().longerSide() - above - width / 2};
}

// Made on first use and kept, unlike the position sheet, which is made anew for each opening.
const std::shared_ptr<ORVELZegoQuotationChangeSheet>& ORVELLiveViewController::changeSheet() {
    if (!changeSheet_) changeSheet_ = ORVELZegoQuotationChangeSheet::sheet();
    return changeSheet_;
}

// A new sheet each time, with a freshly loaded list.
void ORVELLiveViewController::position() {
    ORVELZegoLivePositionSheet::sheet()->showSheetViewStyleOnParentController(
        std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void ORVELLiveViewController::showChangeSheet() {
    changeSheet()->showSheetViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Connects the manager's audio events to the two tiles: voiceView for another speaker's stream,
// voiceForSelfView for the viewer's own microphone.
void ORVELLiveViewController::wireCohostStreams() {
    liveManager_->audioStreamChangedBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const sdk::RealtimeStream& stream, bool deleted) {
            // The tile first loses its stream and then goes; returning here keeps a deleted stream
            // from being shown again below.
            if (deleted) {
                room.voiceView()->setStream(std::nullopt);
                room.hideVoiceView();
                return;
            }
            room.voiceView()->setStream(stream);
            room.showVoiceView();
        });
    liveManager_->audioStreamExtraInfoChangedBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const sdk::RealtimeStream& stream) {
            const auto& shown = room.voiceView()->stream();
            // News about another stream must not replace the one in the tile; it is taken when the
            // tile has none or already shows the same id.
            if (!shown || shown->streamID == stream.streamID) room.voiceView()->setStream(stream);
        });
    liveManager_->audioStreamSoundLevelUpdateBlock =
        core::weakCallback(this, [](ORVELLiveViewController& room, const std::map<std::string, double>& levels) {
            // Levels go to a tile that already exists; they are no reason to make one.
            if (room.voiceView_) room.voiceView_->setSoundLevels(levels);
        });
    liveManager_->captureSoundLevelUpdateBlock = core::weakCallback(this, [](ORVELLiveViewController& room, double level) {
        if (room.voiceForSelfView_) room.voiceForSelfView_->setSoundLevel(level);
    });
}

// Makes the guest sheet on first use and wires it to the room. It can be made before the viewer
// opens it, because microphone events and waiting counts from the chat come through here too.
const std::shared_ptr<ORVELZegoGuestsSheet>& ORVELLiveViewController::guestSheet() {
    if (guestSheet_) return guestSheet_;
    guestSheet_ = ORVELZegoGuestsSheet::sheet();
    // setDetailModel reaches only a sheet that exists, so a new one is given the current record
    // here.
    guestSheet_->setDetailModel(detailModel_);
    guestSheet_->setManager(liveManager_);
    guestSheet_->onStatusChangedBlock = core::weakCallback(this, [](ORVELLiveViewController& room) {
        const unsigned status = room.guestSheet_->status();
        if (room.toolBarView_) room.toolBarView_->setStatus(status);
        // Back at the request state the viewer has no turn, so the own tile goes, whichever way
        // the turn ended.
        if (status == ORVELZegoGuestsSheet::kStatusRequest) room.hideVoiceForSelfView();
    });
    // One half of a pair: muting in the sheet is passed to the tile here, and muting in the tile
    // is passed to the sheet in voiceForSelfView().
    guestSheet_->onIsMutedBySelfChanged = core::weakCallback(this, [](ORVELLiveViewController& room, bool muted) {
        room.voiceForSelfView()->setIsMutedBySelf(muted);
    });
    return guestSheet_;
}

// Made once, with its messages sent through the room. The gifts themselves are passed in by gift()
// at each opening.
const std::shared_ptr<ORVELZegoLiveGiftSheet>& ORVELLiveViewController::giftSheet() {
    if (giftSheet_) return giftSheet_;
    giftSheet_ = ORVELZegoLiveGiftSheet::sheet();
    giftSheet_->setSendMessageBlock(core::weakCallback(
        this, [](ORVELLiveViewController& room, const PXMConversationDTO& message) { room.sendLiveMessageWithModel(message); }));
    return giftSheet_;
}

// Makes the viewer's own tile on first use. Making it does not show it; showVoiceForSelfView puts
// it on screen.
const std::shared_ptr<ORVELZegoLiveVoiceForSelfView>& ORVELLiveViewController::voiceForSelfView() {
    if (voiceForSelfView_) return voiceForSelfView_;
    voiceForSelfView_ = ORVELZegoLiveVoiceForSelfView::create();
    voiceForSelfView_->setManager(liveManager_);
    voiceForSelfView_->endGuestBlock = core::weakCallback(this, [](ORVELLiveViewController& room) {
        // The sheet holds the co-host record, so ending the turn goes through it before the tile
        // is taken away.
        room.guestSheet()->end();
        room.hideVoiceForSelfView();
    });
    voiceForSelfView_->onIsMutedBySelfChanged = core::weakCallback(this, [](ORVELLiveViewController& room, bool muted) {
        room.guestSheet()->setIsMutedBySelf(muted);
    });
    return voiceForSelfView_;
}

const std::shared_ptr<ORVELZegoLiveVoiceView>& ORVELLiveViewController::voiceView() {
    if (!voiceView_) voiceView_ = ORVELZegoLiveVoiceView::create();
    return voiceView_;
}

// Shown means being part of a view. A tile on its way out still counts as shown until
// hideVoiceTile's completion removes it.
bool ORVELLiveViewController::isVoiceViewShown() const { return voiceView_ && voiceView_->superview(); }

bool ORVELLiveViewController::isVoiceForSelfViewShown() const {
    return voiceForSelfView_ && voiceForSelfView_->superview();
}

// Opens the guest sheet after two tests, sign-in and then microphone permission. The permission
// answer comes through a callback, so the room is held weakly until then.
void ORVELLiveViewController::guests() {
    if (!roomSignedIn()) {
        showLoginAlert();
        return;
    }
    CommonKit::requestMicrophonePermissionWithCompletion(core::weakCallback(this, [](ORVELLiveViewController& room, bool granted) {
        if (!granted) {
            room.showMicAccessAlert();
            return;
        }
        room.guestSheet()->showSheetViewStyleOnParentController(
            std::static_pointer_cast<ui::ViewController>(room.shared_from_this()));
    }));
}

// Gifts are bought with the live account's free margin: without a signed-in
// user holding one, the sheet does not open.
void ORVELLiveViewController::gift() {
    if (!roomSignedIn()) {
        showLoginAlert();
        return;
    }
    if (!judgeHasLiveAccount()) {
        showOpenLiveAlert();
        return;
    }
    // Passed at each opening, since the list may have come or changed after the sheet was made.
    giftSheet()->setGifts(gifts_);
    // The room stays undimmed behind the gift sheet.
    giftSheet()->showSheetViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()),
                                                      [](PXMAlertController& presenter) {
                                                          presenter.setDimColor(ui::Color::clear());
                                                      });
}

bool ORVELLiveViewController::judgeHasLiveAccount() {
    // Relies on the order of the status values: whatever stands above kStatusDemoOnly counts as
    // having a live account, so a new status has to be placed accordingly.
    return PXMMetaTraderACTManager::shardManager().status() > PXMMetaTraderACTManager::kStatusDemoOnly;
}

// Offers to open a live account; confirming starts that on the room's own navigation controller,
// if the room still exists by then.
void ORVELLiveViewController::showOpenLiveAlert() {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Please_Open_Live_First"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1, core::weakCallback(this, [](ORVELLiveViewController& room) {
                                             PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                                                 room.navigationController());
                                         }))});
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void ORVELLiveViewController::showMicAccessAlert() {
    const auto alert = PXMAlertVW::viewWithTitle(BundleEx::localized("Setting_Logout_Alert_Title"),
                                                 BundleEx::localized("Living_Mic_Access_Tip"),
                                                 {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 1)});
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Only a decision about the viewer's own open request moves the own tile:
// the sheet ignores other records, and so does the room.
void ORVELLiveViewController::onReceivedMicEvent(const ORVELChatroomMicModel& event) {
    const auto& sheet = guestSheet();
    // Worked out before the sheet handles the event, because that may change or clear the sheet's
    // record id. Without an open request there is no id, and the event is not the viewer's own.
    const bool ownRecord =
        sheet->micRecordId() && std::strtoll(sheet->micRecordId()->c_str(), nullptr, 10) == event.micRecordId;
    sheet->onReceivedMicEvent(event);
    if (!ownRecord) return;
    // The numbers are those of u_status: 1 accept, 4 end, 6 close microphone, 7 open microphone.
    switch (event.u_status()) {
        case 1: showVoiceForSelfView(); return;
        case 4: hideVoiceForSelfView(); return;
        case 6:
        case 7: {
            // "CLOSE_MIC" gives 6 and mutes, "OPEN_MIC" gives 7 and lifts it. Tile and sheet both
            // get the value, through a setter separate from the one for the viewer's own muting.
            const bool muted = event.u_status() == 6;
            voiceForSelfView()->setIsMute(muted);
            sheet->setIsMute(muted);
            return;
        }
        // Request, cancel, reject and unknown statuses leave the tile alone; the sheet has already
        // had the event.
        default: return;
    }
}

void ORVELLiveViewController::onReceivedGiftMessage(const PXMConversationDTO& message) {
    if (giftDisplayView_) giftDisplayView_->onReceivedChatMessage(message);
    playGiftAnimationOf(message);
}

// Every GIFT message plays its gift's animation once, merged banner or not.
void ORVELLiveViewController::playGiftAnimationOf(const PXMConversationDTO& message) {
    const auto type = message.u_giftType();
    if (!svgaView_ || message.messageType != "GIFT" || !type) return;
    // Finds the gift by type in the list requestGifts shared; an unknown type plays nothing, and
    // neither does a gift without an animation or a file.
    const auto gift = PXMLiveStreamManager::sharedManager().getGiftWithType(*type);
    if (gift && gift->animation && gift->fileUrl) svgaView_->showGiftAnimation(gift);
}

// The animation view lies over the whole key window and lets touches through;
// it plays while the room is on screen.
void ORVELLiveViewController::showSvgaView() {
    if (!svgaView_) {
        const auto window = ui::Application::shared().keyWindow();
        // Without a key window nothing is made, and the next appearance tries again.
        if (!window) return;
        svgaView_ = SVGAView::create();
        svgaView_->player()->setIdentifier("giftAnimation");
        svgaView_->setFrame(window->bounds());
        window->view()->addSubview(svgaView_);
    }
    // Undoes the freeze of viewWillDisappear when the room comes back, and starts a new view
    // unfrozen.
    svgaView_->setFreeze(false);
}

// Puts a tile into the content at the lower right, above the toolbar. Laying out at once fixes its
// place now, so a later animated layout does not slide it in.
void ORVELLiveViewController::layoutVoiceTile(ui::View& tile) {
    contentView_->addSubview(tile.shared_from_this());
    ui::ConstraintMaker::makeConstraints(tile, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*contentView_).offset(-kRoomVoiceRight);
        make.bottom().equalTo(ui::topAnchor(*toolBarView_)).offset(-kRoomVoiceAboveToolBar);
    });
    contentView_->layoutIfNeeded();
}

void ORVELLiveViewController::showVoiceView() {
    // A stream can come before the views are built; there is then nowhere to put the tile.
    if (!contentView_ || isVoiceViewShown()) return;
    showVoiceTile(*voiceView());
}

void ORVELLiveViewController::hideVoiceView() {
    if (isVoiceViewShown()) hideVoiceTile(*voiceView_);
}

void ORVELLiveViewController::showVoiceForSelfView() {
    // The same two tests as for the other speaker's tile: a place to put it, and not shown
    // already.
    if (!contentView_ || isVoiceForSelfViewShown()) return;
    showVoiceTile(*voiceForSelfView());
}

// A tile already fading out is not hidden again.
void ORVELLiveViewController::hideVoiceForSelfView() {
    if (!isVoiceForSelfViewShown() || voiceForSelfView_->alpha() == 0) return;
    hideVoiceTile(*voiceForSelfView_);
}

// A market button low enough to stand in the tile's way goes up above it
// first; the tile comes once the button has moved.
void ORVELLiveViewController::showVoiceTile(ui::View& tile) {
    const double tileHeight = tile.frame().height();
    // The lowest line the button's foot may reach. With a screen 812 long, a toolbar of 50, a safe
    // bottom of 34 and a tile 80 high: 812 - 84 - 30 - 80 - 20 = 598. A button whose foot is at
    // 640 moves up to 598; one at 590 stays.
    const double tileTop = ui::Screen::main().longerSide() -
                           (ORVELZegoLiveToolBarView::kHeight + PXMSystemProfile::iPhoneXOffBottomPadding()) -
                           kRoomVoiceAboveToolBar - tileHeight - kRoomMarketsAboveTile;
    const std::weak_ptr<ORVELZegoLiveMarketView> button = marketView_;
    ui::View::animate(
        kVoiceTileSeconds,
        [button, tileTop] {
            const auto shown = button.lock();
            if (!shown || tileTop >= shown->frame().maxY()) return;
            const ui::Rect frame = shown->frame();
            // Only the height changes, and it is not stored, so hideVoiceTile can bring the user's
            // own place back.
            shown->setFrame(ui::Rect{frame.x(), tileTop - frame.height(), frame.width(), frame.height()});
        },
        core::weakCallback(this, [weakTile = tile.weak_from_this()](ORVELLiveViewController& room, bool) {
            const auto shown = weakTile.lock();
            // The tile joins the view only when the animation ends, so a second request in the
            // meantime still finds it not shown. This test keeps the later completion from adding
            // it again.
            if (shown && !shown->superview()) room.layoutVoiceTile(*shown);
        }));
}

// The button goes back where the user left it; without a stored place it
// stays where the tile pushed it.
void ORVELLiveViewController::hideVoiceTile(ui::View& tile) {
    // Besides hiding the tile, this marks it as leaving, which hideVoiceForSelfView checks while
    // the tile still has a superview.
    tile.setAlpha(0);
    // Read before the animation, so the button goes to the place stored when the hiding began.
    const auto stored = roomStoredMarketCenter();
    const std::weak_ptr<ORVELZegoLiveMarketView> button = marketView_;
    ui::View::animate(
        kVoiceTileSeconds, 0, ui::AnimationOptions{ui::AnimationCurve::linear},
        [button, stored] {
            const auto shown = button.lock();
            if (!shown || !stored) return;
            if (shown->center().x != stored->x || shown->center().y != stored->y) shown->setCenter(*stored);
        },
        [weakTile = tile.weak_from_this()](bool) {
            const auto shown = weakTile.lock();
            if (!shown) return;
            shown->removeFromSuperview();
            // The tile is kept and used again, so it has to be visible for its next showing.
            shown->setAlpha(1);
        });
}

// The clear-screen swipes.

bool ORVELLiveViewController::isControlsShown() const { return !contentView_ || contentView_->frame().x() < 0.5; }

// Lets a swipe begin only when it has something to do. Other recognizers that have the room as
// delegate are not held back.
bool ORVELLiveViewController::shouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) {
    (void)touch;
    if (&recognizer == leftSwipeGesture_.get()) return contentView_ && !isControlsShown();
    // With the controls away this swipe gets no touch, and the back gesture that waits for it to
    // fail can then go ahead.
    if (&recognizer == rightSwipeGesture_.get()) return isControlsShown();
    return true;
}

void ORVELLiveViewController::swipeAction(ui::SwipeGestureRecognizer& swipe) {
    // The content stays put under a cover, and before the views are built there is nothing to
    // move.
    if (isLiveNotStartOrEnded_ || !contentView_) return;
    // Leftward brings the controls back; the only other direction set up, rightward, sends them
    // away.
    moveContent(swipe.direction() == ui::SwipeGestureRecognizer::left);
}

// The back button, the video and the hearts stay; the rest slides.
void ORVELLiveViewController::moveContent(bool shown) {
    ui::View& room = *view();
    // Hidden means one content width to the right: on a screen 375 wide the left edge goes from 0
    // to 375, which isControlsShown later reads from the frame.
    const double left = shown ? 0 : zt_shorterSide();
    ui::ConstraintMaker::updateConstraints(*contentView_, [&](ui::ConstraintMaker& make) { make.left().equalTo(room).offset(left); });
    const std::weak_ptr<ui::View> weakRoom = view();
    const std::weak_ptr<ui::View> weakContent = contentView_;
    ui::View::animate(kSwipeSeconds, [weakRoom, weakContent, shown] {
        const auto content = weakContent.lock();
        if (content) content->setAlpha(shown ? 1 : 0);
        // The layout is asked of the room's view, because the changed constraint ties the content
        // to it; done inside the animation, the content slides.
        if (const auto root = weakRoom.lock()) root->layoutIfNeeded();
    });
}

// A viewer who leaves the room leaves the host's queue or the air with it:
// otherwise the host would take on, or keep, a co-host who is gone.
void ORVELLiveViewController::endGuestOnLeaving() {
    // Reads the member directly, so leaving does not create a sheet; without a sheet or a record
    // id there is no turn to give up.
    if (!guestSheet_ || !guestSheet_->micRecordId()) return;
    const unsigned status = guestSheet_->status();
    const std::string micRecordId = *guestSheet_->micRecordId();
    // A waiting request is cancelled and a running call is ended, on separate paths. In other
    // states nothing is sent. The answers are ignored, since the room is going away.
    if (status == ORVELZegoGuestsSheet::kStatusWaiting) {
        PXMLiveStreamNetwork::handleMicWithType(PXMLiveStreamNetwork::kMicCancel, micRecordId, [](const PXMResponseResult&) {});
    } else if (status == ORVELZegoGuestsSheet::kStatusCalling) {
        PXMLiveStreamNetwork::handleMicWithType(PXMLiveStreamNetwork::kMicEnd, micRecordId, [](const PXMResponseResult&) {});
    }
}

// Chat lines.

void ORVELLiveViewController::sendMessage(const std::string& text) {
    if (text.empty()) return;
    if (!roomSignedIn()) {
        // The keyboard is put away first and the alert follows after a delay, so the two do not
        // move at the same time. The text stays in the field, since this path does not clear it.
        inputBarView_->input()->resignFirstResponder();
        pxm_endEditingInApplication();
        core::dispatchAfter(kLoginAlertDelayMs, core::weakCallback(this, [](ORVELLiveViewController& room) {
            room.showLoginAlert();
        }));
        return;
    }
    // The loading view stays until the send reports back, and the callback takes it down whatever
    // the result.
    showHUDLoading(*view());
    PXMLiveStreamManager::sendMessageOrGift(recordId_, text, std::string("TEXT"), std::nullopt,
                                            core::weakCallback(this, [](ORVELLiveViewController& room, bool) {
                                                dismissHUDLoading(*room.view());
                                                room.inputBarView_->input()->setText(std::string());
                                                pxm_endEditingInApplication();
                                            }));
}

// Follow: the subscription first; only once the server took it does the
// room show it and tell the chat.
void ORVELLiveViewController::share() {
    // Nothing names the room before its first record.
    if (!detailModel_) return;
    // The room hears of a share as soon as a target is picked, whether or
    // not the share then goes through.
    shareWithTitle(*this, liveStreamShareText(*detailModel_), CommonKit::appLogo(), liveStreamShareLink(*detailModel_),
                   core::weakCallback(this, [](ORVELLiveViewController& room) {
                       // A message with a type and no content; sendLiveMessageWithModel drops it
                       // for a signed-out viewer, who can still share.
                       PXMConversationDTO shared;
                       shared.messageType = std::string("SHARE");
                       room.sendLiveMessageWithModel(shared);
                   }));
}

void ORVELLiveViewController::follow() {
    if (!roomSignedIn()) {
        showLoginAlert();
        return;
    }
    // The column to follow comes from the record, so without one there is nothing to subscribe to.
    if (!detailModel_) return;
    PXMLiveStreamManager::subscribeWithId(detailModel_->columnId, true, core::weakCallback(this, [](ORVELLiveViewController& room) {
        // Runs in the callback, so neither the flag nor the button changes while the request is
        // still under way.
        if (room.detailModel_) room.detailModel_->subscribeFlag = true;
        if (room.navigationView_) {
            // As with likes, the navigation view's model is set apart from the room's record, so
            // both are updated before its look is adjusted.
            if (auto* shown = room.navigationView_->mutableModel()) shown->subscribeFlag = true;
            room.navigationView_->adjustUIWhenFollowed(true);
        }
        PXMConversationDTO followed;
        followed.messageType = std::string("FOLLOW");
        room.sendLiveMessageWithModel(followed);
    }));
}
