#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Live/DTO/ORVELChatZegoTokenModel.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/NotificationCenter.h"
#include "ui/event/GestureRecognizerDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ORVELChatroomMicModel;
class ORVELZegoGuestsSheet;
class ORVELZegoLiveGiftDisplayView;
class SVGAView;
class ORVELZegoLiveGiftSheet;
class ORVELZegoLiveChatView;
class ORVELZegoLiveInputBarView;
class ORVELZegoLiveMarketView;
class ORVELZegoQuotationChangeSheet;
class ORVELZegoLiveToolBarView;
class ORVELZegoLiveVoiceForSelfView;
class ORVELZegoLiveVoiceView;
class ORVELZegoLiveManager;
class ORVELZegoLiveNavigationView;
class PDEmitterVW;
class PXMDispatchGroup;
namespace core {
class Timer;
}  // namespace core
namespace ui {
class Button;
class GestureRecognizer;
class Label;
class PanGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;
}  // namespace ui

// The real-time live room of one live record. It opens on a loading page,
// reports the page view and "IN", asks the record, the host flag and the
// engine's room login together and, once all three have answered, builds
// the room once (video, top bar, chat, input bar, hearts), starts its
// one-second timer, shows the overlay the record's status asks for and
// joins the engine room, which plays the host's stream once the engine
// reports it. A sign-in change asks the three again and joins afresh. Two
// taps on the video start a like combo, sent as one batch half a second
// after the last like. The toolbar opens the chat input and the co-host
// sheet (signed in, with the microphone allowed) and the gift sheet (signed
// in, with a live trading account); the viewer's own voice
// tile shows while the host has them on the microphone and another
// co-host's tile while one speaks. Gifts the chat brings show as banners
// above the chat. The leave steps ("OUT", engine stopped and
// destroyed, timers ended, a waiting co-host request cancelled or a co-host
// turn ended) run exactly once: when the room is popped,
// removed by a newer room, or released. Nothing typed or said, and no
// token, reaches a log line.
class ORVELLiveViewController : public PXMBaseVC, public ui::GestureRecognizerDelegate {
public:
    static constexpr int64_t kTimerIntervalMs = 1000;
    static constexpr int64_t kLikeBatchMs = 500;
    static constexpr int64_t kBaseCountEveryTicks = 10;
    static constexpr int64_t kDetailEveryTicks = 5;
    static constexpr int64_t kHeartbeatEveryTicks = 30;
    static constexpr int64_t kWatchTaskTick = 60;
    static constexpr int64_t kDoubleClickTipTick = 30;
    // Set once the double-tap hint has shown on this device.
    static constexpr const char* kLiveDoubleClickLikeKey = "kLiveDoubleClickLikeKey";
    static constexpr int64_t kLoginAlertDelayMs = 250;
    static constexpr double kSwipeSeconds = 0.5;
    static constexpr double kVoiceTileSeconds = 0.25;
    static constexpr double kMarketSnapSeconds = 0.3;
    // The market button's centre, {"x", "y"} as decimal texts; one for the device.
    static constexpr const char* kLiveMarketsViewCenterKey = "kLiveMarketsViewCenterKey";

