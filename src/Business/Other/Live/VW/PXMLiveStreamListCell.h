#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A row of the broadcast and playback lists: the cover with the start time
// over its foot, the status tag, the people count, the title and, for a
// broadcast, Subscribe or Subscribed as the record says. The cell never
// subscribes itself: a tap on its button asks subscirbeBlock for the
// opposite of what it shows, and the list reloads. Setting nothing keeps
// what is shown.
class PXMLiveStreamListCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    using SubscribeBlock = std::function<void(bool subscribe)>;

    static double tableViewRowHeight() { return 100; }

    void setBroadcast(const std::optional<PXMLiveStreamBroadcastDTO>& broadcast);
    void setPlayback(const std::optional<PXMLiveStreamPlaybackDTO>& playback);
    const std::optional<PXMLiveStreamBroadcastDTO>& broadcast() const { return broadcast_; }
    const std::optional<PXMLiveStreamPlaybackDTO>& playback() const { return playback_; }
    void setSubscirbeBlock(SubscribeBlock block) { subscirbeBlock_ = std::move(block); }

    const std::shared_ptr<ui::Button>& tagB() const { return tagB_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Label>& peopleL() const { return peopleL_; }
    const std::shared_ptr<ui::Button>& subscribeB() const { return subscribeB_; }

    // "HH:mm, dd MMM" with the day's English ordinal suffix, in the device's time zone.
    static std::string rowTimeText(const std::optional<std::string>& liveTime);

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void broadcastStyle();
    void playbackStyle();
    void fillCommon(const std::optional<std::string>& coverImage, const std::optional<std::string>& title,
                    int64_t people, unsigned tagType);

    std::optional<PXMLiveStreamBroadcastDTO> broadcast_;
    std::optional<PXMLiveStreamPlaybackDTO> playback_;
    SubscribeBlock subscirbeBlock_;
    std::shared_ptr<ui::ImageView> coverImageView_;
    std::shared_ptr<ui::Button> tagB_;
    std::shared_ptr<ui::Label> peopleL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Button> subscribeB_;
};
