#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"
#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui
class PXMLabel;

// One place of the Community tab's podium: the place's badge in the top
// right corner on the place's tint, the master's photo, name and recent
// profit. Without a master it shows the placeholder photo and dashes.
class PXMNeighborhoodRankView : public ui::View {
public:
    static constexpr double kHeight = 124;
    static constexpr double kAvatarSize = 34;

    static std::shared_ptr<PXMNeighborhoodRankView> initWithRank(int rank);

    int rank() const { return rank_; }
    const std::optional<PXMMasterRankInfoDTO>& model() const { return model_; }
    void setModel(std::optional<PXMMasterRankInfoDTO> model);
    // The tint and the badge colour of the place; a place outside 1 to 3 takes the first.
    ui::Color bgColor() const;
    ui::Color rankColor() const;

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<PXMLabel>& rankLabel() const { return rankLabel_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& profitValueLabel() const { return profitValueLabel_; }

    void layoutSubviews() override;

private:
    void orvel_setupViews();
    std::size_t placeIndex() const;

    int rank_ = 1;
    std::optional<PXMMasterRankInfoDTO> model_;
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<PXMLabel> rankLabel_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> profitTextLabel_;
    std::shared_ptr<ui::Label> profitValueLabel_;
};
