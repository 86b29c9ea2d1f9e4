/*
 * Builds the viewer's own tile on the shared card and reduces two mute flags and the captured
 * sound level to one of three microphone icons. The setters store their value and then run
 * refreshVoice, so the icon follows from the stored state, whichever setter ran last. A tap on the
 * icon goes through voiceTapped, which changes the viewer's own flag and reports it outward. The
 * manager is held weakly, and the tile keeps working without one.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceForSelfView.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kOwnTileIconBelowRing = 2;
constexpr double kOwnTileEndTop = 8;
constexpr double kOwnTileEndWidth = 60;
constexpr double kOwnTileEndHeight = 22;
constexpr const char* kOwnTileEndRgb = "E02020";

}  // namespace

std::shared_ptr<ORVELZegoLiveVoiceForSelfView> ORVELZegoLiveVoiceForSelfView::create() {
    auto tile = std::make_shared<ORVELZegoLiveVoiceForSelfView>();
    // The card comes first: setupOwnViews writes to the name label and hangs the end button under
    // the icon, and both are null until setupTileViews has made them.
    tile->setupTileViews(kHeight, kOwnTileIconBelowRing);
    tile->setupOwnViews();
    return tile;
}

void ORVELZegoLiveVoiceForSelfView::setupOwnViews() {
    // Read once, while the tile is built; a user who changes later does not reach this tile. With
    // no user signed in, the name stays unset and the placeholder avatar remains.
    if (const auto& user = PXMUserManager::sharedManager().user()) {
        nameLabel()->setText(user->nickname.value_or(""));
        if (user->profilePhoto) setAvatarAddress(*user->profilePhoto);
    }
    voiceImageView()->setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(
        voiceImageView(), std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                              this, [](ORVELZegoLiveVoiceForSelfView& tile, ui::GestureRecognizer&) { tile.voiceTapped(); })));
    endButton_ = std::make_shared<ui::Button>();
    endButton_->setTitle(BundleEx::localized("Voice_Call_End"), ui::ControlState::normal);
    endButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    endButton_->titleLabel()->setFont(ui::Font::system(11));
    endButton_->setBackgroundColor(*ui::Color::fromHex(kOwnTileEndRgb));
    endButton_->layer()->setCornerRadius(kOwnTileEndHeight / 2);
    endButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveVoiceForSelfView& tile, ui::Control&) {
                              if (tile.endGuestBlock) tile.endGuestBlock();
                          }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, endButton_);
    pxm_createMasonries(*endButton_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(kOwnTileEndWidth);
        make.height().equalTo(kOwnTileEndHeight);
        make.centerX().equalTo(*this);
        // From the top: ring 6 + 48 = 54, icon from 56 to 68, button from 76 to 98, which leaves
        // 12 of the tile's 110 below it.
        make.top().equalTo(ui::bottomAnchor(*voiceImageView())).offset(kOwnTileEndTop);
    });
}

void ORVELZegoLiveVoiceForSelfView::setIsMute(bool isMute) {
    isMute_ = isMute;
    refreshVoice();
}

// Changes the icon only. The manager and onIsMutedBySelfChanged are told by voiceTapped, so a
// state pushed in from outside is not echoed back.
void ORVELZegoLiveVoiceForSelfView::setIsMutedBySelf(bool isMutedBySelf) {
    isMutedBySelf_ = isMutedBySelf;
    refreshVoice();
}

void ORVELZegoLiveVoiceForSelfView::setSoundLevel(double soundLevel) {
    soundLevel_ = soundLevel;
    refreshVoice();
}

void ORVELZegoLiveVoiceForSelfView::refreshVoice() {
    // Either flag beats the level. The level is still stored while muted, so unmuting shows the
    // latest one at once; a level of exactly 0.1 counts as normal.
    if (isMute_ || isMutedBySelf_) {
        setVoice(Voice::mute);
    } else {
        setVoice(soundLevel_ > kSpeakingLevel ? Voice::active : Voice::normal);
    }
}

void ORVELZegoLiveVoiceForSelfView::voiceTapped() {
    const auto manager = manager_.lock();
    // Applies only when the tap would unmute; muting oneself goes through whatever the manager
    // reports. With the manager gone there is no check, and the tap still flips the flag.
    if (isMutedBySelf_ && manager && manager->isAudioMute()) {
        showHUDMessage(BundleEx::localized("Living_Mute_By_Host"));
        return;
    }
    // The flag flips before the reports below, as both pass on the new value: from false, the
    // manager and the block receive true.
    setIsMutedBySelf(!isMutedBySelf_);
    if (manager) manager->setIsAudioMuteBySelf(isMutedBySelf_);
    if (onIsMutedBySelfChanged) onIsMutedBySelfChanged(isMutedBySelf_);
}
