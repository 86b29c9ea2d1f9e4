#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One profit post as a card: the trader, side, symbol and lots, both
// prices, the profit, when it closed and a follow button. Following (the
// button or the card) runs the page's block; a long press opens the quick
// order ticket on the post's symbol and side.
class PXMDealTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 138; }

    void setModel(const PXMProfitPostDTO& model);
    const std::optional<PXMProfitPostDTO>& model() const { return model_; }
    void setFollowBlock(std::function<void()> block) { followBlock_ = std::move(block); }
    void p_followAction();

    const std::shared_ptr<ui::Label>& phoneLabel() const { return phoneLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& profitAmountLabel() const { return profitAmountLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& followButton() const { return followButton_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::optional<PXMProfitPostDTO> model_;
    std::function<void()> followBlock_;
    std::shared_ptr<ui::View> bgContent_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::Label> phoneLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> profitAmountLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::View> lineView_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Button> followButton_;
};
