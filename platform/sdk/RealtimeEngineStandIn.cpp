/*
 * Fetches a room plan over HTTP at login, keeps it, and turns it into engine events on timers and
 * into video views for played streams. Each login takes a new number from login_, and answers and
 * delayed failures that carry an older number are dropped. Ending a room is the shared reset: a
 * new login, a logout of the joined room and the destructor go through it before the state can be
 * used again. Events reach the handler directly on the caller's stack, so a handler may log in or
 * out while one is being raised, and the code after an event has to allow for that.
 */
#include "sdk/RealtimeEngineStandIn.h"

#include "sdk/CallLog.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "net/HttpClient.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/layout/ConstraintMaker.h"

namespace sdk {

namespace {

constexpr const char* kStandInLogTag = "RealtimeEngine";

void recordRealtimeCall(const std::string& call) { CallLog::shared().record("RealtimeEngine." + call); }

}  // namespace

// The check reads the address before it is moved from, as a conditional evaluates its condition
// first. A refused address is kept as an empty one, so logins then fail in the same way as with no
// peer configured.
RealtimeEngineStandIn::RealtimeEngineStandIn(std::string roomService)
    : roomService_(isUsableRoomService(roomService) ? std::move(roomService) : std::string()) {}

RealtimeEngineStandIn::~RealtimeEngineStandIn() { endRoom(); }

void RealtimeEngineStandIn::installRoomService(const std::string& roomService) {
    // The engine must be owned by a shared_ptr: its timers, its request and its delayed failure
    // reach it through weak_from_this, which would give an empty pointer otherwise, and none of
    // them would run.
    setFactory([roomService] { return std::make_shared<RealtimeEngineStandIn>(roomService); });
}

// The token travels to the peer: only over https, or to this very machine.
bool RealtimeEngineStandIn::isUsableRoomService(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://127.0.0.1:") ||
           address.starts_with("http://localhost:");
}

std::shared_ptr<RealtimeEngineStandIn> RealtimeEngineStandIn::current() {
    return std::dynamic_pointer_cast<RealtimeEngineStandIn>(sharedEngine());
}

void RealtimeEngineStandIn::startSoundLevelMonitor() {
    soundLevelMonitor_ = true;
    recordRealtimeCall("startSoundLevelMonitor");
}

// The token is kept for the test to read, never written to the log.
void RealtimeEngineStandIn::loginRoom(const std::string& roomID, const std::string& userID,
                                      const std::string& userName, const std::string& token) {
    // A login without a logout before it still drops the earlier room's request, timers, plan and
    // players.
    endRoom();
    // Set before an event can be raised, since the room events report this id as their room.
    joinedRoom_ = roomID;
    token_ = token;
    recordRealtimeCall("loginRoom " + roomID + " " + userID + " " + userName);
    // Ending the room has already advanced the number, so a fresh engine's first login is 2. The
    // gap does not matter, because the numbers are only compared for equality.
    const uint64_t login = ++login_;
    if (roomService_.empty()) {
        core::Log::info(kStandInLogTag, "no real-time room service on this machine: the login fails");
        failLogin(login, kNoRoomServiceErrorCode);
        return;
    }
    askRoomService(login, roomID, userID, token);
}

void RealtimeEngineStandIn::askRoomService(uint64_t login, const std::string& roomID, const std::string& userID,
                                           const std::string& token) {
    net::HttpRequest request;
    request.url = roomService_;
    request.query = {{"roomID", roomID}, {"userID", userID}};
    request.headers = {{"Authorization", "Bearer " + token}};
    request.timeoutMs = kRoomServiceTimeoutMs;
    // The request carries the token in a header, so it must not follow a redirect to another
    // origin.
    request.allowsCrossOriginRedirects = false;
    request.logsOutcome = false;
    // The callback holds the engine weakly, so a request under way does not keep it alive, and an
    // answer that comes after its end does nothing.
    const std::weak_ptr<RealtimeEngineStandIn> weakSelf = weak_from_this();
    roomServiceAsk_ = net::HttpClient::shared().send(request, [weakSelf, login](const net::HttpResponse& response) {
        if (const auto self = weakSelf.lock()) self->roomServiceAnswered(login, response.status, response.body);
    });
}

void RealtimeEngineStandIn::roomServiceAnswered(uint64_t login, int64_t status, const std::string& body) {
    // The answer belongs to a login that has since been replaced or ended; acting on it would
    // report the wrong room.
    if (login != login_) return;
    // Cleared before the first event: a handler that logs in again from inside it stores a new
    // request here, which a later reset would lose.
    roomServiceAsk_.reset();
    // A status other than 200 and a body that does not parse end alike, with no plan and the same
    // error code.
    auto plan = status == 200 ? RealtimeRoomPlan::parse(body) : std::nullopt;
    if (!plan) {
        core::Log::warning(kStandInLogTag, "the room service gave no room plan: the login fails");
        raiseRoomState(2, kNoRoomServiceErrorCode);
        return;
    }
    // The peer's own refusal passes its code on unchanged. plan_ stays empty, so no schedule
    // starts and no stream gets a video.
    if (plan->errorCode != 0) {
        raiseRoomState(2, plan->errorCode);
        return;
    }
    // Stored before success is reported, so that a handler that starts playing a stream from
    // inside that event already finds its video address.
    plan_ = std::move(plan);
    raiseRoomState(1, 0);
    // The handler may have logged out or in again during the event, which clears plan_. The number
    // is therefore compared again after each event, before plan_ is read.
    if (login != login_) return;
    raiseOnlineUserCount(plan_->onlineCount);
    if (login == login_ && !plan_->streams.empty()) raiseStreamUpdate(0, plan_->streams);
    if (login == login_) startSchedule();
}

void RealtimeEngineStandIn::failLogin(uint64_t login, int errorCode) {
    const std::weak_ptr<RealtimeEngineStandIn> weakSelf = weak_from_this();
    // Put off to the main loop so that loginRoom returns before the handler hears of the failure.
    // The number is compared when the block runs, so a logout of the room or a new login in
    // between silences it.
    core::dispatchMain([weakSelf, login, errorCode] {
        const auto self = weakSelf.lock();
        if (self && self->login_ == login) self->raiseRoomState(2, errorCode);
    });
}

// Arms one timer for each step, and for a repeating plan one more that calls this method again.
// Times count from the start of the pass: with periodMs 12000, a step at 2000 runs about 2000 and
// then 14000 ms after the login. The timers are kept so that ending the room can invalidate them.
void RealtimeEngineStandIn::startSchedule() {
    if (!plan_) return;
    const std::weak_ptr<RealtimeEngineStandIn> weakSelf = weak_from_this();
    for (std::size_t index = 0; index < plan_->schedule.size(); ++index) {
        scheduleTimers_.push_back(
            core::Timer::schedule(plan_->schedule[index].atMs, false, weakSelf, [weakSelf, index](core::Timer&) {
                const auto self = weakSelf.lock();
                // The step is looked up by its index when the timer fires, not captured by
                // reference, because the plan it lives in may be gone by then.
                if (self && self->plan_) self->runStep(self->plan_->schedule[index]);
            }));
    }
    // A period of 0 arms no further pass, so the schedule runs once.
    if (plan_->periodMs > 0) {
        scheduleTimers_.push_back(core::Timer::schedule(plan_->periodMs, false, weakSelf, [weakSelf](core::Timer&) {
            if (const auto self = weakSelf.lock()) self->startSchedule();
        }));
    }
}

// Passes on just the fields its event uses; the others in the step are ignored. Update type 0
// stands for added streams and 1 for deleted ones, as in the login's own stream update.
void RealtimeEngineStandIn::runStep(const RealtimeRoomPlan::Step& step) {
    switch (step.event) {
        case RealtimeRoomPlan::Event::added: raiseStreamUpdate(0, step.streams); return;
        case RealtimeRoomPlan::Event::deleted: raiseStreamUpdate(1, step.streams); return;
        case RealtimeRoomPlan::Event::extraInfo: raiseStreamExtraInfoUpdate(step.streams); return;
        case RealtimeRoomPlan::Event::soundLevels: raiseRemoteSoundLevels(step.levels); return;
        case RealtimeRoomPlan::Event::onlineCount: raiseOnlineUserCount(step.count); return;
    }
}

// Leaving a room drops what its login asked and planned, and what played in it.
void RealtimeEngineStandIn::endRoom() {
    // Makes the current number stale, so that an answer or a delayed failure still on its way is
    // ignored even if cancelling comes too late.
    ++login_;
    if (roomServiceAsk_) roomServiceAsk_->cancel();
    roomServiceAsk_.reset();
    for (const auto& timer : scheduleTimers_) timer->invalidate();
    scheduleTimers_.clear();
    // Clears the plan and, below, the players, but not playing_ and canvases_: those follow the
    // start and stop calls alone.
    plan_.reset();
    while (!players_.empty()) stopPlayer(players_.begin()->first);
}

void RealtimeEngineStandIn::logoutRoom(const std::string& roomID) {
    // Logging out of a room other than the joined one is recorded and changes nothing else. No
    // event is raised for a logout.
    if (joinedRoom_ == roomID) {
        joinedRoom_.reset();
        endRoom();
    }
    recordRealtimeCall("logoutRoom " + roomID);
}

void RealtimeEngineStandIn::startPlayingStream(const std::string& streamID, const RealtimeCanvas& canvas) {
    playing_.insert(streamID);
    canvases_[streamID] = canvas;
    recordRealtimeCall("startPlayingStream " + streamID + " viewMode " + std::to_string(canvas.viewMode));
    // Playing a stream again, perhaps on another view, must first take its old player out, or two
    // would show the same stream.
    stopPlayer(streamID);
    const auto view = canvas.view.lock();
    // The call and the canvas are already noted by now, so a test can read them even when no video
    // can be shown because the view is gone or no plan has come.
    if (!view || !plan_) return;
    // The addresses come from the plan's opening streams. A stream that only a scheduled step adds
    // has none and gets no player.
    const auto video = plan_->videoAddresses.find(streamID);
    if (video == plan_->videoAddresses.end()) return;
    auto player = std::make_shared<ui::VideoPlayerView>();
    player->setIdentifier(streamID);
    player->setUserInteractionEnabled(false);
    player->setLoops(true);
    player->setVideoAddress(video->second);
    view->addSubview(player);
    ui::ConstraintMaker::makeConstraints(*player, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view); });
    player->play();
    players_[streamID] = player;
}

