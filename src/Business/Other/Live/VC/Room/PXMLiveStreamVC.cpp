/*
 * Runs the video room: a pinned video header with a category bar, two pages below it, an input
 * bar, and timed requests to the server. Each detail record goes through setDetailModel, which
 * refreshes titles, pages and header and then reloads the pager; each reward progress goes through
 * setProgressModel to the chat page. A repeating timer renews the record and reports heartbeats
 * until the room is popped. The player leaves the header for the window while the quiz page is
 * open and is docked again when the room reappears. Network callbacks hold the room weakly, so a
 * late answer doesn't keep it alive.
 */
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Live/DTO/PXMLiveStreamShareText.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerVC.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerPopup.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamMarketVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamPlaybackVC.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamInfoVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamTitleVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIViewController+Common.h"
#include "Extension/UIViewController+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Emitter/PDEmitterVW.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMConversationRoomSocket.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <cstdlib>

namespace {

constexpr const char* kRoomLogTag = "PXMLiveStreamVC";
constexpr double kRoomEmitterWidth = 32;
constexpr double kRoomEmitterHeight = 400;
constexpr double kRoomEmitterRight = 15;

}  // namespace

std::shared_ptr<PXMLiveStreamVC> PXMLiveStreamVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    auto room = std::make_shared<PXMLiveStreamVC>();
    if (parms) {
        // Without a "recordId" parameter the room keeps its default id. The id stays text here and
        // is parsed only for the requests that take a number.
        if (const auto found = parms->find("recordId"); found != parms->end()) room->setRecordId(found->second);
    }
    // Has to be set before the room is pushed, as the navigation reads it at that moment.
    room->setHidesBottomBarWhenPushed(true);
    return room;
}

PXMLiveStreamVC::~PXMLiveStreamVC() {
    p_destoryTimer();
    // The player may be floating in the window instead of the header, so dropping the room's own
    // views would not be enough to stop it.
    if (infoView_ && infoView_->player()) infoView_->player()->stop();
}

// Integer division drops the milliseconds while the unit stays milliseconds: 12345 becomes
// "12000".
std::string PXMLiveStreamVC::watchReportTime(int64_t wallMs) { return std::to_string(wallMs / 1000 * 1000); }

const std::shared_ptr<PXMLiveStreamConversationVC>& PXMLiveStreamVC::chat() {
    // Made on first use, since a reward progress can arrive before the first detail record and
    // already needs the page to hand itself to.
    if (!chat_) chat_ = std::make_shared<PXMLiveStreamConversationVC>();
    return chat_;
}

void PXMLiveStreamVC::viewDidLoad() {
    PXMCommonPagerVC::viewDidLoad();
    // Comes before the requests and the keyboard observer, because setDetailModel and
    // keyboardWillChangeFrame use inputView_ without a null check.
    p_setupViews();
    p_requestPageViews();
    p_uploadLiveInfo("IN");
    p_request();
    p_setupTimer();
    keyboardObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        ui::Keyboard::kWillChangeFrameNotification, nullptr,
        core::weakCallback(this, [](PXMLiveStreamVC& room, const core::Notification& notification) {
            room.keyboardWillChangeFrame(notification);
        }));
}

void PXMLiveStreamVC::keyboardWillChangeFrame(const core::Notification& notification) {
    if (!notification.userInfo.is_object() || !notification.userInfo.contains(ui::Keyboard::kFrameEndUserInfoKey)) return;
    const ui::Rect end = ui::Keyboard::frameFromValue(notification.userInfo[ui::Keyboard::kFrameEndUserInfoKey]);
    const double duration = notification.userInfo.value(ui::Keyboard::kAnimationDurationUserInfoKey, 0.0);
    // The keyboard counts as showing when its end frame begins above the bottom of the screen; the
    // half point absorbs rounding. On a screen 800 high, a keyboard 300 high ending at 500 lifts
    // the bar by 300, and one ending at 800 fails 800 < 799.5 and lowers it to 0.
    const bool showing = end.minY() < ui::Screen::main().longerSide() - 0.5;
    const double lift = showing ? end.height() : 0;
    ui::ConstraintMaker::updateConstraints(*inputView_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(*view()).offset(-lift);
    });
    const std::weak_ptr<ui::View> weakView = view();
    // The constraint is already changed; laying out inside the animation block is what makes the
    // bar move over the keyboard's own duration.
    ui::View::animate(duration, [weakView] {
        if (const auto shown = weakView.lock()) shown->layoutIfNeeded();
    });
}

