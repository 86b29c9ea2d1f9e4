/*
 * Drives the realtime engine for one live room: it logs in, plays the host's stream and the
 * co-hosts' audio, publishes the viewer's own audio and reports engine events to its owner through
 * optional blocks. create comes first, since it makes the engine; updateToken then stores the
 * room, user and stream names that the later calls and callbacks rely on. The host's stream starts
 * from the stream-added event, not from the login. Calls on the engine fetch it afresh and do
 * nothing when there is none. stop needs the engine for its logout, so it belongs before destroy.
 */
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMServiceSettings.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace {

constexpr const char* kZegoLogTag = "ORVELZegoLiveManager";
constexpr const char* kCohostSuffix = "_cohost";

// Gives the number only when the whole text is decimal digits that fit 32 bits. "12ab" stops the
// parse early and gives 0, as do an empty text, a leading space or sign, and "4294967296", which
// overflows.
uint32_t zegoAppIdFromText(const std::string& text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The format must hold exactly one floating-point conversion. Results longer than 63 characters
// are cut, not overrun.
std::string zegoFormatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The overload is picked by the argument's type, so a value printed with %d must reach this one as
// an int; a double would go to the other and no longer match its format.
std::string zegoFormatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A level outside 0 to 4 gives the empty text, which leaves the quality log line without a symbol.
std::string zegoNetworkQuality(int level) {
    switch (level) {
        case 0: return "☀️";
        case 1: return "⛅️";
        case 2: return "☁️";
        case 3: return "🌧";
        case 4: return "❌";
        default: return "";
    }
}

}  // namespace

std::shared_ptr<ORVELZegoLiveManager> ORVELZegoLiveManager::create() {
    auto manager = std::make_shared<ORVELZegoLiveManager>(Key{});
    manager->appendLog("🚀 Create ZegoExpressEngine");
    sdk::RealtimeEngine::createEngine({ZEGO_APP_ID(), kScenario}, manager);
    // The engine is looked up again rather than assumed, so a creation that yields none still
    // returns a manager.
    if (const auto created = manager->engine()) created->startSoundLevelMonitor();
    return manager;
}

ORVELZegoLiveManager::~ORVELZegoLiveManager() { appendLog("ORVELZegoLiveManager dealloc"); }

// The flag is read on each call, but create passes the result to the engine just once, so a change
// of the flag matters only for the next engine. An ID text that is not a plain number becomes 0.
uint32_t ORVELZegoLiveManager::ZEGO_APP_ID() {
    const auto& settings = PXMServiceSettings::shared();
    const bool environment = core::UserDefaults::standard().boolForKey("kEnvironmentKey");
    return zegoAppIdFromText(environment ? settings.realtimeEngineEnvironmentAppID() : settings.realtimeEngineAppID());
}

// A 1920 by 1080 video gives 0 and a 1080 by 1920 one gives 1. The comparison is strict, so a
// square or a size still at zero also gives 1.
int ORVELZegoLiveManager::viewModeForVideoSize(ui::Size videoSize) {
    return videoSize.width > videoSize.height ? 0 : 1;
}

// Stores everything before touching the engine, because the login and the stream callbacks read
// these fields. The logout ahead of the login lets this be called again for the same room with a
// new token. A type other than 0 makes the stream, extra info and quality callbacks return at
// once.
void ORVELZegoLiveManager::updateToken(const std::string& token, const std::string& userId,
                                       const std::string& userName, const std::string& roomId,
                                       const std::string& playStreamId, const std::string& publishStreamId,
                                       uint64_t type, const std::shared_ptr<ui::View>& canvasView,
                                       ui::Size videoSize) {
    userId_ = userId;
    userName_ = userName;
    roomId_ = roomId;
    playStreamId_ = playStreamId;
    publishStreamId_ = publishStreamId;
    type_ = type;
    canvasView_ = canvasView;
    canvas_ = sdk::RealtimeCanvas{canvasView, viewModeForVideoSize(videoSize)};
    zegoToken_ = token;
    logoutRoom();
    loginRoom();
}

void ORVELZegoLiveManager::loginRoom() {
    appendLog("🚪 Login room");
    if (const auto room = engine()) room->loginRoom(roomId_, userId_, userName_, zegoToken_);
    appendLog("📥 Start playing stream, resourceMode: 0");
}

void ORVELZegoLiveManager::logoutRoom() {
    if (const auto room = engine()) room->logoutRoom(roomId_);
}

void ORVELZegoLiveManager::pullStreams() {
    if (const auto room = engine()) room->startPlayingStream(playStreamId_, canvas_);
}

// No canvas is passed, unlike for the host's stream, so a co-host has no view to be drawn in.
void ORVELZegoLiveManager::pullAudioStreams(const std::string& streamId) {
    if (const auto room = engine()) room->startPlayingStream(streamId);
}

void ORVELZegoLiveManager::stopStreams(const std::string& streamId) {
    if (const auto room = engine()) room->stopPlayingStream(streamId);
}

void ORVELZegoLiveManager::stopPullStreams() { stopStreams(playStreamId_); }

// Playback stops before the room is left. Ending the viewer's own publishing is a separate call,
// endPublish.
void ORVELZegoLiveManager::stop() {
    stopPullStreams();
    appendLog("📥 Stop playing stream");
    logoutRoom();
}

// The call is static: it ends the engine itself, not something this object holds.
void ORVELZegoLiveManager::destroy() {
    sdk::RealtimeEngine::destroyEngine();
    appendLog("🏳️ Destroy ZegoExpressEngine");
}

// Ends any running publication first, so a repeated call starts afresh. The camera is turned off
// and a requested mute applied before the stream starts, so neither picture nor unwanted sound
// goes out in between.
void ORVELZegoLiveManager::startPublish(bool muted) {
    endPublish();
    const auto room = engine();
    if (!room) return;
    room->enableCamera(false);
    if (muted) room->mutePublishStreamAudio(true);
    room->startPublishingStream(publishStreamId_);
    updateExtramExtraInfo();
}

void ORVELZegoLiveManager::endPublish() {
    if (const auto room = engine()) room->stopPublishingStream();
}

// Builds the JSON object attached to the viewer's stream, with keys in the order written. A
// missing user, field or record ID becomes the empty text. The mute state is the text "1" or "0",
// and one of the two mute flags is enough for "1".
std::string ORVELZegoLiveManager::ownStreamExtraInfo() const {
    const auto& user = PXMUserManager::sharedManager().user();
    const nlohmann::ordered_json info = {
        {"guestUserId", user ? user->userId.value_or("") : ""},
        {"guestUserAvatar", user ? user->profilePhoto.value_or("") : ""},
        {"guestAudioMuted", isAudioMute_ || isAudioMuteBySelf_ ? "1" : "0"},
        {"guestMicRecordId", micRecordId_.value_or("")},
    };
    return info.dump();
}

void ORVELZegoLiveManager::updateExtramExtraInfo() {
    const auto room = engine();
    if (!room) return;
    // The callback captures nothing, so it may run after the manager is gone. A failure is logged
    // and not retried.
    room->setStreamExtraInfo(ownStreamExtraInfo(), [](int errorCode) {
        if (errorCode != 0) core::Log::warning(kZegoLogTag, "❌ set stream extra info error: " + std::to_string(errorCode));
    });
}

// Sound goes out only when both flags are clear. With isAudioMute_ true, clearing
// isAudioMuteBySelf_ still sends mute as true. The extra info follows so that the state others
// read matches the flags.
void ORVELZegoLiveManager::handMute() {
    if (const auto room = engine()) room->mutePublishStreamAudio(isAudioMute_ || isAudioMuteBySelf_);
    updateExtramExtraInfo();
}

void ORVELZegoLiveManager::setIsAudioMute(bool muted) {
    isAudioMute_ = muted;
    handMute();
}

void ORVELZegoLiveManager::setIsAudioMuteBySelf(bool muted) {
    isAudioMuteBySelf_ = muted;
    handMute();
}

// Sends the extra info again at once; clearing the ID sends it as the empty text.
void ORVELZegoLiveManager::setMicRecordId(std::optional<std::string> micRecordId) {
    micRecordId_ = std::move(micRecordId);
    updateExtramExtraInfo();
}

void ORVELZegoLiveManager::appendLog(const std::string& text) {
    if (!text.empty()) core::Log::debug(kZegoLogTag, text);
}

// Describes just the streams given, one per line, so the stored text covers the latest event and
// not the whole room.
std::string ORVELZegoLiveManager::updateStreamExtraInfo(const std::vector<sdk::RealtimeStream>& streams) {
    std::string text;
    for (const auto& stream : streams) text += "streamID:" + stream.streamID + ",info:" + stream.extraInfo + ";\n";
    return text;
}

bool ORVELZegoLiveManager::isCohostStream(const std::string& streamId) {
    const std::string suffix = kCohostSuffix;
    // The length is tested first because the subtraction would wrap around for a shorter name.
    // "r1_u2_cohost" matches, while "cohost", one character short of the suffix, does not.
    return streamId.size() >= suffix.size() && streamId.compare(streamId.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Two reasons reach the owner, the rest are just logged. A successful login hands over a join
// message with its type set; a successful reconnect does not, so the join is not repeated.
void ORVELZegoLiveManager::onRoomStateChanged(int reason, int errorCode, const std::string&) {
    switch (reason) {
        case 0: appendLog("🚩 🚪 Logining room"); break;
        case 1: {
            appendLog("🚩 🚪 Login room success");
            PXMConversationDTO join;
            join.messageType = PXMConversationDTO::kTypeJoin;
            if (joinRoomSuccessBlock) joinRoomSuccessBlock(join);
            break;
        }
        case 2: appendLog("🚩 🚪 Login room failed" + std::string("errorCode: ") + std::to_string(errorCode)); break;
        case 3: appendLog("🚩 🚪 Reconnecting room"); break;
        case 4: appendLog("🚩 🚪 Reconnect room success"); break;
        case 5: appendLog("🚩 🚪 Reconnect room failed"); break;
        case 6:
            appendLog("🚩 🚪 Kick out of room");
            // Being removed for another error code is logged without calling the block.
            if (errorCode == kKickOutErrorCode && kickoutBlock) kickoutBlock();
            break;
        default: break;
    }
}

void ORVELZegoLiveManager::onRoomStreamUpdate(int updateType, const std::vector<sdk::RealtimeStream>& streams,
                                              const std::string& roomID) {
    if (type_ != 0) return;
    appendLog("🚩 🌊 Room stream update, updateType:" + std::to_string(updateType) +
              ", streamsCount: " + std::to_string(streams.size()) + ", roomID: " + roomID);
    streamExtraInfo_ = updateStreamExtraInfo(streams);
    appendLog("🚩 💬 Stream extra info update: " + streamExtraInfo_);
    // 0 means added; every other value is handled as a removal.
    if (updateType == 0) {
        streamsAdded(streams);
    } else {
        streamsDeleted(streams);
    }
}

void ORVELZegoLiveManager::streamsAdded(const std::vector<sdk::RealtimeStream>& streams) {
    for (const auto& stream : streams) {
        if (stream.streamID == playStreamId_) {
            // Stopping first makes a stream that is announced again start anew on the current
            // canvas. The owner is told after the play request, not once a picture has arrived.
            stopPullStreams();
            pullStreams();
            if (liveStartBlock) liveStartBlock();
        } else if (isCohostStream(stream.streamID)) {
            stopStreams(stream.streamID);
            pullAudioStreams(stream.streamID);
            // The flag tells the owner whether the stream has gone: false here, true in
            // streamsDeleted.
            if (audioStreamChangedBlock) audioStreamChangedBlock(stream, false);
        }
    }
}

// The viewer's own co-host stream stops with the host's.
void ORVELZegoLiveManager::streamsDeleted(const std::vector<sdk::RealtimeStream>& streams) {
    for (const auto& stream : streams) {
        if (stream.streamID == playStreamId_) {
            // Playing and publishing are both stopped before the owner hears of the end, so its
            // block runs with those requests already made.
            stopPullStreams();
            endPublish();
            if (liveEndBlock) liveEndBlock();
        } else if (isCohostStream(stream.streamID)) {
            stopStreams(stream.streamID);
            if (audioStreamChangedBlock) audioStreamChangedBlock(stream, true);
        }
    }
}

void ORVELZegoLiveManager::onRoomStreamExtraInfoUpdate(const std::vector<sdk::RealtimeStream>& streams,
                                                       const std::string&) {
    if (type_ != 0) return;
    streamExtraInfo_ = updateStreamExtraInfo(streams);
    appendLog("🚩 💬 Stream extra info update: " + streamExtraInfo_);
    for (const auto& stream : streams) {
        // The viewer's own stream needs this explicit check, since a name with the co-host suffix
        // would pass the test below.
        if (stream.streamID == playStreamId_ || stream.streamID == publishStreamId_) continue;
        if (isCohostStream(stream.streamID) && audioStreamExtraInfoChangedBlock) audioStreamExtraInfoChangedBlock(stream);
    }
}

void ORVELZegoLiveManager::onRoomExtraInfoUpdate(const std::vector<sdk::RealtimeRoomExtraInfo>& items,
                                                 const std::string&) {
    if (type_ != 0) return;
    std::string text;
    for (const auto& item : items) text += "key:" + item.key + ",value:" + item.value + ";\n";
    // Replaces the earlier text, so items from previous updates are not kept.
    roomExtraInfo_ = text;
    appendLog("🚩 💭 Room extra info update: " + roomExtraInfo_);
}

void ORVELZegoLiveManager::onRoomOnlineUserCountUpdate(int count, const std::string&) {
    // Stored before the block runs, so an owner reading the count inside it gets the new value.
    roomUserCount_ = count;
    if (roomUserCountChangedBlock) roomUserCountChangedBlock(count);
}

// An error code takes precedence over the state. This only logs; the owner learns of the live's
// start and end from the stream updates.
void ORVELZegoLiveManager::onPlayerStateUpdate(int state, int errorCode, const std::string& streamID) {
    if (errorCode != 0) {
        appendLog("🚩 ❌ 📥 Playing stream error of streamID: " + streamID + ", errorCode:" + std::to_string(errorCode));
    } else if (state == 0) {
        appendLog("🚩 📥 No play stream");
    } else if (state == 1) {
        appendLog("🚩 📥 Requesting play stream");
    } else if (state == 2) {
        appendLog("🚩 📥 Playing stream ->" + streamID);
    }
}

void ORVELZegoLiveManager::onPlayerQualityUpdate(const sdk::RealtimePlayQuality& quality,
                                                 const std::string& streamID) {
    if (type_ != 0) return;
    std::string text;
    text += zegoFormatted("VideoRecvFPS: %.1f fps \n", quality.videoRecvFPS);
    text += zegoFormatted("AudioRecvFPS: %.1f fps \n", quality.audioRecvFPS);
    text += zegoFormatted("VideoBitrate: %.2f kb/s \n", quality.videoKBPS);
    text += zegoFormatted("AudioBitrate: %.2f kb/s \n", quality.audioKBPS);
    text += zegoFormatted("RTT: %d ms \n", quality.rtt);
    text += zegoFormatted("Delay: %d ms \n", quality.delay);
    text += zegoFormatted("P2P Delay: %d ms \n", quality.peerToPeerDelay);
    text += zegoFormatted("VideoCodecID: %d \n", quality.videoCodecID);
    text += zegoFormatted("AV TimestampDiff: %d ms \n", quality.avTimestampDiff);
    // The cast comes before the divisions to keep the fraction: 1572864 bytes print as 1.500 MB,
    // where whole-number division would give 1.
    text += zegoFormatted("TotalRecv: %.3f MB \n", static_cast<double>(quality.totalRecvBytes) / 1024 / 1024);
    // The rate is a fraction, so 0.025 prints as 2.5%; the doubled sign in the format yields one
    // percent sign.
    text += zegoFormatted("PackageLostRate: %.1f%% \n", quality.packetLostRate * 100);
    text += std::string("HardwareEncode: ") + (quality.isHardwareDecode ? "✅" : "❎") + " \n";
    text += streamID + " -> NetworkQuality: " + zegoNetworkQuality(quality.level);
    appendLog(text);
}

// Levels are passed on unchanged, keyed by text, whatever type_ holds.
void ORVELZegoLiveManager::onRemoteSoundLevelUpdate(const std::map<std::string, double>& levels) {
    if (audioStreamSoundLevelUpdateBlock) audioStreamSoundLevelUpdateBlock(levels);
}

void ORVELZegoLiveManager::onCapturedSoundLevelUpdate(double level) {
    if (captureSoundLevelUpdateBlock) captureSoundLevelUpdateBlock(level);
}
