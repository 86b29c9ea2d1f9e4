#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <functional>
#include <memory>
#include <string>

struct PXMCouponsDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A row of the coupon lists: a coupon-shaped card with the title, a live
// expiry text and a link to the rules on the left; the amount, the kind of
// reward and the action button on the right. The button's title and state
// follow the coupon's status; which block it calls follows the status too
// (initBlock to earn or use the coupon, receiveBlock to claim it), and the
// owning list decides what the blocks do. The rules link opens the detail.
//
// The row owns one countdown timer: a reused row restarts it for its new
// coupon, a coupon without expiry pauses it, and it stops with the row.
class PXMCouponsTVCL : public PXMBaseTVCL {
public:
    using Block = std::function<void()>;

    static constexpr double kRowHeight = 137;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void pxm_layoutUI() override;

    // Shows coupon; nothing changes for none.
    void setModel(std::shared_ptr<PXMCouponsDTO> coupon);
    const std::shared_ptr<PXMCouponsDTO>& model() const { return model_; }
    void setInitBlock(Block block) { initBlock_ = std::move(block); }
    void setReceiveBlock(Block block) { receiveBlock_ = std::move(block); }
    // Keeps the button off while a claim of the coupon is out.
    void setActionBlocked(bool blocked);

    // The amount as "12.5 USD" (at least 0 decimals, from the decimal text)
    // in font, its "USD" in currencyFont, all in color; "--" without one.
    static ui::AttributedString amountText(const std::string& rewardMoney, const ui::Font& font,
                                           const ui::Font& currencyFont, const ui::Color& color);

    std::string textForExpire() const;
    void handleTime();
    std::string bgImageName() const;
    void actionBtnTapped();
    void toRulesPage();

    const std::shared_ptr<ui::ImageView>& bgImageView() const { return bgImageView_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Button>& ruleB() const { return ruleB_; }
    const std::shared_ptr<ui::Label>& valueL() const { return valueL_; }
    const std::shared_ptr<ui::Label>& bonusTypeL() const { return bonusTypeL_; }
    const std::shared_ptr<ui::Button>& actionB() const { return actionB_; }
    const PXMCouponsCountdown& countdown() const { return countdown_; }

private:
    void showAmount();

    std::shared_ptr<PXMCouponsDTO> model_;
    Block initBlock_;
    Block receiveBlock_;
    std::shared_ptr<ui::ImageView> bgImageView_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Button> ruleB_;
    std::shared_ptr<ui::View> rightView_;
    std::shared_ptr<ui::Label> valueL_;
    std::shared_ptr<ui::Label> bonusTypeL_;
    std::shared_ptr<ui::Button> actionB_;
    PXMCouponsCountdown countdown_;
};
