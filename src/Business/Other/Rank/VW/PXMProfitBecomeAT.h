#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The home pop-up that congratulates the user on a place in a day's profit
// ranking: the avatar over a white card with the rank and the day's profit,
// the reward when there is one above zero, and "Trade now", which closes
// the pop-up and then switches to the Markets tab. W - 96 points wide, W
// the screen's shorter side; its height follows its content.
class PXMProfitBecomeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kSideMargin = 96;
    // After the pop-up has gone, before the Markets tab opens.
    static constexpr int64_t kTradeDelayMs = 250;
    static constexpr const char* kMarketsLink = "vexlin://qzr/app/main?tab=quotation";

    static std::shared_ptr<PXMProfitBecomeAT> viewWithModel(const PXMProfitBecomeDTO& model);

    explicit PXMProfitBecomeAT(PXMProfitBecomeDTO model) : model_(std::move(model)) {}

    const PXMProfitBecomeDTO& model() const { return model_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    // None when the record has no reward above zero.
    const std::shared_ptr<ui::Label>& rewardLabel() const { return rewardLabel_; }
    const std::shared_ptr<ui::Button>& tradeButton() const { return tradeButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    void p_setupViews();
    void setupCard();
    void setupButtons();
    void p_tradeAction();

    PXMProfitBecomeDTO model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> cardView_;
    std::shared_ptr<ui::ImageView> avatarView_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Label> rewardLabel_;
    std::shared_ptr<ui::Button> tradeButton_;
    std::shared_ptr<ui::Button> closeButton_;
};
