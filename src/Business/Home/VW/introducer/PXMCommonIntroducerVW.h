#pragma once

#include "Business/Home/VW/introducer/PXMCommonIntroducerModel.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The floating onboarding banner: the introducer's card with its action,
// and a close button that keeps every banner of the same user away for 24
// hours. Hidden while there is no card, for a deposit-percentage card, for
// the register card on the Me tab, and within 24 hours of a close.
// Create with create().
class PXMCommonIntroducerVW : public ui::View {
public:
    static constexpr const char* kIntroducerLastCloseTimeKey = "kIntroducerLastCloseTimeKey";
    static constexpr double kPauseSeconds = 86'400;
    // The banner's least height; a longer text makes it taller (heightForWidth).
    static constexpr double kHeight = 100;

    static std::shared_ptr<PXMCommonIntroducerVW> create();
    PXMCommonIntroducerVW() = default;

    void setModel(std::shared_ptr<PXMCommonIntroducerModel> model);
    const std::shared_ptr<PXMCommonIntroducerModel>& model() const { return model_; }
    bool isInMine() const { return isInMine_; }
    void setIsInMine(bool isInMine) { isInMine_ = isInMine; }
    // More than 24 hours since this user's last close.
    bool shouldShow() const;
    // The height at which the card's whole text shows in this width, at least kHeight.
    double heightForWidth(double width) const;
    // Run after a new card whose height may differ: the owner lays the banner out again.
    std::function<void()> heightChangedBlock;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& actionButton() const { return actionButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    void layoutSubviews() override;
    // Only the drawn card takes touches: the clear margin around it leaves
    // taps to the rows that show through it.
    bool pointInside(ui::Point point) const override;

private:
    // The width of the title and the text, left of the action button.
    double textWidth(double innerWidth) const;
    void setup();
    void closeAction();

    std::shared_ptr<PXMCommonIntroducerModel> model_;
    bool isInMine_ = false;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> actionButton_;
    std::shared_ptr<ui::Button> closeButton_;
};
