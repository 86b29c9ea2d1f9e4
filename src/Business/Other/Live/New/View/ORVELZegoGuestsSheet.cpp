/*
 * Takes a viewer from asking for the microphone, through waiting, to speaking and back. The main
 * button sends the request that fits status_, and the server's answers and the host's events move
 * that status through setStatus, which redraws the sheet. micRecordId_ ties the steps together:
 * apply receives it, cancelling and ending send it, and host events are matched against it.
 * Microphone effects go to the live manager, which is held weakly, so each use locks it first and
 * the sheet still changes state when it is gone.
 */
#include "Business/Other/Live/New/View/ORVELZegoGuestsSheet.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Loading.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <array>

namespace {

constexpr const char* kGuestsSheetRgb = "211E1E";
constexpr const char* kGuestsPlaceholder = "icon_default_profile_photo";
constexpr double kGuestsTitleTop = 28;
constexpr double kGuestsSide = 20;
constexpr double kGuestsAvatarTop = 24;
constexpr double kGuestsAvatarSide = 58;
constexpr double kGuestsCenterWidth = 103;
constexpr double kGuestsCenterHeight = 30;
constexpr double kGuestsCenterGap = 12;
constexpr double kGuestsVoiceSide = 30;
constexpr double kGuestsSubtitleTop = 16;
constexpr double kGuestsButtonTop = 20;
constexpr double kGuestsButtonBottom = 24;
constexpr double kGuestsAnimationSeconds = 1;

// What each state shows: title, centre picture (a still or a looping
// animation), main button title, its colour and whether its title is white.
struct GuestsSheetLook {
    const char* titleKey;
    // For a still this is an image name; for an animation it is the name of a GIF in the images
    // folder, without its extension.
    const char* picture;
    bool animated;
    const char* buttonKey;
    const char* buttonRgb;
    bool whiteTitle;
};

// The status is the index into this table, so the rows must stay in the order of the status
// constants. Readers compare it with size() first, and a status beyond the last row leaves the
// title and main button as they were.
constexpr std::array<GuestsSheetLook, 3> kGuestsSheetLooks = {{
    {"Living_Mic_Request", "orvel_image_zego_request", false, "Btn_Request", "BEFA36", false},
    {"Living_Mic_Wait", "gif_guest_waiting", true, "Btn_Cancel", "F7C900", false},
    {"Living_Mic_On", "gif_guest_online", true, "Living_Mic_End", "E02020", true},
}};

std::shared_ptr<ui::ImageView> guestsRoundAvatar() {
    auto avatar = std::make_shared<ui::ImageView>();
    avatar->setImage(ui::Image::named(kGuestsPlaceholder));
    avatar->setContentMode(ui::ContentMode::scaleAspectFill);
    // Half of 58 is 29, which makes a circle only because the constraints also fix the avatar at
    // 58 by 58.
    setCorner(*avatar, kGuestsAvatarSide / 2);
    avatar->setClipsToBounds(true);
    return avatar;
}

}  // namespace

std::shared_ptr<ORVELZegoGuestsSheet> ORVELZegoGuestsSheet::sheet() { return create<ORVELZegoGuestsSheet>(); }

void ORVELZegoGuestsSheet::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgroundColor(*ui::Color::fromHex(kGuestsSheetRgb));
    setBackgoundTapDismissEnable(true);
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(18, ui::FontWeight::bold),
                                                  ui::Color::white(), ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    // The sheet's height follows its texts, so they wrap at the sheet's width from the start.
    titleLabel_->setPreferredMaxLayoutWidth(frame().width() - 2 * kGuestsSide);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this).inset(kGuestsSide);
        make.top().equalTo(*this).offset(kGuestsTitleTop);
    });
    // The order is fixed by the constraints: the avatars hang from the title, and the subtitle and
    // main button hang from the avatars.
    setupAvatars();
    setupLabelsAndButtons();
    // This comes last because it touches the title, picture, voice button, subtitle and main
    // button, all of which must exist by now.
    setStatus(kStatusRequest);
}

