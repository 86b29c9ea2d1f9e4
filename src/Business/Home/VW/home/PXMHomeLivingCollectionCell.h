#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// One large card of the live banner: the cover filling the card, the status
// tag at its top left (the live tag with its looping icon for a room on air,
// the broadcast tag otherwise), and over a darkening foot the title and,
// for a broadcast, the start time and Subscribe while not subscribed. A
// card shows either a room on air or a broadcast; setting one clears the
// other. Subscribing flips the card's own copy of the broadcast once the
// server took it, hides the button and tells the lists.
class PXMHomeLivingCollectionCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static constexpr const char* kLivingSubscribeStatedChangedNotification = "kLivingSubscribeStatedChangedNotification";
    static constexpr const char* kLiveIconResource = "gif_living_white";

    void setModel(const std::optional<PXMLiveStreamListDTO>& model);
    void setBroadcastModel(const std::optional<PXMLiveStreamBroadcastDTO>& broadcastModel);
    void setType(unsigned type);
    void layoutWithType(unsigned type, bool subscribed);

    unsigned type() const { return type_; }
    const std::optional<PXMLiveStreamListDTO>& model() const { return model_; }
    const std::optional<PXMLiveStreamBroadcastDTO>& broadcastModel() const { return broadcastModel_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Label>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<ui::ImageView>& tagImageView() const { return tagImageView_; }
    const std::shared_ptr<ui::Button>& subscribeB() const { return subscribeB_; }

    // "MM.dd HH:mm" of the start in the device's time zone, a blank and the start word.
    static std::string cardTimeText(const std::optional<std::string>& liveTime);

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void p_subscribeAction();

    unsigned type_ = 0;
    bool subscribed_ = false;
    std::optional<PXMLiveStreamListDTO> model_;
    std::optional<PXMLiveStreamBroadcastDTO> broadcastModel_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::View> tagView_;
    std::shared_ptr<ui::ImageView> tagImageView_;
    std::shared_ptr<ui::Label> tagLabel_;
    std::shared_ptr<ui::View> blackCover_;
    std::shared_ptr<ui::GradientLayer> coverGradient_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Button> subscribeB_;
};