void PXMLiveStreamVC::p_setupViews() {
    p_setupNavigationItem();
    // Must precede the emitter view, whose bottom is tied to the top of the input bar.
    p_setupInputView();
    p_setupEmitterView();
    pager()->mainTableView()->setBounces(false);
    // The outer table is held still, so the pinned video stays in place and only the lists of the
    // pages scroll.
    pager()->mainTableView()->setScrollEnabled(false);
    if (const auto& bar = categoryView()) bar->setTitleSelectedColor(PXMThemeManager::sharedManager().mainColor);
}

void PXMLiveStreamVC::p_setupNavigationItem() {
    auto back = addLeftButtonWithImage(
        *this, ui::Image::named("icon_back")->withTintColor(PXMThemeManager::sharedManager().titleColor),
        core::weakCallback(this, [](PXMLiveStreamVC& room) {
            if (const auto navigation = room.navigationController()) navigation->popViewController(true);
        }));
    back->setIdentifier("back");
    auto share = addNormalRightButtonWithImage(
        *this, ui::Image::named("icon_share"),
        core::weakCallback(this, [](PXMLiveStreamVC& room) { room.p_share(); }));
    share->setIdentifier("liveShare");
    // Nothing names the room before its first record: the share waits for it.
    share->setHidden(!detailModel_);
    shareButton_ = share;
}

void PXMLiveStreamVC::p_share() {
    if (!detailModel_) return;
    shareWithTitle(*this, liveStreamShareText(*detailModel_), CommonKit::appLogo(), liveStreamShareLink(*detailModel_));
}

void PXMLiveStreamVC::p_setupNavigationItemInfoView() {
    // The title is added once: later records find titleView_ set. The check for exactly one left
    // item makes sure that the back button is the one kept beside it.
    if (titleView_ || !detailModel_) return;
    const auto& left = navigationItem()->leftBarButtonItems();
    if (left.size() != 1) return;
    titleView_ = PXMLiveStreamTitleVW::initWithModel(*detailModel_);
    navigationItem()->setLeftBarButtonItems({left.front(), std::make_shared<ui::BarButtonItem>(titleView_)});
}

void PXMLiveStreamVC::p_setupInputView() {
    inputView_ = PXMLiveStreamConversationRoomInputVW::create();
    // The cast relies on the room being owned by a shared_ptr, as it is when made by
    // instanceWithParms.
    inputView_->setWeakSuperVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    view()->addSubview(inputView_);
    ui::ConstraintMaker::makeConstraints(*inputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.height().equalTo(PXMLiveStreamConversationRoomInputVW::kHeight);
    });
    inputView_->setMessageBlock(
        core::weakCallback(this, [](PXMLiveStreamVC& room, const std::string& text) { room.sendMessage(text); }));
    inputView_->setAnswerBlock(core::weakCallback(this, [](PXMLiveStreamVC& room) { room.quizButtonAction(); }));
    inputView_->setLikeBlock(core::weakCallback(this, [](PXMLiveStreamVC& room) {
        // The answer is ignored; the count in the input bar is set again from the next detail
        // record.
        PXMLiveStreamNetwork::repeatSupportWithRecordId(room.recordId_, 1, [](const PXMResponseResult&) {});
    }));
}

void PXMLiveStreamVC::p_setupEmitterView() {
    emitterView_ = PDEmitterVW::initWithFrame(ui::Rect{});
    // The emitter lies over the pages, up to 400 points high, so it must let touches through to
    // them.
    emitterView_->setUserInteractionEnabled(false);
    view()->addSubview(emitterView_);
    ui::ConstraintMaker::makeConstraints(*emitterView_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*view()).offset(-kRoomEmitterRight);
        make.bottom().equalTo(ui::topAnchor(*inputView_));
        make.width().equalTo(kRoomEmitterWidth);
        make.height().equalTo(kRoomEmitterHeight);
    });
}