void ORVELZegoGuestsSheet::setupAvatars() {
    centerImageView_ = std::make_shared<ui::ImageView>();
    centerImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    pxm_addChildView(*this, centerImageView_);
    pxm_createMasonries(*centerImageView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // The avatars are taller than the picture and centred on it. The picture therefore starts
        // 24 + (58 - 30) / 2 = 38 below the title, which puts the avatars' top edge exactly 24
        // below it.
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kGuestsAvatarTop + (kGuestsAvatarSide - kGuestsCenterHeight) / 2);
        make.width().equalTo(kGuestsCenterWidth);
        make.height().equalTo(kGuestsCenterHeight);
    });
    leftAvatarImageView_ = guestsRoundAvatar();
    rightAvatarImageView_ = guestsRoundAvatar();
    // The right avatar is the signed-in user and is filled once here. The left one is the teacher
    // and waits for setDetailModel; without a user the placeholder stays.
    if (const auto& user = PXMUserManager::sharedManager().user()) {
        ui::setRemoteImage(rightAvatarImageView_, user->profilePhoto, ui::Image::named(kGuestsPlaceholder));
    }
    for (const auto& avatar : {leftAvatarImageView_, rightAvatarImageView_}) {
        pxm_addChildView(*this, avatar);
        const bool left = avatar == leftAvatarImageView_;
        pxm_createMasonries(*avatar, [this, left](ui::ConstraintMaker& make) {
            make.width().height().equalTo(kGuestsAvatarSide);
            make.centerY().equalTo(*centerImageView_);
            if (left) {
                make.right().equalTo(ui::leftAnchor(*centerImageView_)).offset(-kGuestsCenterGap);
            } else {
                make.left().equalTo(ui::rightAnchor(*centerImageView_)).offset(kGuestsCenterGap);
            }
        });
    }
    voiceButton_ = std::make_shared<ui::Button>();
    voiceButton_->setIdentifier("guestsVoice");
    voiceButton_->setBackgroundColor(*ui::Color::fromHex(kGuestsSheetRgb));
    voiceButton_->layer()->setBorderColor(ui::Color::white());
    voiceButton_->layer()->setBorderWidth(1.0 / 3);
    setCorner(*voiceButton_, kGuestsVoiceSide / 2);
    voiceButton_->setImage(ui::Image::named("orvel_image_zego_voice_active"), ui::ControlState::normal);
    voiceButton_->setImage(ui::Image::named("orvel_image_zego_voice_mute"), ui::ControlState::selected);
    // The sheet holds the button and the button holds this callback, so a strong reference to the
    // sheet here would keep both alive for good.
    voiceButton_->addTarget(core::weakCallback(this, [](ORVELZegoGuestsSheet& sheet, ui::Control&) {
                                sheet.voiceButtonTapped();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, voiceButton_);
    pxm_createMasonries(*voiceButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kGuestsVoiceSide);
        // The button sits on the avatar's lower right corner and sticks out by 30 / 3 = 10. It is
        // added after the avatars so that it is drawn over them.
        make.right().equalTo(*rightAvatarImageView_).offset(kGuestsVoiceSide / 3);
        make.bottom().equalTo(*rightAvatarImageView_);
    });
}

void ORVELZegoGuestsSheet::setupLabelsAndButtons() {
    subtitleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14), ui::Color::white(),
                                                     ui::TextAlignment::center);
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setPreferredMaxLayoutWidth(frame().width() - 2 * kGuestsSide);
    pxm_addChildView(*this, subtitleLabel_);
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this).inset(kGuestsSide);
        make.top().equalTo(ui::bottomAnchor(*leftAvatarImageView_)).offset(kGuestsSubtitleTop);
    });
    mainButton_ = std::make_shared<ui::Button>();
    mainButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    mainButton_->layer()->setCornerRadius(4);
    mainButton_->setClipsToBounds(true);
    // Being disabled doubles as the loading display: buttonTapped starts it by disabling the
    // button, and endLoading stops it by enabling the button again.
    setShowLoadingWhenDisabled(*mainButton_, true);
    mainButton_->addTarget(
        core::weakCallback(this, [](ORVELZegoGuestsSheet& sheet, ui::Control&) { sheet.buttonTapped(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, mainButton_);
    pxm_createMasonries(*mainButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.width().equalTo(kMainButtonWidth);
        make.height().equalTo(kMainButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel_)).offset(kGuestsButtonTop);
        // This closes the vertical chain from the sheet's top through title, avatars, subtitle and
        // button. Without it fitHeight would have no height to derive from the content.
        make.bottom().equalTo(*this).offset(-(kGuestsButtonBottom + PXMSystemProfile::iPhoneXOffBottomPadding()));
    });
}

