#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"
#include "ui/graphics/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// One entry of the daily profit ranking: rank, avatar, name, the day's
// profit and the reward. Ranks 1 to 3 wear a medal over a gradient in
// their own colours; a higher rank shows its number ("04"); a rank that is
// no positive number shows its text plainly. A reused row drops every trace
// of the entry it showed before.
class PXMProfitRankCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // The look of one medal rank.
    struct Medal {
        const char* image;
        const char* gradientStart;
        const char* gradientEnd;
        const char* text;
    };

    static double tableViewRowHeight() { return 60; }
    // The medal of rank 1 to 3; nothing for any other rank.
    static std::optional<Medal> medalForRank(int64_t rank);

    // An entry fills the row; nil is only stored.
    void setModel(std::shared_ptr<const PXMProfitRankListDTO> model);
    const std::shared_ptr<const PXMProfitRankListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& rankImageView() const { return rankImageView_; }
    const std::shared_ptr<ui::Label>& rankLabel() const { return rankLabel_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Label>& nickNameLabel() const { return nickNameLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Label>& bonusLabel() const { return bonusLabel_; }
    const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void applyPlainLook();
    void applyMedal(const Medal& medal);

    std::shared_ptr<const PXMProfitRankListDTO> model_;
    std::shared_ptr<ui::ImageView> rankImageView_;
    std::shared_ptr<ui::Label> rankLabel_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nickNameLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Label> bonusLabel_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
};
