#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One place of the ranking's podium as a card: the place's medal, the
// master's photo, name and period profit on a gradient of the place's
// colours. Place 1 is the tall middle card; places 2 and 3 share the rest
// of the width. A place outside 1 to 3 makes a bare view.
class PXMMasterRankHeaderItemView : public ui::View {
public:
    static std::shared_ptr<PXMMasterRankHeaderItemView> initWithRank(int rank);
    explicit PXMMasterRankHeaderItemView(int rank) : rank_(rank) {}

    int rank() const { return rank_; }
    // An entry fills the card; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model);
    const std::shared_ptr<const PXMMasterRankInfoDTO>& model() const { return model_; }

    double viewHeight() const;
    double viewWidth() const;
    double avatarWidth() const;
    std::optional<ui::Color> startColor() const;
    std::optional<ui::Color> endColor() const;
    std::optional<ui::Color> titleColor() const;
    std::optional<ui::Font> profitFont() const;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::ImageView>& rankImageView() const { return rankImageView_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Label>& nickNameLabel() const { return nickNameLabel_; }
    const std::shared_ptr<ui::Label>& profitTextLabel() const { return profitTextLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }

private:
    bool isPodiumPlace() const { return rank_ >= 1 && rank_ <= 3; }
    void setupViews();

    int rank_ = 0;
    std::shared_ptr<const PXMMasterRankInfoDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> rankImageView_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nickNameLabel_;
    std::shared_ptr<ui::Label> profitTextLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
};
