#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// The question asked right after the user leaves an in-app payment page that
// reported an order: is the payment complete? An overlay that dims its
// parent and pops a card in and out; only the card's two buttons close it.
// Each question is a new overlay.
class PXMTopUpH5ResultConfirmVW : public ui::View {
    struct Key {};

public:
    static constexpr double kCardWidthShare = 0.8;
    static constexpr double kAnimationSeconds = 0.3;

    // Builds the question and shows it over parent. okActionBlock runs when
    // the payment is said to be complete, before the overlay starts to hide.
    static std::shared_ptr<PXMTopUpH5ResultConfirmVW> showAlertViewOnParentView(ui::View& parent,
                                                                               std::function<void()> okActionBlock);

    PXMTopUpH5ResultConfirmVW(Key, std::function<void()> okActionBlock);

    void show(ui::View& parent);
    // Does nothing while the overlay has no superview.
    void hide();

    const std::shared_ptr<ui::View>& alertView() const { return alertView_; }
    const std::shared_ptr<ui::Button>& undoneButton() const { return undoneButton_; }
    const std::shared_ptr<ui::Button>& completeButton() const { return completeButton_; }

    // ui::View overrides:
    void didMoveToSuperview() override;

private:
    void buildCard();

    std::function<void()> okActionBlock_;
    std::shared_ptr<ui::View> alertView_;
    std::shared_ptr<ui::Button> undoneButton_;
    std::shared_ptr<ui::Button> completeButton_;
};