void PXMLiveStreamVC::sendMessage(const std::string& text) {
    if (text.empty()) return;
    if (!PXMUserManager::sharedManager().isLogin()) {
        ui::FirstResponder::endEditing(*view(), true);
        // The login page opens 250 ms after editing ends. The block captures nothing of the room,
        // so it runs even if the room has gone by then.
        core::dispatchAfter(250, [] {
            PXMRouter::openURLString(
                PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        });
        return;
    }
    showHUDLoading(*view());
    PXMLiveStreamNetwork::sendChatMsgWithRoomId(
        recordId_, text, std::nullopt, core::weakCallback(this, [](PXMLiveStreamVC& room, const PXMResponseResult& result) {
            // The loading indicator is removed whatever the answer was; a failure then shows the
            // server's message if there is one. The sent text isn't added to the chat page here.
            dismissHUDLoading(*room.view());
            room.inputView_->input()->setText(std::string());
            ui::FirstResponder::endEditing(*room.view(), true);
            const auto& message = result.responseMessage();
            if (!result.isSuccess() && message && !message->empty()) showHUDMessage(*room.view(), *message);
        }));
}

// Takes each detail record, the first one and the later refreshes alike. The order matters:
// handlePagerDatas sets titles and pages, setupHeader makes sure the video header exists, and
// p_reload lays out from both.
void PXMLiveStreamVC::setDetailModel(const PXMLiveStreamDetailModel& model) {
    detailModel_ = model;
    // Removes the loading or failure view that an earlier failed request or a retry put over the
    // pager.
    if (pager()) dismissPageLoadView(*pager());
    if (shareButton_) shareButton_->setHidden(false);
    // infoView_ is made by setupHeader further down, so its absence marks the first record, the
    // moment to add the title to the navigation bar.
    if (infoView_) {
        infoView_->setModel(model);
    } else {
        p_setupNavigationItemInfoView();
    }
    inputView_->setBanStatus(model.u_banStatus());
    inputView_->setRepeatableSupportCount(model.repeatableSupportCount);
    handlePagerDatas();
    setupHeader();
    p_reload();
}

void PXMLiveStreamVC::handlePagerDatas() {
    PXMCommonPagerVC::handlePagerDatas();
    // Without a record the status is unknown, so neither pages nor titles are set and the pinned
    // header keeps zero height.
    if (!detailModel_) return;
    chat()->update(progressModel_, detailModel_);
    // Given its record only when made; the refreshes that follow don't reset its cards.
    if (!market_) {
        market_ = std::make_shared<PXMLiveStreamMarketVC>();
        market_->setModel(detailModel_);
    }
    if (!playback_) playback_ = std::make_shared<PXMLiveStreamPlaybackVC>();
    // Status 1 pairs the chat with the markets, any other status with the playbacks. If the status
    // changes between two records, the second page is swapped while the chat page object stays the
    // same.
    if (detailModel_->u_status() == 1) {
        setTitleArray({BundleEx::localized("Living_Chatroom"), BundleEx::localized("Living_Markets")});
        setChildArray({chat_, market_});
    } else {
        setTitleArray({BundleEx::localized("Living_Chatroom"), BundleEx::localized("Living_Playback")});
        setChildArray({chat_, playback_});
    }
}

void PXMLiveStreamVC::setupHeader() {
    if (!detailModel_) {
        PXMCommonPagerVC::setupHeader();
        return;
    }
    if (infoView_) {
        infoView_->setModel(*detailModel_);
    } else {
        infoView_ = PXMLiveStreamInfoVW::initWithModel(*detailModel_);
    }
    // The video header stays in place: it is pinned with the bar, and the
    // pager's own header takes no height.
    PXMCommonPagerVC::setupHeader();
}

double PXMLiveStreamVC::heightForPinSectionHeaderInPagerView(ui::PagerView&) {
    // Zero without titles, matching the frame that layoutPinnedHeader sets; the two must agree or
    // the pages would start at the wrong height.
    if (titleArray().empty()) return 0;
    return (infoView_ ? infoView_->frame().height() : 0) + kBarHeight;
}

std::shared_ptr<ui::View> PXMLiveStreamVC::viewForPinSectionHeaderInPagerView(ui::PagerView&) {
    if (!pinnedHeader_) pinnedHeader_ = std::make_shared<ui::View>();
    layoutPinnedHeader();
    return pinnedHeader_;
}

// Stacks the video header and the category bar in one view. With a header 220 high, the bar sits
// at y 220 and the whole is 220 + kBarHeight high. The header's height is read from its own frame
// and written back unchanged, so repeated calls give the same result.
void PXMLiveStreamVC::layoutPinnedHeader() {
    if (!pinnedHeader_) return;
    const double width = zt_shorterSide();
    const double headerHeight = infoView_ && !titleArray().empty() ? infoView_->frame().height() : 0;
    pinnedHeader_->setFrame(ui::Rect{0, 0, width, titleArray().empty() ? 0 : headerHeight + kBarHeight});
    pinnedHeader_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    if (infoView_ && !titleArray().empty()) {
        // The check avoids adding the view again on each layout; only a view that sits elsewhere
        // is moved in.
        if (infoView_->superview() != pinnedHeader_) pinnedHeader_->addSubview(infoView_);
        infoView_->setFrame(ui::Rect{0, 0, width, headerHeight});
    }
    if (const auto& bar = categoryView(); bar && !titleArray().empty()) {
        if (bar->superview() != pinnedHeader_) pinnedHeader_->addSubview(bar);
        bar->setFrame(ui::Rect{0, headerHeight, width, kBarHeight});
    }
}

void PXMLiveStreamVC::p_reload() {
    if (const auto& bar = categoryView()) {
        bar->setTitles(titleArray());
        bar->reloadData();
    }
    // Comes after the new titles and before the pager reload, which asks for the pinned header and
    // its height.
    layoutPinnedHeader();
    if (pager()) pager()->reloadData();
}

void PXMLiveStreamVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    PXMCommonPagerVC::categoryViewDidSelectItemAtIndex(categoryView, index);
    ui::FirstResponder::endEditing(*view(), true);
    // The chat is page 0 in both arrangements, and it is the only page with the input bar.
    inputView_->setHidden(index != 0);
}