std::shared_ptr<ui::VideoPlayerView> RealtimeEngineStandIn::playerOf(const std::string& streamID) const {
    const auto found = players_.find(streamID);
    return found == players_.end() ? nullptr : found->second;
}

// Does nothing for a stream without a player, so callers need not check first.
void RealtimeEngineStandIn::stopPlayer(const std::string& streamID) {
    const auto found = players_.find(streamID);
    if (found == players_.end()) return;
    found->second->stop();
    found->second->removeFromSuperview();
    // The id may be a reference to this entry's own key, as it is when the room ends, so it must
    // not be read after the erase.
    players_.erase(found);
}

void RealtimeEngineStandIn::startPlayingStream(const std::string& streamID) {
    playing_.insert(streamID);
    canvases_.erase(streamID);
    recordRealtimeCall("startPlayingStream " + streamID);
}

void RealtimeEngineStandIn::stopPlayingStream(const std::string& streamID) {
    playing_.erase(streamID);
    canvases_.erase(streamID);
    stopPlayer(streamID);
    recordRealtimeCall("stopPlayingStream " + streamID);
}

std::optional<RealtimeCanvas> RealtimeEngineStandIn::canvasOf(const std::string& streamID) const {
    const auto found = canvases_.find(streamID);
    if (found == canvases_.end()) return std::nullopt;
    return found->second;
}