void ORVELZegoGuestsSheet::showSheetViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent) {
    // The count is asked for at each showing. Until the answer arrives the subtitle shows the last
    // known count.
    getWaitMicCount();
    PXMBaseAlertSTVW::showSheetViewStyleOnParentController(parent);
}

// The sheet is as high as its content at its width; on screen it keeps its
// bottom edge where it is when a text changes its height.
void ORVELZegoGuestsSheet::fitHeight() {
    const ui::Rect old = frame();
    // The width is required and the height has only the lowest priority, so the texts wrap at the
    // present width and the content decides the height.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {old.width(), 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    if (size.height == old.height()) return;
    // For example, a sheet at y 500 with height 300 ends at 800; when its content grows to 340 it
    // moves to y 460 and still ends at 800.
    setFrame(ui::Rect{old.x(), old.maxY() - size.height, old.width(), size.height});
}

void ORVELZegoGuestsSheet::show() {
    // Fitting comes first so that the base class presents the sheet at its final height.
    fitHeight();
    PXMBaseAlertSTVW::show();
    if (!isPresented()) return;
    layer()->setCornerRadius(kTopCornerRadius);
    // Only the two upper corners are rounded; the lower ones stay square.
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    setClipsToBounds(true);
}

void ORVELZegoGuestsSheet::setDetailModel(const std::optional<PXMLiveStreamDetailModel>& model) {
    // The record also supplies the room id for apply and getWaitMicCount, both of which do without
    // a request while it is absent.
    detailModel_ = model;
    ui::setRemoteImage(leftAvatarImageView_, model ? model->liveTeacherAvatar : std::nullopt,
                       ui::Image::named(kGuestsPlaceholder));
}

// State display.

void ORVELZegoGuestsSheet::setStatus(unsigned status) {
    // The status is stored first because the refresh methods below read it from the field.
    status_ = status;
    refreshCenterPicture();
    voiceButton_->setHidden(status_ != kStatusCalling);
    if (status_ < kGuestsSheetLooks.size()) titleLabel_->setText(BundleEx::localized(kGuestsSheetLooks[status_].titleKey));
    refreshSubtitle();
    refreshMainButton();
    // A new title or subtitle can change the height. Before presentation nothing is needed here,
    // since show() fits the sheet itself.
    if (isPresented()) fitHeight();
    // The block runs after the redraw, so it sees the new display. When a request is cancelled,
    // ended or rejected, micRecordId_ is cleared only after setStatus returns, so the block still
    // finds the old id there.
    if (onStatusChangedBlock) onStatusChangedBlock();
}

void ORVELZegoGuestsSheet::refreshCenterPicture() {
    centerImageView_->stopAnimating();
    if (status_ >= kGuestsSheetLooks.size()) return;
    const GuestsSheetLook& look = kGuestsSheetLooks[status_];
    if (!look.animated) {
        // The frames of an earlier state are dropped so that the still picture is what shows.
        centerImageView_->setAnimationImages({});
        centerImageView_->setImage(ui::Image::named(look.picture));
        return;
    }
    const auto frames = CommonKit::imagesFrom(core::Paths::resource("images") / (std::string(look.picture) + ".gif"));
    // The first frame serves as the resting picture. If no frames could be loaded the picture is
    // emptied, so the previous state's image does not linger.
    centerImageView_->setImage(frames.empty() ? nullptr : frames.front());
    centerImageView_->setAnimationImages(frames);
    centerImageView_->setAnimationDuration(kGuestsAnimationSeconds);
    centerImageView_->setAnimationRepeatCount(0);
    centerImageView_->startAnimating();
}

void ORVELZegoGuestsSheet::refreshSubtitle() {
    std::string text;
    // While calling, or with nobody waiting, the text stays empty. A count of 1 has its own
    // wording, and a count of 3 both selects the format and is filled into it.
    if (status_ != kStatusCalling && currentWaitMicCount_ == 1) {
        text = BundleEx::localized("Living_Person_Wait");
    } else if (status_ != kStatusCalling && currentWaitMicCount_ > 1) {
        text = stringWithFormat(countFormat("Living_People_Wait", currentWaitMicCount_), {std::to_string(currentWaitMicCount_)});
    }
    subtitleLabel_->setText(text);
}

void ORVELZegoGuestsSheet::refreshMainButton() {
    if (status_ >= kGuestsSheetLooks.size()) return;
    const GuestsSheetLook& look = kGuestsSheetLooks[status_];
    mainButton_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(look.buttonRgb)), ui::ControlState::normal);
    mainButton_->setTitle(BundleEx::localized(look.buttonKey), ui::ControlState::normal);
    mainButton_->setTitleColor(look.whiteTitle ? ui::Color::white() : PXMThemeManager::sharedManager().titleColor,
                               ui::ControlState::normal);
}

