#pragma once

#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Request/PXMResponseResult.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// The redeem card of the bonus main page: the amount that can be redeemed
// now, the redemptions left, and the redeem button, enabled only while both
// are decimals above 0.
//
// One redemption at a time: a tap disables the button and sends one
// redemption under the page's HUD. A success reloads the page's summary;
// the button stays disabled until that fresh summary arrives, so neither a
// second tap nor stale figures send another redemption. A failure shows the
// server's message and leaves the card as it was.
class PXMUserBonusCardVW : public ui::View {
public:
    static std::shared_ptr<PXMUserBonusCardVW> create();

    void setModel(const std::optional<PXMUserBonusDTO>& model);
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& page) { weakSuperVC_ = page; }
    void handleData();
    void exchangeRequest();
    // Whether a redemption, or the summary reload after it, is still out.
    bool isRedeeming() const { return exchanging_ || awaitingSummary_; }

    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Button>& exchangeB() const { return exchangeB_; }

    void layoutSubviews() override;
    ui::Size intrinsicContentSize() const override;

private:
    void p_setupViews();
    void exchangeAnswered(const PXMResponseResult& result);
    void updateButton();

    std::optional<PXMUserBonusDTO> model_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::shared_ptr<ui::View> strip_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Button> exchangeB_;
    bool exchanging_ = false;
    bool awaitingSummary_ = false;
};
