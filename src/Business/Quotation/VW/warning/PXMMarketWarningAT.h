#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>

struct PXMMarketWarningNotificationDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The pop-up of a price alert that fired while the app was open: the symbol,
// the bid and ask at the moment it fired, the condition with its price and
// the time. It shows only what the fired alert carries and follows no quote.
// "I know" closes it; the detail button closes it and, once it has gone,
// opens the symbol's quote detail. 248 pt wide on every screen.
class PXMMarketWarningAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 248;
    static constexpr double kHeight = 295;

    static std::shared_ptr<PXMMarketWarningAT> viewWithModel(std::shared_ptr<PXMMarketWarningNotificationDTO> model);
    explicit PXMMarketWarningAT(std::shared_ptr<PXMMarketWarningNotificationDTO> model);

    const std::shared_ptr<PXMMarketWarningNotificationDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    const std::shared_ptr<ui::Button>& iknowB() const { return iknowB_; }
    const std::shared_ptr<ui::Button>& detailB() const { return detailB_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    std::shared_ptr<ui::Button> makeButton(const std::string& title, const ui::Color& color, double x);
    void openDetail();

    std::shared_ptr<PXMMarketWarningNotificationDTO> model_;
    std::shared_ptr<ui::ImageView> topImageView_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::Button> iknowB_;
    std::shared_ptr<ui::Button> detailB_;
};
