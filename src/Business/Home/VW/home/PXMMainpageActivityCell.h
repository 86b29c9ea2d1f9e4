#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMBannerDTO.h"

#include <memory>
#include <vector>

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// The home activities row: under its heading a strip of picture tiles
// scrolling sideways, one per home banner; a tap on a tile opens the
// banner's link through the router (a banner without one opens nothing).
class PXMMainpageActivityCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kTileWidth = 120;
    static constexpr double kTileHeight = 140;
    static constexpr double kTileSpacing = 12;
    static constexpr double kStripInset = 15;
    static double tableViewRowHeight() { return 205; }

    void setBanners(std::vector<PXMBannerDTO> banners);
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }
    const std::shared_ptr<ui::ScrollView>& collection() const { return collection_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void openBannerAt(std::size_t index) const;

    std::vector<PXMBannerDTO> banners_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ScrollView> collection_;
};
