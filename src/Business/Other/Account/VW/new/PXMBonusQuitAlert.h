#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class AttributedString;
class Button;
class ImageView;
class Label;
}  // namespace ui

// The card both bonus-keeping pop-ups share (leaving the live-account
// opening, leaving identity verification): 315 points wide on every screen,
// a picture in the top right corner, a close icon, a bold title naming the
// cash bonus that would be lost, bullet lines under it, Continue and a
// Give-up button naming the amount. Close, Continue and a tap on the dimmed
// background only close it; Give up closes it and then leaves the flow
// (leaveFlowBlock). Subclasses give the texts.
class PXMBonusQuitAlert : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 315;

    // "$" and the amount's plain decimal text without trailing zeros; "$0"
    // for a missing amount or one that is no decimal number.
    static std::string bonusText(const std::optional<std::string>& amount);

    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subTitleLabel() const { return subTitleLabel_; }
    const std::shared_ptr<ui::Button>& continueButton() const { return continueButton_; }
    const std::shared_ptr<ui::Button>& giveupButton() const { return giveupButton_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

    void continueAction();
    void giveupAction();

protected:
    // The amount the pop-up is about, already as bonusText gives it.
    virtual std::string bonusAmount() const = 0;
    // The lines under the title.
    virtual ui::AttributedString subTitleText() const = 0;
    // What Give up does once the pop-up has gone; it must not need the pop-up.
    virtual DismissBlock leaveFlowBlock() const = 0;
    // The phrase "amount Bonus_Cash_Bonus" the title and lines highlight.
    std::string bonusPhrase() const;
    // "• " and the text, the first occurrence of highlight in colour, "Roboto-Bold" 14.
    static ui::AttributedString bulletLine(const std::string& text, const std::string& highlight,
                                           const ui::Color& colour);

private:
    void makeViews();
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subTitleLabel_;
    std::shared_ptr<ui::Button> continueButton_;
    std::shared_ptr<ui::Button> giveupButton_;
    std::shared_ptr<ui::ImageView> imageView_;
};
