/*
 * Fills the shared card from a co-host's stream and picks its icon from the sound levels.
 * setStream supplies the name, avatar and mute state; setSoundLevels then looks up that stream's
 * ID, so levels change nothing until a stream is set.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceView.h"

#include "ui/controls/Label.h"

#include <nlohmann/json.hpp>

namespace {

constexpr double kCohostIconBelowRing = 8;

// "1" as text or as a number means muted; anything else does not.
bool cohostMutedValue(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>() == "1";
    if (value.is_number_integer()) return value.get<int64_t>() == 1;
    // A fraction type such as 1.0 counts as muted too, while the JSON boolean true falls through
    // to false.
    if (value.is_number()) return value.get<double>() == 1;
    return false;
}

}  // namespace

std::shared_ptr<ORVELZegoLiveVoiceView> ORVELZegoLiveVoiceView::create() {
    auto tile = std::make_shared<ORVELZegoLiveVoiceView>();
    tile->setupTileViews(kHeight, kCohostIconBelowRing);
    return tile;
}

void ORVELZegoLiveVoiceView::setIsMute(bool isMute) {
    isMute_ = isMute;
    // Unmuting shows the normal icon until the next setSoundLevels; the stored levels are not
    // applied again here.
    setVoice(isMute ? Voice::mute : Voice::normal);
}

void ORVELZegoLiveVoiceView::setStream(const std::optional<sdk::RealtimeStream>& stream) {
    stream_ = stream;
    if (!stream) {
        setIsMute(false);
        nameLabel()->setText(std::string());
        showPlaceholderAvatar();
        return;
    }
    nameLabel()->setText(stream->userName);
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so ends the method after the name is set.
    const auto extra = nlohmann::json::parse(stream->extraInfo, nullptr, false);
    if (!extra.is_object()) return;
    if (const auto avatar = extra.find("guestUserAvatar"); avatar != extra.end() && avatar->is_string()) {
        setAvatarAddress(avatar->get<std::string>());
    }
    const auto muted = extra.find("guestAudioMuted");
    // A missing key unmutes, whereas a missing avatar above keeps the picture already shown.
    setIsMute(muted != extra.end() && cohostMutedValue(*muted));
}

void ORVELZegoLiveVoiceView::setSoundLevels(const std::optional<std::map<std::string, double>>& soundLevels) {
    soundLevels_ = soundLevels;
    if (!soundLevels || !stream_ || stream_->streamID.empty()) return;
    const auto found = soundLevels->find(stream_->streamID);
    // A stream absent from the map counts as silent, so its icon falls back from active to normal.
    const double level = found == soundLevels->end() ? 0 : found->second;
    if (isMute_) {
        setVoice(Voice::mute);
    } else {
        setVoice(level > kSpeakingLevel ? Voice::active : Voice::normal);
    }
}
