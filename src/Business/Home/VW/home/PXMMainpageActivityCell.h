#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"
#include "Business/User/DTO/PXMBannerDTO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// The home activities row: under its heading a strip of tiles scrolling
// sideways: first, while a live stream is announced or on air, the live
// tile, then one picture tile per home banner. A tap on the live tile opens
// the stream's broadcast page, one on a banner tile the banner's link
// through the router (a banner without one opens nothing). The live tile
// shows only with a record that has the host's picture, and only once the
// app has the broadcast page to open.
class PXMMainpageActivityCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kTileWidth = 120;
    static constexpr double kTileHeight = 140;
    static constexpr double kTileSpacing = 12;
    static constexpr double kStripInset = 15;
    static double tableViewRowHeight() { return 205; }

    static constexpr const char* kLiveBroadcastLink = "vexlin://qzr/app/live/broadcast?recordId=";

    // The only way data comes in: the banners and the latest live record
    // (none while nothing is announced), the strip rebuilt from both.
    void setBanners(std::vector<PXMBannerDTO> banners, std::optional<PXMLiveIndexInfoDTO> liveIndexInfo);
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }
    const std::optional<PXMLiveIndexInfoDTO>& liveIndexInfo() const { return liveIndexInfo_; }
    // Whether the strip starts with the live tile.
    bool showLive() const;
    const std::shared_ptr<ui::ScrollView>& collection() const { return collection_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void openBannerAt(std::size_t index) const;
    void openLive() const;
    std::string liveLink() const;

    std::vector<PXMBannerDTO> banners_;
    std::optional<PXMLiveIndexInfoDTO> liveIndexInfo_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ScrollView> collection_;
};
