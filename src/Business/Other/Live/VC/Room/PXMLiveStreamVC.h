#pragma once

#include "Business/Base/PXMCommonPagerVC.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class PDEmitterVW;
class PXMDispatchGroup;
class PXMResponseResult;
class PXMLiveStreamConversationRoomInputVW;
class PXMLiveStreamConversationVC;
class PXMLiveStreamInfoVW;
class PXMLiveStreamMarketVC;
class PXMLiveStreamPlaybackVC;
class PXMLiveStreamTitleVW;
namespace core {
class Timer;
}
namespace ui {
class Button;
}

// The video room of one live record: the video header (cover, video, title,
// counts, description) pinned at the top with the tab bar under it, the
// chat page and, on air, the markets page or otherwise the playbacks page,
// the input bar over the foot of the chat, and the host bar in the
// navigation bar. It reports the page view and "IN" when it opens, refreshes
// the record every 15 ticks of its one-second timer and reports a
// "HEARTBEAT" every 30 (then asks for the watch-reward progress again), and
// reports "OUT" only when it is popped. Its quiz button and the reward
// panel claim rewards and open the quiz, with the video floating in a small
// window over the quiz until the room shows again. At most one room is in a
// navigation stack: a newer one removes the older.
class PXMLiveStreamVC : public PXMCommonPagerVC {
public:
    static constexpr int64_t kTimerIntervalMs = 1000;
    static constexpr int64_t kDetailEveryTicks = 15;
    static constexpr int64_t kHeartbeatEveryTicks = 30;
    static constexpr double kBarHeight = 50;

    // "recordId" of the link, or the empty text.
    static std::shared_ptr<PXMLiveStreamVC> instanceWithParms(const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    const std::string& recordId() const { return recordId_; }
    void setRecordId(std::string recordId) { recordId_ = std::move(recordId); }
    const std::optional<PXMLiveStreamDetailModel>& detailModel() const { return detailModel_; }
    // Stores the record and applies it: header, host bar, input bar, tabs.
    void setDetailModel(const PXMLiveStreamDetailModel& model);
    int64_t count() const { return count_; }
    const std::optional<PXMLiveStreamRewardProgressDTO>& progressModel() const { return progressModel_; }
    // Stores the progress and hands it to the chat tab's reward panel.
    void setProgressModel(const PXMLiveStreamRewardProgressDTO& model);

    // The floating player's frame over the quiz: above the bottom right corner.
    static constexpr double kFloatingWidth = 203;
    static constexpr double kFloatingHeight = 104;
    static ui::Rect floatingPlayerFrame();
    // Claims the watch reward of the milestone of those minutes.
    void claim(const std::string& time);
    // Opens the quiz in the mode the progress and the time give.
    void answer();
    // The quiz's mode at nowMs: review with a result, answering from the
    // opening time on, preview before it.
    unsigned answerModeAt(int64_t nowMs) const;
    // What the quiz button does: a tip, the watch-time pop-up or the quiz.
    void quizButtonAction();

    const std::shared_ptr<PXMLiveStreamInfoVW>& infoView() const { return infoView_; }
    const std::shared_ptr<PXMLiveStreamConversationRoomInputVW>& inputView() const { return inputView_; }
    const std::shared_ptr<PDEmitterVW>& emitterView() const { return emitterView_; }
    const std::shared_ptr<PXMLiveStreamTitleVW>& titleView() const { return titleView_; }
    const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }
    // Made on first use.
    const std::shared_ptr<PXMLiveStreamConversationVC>& chat();
    const std::shared_ptr<PXMLiveStreamMarketVC>& market() const { return market_; }
    const std::shared_ptr<PXMLiveStreamPlaybackVC>& playback() const { return playback_; }

    // The "time" of a watch report: the whole seconds of the wall clock, in
    // milliseconds.
    static std::string watchReportTime(int64_t wallMs);
    // One tick of the room timer.
    void tick();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void handlePagerDatas() override;
    void setupHeader() override;

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

    ~PXMLiveStreamVC() override;

private:
    void p_setupViews();
    void p_setupNavigationItem();
    void p_setupNavigationItemInfoView();
    void p_share();
    void p_setupInputView();
    void p_setupEmitterView();
    void p_reload();
    void p_requestPageViews();
    void p_uploadLiveInfo(const std::string& direction, std::function<void()> completion = {});
    void p_request();
    void p_requestDetails(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_showRecordFailed(const PXMResponseResult& result);
    void p_retryRecord();
    void p_requestRewardProgress(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestRewardProgressAfterClaim();
    bool p_showAnswerAlert();
    void p_answer(unsigned mode);
    void p_dockFloatingPlayer();
    void p_setupTimer();
    void p_destoryTimer();
    void p_backAction();
    void sendMessage(const std::string& text);
    void layoutPinnedHeader();
    // The input bar rides on the keyboard (the system one or the expression
    // keyboard) and goes back to the foot of the room when it goes down.
    void keyboardWillChangeFrame(const core::Notification& notification);

    std::string recordId_;
    std::optional<PXMLiveStreamDetailModel> detailModel_;
    std::optional<PXMLiveStreamRewardProgressDTO> progressModel_;
    std::shared_ptr<core::Timer> timer_;
    int64_t count_ = 0;
    std::shared_ptr<PXMLiveStreamInfoVW> infoView_;
    std::shared_ptr<PXMLiveStreamConversationRoomInputVW> inputView_;
    std::shared_ptr<PDEmitterVW> emitterView_;
    std::shared_ptr<PXMLiveStreamTitleVW> titleView_;
    std::shared_ptr<ui::Button> shareButton_;
    std::shared_ptr<PXMLiveStreamConversationVC> chat_;
    std::shared_ptr<PXMLiveStreamMarketVC> market_;
    std::shared_ptr<PXMLiveStreamPlaybackVC> playback_;
    std::shared_ptr<ui::View> pinnedHeader_;
    core::NotificationCenter::Token keyboardObserver_;
};
