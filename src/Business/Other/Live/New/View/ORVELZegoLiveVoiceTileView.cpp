/*
 * Builds the card that the voice tiles share and keeps its microphone icon in step with voice_.
 * setupTileViews creates the child views in the order in which they hang on each other: avatar and
 * icon on the ring, name on the icon. It has to run before setVoice or either avatar method, since
 * those work on views that are null until then. The avatar methods share one placeholder picture,
 * used both for a remote load and for an empty tile.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceTileView.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kVoiceTileRgb = "211E1E";
constexpr const char* kVoiceTilePlaceholder = "icon_default_profile_photo";
constexpr double kVoiceTileCorner = 9;
constexpr double kVoiceTileNameGap = 2;
constexpr double kVoiceTileNameRight = 8;

}  // namespace

std::string ORVELZegoLiveVoiceTileView::imageNameOf(Voice voice) {
    switch (voice) {
        case Voice::active: return "orvel_image_zego_voice_active";
        case Voice::mute: return "orvel_image_zego_voice_mute";
        // Normal leaves the switch for the return below, so a value without a case of its own
        // would also get the normal icon.
        case Voice::normal: break;
    }
    return "orvel_image_zego_voice_normal";
}

void ORVELZegoLiveVoiceTileView::setupTileViews(double height, double iconBelowRing) {
    // The frame gives the tile its size before the first layout pass; the constraints below hold
    // the same size during layout.
    setFrame(ui::Rect{0, 0, kWidth, height});
    setBackgroundColor(*ui::Color::fromHex(kVoiceTileRgb));
    layer()->setCornerRadius(kVoiceTileCorner);
    // A third of a point is one pixel on a 3x screen.
    layer()->setBorderWidth(1.0 / 3);
    layer()->setBorderColor(ui::Color::white(0.5));
    pxm_createMasonries(*this, [height](ui::ConstraintMaker& make) {
        make.width().equalTo(kWidth);
        make.height().equalTo(height);
    });
    circleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_zego_avatar_circle"));
    pxm_addChildView(*this, circleImageView_);
    pxm_createMasonries(*circleImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kRingSide);
        make.centerX().equalTo(*this);
        make.top().equalTo(*this).offset(kRingTop);
    });
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kVoiceTilePlaceholder));
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    // Half of 40 is 20, which turns the square into a circle; clipping then cuts the picture to
    // it, needed because aspect fill lets a picture that is not square run over the edges.
    setCorner(*avatarImageView_, kAvatarSide / 2);
    avatarImageView_->setClipsToBounds(true);
    pxm_addChildView(*this, avatarImageView_);
    // Centred on the ring, the 40-point avatar leaves 4 of the ring's 48 points visible on each
    // side.
    pxm_createMasonries(*avatarImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kAvatarSide);
        make.center().equalTo(*circleImageView_);
    });
    voiceImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(imageNameOf(Voice::normal)));
    voiceImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    pxm_addChildView(*this, voiceImageView_);
    pxm_createMasonries(*voiceImageView_, [this, iconBelowRing](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kIconSide);
        make.left().equalTo(*this).offset(kIconLeft);
        // The ring ends at 6 + 48 = 54, so an iconBelowRing of 2 puts the icon's top at 56, and 8
        // puts it at 62.
        make.top().equalTo(ui::bottomAnchor(*circleImageView_)).offset(iconBelowRing);
    });
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(10));
    nameLabel_->setTextColor(ui::Color::white());
    pxm_addChildView(*this, nameLabel_);
    // The name starts at 8 + 12 + 2 = 22 and ends at 85 - 8 = 77, so it has 55 points of width.
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*voiceImageView_)).offset(kVoiceTileNameGap);
        make.right().equalTo(*this).offset(-kVoiceTileNameRight);
        make.centerY().equalTo(*voiceImageView_);
    });
}

void ORVELZegoLiveVoiceTileView::setVoice(Voice voice) {
    // Subclasses call this on each new sound level, so an unchanged state skips the image lookup.
    // This relies on voice_ starting as normal, the icon that setupTileViews puts in.
    if (voice == voice_) return;
    voice_ = voice;
    voiceImageView_->setImage(ui::Image::named(imageNameOf(voice)));
}

void ORVELZegoLiveVoiceTileView::setAvatarAddress(const std::string& address) {
    ui::setRemoteImage(avatarImageView_, address, ui::Image::named(kVoiceTilePlaceholder));
}

void ORVELZegoLiveVoiceTileView::showPlaceholderAvatar() {
    // Cancelled first, as a load still under way could otherwise finish later and put the former
    // avatar over the placeholder.
    ui::cancelRemoteImage(*avatarImageView_);
    avatarImageView_->setImage(ui::Image::named(kVoiceTilePlaceholder));
}
