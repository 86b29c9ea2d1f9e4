#pragma once

#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceTileView.h"

#include <functional>
#include <memory>

class ORVELZegoLiveManager;
namespace ui {
class Button;
}

// The viewer's own tile while on the microphone: the signed-in user's name
// and avatar, the speaking icon from the captured level (above 0.1 counts as
// speaking), a tap on the icon to mute or unmute oneself (unmuting is
// refused while the host keeps the viewer muted) and an end button.
class ORVELZegoLiveVoiceForSelfView : public ORVELZegoLiveVoiceTileView {
public:
    static constexpr double kHeight = 110;
    static constexpr double kSpeakingLevel = 0.1;

    static std::shared_ptr<ORVELZegoLiveVoiceForSelfView> create();

    bool isMute() const { return isMute_; }
    void setIsMute(bool isMute);
    bool isMutedBySelf() const { return isMutedBySelf_; }
    void setIsMutedBySelf(bool isMutedBySelf);
    double soundLevel() const { return soundLevel_; }
    void setSoundLevel(double soundLevel);
    void setManager(const std::shared_ptr<ORVELZegoLiveManager>& manager) { manager_ = manager; }
    // The icon's tap.
    void voiceTapped();

    const std::shared_ptr<ui::Button>& endButton() const { return endButton_; }

    std::function<void()> endGuestBlock;
    std::function<void(bool mutedBySelf)> onIsMutedBySelfChanged;

private:
    void setupOwnViews();
    void refreshVoice();

    std::shared_ptr<ui::Button> endButton_;
    bool isMute_ = false;
    bool isMutedBySelf_ = false;
    double soundLevel_ = 0;
    std::weak_ptr<ORVELZegoLiveManager> manager_;
};
