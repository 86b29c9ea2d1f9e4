#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class ImageView;
}  // namespace ui

// One place of the older podium as a crowned round photo with the place's
// badge below it. The place is given as an index (0 first, 1 second, 2
// third); any other index takes the second place's sizes and the third
// place's colours, its badge numbered index + 1. A tap anywhere runs the
// block when one is set.
class PXMMasterRankHeaderAvatarVW : public ui::View {
public:
    static std::shared_ptr<PXMMasterRankHeaderAvatarVW> viewWithRank(int rank);
    explicit PXMMasterRankHeaderAvatarVW(int rank) : rank_(rank) {}

    int rank() const { return rank_; }
    // An entry shows its photo; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model);
    const std::shared_ptr<const PXMMasterRankInfoDTO>& model() const { return model_; }
    void setBlock(std::function<void()> block) { block_ = std::move(block); }

    ui::Size getViewSize() const;
    ui::Size getCrowSize() const;
    ui::Size getRankNumberSize() const;
    double getTopOffset() const;
    double getBottomOffset() const;
    double getAvatarBorderWidth() const;
    ui::Color getBorderColor() const;
    std::string getCrownImageName() const;
    std::string getRankNumberImageName() const;

    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::ImageView>& crown() const { return crown_; }
    const std::shared_ptr<ui::ImageView>& rankNumber() const { return rankNumber_; }

private:
    void p_setupViews();
    void tapAction();

    int rank_ = 0;
    std::shared_ptr<const PXMMasterRankInfoDTO> model_;
    std::function<void()> block_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::ImageView> crown_;
    std::shared_ptr<ui::ImageView> rankNumber_;
};
