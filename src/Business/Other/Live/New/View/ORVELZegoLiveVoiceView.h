#pragma once

#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceTileView.h"
#include "sdk/RealtimeEngine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The tile of another viewer on the microphone: name, avatar and mute state
// from the co-host stream's extra information, and the speaking icon from
// the engine's sound levels (above 0.5 counts as speaking). Extra
// information that is no JSON object keeps avatar and mute state.
class ORVELZegoLiveVoiceView : public ORVELZegoLiveVoiceTileView {
public:
    static constexpr double kHeight = 90;
    static constexpr double kSpeakingLevel = 0.5;

    static std::shared_ptr<ORVELZegoLiveVoiceView> create();

    bool isMute() const { return isMute_; }
    void setIsMute(bool isMute);
    const std::optional<sdk::RealtimeStream>& stream() const { return stream_; }
    void setStream(const std::optional<sdk::RealtimeStream>& stream);
    void setSoundLevels(const std::optional<std::map<std::string, double>>& soundLevels);

private:
    bool isMute_ = false;
    std::optional<sdk::RealtimeStream> stream_;
    std::optional<std::map<std::string, double>> soundLevels_;
};
