#pragma once

#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
}  // namespace ui
class PXMTitleValueNewView;

// The signed-in user's own place above the daily profit ranking: the me
// badge, the avatar, the day's profit and the rank. It shows also without
// an entry: the placeholder avatar, "--" as profit and no rank.
class PXMProfitRankCurrentVW : public ui::View {
public:
    static constexpr double kHeight = 70;

    static std::shared_ptr<PXMProfitRankCurrentVW> init();
    PXMProfitRankCurrentVW() = default;

    void setModel(std::shared_ptr<const PXMProfitRankListDTO> model);
    const std::shared_ptr<const PXMProfitRankListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::ImageView>& meImageView() const { return meImageView_; }
    const std::shared_ptr<PXMTitleValueNewView>& profitView() const { return profitView_; }
    const std::shared_ptr<PXMTitleValueNewView>& rankView() const { return rankView_; }

private:
    void setupViews();

    std::shared_ptr<const PXMProfitRankListDTO> model_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::ImageView> meImageView_;
    std::shared_ptr<PXMTitleValueNewView> profitView_;
    std::shared_ptr<PXMTitleValueNewView> rankView_;
};