void PXMLiveStreamVC::p_requestPageViews() {
    // The detail and page view requests take the id as a number; strtoll yields 0 when the text
    // doesn't start with one.
    PXMLiveStreamNetwork::addPageviewsWithRecordId(std::strtoll(recordId_.c_str(), nullptr, 10),
                                                   [](const PXMResponseResult&) {});
}

void PXMLiveStreamVC::p_uploadLiveInfo(const std::string& direction, std::function<void()> completion) {
    PXMLiveStreamNetwork::uploadLiveInfoWithDirection(
        direction, recordId_, watchReportTime(core::RunLoop::main().clock().wallMs()),
        [completion = std::move(completion)](const PXMResponseResult&) {
            // Runs on any answer, failed ones included. The callback holds nothing of the room
            // itself, so the "OUT" report can finish after the room is gone.
            if (completion) completion();
        });
}

void PXMLiveStreamVC::p_request() {
    // Covers the whole view until both first requests have been answered, whether they succeeded
    // or not.
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    p_requestDetails(group);
    p_requestRewardProgress(group);
    // Registered after both requests have entered the group; each leaves it once its answer has
    // been handled.
    group->notify(core::weakCallback(this, [](PXMLiveStreamVC& room) { dismissPageLoadView(*room.view()); }));
}