void RealtimeEngineStandIn::enableCamera(bool enabled) {
    cameraEnabled_ = enabled;
    recordRealtimeCall(std::string("enableCamera ") + (enabled ? "YES" : "NO"));
}

void RealtimeEngineStandIn::mutePublishStreamAudio(bool muted) {
    publishMuted_ = muted;
    recordRealtimeCall(std::string("mutePublishStreamAudio ") + (muted ? "YES" : "NO"));
}

void RealtimeEngineStandIn::startPublishingStream(const std::string& streamID) {
    publishing_ = streamID;
    recordRealtimeCall("startPublishingStream " + streamID);
}

void RealtimeEngineStandIn::stopPublishingStream() {
    publishing_.reset();
    recordRealtimeCall("stopPublishingStream");
}

// With a scripted error the earlier text stays in place, though the attempted one is still
// recorded. The callback runs before this method returns and gets 0 on success.
void RealtimeEngineStandIn::setStreamExtraInfo(const std::string& extraInfo, ExtraInfoCallback callback) {
    if (extraInfoErrorCode_ == 0) streamExtraInfo_ = extraInfo;
    recordRealtimeCall("setStreamExtraInfo " + extraInfo);
    if (callback) callback(extraInfoErrorCode_);
}

// Without a handler the event is dropped. The login path uses reason 1 for success and 2 for
// failure. The room id is handed over as a copy, so a handler that logs out does not change it
// under itself.
void RealtimeEngineStandIn::raiseRoomState(int reason, int errorCode) {
    if (const auto target = handler()) target->onRoomStateChanged(reason, errorCode, roomOrEmpty());
}