void ORVELZegoGuestsSheet::setCurrentWaitMicCount(int64_t count) {
    // The count is kept even while calling, when it is not shown, so the subtitle is right as soon
    // as setStatus leaves that state.
    currentWaitMicCount_ = count;
    refreshSubtitle();
    if (isPresented()) fitHeight();
}

void ORVELZegoGuestsSheet::setMicRecordId(std::optional<std::string> micRecordId) {
    micRecordId_ = std::move(micRecordId);
    // The manager gets the same value, including the clearing, so the two do not drift apart while
    // it lives.
    if (const auto manager = manager_.lock()) manager->setMicRecordId(micRecordId_);
}

void ORVELZegoGuestsSheet::setIsMute(bool isMute) {
    isMute_ = isMute;
    refreshVoiceButton();
}

void ORVELZegoGuestsSheet::setIsMutedBySelf(bool isMutedBySelf) {
    isMutedBySelf_ = isMutedBySelf;
    refreshVoiceButton();
}

// The two mutes are kept apart so that lifting one does not hide the other: with isMutedBySelf_
// true, isMute_ turning false leaves the button selected.
void ORVELZegoGuestsSheet::refreshVoiceButton() { voiceButton_->setSelected(isMutedBySelf_ || isMute_); }

// Requests of the main button.

void ORVELZegoGuestsSheet::buttonTapped() {
    // A request still waiting for its answer keeps the button disabled.
    if (!mainButton_->isEnabled()) return;
    // From here each path must reach endLoading, or the button stays locked. Sent requests do so
    // in their answer, and the early exits call it directly.
    mainButton_->setEnabled(false);
    switch (status_) {
        case kStatusRequest: apply(); return;
        case kStatusWaiting: cancelApply(); return;
        case kStatusCalling: end(); return;
        default: endLoading(); return;
    }
}

void ORVELZegoGuestsSheet::endLoading() {
    mainButton_->setEnabled(true);
}

void ORVELZegoGuestsSheet::sendMicRequest(
    unsigned type, const std::string& parameter,
    std::function<void(ORVELZegoGuestsSheet& sheet, const PXMResponseResult& result)> success) {
    // The parameter depends on the type: applying passes the room's id, while cancelling and
    // ending pass the mic record's id.
    PXMLiveStreamNetwork::handleMicWithType(
        type, parameter,
        core::weakCallback(this, [success = std::move(success)](ORVELZegoGuestsSheet& sheet, const PXMResponseResult& result) {
            // Unlocking comes before the result is looked at, so a refused request can be tried
            // again.
            sheet.endLoading();
            // A refused request leaves the sheet as it was, and says why.
            if (!result.isSuccess()) {
                showHUDMessage(sheet, result.refusalMessage());
                return;
            }
            success(sheet, result);
        }));
}

void ORVELZegoGuestsSheet::apply() {
    // Without the room's record there is no room to apply to: the user is
    // told, as of a request that could not be sent.
    if (!detailModel_) {
        endLoading();
        showHUDMessage(*this, BundleEx::localized("Net_Error"));
        return;
    }
    sendMicRequest(PXMLiveStreamNetwork::kMicApply, std::to_string(detailModel_->id), [](ORVELZegoGuestsSheet& sheet, const PXMResponseResult& result) {
        const auto* data = result.rawData();
        // An answer without a whole-number micRecordId leaves the sheet in its request state,
        // because waiting without an id could be neither cancelled nor matched to a host event.
        if (!data || !data->is_object() || !data->contains("micRecordId")) return;
        const auto& id = (*data)["micRecordId"];
        if (!id.is_number_integer()) return;
        // The id is stored before the status changes, so onStatusChangedBlock can already read it.
        sheet.setMicRecordId(std::to_string(id.get<int64_t>()));
        core::Log::info("live", "micRecordId: " + *sheet.micRecordId_);
        sheet.setStatus(kStatusWaiting);
    });
}

void ORVELZegoGuestsSheet::cancelApply() {
    // Without a record there is nothing to name to the server, so the button is only unlocked
    // again.
    if (!micRecordId_) {
        endLoading();
        return;
    }
    sendMicRequest(PXMLiveStreamNetwork::kMicCancel, *micRecordId_, [](ORVELZegoGuestsSheet& sheet, const PXMResponseResult&) {
        sheet.setStatus(kStatusRequest);
        sheet.setMicRecordId(std::nullopt);
    });
}

