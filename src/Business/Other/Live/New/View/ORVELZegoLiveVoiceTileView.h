#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The look both co-host voice tiles share: a dark rounded card with a thin
// light border, the avatar inside its ring at the top, and under it the
// microphone icon ("orvel_image_zego_voice_" + normal, active or mute) with
// the name beside it. Subclasses place the icon row and add their own parts.
class ORVELZegoLiveVoiceTileView : public ui::View {
public:
    static constexpr double kWidth = 85;
    static constexpr double kRingSide = 48;
    static constexpr double kRingTop = 6;
    static constexpr double kAvatarSide = 40;
    static constexpr double kIconSide = 12;
    static constexpr double kIconLeft = 8;

    enum class Voice { normal, active, mute };
    static std::string imageNameOf(Voice voice);

    const std::shared_ptr<ui::ImageView>& circleImageView() const { return circleImageView_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::ImageView>& voiceImageView() const { return voiceImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    // The icon shown now.
    Voice voice() const { return voice_; }

protected:
    // Builds the card; the icon row sits iconBelowRing under the ring.
    void setupTileViews(double height, double iconBelowRing);
    void setVoice(Voice voice);
    void setAvatarAddress(const std::string& address);
    void showPlaceholderAvatar();

private:
    std::shared_ptr<ui::ImageView> circleImageView_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::ImageView> voiceImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    Voice voice_ = Voice::normal;
};
