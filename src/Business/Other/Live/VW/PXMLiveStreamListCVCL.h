#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A tile of one catalogue record: the cover with its status tag and start
// time, the title, and for an announced broadcast the Subscribe button,
// whose selected state is always the record's. The tile does not subscribe
// itself: a tap on the button asks subscirbeBlock for the wanted state.
class PXMLiveStreamListCVCL : public PXMBaseCVCL {
public:
    using SubscribeBlock = std::function<void(bool subscribe)>;

    using PXMBaseCVCL::PXMBaseCVCL;

    // The list's width (the shorter screen side less the two paddings) by 102.
    static ui::Size collectionViewCellItemSize();
    // The tile's time: "MM.dd HH:mm" of the milliseconds text.
    static std::string tileTimeText(const std::optional<std::string>& liveTime);

    void setBroadcast(const std::optional<PXMLiveStreamBroadcastDTO>& broadcast);
    void setPlayback(const std::optional<PXMLiveStreamPlaybackDTO>& playback);
    const std::optional<PXMLiveStreamBroadcastDTO>& broadcast() const { return broadcast_; }
    const std::optional<PXMLiveStreamPlaybackDTO>& playback() const { return playback_; }
    void setSubscirbeBlock(SubscribeBlock block) { subscirbeBlock_ = std::move(block); }

    const std::shared_ptr<ui::Button>& tagB() const { return tagB_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Button>& subscribeB() const { return subscribeB_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void fillTag(unsigned type);
    void p_broadcastStyle();
    void p_playbackStyle();

    std::optional<PXMLiveStreamBroadcastDTO> broadcast_;
    std::optional<PXMLiveStreamPlaybackDTO> playback_;
    SubscribeBlock subscirbeBlock_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Button> tagB_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Button> subscribeB_;
};
