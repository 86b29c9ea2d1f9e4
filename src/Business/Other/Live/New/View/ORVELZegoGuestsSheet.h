#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Request/PXMResponseResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ORVELZegoLiveManager;
struct ORVELChatroomMicModel;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The co-host sheet of the live room: the viewer asks the host for the
// microphone, waits, goes on the air once the host accepts and leaves it
// again. Its state is 0 (request), 1 (waiting) or 2 (on the microphone); a
// request keeps the server's co-host record id, which is also handed to the
// engine wrapper so the viewer's stream names it. The main button sends one
// request at a time and stays disabled until it is answered; a refused or
// failed answer changes nothing. Host decisions (ACCEPT, REJECT, END,
// CLOSE_MIC, OPEN_MIC) count only for the stored record. Main thread only;
// answers hold the sheet weakly and still update it when it was closed.
class ORVELZegoGuestsSheet : public PXMBaseAlertSTVW {
public:
    enum Status : unsigned { kStatusRequest = 0, kStatusWaiting = 1, kStatusCalling = 2 };
    static constexpr double kTopCornerRadius = 24;
    static constexpr double kMainButtonWidth = 234;
    static constexpr double kMainButtonHeight = 42;

    ORVELZegoGuestsSheet() = default;
    static std::shared_ptr<ORVELZegoGuestsSheet> sheet();

    // Asks the waiting count, then shows the sheet along the room's bottom.
    void showSheetViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent);

    const std::optional<PXMLiveStreamDetailModel>& detailModel() const { return detailModel_; }
    void setDetailModel(const std::optional<PXMLiveStreamDetailModel>& model);
    void setManager(const std::shared_ptr<ORVELZegoLiveManager>& manager) { manager_ = manager; }

    unsigned status() const { return status_; }
    void setStatus(unsigned status);
    int64_t currentWaitMicCount() const { return currentWaitMicCount_; }
    void setCurrentWaitMicCount(int64_t count);
    const std::optional<std::string>& micRecordId() const { return micRecordId_; }
    void setMicRecordId(std::optional<std::string> micRecordId);
    bool isMute() const { return isMute_; }
    void setIsMute(bool isMute);
    bool isMutedBySelf() const { return isMutedBySelf_; }
    void setIsMutedBySelf(bool isMutedBySelf);

    // A host decision from the viewer's microphone queue.
    void onReceivedMicEvent(const ORVELChatroomMicModel& event);
    // The three requests of the main button.
    void apply();
    void cancelApply();
    void end();
    void endAction();
    void callingAction();
    void rejectAction();
    void getWaitMicCount();
    void buttonTapped();
    // The voice button: the viewer mutes or unmutes themself.
    void voiceButtonTapped();

    std::function<void()> onStatusChangedBlock;
    std::function<void(bool muted)> onIsMutedBySelfChanged;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::ImageView>& centerImageView() const { return centerImageView_; }
    const std::shared_ptr<ui::Button>& voiceButton() const { return voiceButton_; }
    const std::shared_ptr<ui::Button>& mainButton() const { return mainButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }
    void show() override;

private:
    void setupAvatars();
    void setupLabelsAndButtons();
    void refreshCenterPicture();
    void refreshSubtitle();
    void refreshMainButton();
    void refreshVoiceButton();
    void endLoading();
    void fitHeight();
    // Sends a request of the main button; the answer ends the loading state first.
    void sendMicRequest(unsigned type, const std::string& parameter,
                        std::function<void(ORVELZegoGuestsSheet& sheet, const PXMResponseResult& result)> success);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> leftAvatarImageView_;
    std::shared_ptr<ui::ImageView> rightAvatarImageView_;
    std::shared_ptr<ui::ImageView> centerImageView_;
    std::shared_ptr<ui::Button> voiceButton_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> mainButton_;
    unsigned status_ = kStatusRequest;
    std::optional<std::string> micRecordId_;
    bool isMutedBySelf_ = false;
    bool isMute_ = false;
    int64_t currentWaitMicCount_ = 0;
    std::weak_ptr<ORVELZegoLiveManager> manager_;
    std::optional<PXMLiveStreamDetailModel> detailModel_;
};