void PXMLiveStreamVC::p_requestDetails(const std::shared_ptr<PXMDispatchGroup>& group) {
    // The group is passed only for the first load. Timer refreshes and retries pass null and so
    // touch no group.
    if (group) group->enter();
    PXMLiveStreamNetwork::recordDetailWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamDetailModel>(), std::strtoll(recordId_.c_str(), nullptr, 10),
        [weakRoom = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto room = weakRoom.lock()) {
                // A successful answer that carries no record is treated like a failed one.
                const auto record = result.isSuccess() ? result.record<PXMLiveStreamDetailModel>() : nullptr;
                if (record) {
                    room->setDetailModel(*record);
                } else if (!room->detailModel_) {
                    room->p_showRecordFailed(result);
                }
            }
            // Outside the check for the room, so that each enter() is matched by a leave() even
            // when the room has gone.
            if (group) group->leave();
        });
}

// Without its record the room has nothing to show: the body says so and
// offers to ask at once, while the timer goes on asking in the background.
// A room that has shown its record keeps it through a failed refresh.
void PXMLiveStreamVC::p_showRecordFailed(const PXMResponseResult& result) {
    if (!pager()) return;
    auto retry = core::weakCallback(this, [](PXMLiveStreamVC& room) { room.p_retryRecord(); });
    // A local failure gets the network error view, any other code the general failure view. Only
    // one branch of the conditional is evaluated, so retry is moved from once.
    auto failed = result.responseCode() == PXMResponseResult::kCodeLocalFailure
                      ? PXMPageLoadConfig::netErrorConfig(std::move(retry))
                      : PXMPageLoadConfig::failedConfig(std::move(retry));
    showPageLoad(*pager(), std::move(failed));
}

void PXMLiveStreamVC::p_retryRecord() {
    // Replaces the failure view on the pager. It is cleared by setDetailModel on success or
    // replaced by the failure view again.
    showPageLoadingView(*pager());
    p_requestDetails(nullptr);
    p_requestRewardProgress(nullptr);
}

void PXMLiveStreamVC::p_requestRewardProgress(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    PXMLiveStreamNetwork::rewardProgressWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamRewardProgressDTO>(), recordId_,
        [weakRoom = core::weakSelf(this), group](const PXMResponseResult& result) {
            // A failed answer is dropped silently, leaving the last progress on show.
            if (const auto room = weakRoom.lock(); room && result.isSuccess()) {
                if (const auto record = result.record<PXMLiveStreamRewardProgressDTO>()) room->setProgressModel(*record);
            }
            if (group) group->leave();
        });
}

// The claimed milestone comes back claimed with the next progress; the
// loading indicator goes with whatever answer comes, so that a failed
// refresh never leaves it spinning over the room.
void PXMLiveStreamVC::p_requestRewardProgressAfterClaim() {
    PXMLiveStreamNetwork::rewardProgressWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamRewardProgressDTO>(), recordId_,
        core::weakCallback(this, [](PXMLiveStreamVC& room, const PXMResponseResult& result) {
            if (result.isSuccess()) {
                if (const auto record = result.record<PXMLiveStreamRewardProgressDTO>()) room.setProgressModel(*record);
            }
            dismissHUDLoading(*room.view());
        }));
}

void PXMLiveStreamVC::setProgressModel(const PXMLiveStreamRewardProgressDTO& model) {
    progressModel_ = model;
    // detailModel_ may still be empty here; handlePagerDatas passes this progress along again when
    // the record comes.
    chat()->update(progressModel_, detailModel_);
}

void PXMLiveStreamVC::claim(const std::string& time) {
    showHUDLoading(*view());
    PXMLiveStreamNetwork::receiveWatchRewardWithRecordId(
        recordId_, time, core::weakCallback(this, [](PXMLiveStreamVC& room, const PXMResponseResult& result) {
            if (result.isSuccess()) {
                // The loading indicator stays up on purpose: the progress request that follows
                // removes it, so one indicator covers both steps.
                room.p_requestRewardProgressAfterClaim();
                return;
            }
            dismissHUDLoading(*room.view());
            const auto& message = result.responseMessage();
            if (message && !message->empty()) showHUDMessage(*room.view(), *message);
        }));
}

