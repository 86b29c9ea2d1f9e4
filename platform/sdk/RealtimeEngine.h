#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class View;
}  // namespace ui

namespace sdk {

// One audio/video stream of a real-time room, as the engine reports it.
struct RealtimeStream {
    std::string streamID;
    std::string userName;
    std::string extraInfo;
};

// One entry of a room's extra information.
struct RealtimeRoomExtraInfo {
    std::string key;
    std::string value;
};

// How a played stream is doing, as the engine measures it.
struct RealtimePlayQuality {
    double videoRecvFPS = 0;
    double audioRecvFPS = 0;
    double videoKBPS = 0;
    double audioKBPS = 0;
    int rtt = 0;
    int delay = 0;
    int peerToPeerDelay = 0;
    int videoCodecID = 0;
    int avTimestampDiff = 0;
    uint64_t totalRecvBytes = 0;
    double packetLostRate = 0;
    bool isHardwareDecode = false;
    int level = 0;
};

// Where a played stream's video is drawn, and how it fills the view:
// 0 fits the picture inside, 1 fills the view with it.
struct RealtimeCanvas {
    std::weak_ptr<ui::View> view;
    int viewMode = 0;
};

// The application and scenario an engine is created for.
struct RealtimeEngineProfile {
    uint32_t appID = 0;
    int scenario = 0;
};

// Told of the room's events, on the main loop. Every event has an empty
// default, so a handler overrides only what it uses. Update type 0 adds
// streams, any other value deletes them.
class RealtimeEventHandler {
public:
    virtual ~RealtimeEventHandler() = default;
    virtual void onRoomStateChanged(int /*reason*/, int /*errorCode*/, const std::string& /*roomID*/) {}
    virtual void onRoomStreamUpdate(int /*updateType*/, const std::vector<RealtimeStream>& /*streams*/,
                                    const std::string& /*roomID*/) {}
    virtual void onRoomStreamExtraInfoUpdate(const std::vector<RealtimeStream>& /*streams*/,
                                             const std::string& /*roomID*/) {}
    virtual void onRoomExtraInfoUpdate(const std::vector<RealtimeRoomExtraInfo>& /*items*/,
                                       const std::string& /*roomID*/) {}
    virtual void onRoomOnlineUserCountUpdate(int /*count*/, const std::string& /*roomID*/) {}
    virtual void onPlayerStateUpdate(int /*state*/, int /*errorCode*/, const std::string& /*streamID*/) {}
    virtual void onPlayerQualityUpdate(const RealtimePlayQuality& /*quality*/, const std::string& /*streamID*/) {}
    virtual void onRemoteSoundLevelUpdate(const std::map<std::string, double>& /*levels*/) {}
    virtual void onCapturedSoundLevelUpdate(double /*level*/) {}
};

// The real-time audio/video engine: one per process at a time, created
// with a profile and an event handler (held weakly), destroyed when the
// room is left. It joins a room with a server-issued token, plays the
// streams in it on views or as sound only, and publishes the user's own
// microphone with a line of extra information the other viewers read.
class RealtimeEngine {
public:
    using Factory = std::function<std::shared_ptr<RealtimeEngine>()>;
    using ExtraInfoCallback = std::function<void(int errorCode)>;

    virtual ~RealtimeEngine() = default;

    // Creates the engine (replacing one that lives) and returns it.
    static std::shared_ptr<RealtimeEngine> createEngine(const RealtimeEngineProfile& profile,
                                                        std::weak_ptr<RealtimeEventHandler> handler);
    // The engine that lives, or nothing.
    static std::shared_ptr<RealtimeEngine> sharedEngine();
    static void destroyEngine();
    // What createEngine makes; a RealtimeEngineStandIn unless set.
    static void setFactory(Factory factory);

    const RealtimeEngineProfile& profile() const { return profile_; }

    virtual void startSoundLevelMonitor() = 0;
    virtual void loginRoom(const std::string& roomID, const std::string& userID, const std::string& userName,
                           const std::string& token) = 0;
    virtual void logoutRoom(const std::string& roomID) = 0;
    virtual void startPlayingStream(const std::string& streamID, const RealtimeCanvas& canvas) = 0;
    // Sound only.
    virtual void startPlayingStream(const std::string& streamID) = 0;
    virtual void stopPlayingStream(const std::string& streamID) = 0;
    virtual void enableCamera(bool enabled) = 0;
    virtual void mutePublishStreamAudio(bool muted) = 0;
    virtual void startPublishingStream(const std::string& streamID) = 0;
    virtual void stopPublishingStream() = 0;
    virtual void setStreamExtraInfo(const std::string& extraInfo, ExtraInfoCallback callback) = 0;

protected:
    const std::shared_ptr<RealtimeEventHandler> handler() const { return handler_.lock(); }

private:
    RealtimeEngineProfile profile_;
    std::weak_ptr<RealtimeEventHandler> handler_;
};

}  // namespace sdk
