#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMBonusFriendsRankingDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A friend in the friends' help ranking, on a card: a badge for the first
// three, the default avatar, the name as received, the lots traded and the
// bonus redeemed through the friend's help (their values emphasised).
class PXMBonusFriendsHelpTVCL : public PXMBaseTVCL {
public:
    static constexpr double kEstimatedHeight = 200;
    static constexpr int kBadgedRanks = 3;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // rank counts from 0; the first three show a badge.
    void setModel(const PXMBonusFriendsRankingDTO& model, int rank);

    const std::shared_ptr<ui::ImageView>& avatarImageV() const { return avatarImageV_; }
    const std::shared_ptr<ui::ImageView>& rankImageV() const { return rankImageV_; }
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& lotsL() const { return lotsL_; }
    const std::shared_ptr<ui::Label>& redeemL() const { return redeemL_; }

private:
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<ui::ImageView> avatarImageV_;
    std::shared_ptr<ui::ImageView> rankImageV_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> lotsL_;
    std::shared_ptr<ui::Label> redeemL_;
};