// Opens the quiz after three checks, in this order: a record whose status isn't 0, a progress that
// has a quiz, and no watch time left to serve. The first two failures show a message, the third a
// popup.
void PXMLiveStreamVC::quizButtonAction() {
    if (!detailModel_ || detailModel_->u_status() == 0) {
        showHUDMessage(*view(), BundleEx::localized("Living_Answer_Answer_Tip"));
        return;
    }
    if (!progressModel_ || !progressModel_->hasQuiz()) {
        showHUDMessage(*view(), BundleEx::localized("Living_Answer_None_Questions"));
        return;
    }
    if (p_showAnswerAlert()) return;
    answer();
}

bool PXMLiveStreamVC::p_showAnswerAlert() {
    if (!progressModel_) return false;
    const auto remaining = progressModel_->minutesBeforeQuiz();
    // No value or nothing left to wait means no popup, and false lets the caller go on to
    // answer().
    if (!remaining || *remaining <= 0) return false;
    auto popup = PXMLiveStreamAnswerPopup::initWithTime(
        std::to_string(*remaining), progressModel_->questionReward,
        core::weakCallback(this, [](PXMLiveStreamVC& room) { room.p_answer(PXMLiveStreamAnswerVC::kPreview); }));
    popup->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    return true;
}

unsigned PXMLiveStreamVC::answerModeAt(int64_t nowMs) const {
    // An existing result wins over the clock: the quiz then opens for review, whatever the opening
    // time.
    if (progressModel_ && progressModel_->hasQuizResult()) return PXMLiveStreamAnswerVC::kReview;
    const double opening = detailModel_ ? doubleValueOf(detailModel_->answerTime.value_or("")) : 0;
    // With an opening time of 5000, a clock of 4999 gives a preview and 5000 gives answering.
    // Without a detail record the opening is 0, so the mode is answering.
    return static_cast<double>(nowMs) >= opening ? PXMLiveStreamAnswerVC::kAnswering : PXMLiveStreamAnswerVC::kPreview;
}

void PXMLiveStreamVC::answer() { p_answer(answerModeAt(core::RunLoop::main().clock().wallMs())); }

ui::Rect PXMLiveStreamVC::floatingPlayerFrame() {
    const auto& screen = ui::Screen::main();
    // Measured from the bottom right corner: on a screen of 390 by 844 the player's right edge
    // lies at 378 and its lower edge at 738.
    return ui::Rect{screen.shorterSide() - 12 - kFloatingWidth, screen.longerSide() - 106 - kFloatingHeight,
                    kFloatingWidth, kFloatingHeight};
}

// Moves the player to the window first, so that the video goes on over the quiz page, then pushes
// that page. Without a header or a key window the quiz opens and the player stays where it is.
void PXMLiveStreamVC::p_answer(unsigned mode) {
    const auto window = ui::Application::shared().keyWindow();
    if (infoView_ && window) {
        const auto& player = infoView_->player();
        // Converted while the player is still in the header; once it is removed, its place on the
        // window can't be worked out. Starting from this frame keeps the picture from jumping.
        const ui::Rect start = player->convertRectTo(player->bounds(), window->view().get());
        player->removeFromSuperview();
        player->setLook(ui::VideoPlayerView::Look::small);
        window->view()->addSubview(player);
        player->setFrame(start);
        const std::weak_ptr<ui::VideoPlayerView> weakPlayer = player;
        ui::View::animate(0.5, [weakPlayer] {
            if (const auto floating = weakPlayer.lock()) floating->setFrame(floatingPlayerFrame());
        });
    }
    auto quiz = std::make_shared<PXMLiveStreamAnswerVC>();
    quiz->setRecordId(recordId_);
    quiz->setAnswerType(mode);
    // The quiz gets the last entry of the reward list; back() on an empty list would be undefined,
    // hence the check.
    if (progressModel_ && !progressModel_->rewardList.empty()) quiz->setListModel(progressModel_->rewardList.back());
    quiz->setAnswerTime(detailModel_ ? doubleValueOf(detailModel_->answerTime.value_or("")) : 0);
    if (const auto navigation = navigationController()) navigation->pushViewController(quiz, true);
}

