#pragma once

#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

struct PXMCouponsDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The coupon detail's header: the coupon picture with the title, the amount
// and the expiry text, which counts down by the second however far away the
// expiry is (it never shows a date). Built once for one coupon; a changed
// coupon gets a new header, and the replaced one's timer stops with it.
class PXMCouponsDetailHD : public ui::View {
public:
    static constexpr double kHeight = 174;

    static std::shared_ptr<PXMCouponsDetailHD> initWithModel(std::shared_ptr<PXMCouponsDTO> model);

    const std::shared_ptr<PXMCouponsDTO>& model() const { return model_; }
    std::string textForExpire() const;
    void handleTime();

    const std::shared_ptr<ui::ImageView>& couponImageView() const { return couponImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const PXMCouponsCountdown& countdown() const { return countdown_; }

private:
    void setupViews();

    std::shared_ptr<PXMCouponsDTO> model_;
    std::shared_ptr<ui::ImageView> couponImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    PXMCouponsCountdown countdown_;
};
