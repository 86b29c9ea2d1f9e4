#pragma once

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "sdk/RealtimeEngine.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class View;
}  // namespace ui

// The live room's only road to the real-time engine: one per visit of the
// room. It joins the room with the server's token, plays the host's stream
// on the room's video view from the moment the engine says it was added,
// plays every co-host's sound ("_cohost" streams), publishes the viewer's
// own microphone while he is a co-host, and tells the room of its events
// through the blocks below, each run only when set. Stream, extra
// information and quality events count only for type 0, the viewer's role.
// Every step writes a line to the console, never the token. Main thread only.
class ORVELZegoLiveManager : public sdk::RealtimeEventHandler,
                             public std::enable_shared_from_this<ORVELZegoLiveManager> {
public:
    static constexpr int kKickOutErrorCode = 1002050;
    static constexpr int kScenario = 8;

    // Creates the engine with this wrapper as its handler.
    static std::shared_ptr<ORVELZegoLiveManager> create();
    ~ORVELZegoLiveManager() override;

    // The engine application: the settings' environment id when the
    // defaults say "kEnvironmentKey", else the settings' id in use.
    static uint32_t ZEGO_APP_ID();
    // Aspect fit (0) for a picture wider than high, else aspect fill (1).
    static int viewModeForVideoSize(ui::Size videoSize);

    void updateToken(const std::string& token, const std::string& userId, const std::string& userName,
                     const std::string& roomId, const std::string& playStreamId, const std::string& publishStreamId,
                     uint64_t type, const std::shared_ptr<ui::View>& canvasView, ui::Size videoSize);
    void loginRoom();
    void logoutRoom();
    void pullStreams();
    void pullAudioStreams(const std::string& streamId);
    void stopStreams(const std::string& streamId);
    void stopPullStreams();
    void stop();
    void destroy();
    void startPublish() { startPublish(false); }
    void startPublish(bool muted);
    void endPublish();
    void updateExtramExtraInfo();
    void handMute();
    void setIsAudioMute(bool muted);
    void setIsAudioMuteBySelf(bool muted);
    void setMicRecordId(std::optional<std::string> micRecordId);
    void appendLog(const std::string& text);
    // The diagnostic text of a stream list: "streamID:ID,info:EXTRA;" a line each.
    static std::string updateStreamExtraInfo(const std::vector<sdk::RealtimeStream>& streams);
    // The JSON line this viewer's stream carries for the other viewers.
    std::string ownStreamExtraInfo() const;

    int64_t roomUserCount() const { return roomUserCount_; }
    const std::string& roomId() const { return roomId_; }
    const std::string& playStreamId() const { return playStreamId_; }
    const std::string& publishStreamId() const { return publishStreamId_; }
    const std::string& streamExtraInfo() const { return streamExtraInfo_; }
    const std::string& roomExtraInfo() const { return roomExtraInfo_; }
    bool isAudioMute() const { return isAudioMute_; }
    bool isAudioMuteBySelf() const { return isAudioMuteBySelf_; }
    const std::optional<std::string>& micRecordId() const { return micRecordId_; }

    std::function<void(int64_t count)> roomUserCountChangedBlock;
    std::function<void(const PXMConversationDTO& join)> joinRoomSuccessBlock;
    std::function<void()> kickoutBlock;
    std::function<void()> liveStartBlock;
    std::function<void()> liveEndBlock;
    std::function<void(const sdk::RealtimeStream& stream, bool deleted)> audioStreamChangedBlock;
    std::function<void(const sdk::RealtimeStream& stream)> audioStreamExtraInfoChangedBlock;
    std::function<void(const std::map<std::string, double>& levels)> audioStreamSoundLevelUpdateBlock;
    std::function<void(double level)> captureSoundLevelUpdateBlock;

    // sdk::RealtimeEventHandler overrides:
    void onRoomStateChanged(int reason, int errorCode, const std::string& roomID) override;
    void onRoomStreamUpdate(int updateType, const std::vector<sdk::RealtimeStream>& streams,
                            const std::string& roomID) override;
    void onRoomStreamExtraInfoUpdate(const std::vector<sdk::RealtimeStream>& streams,
                                     const std::string& roomID) override;
    void onRoomExtraInfoUpdate(const std::vector<sdk::RealtimeRoomExtraInfo>& items,
                               const std::string& roomID) override;
    void onRoomOnlineUserCountUpdate(int count, const std::string& roomID) override;
    void onPlayerStateUpdate(int state, int errorCode, const std::string& streamID) override;
    void onPlayerQualityUpdate(const sdk::RealtimePlayQuality& quality, const std::string& streamID) override;
    void onRemoteSoundLevelUpdate(const std::map<std::string, double>& levels) override;
    void onCapturedSoundLevelUpdate(double level) override;

private:
    struct Key {};

public:
    explicit ORVELZegoLiveManager(Key) {}

private:
    static bool isCohostStream(const std::string& streamId);
    void streamsAdded(const std::vector<sdk::RealtimeStream>& streams);
    void streamsDeleted(const std::vector<sdk::RealtimeStream>& streams);
    std::shared_ptr<sdk::RealtimeEngine> engine() const { return sdk::RealtimeEngine::sharedEngine(); }

    int64_t roomUserCount_ = 0;
    std::string userId_;
    std::string userName_;
    std::string roomId_;
    std::string publishStreamId_;
    std::string playStreamId_;
    uint64_t type_ = 0;
    std::weak_ptr<ui::View> canvasView_;
    sdk::RealtimeCanvas canvas_;
    std::string streamExtraInfo_;
    std::string roomExtraInfo_;
    std::string zegoToken_;
    bool isAudioMute_ = false;
    bool isAudioMuteBySelf_ = false;
    std::optional<std::string> micRecordId_;
};