// Undoes p_answer each time the room is about to appear. The room's own player goes back into the
// header; other players found directly on the window are stopped and removed.
void PXMLiveStreamVC::p_dockFloatingPlayer() {
    const auto window = ui::Application::shared().keyWindow();
    if (!window) return;
    // A copy of the list, because removing a player changes the window's subviews during the loop.
    const auto subviews = window->view()->subviews();
    for (const auto& subview : subviews) {
        const auto player = std::dynamic_pointer_cast<ui::VideoPlayerView>(subview);
        if (!player) continue;
        player->setLook(ui::VideoPlayerView::Look::normal);
        player->removeFromSuperview();
        if (infoView_ && player == infoView_->player()) {
            infoView_->addSubview(player);
            const double side = zt_shorterSide();
            player->setFrame(ui::Rect{0, 0, side, side * PXMLiveStreamInfoVW::kCoverRatio});
            // Asked only when the room's player was floating, which means a return from the quiz,
            // where the progress may have changed.
            p_requestRewardProgress(nullptr);
        } else {
            player->stop();
        }
    }
}

void PXMLiveStreamVC::p_setupTimer() {
    timer_ = core::Timer::schedule(kTimerIntervalMs, true,
                                   core::weakCallback(this, [](PXMLiveStreamVC& room, core::Timer&) { room.tick(); }));
    // Counts once right away, so the first refresh and heartbeat come one interval sooner than
    // with the timer alone.
    tick();
}

// One timer drives two rhythms through multiples of count_. If kDetailEveryTicks were 6, the
// record would be asked for at counts 6, 12 and 18.
void PXMLiveStreamVC::tick() {
    ++count_;
    if (count_ % kDetailEveryTicks == 0) p_requestDetails(nullptr);
    if (count_ % kHeartbeatEveryTicks == 0) {
        // The progress is asked for in the completion, so the server has answered the heartbeat
        // before the new progress is read.
        p_uploadLiveInfo("HEARTBEAT", core::weakCallback(this, [](PXMLiveStreamVC& room) {
                             room.p_requestRewardProgress(nullptr);
                         }));
    }
}

// Reached from both p_backAction and the destructor; the null check and the reset make the second
// call do nothing.
void PXMLiveStreamVC::p_destoryTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void PXMLiveStreamVC::viewWillAppear(bool animated) {
    PXMCommonPagerVC::viewWillAppear(animated);
    // The input bar sits right on the keys: no "Done" bar between them, and
    // no tap on the expression keyboard's own rows ends the editing.
    ui::KeyboardManager::shared().setEnabled(false);
    ui::KeyboardManager::shared().setToolbarEnabled(false);
    // Takes other rooms out of the navigation stack, so that opening a playback from inside a room
    // doesn't pile up rooms.
    removeClassInStackExceptSelfWithCls<PXMLiveStreamVC>(*this);
    p_dockFloatingPlayer();
}

void PXMLiveStreamVC::viewWillDisappear(bool animated) {
    PXMCommonPagerVC::viewWillDisappear(animated);
    ui::KeyboardManager::shared().setEnabled(true);
    ui::KeyboardManager::shared().setToolbarEnabled(true);
    const auto navigation = navigationController();
    bool inStack = false;
    if (navigation) {
        // A room covered by a pushed page, such as the quiz, is still in the stack and keeps its
        // timer and chat connection. One that isn't there, or has no navigation controller, counts
        // as left for good.
        for (const auto& screen : navigation->viewControllers()) inStack = inStack || screen.get() == this;
    }
    if (inStack) return;
    core::Log::info(kRoomLogTag, "the room was popped");
    p_backAction();
}

// Ends the visit: reports "OUT", stops the video and the timer, and drops the subscription of the
// shared chat socket. It is called only once the room has left the stack, as nothing here starts
// these again.
void PXMLiveStreamVC::p_backAction() {
    p_uploadLiveInfo("OUT");
    if (infoView_) {
        infoView_->player()->pause();
        infoView_->player()->stop();
    }
    p_destoryTimer();
    PXMConversationRoomSocket::sharedInstance().unsubscribe();
}
