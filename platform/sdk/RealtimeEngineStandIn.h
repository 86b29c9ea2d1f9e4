#pragma once

#include "sdk/RealtimeEngine.h"
#include "sdk/RealtimeRoomPlan.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace core {
class Timer;
}  // namespace core

namespace net {
class HttpTask;
}  // namespace net

namespace ui {
class VideoPlayerView;
}  // namespace ui

namespace sdk {

// Reaches no real-time service: it records its calls in the CallLog, the
// token never among them, keeps what a room would know (the room of the
// last login, played and published streams, mute, extra information) and
// lets a test raise each of the engine's events, delivered at once to the
// handler. A test scripts the error code the next extra-information calls
// answer with.
//
// Its only peer is the room service of the settings, the local test broker:
// a login asks it for the room's plan (RealtimeRoomPlan), sending the
// server's token for it to check, and then plays the room as an engine
// would: the login succeeds (or fails with the code the peer gives), the
// room's streams are added, the schedule's co-hosts come, speak, mute and
// go, and a stream played on a view shows its video there, looping. Without
// a room service, or when the peer cannot be asked, every login fails with
// kNoRoomServiceErrorCode, as an engine that reaches no service reports.
class RealtimeEngineStandIn : public RealtimeEngine, public std::enable_shared_from_this<RealtimeEngineStandIn> {
public:
    static constexpr int kNoRoomServiceErrorCode = 1002099;
    static constexpr int64_t kRoomServiceTimeoutMs = 10'000;

    // roomService: the peer's address; empty for none. Only an https
    // address, or plain http to this machine, is taken.
    explicit RealtimeEngineStandIn(std::string roomService = {});
    ~RealtimeEngineStandIn() override;
    // Every engine created from now on is a stand-in with that peer.
    static void installRoomService(const std::string& roomService);
    static bool isUsableRoomService(const std::string& address);

    // The stand-in that lives, or nothing (none created, another engine, destroyed).
    static std::shared_ptr<RealtimeEngineStandIn> current();

    void startSoundLevelMonitor() override;
    void loginRoom(const std::string& roomID, const std::string& userID, const std::string& userName,
                   const std::string& token) override;
    void logoutRoom(const std::string& roomID) override;
    void startPlayingStream(const std::string& streamID, const RealtimeCanvas& canvas) override;
    void startPlayingStream(const std::string& streamID) override;
    void stopPlayingStream(const std::string& streamID) override;
    void enableCamera(bool enabled) override;
    void mutePublishStreamAudio(bool muted) override;
    void startPublishingStream(const std::string& streamID) override;
    void stopPublishingStream() override;
    void setStreamExtraInfo(const std::string& extraInfo, ExtraInfoCallback callback) override;

    const std::optional<std::string>& joinedRoom() const { return joinedRoom_; }
    const std::string& token() const { return token_; }
    const std::set<std::string>& playingStreams() const { return playing_; }
    // The canvas the stream plays on; nothing for a sound-only or stopped stream.
    std::optional<RealtimeCanvas> canvasOf(const std::string& streamID) const;
    const std::optional<std::string>& publishingStream() const { return publishing_; }
    bool isPublishAudioMuted() const { return publishMuted_; }
    bool isCameraEnabled() const { return cameraEnabled_; }
    bool isSoundLevelMonitorOn() const { return soundLevelMonitor_; }
    const std::string& streamExtraInfo() const { return streamExtraInfo_; }
    // The video of a stream played on a view; nothing for any other stream.
    std::shared_ptr<ui::VideoPlayerView> playerOf(const std::string& streamID) const;
    void setExtraInfoErrorCode(int errorCode) { extraInfoErrorCode_ = errorCode; }

    // The engine's events, as a test raises them.
    void raiseRoomState(int reason, int errorCode);
    void raiseStreamUpdate(int updateType, const std::vector<RealtimeStream>& streams);
    void raiseStreamExtraInfoUpdate(const std::vector<RealtimeStream>& streams);
    void raiseRoomExtraInfoUpdate(const std::vector<RealtimeRoomExtraInfo>& items);
    void raiseOnlineUserCount(int count);
    void raisePlayerState(int state, int errorCode, const std::string& streamID);
    void raisePlayQuality(const RealtimePlayQuality& quality, const std::string& streamID);
    void raiseRemoteSoundLevels(const std::map<std::string, double>& levels);
    void raiseCapturedSoundLevel(double level);

private:
    std::string roomOrEmpty() const { return joinedRoom_.value_or(""); }
    void askRoomService(uint64_t login, const std::string& roomID, const std::string& userID,
                        const std::string& token);
    void roomServiceAnswered(uint64_t login, int64_t status, const std::string& body);
    // A failed login as the engine reports it, later, unless another login came first.
    void failLogin(uint64_t login, int errorCode);
    void startSchedule();
    void runStep(const RealtimeRoomPlan::Step& step);
    void endRoom();
    void stopPlayer(const std::string& streamID);

    std::string roomService_;
    uint64_t login_ = 0;
    std::shared_ptr<net::HttpTask> roomServiceAsk_;
    std::optional<RealtimeRoomPlan> plan_;
    std::vector<std::shared_ptr<core::Timer>> scheduleTimers_;
    std::map<std::string, std::shared_ptr<ui::VideoPlayerView>> players_;

    std::optional<std::string> joinedRoom_;
    std::string token_;
    std::set<std::string> playing_;
    std::map<std::string, RealtimeCanvas> canvases_;
    std::optional<std::string> publishing_;
    bool publishMuted_ = false;
    bool cameraEnabled_ = true;
    bool soundLevelMonitor_ = false;
    std::string streamExtraInfo_;
    int extraInfoErrorCode_ = 0;
};

}  // namespace sdk
