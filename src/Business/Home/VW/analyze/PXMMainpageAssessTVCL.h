#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMMarketAssessDTO.h"

#include <functional>
#include <memory>

class PXMLabel;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One market analysis item as a self-sizing row: the symbol with its
// bullish or bearish tag and the subscribe button, the whole text, the time
// and the view and like counters. Taps on subscribe and like go to the
// list through the two blocks; the row changes its own like look only when
// the list confirms the tap.
class PXMMainpageAssessTVCL : public PXMBaseTVCL {
public:
    using ConfirmBlock = std::function<void(bool accepted)>;
    using LikeBlock = std::function<void(ConfirmBlock confirm)>;
    using SubscribeBlock = std::function<void()>;

    static constexpr double kEstimatedHeight = 175;
    static constexpr const char* kTimeFormat = "hh:mm a, dd MMM yyyy";

    using PXMBaseTVCL::PXMBaseTVCL;

    const PXMMarketAssessDTO& model() const { return model_; }
    void setModel(const PXMMarketAssessDTO& model);
    void setSubscribeBlock(SubscribeBlock block) { subscribeBlock_ = std::move(block); }
    void setLikeBlock(LikeBlock block) { likeBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<PXMLabel>& typeL() const { return typeL_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Button>& subscribeB() const { return subscribeB_; }
    const std::shared_ptr<ui::Button>& seeB() const { return seeB_; }
    const std::shared_ptr<ui::Button>& likeB() const { return likeB_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void setupTitleBar();
    void setupBody();
    void setupCounters();
    void styleSubscribeButton();
    void onLikeTapped();

    PXMMarketAssessDTO model_;
    SubscribeBlock subscribeBlock_;
    LikeBlock likeBlock_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<PXMLabel> typeL_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Button> subscribeB_;
    std::shared_ptr<ui::Button> seeB_;
    std::shared_ptr<ui::Button> likeB_;
    std::shared_ptr<ui::View> separator_;
};