    // "recordId" of the link, or the empty text.
    static std::shared_ptr<ORVELLiveViewController> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);
    ~ORVELLiveViewController() override;

    // Where a dragged market button comes to rest: flush right, between
    // the top bar and the toolbar, above every co-host tile shown (their
    // heights, in any order).
    static ui::Point marketSnapCenter(ui::Point center, ui::Size parent, double safeTop, double safeBottom,
                                      const std::vector<double>& tileHeights);

    // The stream names of a room login.
    static std::string playStreamIdOf(const std::string& recordId, int64_t teacherId);
    static std::string publishStreamIdOf(const std::string& recordId, const std::string& userId);
    // The "time" of a presence report: whole seconds of the wall clock, in milliseconds.
    static std::string presenceTime(int64_t wallMs);

    const std::string& recordId() const { return recordId_; }
    const std::optional<PXMLiveStreamDetailModel>& detailModel() const { return detailModel_; }
    void setDetailModel(const PXMLiveStreamDetailModel& model);
    bool isHoster() const { return isHoster_; }
    void setIsHoster(bool isHoster);
    bool isLiveNotStartOrEnded() const { return isLiveNotStartOrEnded_; }
    int64_t count() const { return count_; }
    int64_t repeatLikeCount() const { return repeatLikeCount_; }
    bool hasLeft() const { return left_; }

    const std::shared_ptr<ORVELZegoLiveManager>& liveManager() const { return liveManager_; }
    const std::shared_ptr<ui::View>& playerView() const { return playerView_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ORVELZegoLiveNavigationView>& navigationView() const { return navigationView_; }
    const std::shared_ptr<ORVELZegoLiveChatView>& chatView() const { return chatView_; }
    const std::shared_ptr<ORVELZegoLiveInputBarView>& inputBarView() const { return inputBarView_; }
    const std::shared_ptr<ui::Label>& repeatLikeCountLabel() const { return repeatLikeCountLabel_; }
    const std::shared_ptr<ORVELZegoLiveToolBarView>& toolBarView() const { return toolBarView_; }
    // The full-screen gift animations, over the whole key window; made when
    // the room first appears.
    const std::shared_ptr<SVGAView>& svgaView() const { return svgaView_; }
    const std::shared_ptr<ORVELZegoLiveGiftDisplayView>& giftDisplayView() const { return giftDisplayView_; }
    // The draggable markets button, shown to a signed-in user.
    const std::shared_ptr<ORVELZegoLiveMarketView>& marketView() const { return marketView_; }
    // Made on first use.
    const std::shared_ptr<ORVELZegoGuestsSheet>& guestSheet();
    const std::shared_ptr<ORVELZegoLiveGiftSheet>& giftSheet();
    const std::shared_ptr<ORVELZegoQuotationChangeSheet>& changeSheet();
    const std::vector<ORVELZegoLiveGiftModel>& gifts() const { return gifts_; }
    const std::shared_ptr<ORVELZegoLiveVoiceForSelfView>& voiceForSelfView();
    const std::shared_ptr<ORVELZegoLiveVoiceView>& voiceView();
    bool isVoiceViewShown() const;
    bool isVoiceForSelfViewShown() const;

    // One tick of the room timer.
    void tick();
    // What the like recognizers do, at a point of the room's view.
    void doubleTapAt(ui::Point point);
    void singleTapAt(ui::Point point);
    void showLoginAlert();

    // Actions of the bars and the chat's events.
    void sendMessage(const std::string& text);
    void follow();
    // Shares the room; the chat hears of it once a target is picked.
    void share();
    void guests();
    void gift();
    // The toolbar's positions button: a new positions sheet over the room.
    void position();
    // The market button's tap: the symbol sheet over the room.
    void showChangeSheet();
    // Whether the user holds a live trading account.
    static bool judgeHasLiveAccount();
    void showOpenLiveAlert();
    void onReceivedMicEvent(const ORVELChatroomMicModel& event);
    void onReceivedGiftMessage(const PXMConversationDTO& message);
    void playGiftAnimationOf(const PXMConversationDTO& message);
    void showSvgaView();
    void showVoiceView();
    void hideVoiceView();
    void showVoiceForSelfView();
    void hideVoiceForSelfView();
    // The market button's drag.
    void handleButtonPan(ui::PanGestureRecognizer& pan);
    // The clear-screen swipes: rightward clears the room's controls away,
    // leftward brings them back.
    void swipeAction(ui::SwipeGestureRecognizer& swipe);
    bool isControlsShown() const;

    // ui::GestureRecognizerDelegate overrides:
    bool shouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool pxm_navigationBarHidden() const override { return true; }

private:
    void setupLiveManager();
    void requestThenSetupViews(bool showLoading, bool build);
    void requestDetails(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestIsHoster(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestZegoToken(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestGifts();
    void startPlay();
    void handleLiveStatus();
    void showLiveNotStart();
    void showLiveEnd();
    void hideLiveBlurView();
    void handleLiveEnd();
    void loginStateChanged();
    void deviceWillUnlock();
    void endGuestsWhenExceptionalCases();
    void showWatchingByAnotherDeviceAlert();
    void sendLiveMessageWithModel(const PXMConversationDTO& message);
    void handleDisappear();
    void leaveOlderRooms();
    void observeNotifications();

    // Building and layout.
    void setupBackButton();
    void setupViews();
    void setupViewsWithDetailModel();
    void setupLikeGestures();
    void layoutAllViews();
    void setupToolBar();
    void setupMarketView();
    // Where the market button sits before any drag, by its centre.
    ui::Point defaultMarketCenter() const;
    void wireCohostStreams();
    void layoutVoiceTile(ui::View& tile);
    // Makes room above the toolbar for a tile, then puts it there.
    void showVoiceTile(ui::View& tile);
    void hideVoiceTile(ui::View& tile);
    void setupSwipeGestures();
    void moveContent(bool shown);
    void showMicAccessAlert();
    void endGuestOnLeaving();
    void keyboardWillChangeFrame(const core::Notification& notification);
    void inputEditingChanged(const core::Notification& notification, bool editing);
    // The input bar's bottom edge, from the content's bottom.
    void placeInputBar(double bottom, double duration);

    // Timer, presence and likes.
    void setupTimer();
    void showDoubliClickTip();
    void destoryTimer();
    void uploadLiveInfo(const std::string& direction);
    void requestPageViews();
    void repeatLike();
    void restartLikeTimer();
    void likeComboEnded();
    void showComboCount(ui::Point point);

    std::string recordId_;
    std::optional<PXMLiveStreamDetailModel> detailModel_;
    std::shared_ptr<ORVELZegoLiveManager> liveManager_;
    std::shared_ptr<ui::View> playerView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ORVELZegoLiveNavigationView> navigationView_;
    std::shared_ptr<ORVELZegoLiveInputBarView> inputBarView_;
    std::shared_ptr<ORVELZegoLiveChatView> chatView_;
    std::shared_ptr<PDEmitterVW> emitterView_;
    std::shared_ptr<ORVELZegoLiveToolBarView> toolBarView_;
    std::shared_ptr<SVGAView> svgaView_;
    std::shared_ptr<ORVELZegoLiveGiftDisplayView> giftDisplayView_;
    std::shared_ptr<ORVELZegoLiveMarketView> marketView_;
    std::shared_ptr<ORVELZegoQuotationChangeSheet> changeSheet_;
    std::shared_ptr<ORVELZegoGuestsSheet> guestSheet_;
    std::shared_ptr<ORVELZegoLiveGiftSheet> giftSheet_;
    std::shared_ptr<ORVELZegoLiveVoiceForSelfView> voiceForSelfView_;
    std::shared_ptr<ORVELZegoLiveVoiceView> voiceView_;
    std::shared_ptr<core::Timer> timer_;
    int64_t count_ = 0;
    int64_t repeatLikeCount_ = 0;
    std::shared_ptr<ui::Label> repeatLikeCountLabel_;
    bool isHoster_ = false;
    std::vector<ORVELZegoLiveGiftModel> gifts_;
    std::optional<ORVELChatZegoTokenModel> zegoTokenModel_;
    std::shared_ptr<core::Timer> likeTimer_;
    std::shared_ptr<ui::TapGestureRecognizer> likeSingleTapGesture_;
    std::shared_ptr<ui::TapGestureRecognizer> likeDoubleTapGesture_;
    std::shared_ptr<ui::SwipeGestureRecognizer> leftSwipeGesture_;
    std::shared_ptr<ui::SwipeGestureRecognizer> rightSwipeGesture_;
    // The swipe-back's reach before the room made it start anywhere.
    bool fullScreenPopBefore_ = false;
    bool isLiveNotStartOrEnded_ = false;
    bool built_ = false;
    bool left_ = false;
    std::vector<core::NotificationCenter::Token> observers_;
};
