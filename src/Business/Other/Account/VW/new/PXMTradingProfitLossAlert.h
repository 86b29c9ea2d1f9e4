#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <string>

struct PXMMetaTraderPositionDTO;
namespace ui {
class Button;
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// The realised profit or loss of a position just closed, in large signed
// figures (over a celebratory picture for a profit). A user with only a demo
// account also sees what opening a live account brings and a button that
// starts it. A check box mutes the pop-up for seven days (one setting for the
// device); a button leads to the closed deals. As wide as the screen's
// shorter side, the card inside 30 points from either side.
class PXMTradingProfitLossAlert : public PXMBaseAlertSTVW {
public:
    // Until when (seconds since 1970) the pop-up stays muted.
    static constexpr const char* kProfitLossAlertNotTip7DaysKey = "kProfitLossAlertNotTip7DaysKey";
    static constexpr int kMuteDays = 7;

    // The pop-up for the closed position (its profit the realised one).
    static std::shared_ptr<PXMTradingProfitLossAlert> viewWithModel(const PXMMetaTraderPositionDTO& position);
    // Whether the mute moment lies ahead of now (equal is not muted).
    static bool isNoMoreTip();
    // The link of the trade tab's closed deals, which the history button opens.
    static std::string historyLink();

    explicit PXMTradingProfitLossAlert(std::shared_ptr<const PXMMetaTraderPositionDTO> position);
    ~PXMTradingProfitLossAlert() override;

    double widthAdaptePercent() const override { return 1; }
    void setupViews() override;
    void layoutSubviews() override;

    bool isProfit() const { return profit_; }
    bool isDemoOnly() const { return demoOnly_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& topLabel() const { return topLabel_; }
    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    // None unless the reward line applies.
    const std::shared_ptr<ui::Label>& rewardLabel() const { return rewardLabel_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    // None unless the user has only a demo account.
    const std::shared_ptr<ui::Button>& openLiveButton() const { return openLiveButton_; }
    const std::shared_ptr<ui::Button>& historyButton() const { return historyButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();
    void setupBadge();
    void setupPanel();
    void setupCheckBox();
    void setupButtons();
    void p_onCheckAction();
    void onOpenLiveAction();
    void onHistoryAction();

    std::shared_ptr<const PXMMetaTraderPositionDTO> position_;
    bool profit_ = false;
    bool demoOnly_ = false;
    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Label> topLabel_;
    std::shared_ptr<ui::View> topGradientView_;
    std::shared_ptr<ui::View> panel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> rewardLabel_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<ui::Button> openLiveButton_;
    std::shared_ptr<ui::Button> historyButton_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
    std::shared_ptr<ui::GradientLayer> topLabelGradientLayer_;
};
