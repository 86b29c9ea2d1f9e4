#include "sdk/RealtimeEngineStandIn.h"

#include "sdk/CallLog.h"

namespace sdk {

namespace {

void recordRealtimeCall(const std::string& call) { CallLog::shared().record("RealtimeEngine." + call); }

}  // namespace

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
    joinedRoom_ = roomID;
    token_ = token;
    recordRealtimeCall("loginRoom " + roomID + " " + userID + " " + userName);
}

void RealtimeEngineStandIn::logoutRoom(const std::string& roomID) {
    if (joinedRoom_ == roomID) joinedRoom_.reset();
    recordRealtimeCall("logoutRoom " + roomID);
}

void RealtimeEngineStandIn::startPlayingStream(const std::string& streamID, const RealtimeCanvas& canvas) {
    playing_.insert(streamID);
    canvases_[streamID] = canvas;
    recordRealtimeCall("startPlayingStream " + streamID + " viewMode " + std::to_string(canvas.viewMode));
}

void RealtimeEngineStandIn::startPlayingStream(const std::string& streamID) {
    playing_.insert(streamID);
    canvases_.erase(streamID);
    recordRealtimeCall("startPlayingStream " + streamID);
}

void RealtimeEngineStandIn::stopPlayingStream(const std::string& streamID) {
    playing_.erase(streamID);
    canvases_.erase(streamID);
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

void RealtimeEngineStandIn::setStreamExtraInfo(const std::string& extraInfo, ExtraInfoCallback callback) {
    if (extraInfoErrorCode_ == 0) streamExtraInfo_ = extraInfo;
    recordRealtimeCall("setStreamExtraInfo " + extraInfo);
    if (callback) callback(extraInfoErrorCode_);
}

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

void RealtimeEngineStandIn::raisePlayerState(int state, int errorCode, const std::string& streamID) {
    if (const auto target = handler()) target->onPlayerStateUpdate(state, errorCode, streamID);
}

void RealtimeEngineStandIn::raisePlayQuality(const RealtimePlayQuality& quality, const std::string& streamID) {
    if (const auto target = handler()) target->onPlayerQualityUpdate(quality, streamID);
}

void RealtimeEngineStandIn::raiseRemoteSoundLevels(const std::map<std::string, double>& levels) {
    if (const auto target = handler()) target->onRemoteSoundLevelUpdate(levels);
}

void RealtimeEngineStandIn::raiseCapturedSoundLevel(double level) {
    if (const auto target = handler()) target->onCapturedSoundLevelUpdate(level);
}

}  // namespace sdk
