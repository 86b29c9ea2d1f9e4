#pragma once

#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

namespace core {
class Timer;
}
namespace ui {
class ImageView;
}
class PDEmitterVW;
class PXMLabel;

// The first tile of the home activities strip while a live stream is
// announced or on air: the host's picture over the live background; on air,
// a turning ring and rising hearts (four a second, for the tile's whole
// life); announced, a "Live broadcast >" pill instead.
class PXMMainpageActivityLiveCollectionCell : public ui::View {
    struct Key {};

public:
    static constexpr double kAvatarSide = 45;
    static constexpr int64_t kHeartIntervalMs = 250;
    static constexpr int kRingFrames = 30;
    static constexpr double kRingCycleSeconds = 1.5;

    static std::shared_ptr<PXMMainpageActivityLiveCollectionCell> create(const ui::Rect& frame);
    PXMMainpageActivityLiveCollectionCell(Key, const ui::Rect& frame);
    ~PXMMainpageActivityLiveCollectionCell() override;

    // Shows the record; nothing changes without one.
    void setLiveIndexInfo(const std::optional<PXMLiveIndexInfoDTO>& liveIndexInfo);
    const std::optional<PXMLiveIndexInfoDTO>& liveIndexInfo() const { return liveIndexInfo_; }
    // One rising heart.
    void send();

    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::ImageView>& livingImageView() const { return livingImageView_; }
    const std::shared_ptr<PXMLabel>& noticeLabel() const { return noticeLabel_; }
    const std::shared_ptr<PDEmitterVW>& emitterView() const { return emitterView_; }

    // View overrides:
    void layoutSubviews() override;

private:
    void build();

    std::optional<PXMLiveIndexInfoDTO> liveIndexInfo_;
    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::ImageView> livingImageView_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::ImageView> heartImageView_;
    std::shared_ptr<PDEmitterVW> emitterView_;
    std::shared_ptr<PXMLabel> noticeLabel_;
    std::shared_ptr<core::Timer> timer_;
};
