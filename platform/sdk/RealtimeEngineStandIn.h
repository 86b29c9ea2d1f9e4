#pragma once

#include "sdk/RealtimeEngine.h"

#include <optional>
#include <set>

namespace sdk {

// Reaches nothing and plays nothing (a played view stays as it was): it
// records its calls in the CallLog, the token never among them, keeps what
// a room would know (joined room, played and published streams, mute,
// extra information) and lets a test raise each of the engine's events,
// delivered at once to the handler. A test scripts the error code the next
// extra-information calls answer with.
class RealtimeEngineStandIn : public RealtimeEngine {
public:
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