void ORVELZegoGuestsSheet::end() {
    if (!micRecordId_) {
        endLoading();
        return;
    }
    // The microphone stream is ended only once the server has accepted. A refusal leaves the call
    // running, with the reason shown.
    sendMicRequest(PXMLiveStreamNetwork::kMicEnd, *micRecordId_,
                   [](ORVELZegoGuestsSheet& sheet, const PXMResponseResult&) { sheet.endAction(); });
}

// Local effects.

void ORVELZegoGuestsSheet::callingAction() {
    // The call without an argument publishes unmuted.
    if (const auto manager = manager_.lock()) manager->startPublish();
    setStatus(kStatusCalling);
}

void ORVELZegoGuestsSheet::endAction() {
    // Both ways out of a call meet here: the viewer's own accepted request and the host's event 4.
    setStatus(kStatusRequest);
    setMicRecordId(std::nullopt);
    if (const auto manager = manager_.lock()) {
        manager->endPublish();
        manager->setIsAudioMuteBySelf(false);
    }
}

void ORVELZegoGuestsSheet::rejectAction() {
    // Publishing starts only in callingAction, so a request turned down while waiting has no
    // stream to end.
    setStatus(kStatusRequest);
    setMicRecordId(std::nullopt);
    showHUDMessage(BundleEx::localized("Living_Reject_By_Host"));
}

void ORVELZegoGuestsSheet::getWaitMicCount() {
    // Without the room's record there is no room to ask about.
    if (!detailModel_) return;
    PXMLiveStreamNetwork::getWaitMicCountWithRoomId(
        std::to_string(detailModel_->id), core::weakCallback(this, [](ORVELZegoGuestsSheet& sheet, const PXMResponseResult& result) {
            const auto* data = result.rawData();
            // The data is the bare number, not an object. A failed answer or another type keeps
            // the count already shown.
            if (result.isSuccess() && data && data->is_number_integer()) sheet.setCurrentWaitMicCount(data->get<int64_t>());
        }));
}

// Host decisions.

void ORVELZegoGuestsSheet::onReceivedMicEvent(const ORVELChatroomMicModel& event) {
    // The id is held as text and the event carries a number, so "42" matches 42. Events for other
    // records are dropped, as are late ones that arrive after the id was cleared.
    if (!micRecordId_ || std::strtoll(micRecordId_->c_str(), nullptr, 10) != event.micRecordId) return;
    const auto manager = manager_.lock();
    switch (event.u_status()) {
        case 4:
            // The message is shown here and not in endAction, which also serves the viewer's own
            // ending, where no notice is wanted from the host.
            showHUDMessage(BundleEx::localized("Living_End_By_Host"));
            endAction();
            return;
        case 1:
            callingAction();
            return;
        case 5:
            // The toast of the rejection shows once.
            rejectAction();
            return;
        case 7:
            showHUDMessage(BundleEx::localized("Living_Unmute_By_Host"));
            // The host's mute lives in the manager, where voiceButtonTapped reads it back before
            // it lets the viewer unmute.
            if (manager) manager->setIsAudioMute(false);
            return;
        case 6:
            showHUDMessage(BundleEx::localized("Living_Mute_By_Host"));
            if (manager) manager->setIsAudioMute(true);
            return;
        default:
            return;
    }
}

void ORVELZegoGuestsSheet::voiceButtonTapped() {
    const auto manager = manager_.lock();
    const bool selected = voiceButton_->isSelected();
    // The viewer cannot lift the host's mute: the tap only explains it and leaves his own mute
    // flag unchanged.
    if (selected && manager && manager->isAudioMute()) {
        showHUDMessage(BundleEx::localized("Living_Mute_By_Host"));
        return;
    }
    // A selected button means muted, so a tap on it asks for sound and a tap on an unselected one
    // asks for silence.
    const bool mutedBySelf = !selected;
    if (manager) manager->setIsAudioMuteBySelf(mutedBySelf);
    setIsMutedBySelf(mutedBySelf);
    // The block gets the button's state after the refresh, not the viewer's choice alone: with
    // isMute_ still true it receives true even when mutedBySelf is false.
    if (onIsMutedBySelfChanged) onIsMutedBySelfChanged(voiceButton_->isSelected());
}