void RealtimeEngineStandIn::raiseStreamUpdate(int updateType, const std::vector<RealtimeStream>& streams) {
    if (const auto target = handler()) target->onRoomStreamUpdate(updateType, streams, roomOrEmpty());
}

void RealtimeEngineStandIn::raiseStreamExtraInfoUpdate(const std::vector<RealtimeStream>& streams) {
    if (const auto target = handler()) target->onRoomStreamExtraInfoUpdate(streams, roomOrEmpty());
}

void RealtimeEngineStandIn::raiseRoomExtraInfoUpdate(const std::vector<RealtimeRoomExtraInfo>& items) {
    if (const auto target = handler()) target->onRoomExtraInfoUpdate(items, roomOrEmpty());
}

void RealtimeEngineStandIn::raiseOnlineUserCount(int count) {
    if (const auto target = handler()) target->onRoomOnlineUserCountUpdate(count, roomOrEmpty());
}

// Starting or stopping a stream does not lead here, nor does a step of the plan: a test that needs
// a player state has to raise it.
void RealtimeEngineStandIn::raisePlayerState(int state, int errorCode, const std::string& streamID) {
    if (const auto target = handler()) target->onPlayerStateUpdate(state, errorCode, streamID);
}

void RealtimeEngineStandIn::raisePlayQuality(const RealtimePlayQuality& quality, const std::string& streamID) {
    if (const auto target = handler()) target->onPlayerQualityUpdate(quality, streamID);
}

// Carries no room id: the levels are keyed by stream id and passed on as given, whether or not
// those streams are being played.
void RealtimeEngineStandIn::raiseRemoteSoundLevels(const std::map<std::string, double>& levels) {
    if (const auto target = handler()) target->onRemoteSoundLevelUpdate(levels);
}

void RealtimeEngineStandIn::raiseCapturedSoundLevel(double level) {
    if (const auto target = handler()) target->onCapturedSoundLevelUpdate(level);
}

}  // namespace sdk
