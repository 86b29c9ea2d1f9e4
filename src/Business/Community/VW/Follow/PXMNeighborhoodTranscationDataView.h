#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The card at the top of the ranking page that leads to the user's own
// copy-trading data: the check button opens the user's master data (the
// sign-in screen while signed out), and three shortcuts open the followed
// masters, the master record and the copy orders. It loads nothing.
class PXMNeighborhoodTranscationDataView : public ui::View {
public:
    static constexpr double kHeight = 155;

    static std::shared_ptr<PXMNeighborhoodTranscationDataView> create();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    const std::shared_ptr<ui::Button>& followingButton() const { return followingButton_; }
    const std::shared_ptr<ui::Button>& recordsButton() const { return recordsButton_; }
    const std::shared_ptr<ui::Button>& ordersButton() const { return ordersButton_; }

    void layoutSubviews() override;

private:
    void orvel_setupViews();
    void setupStrip(double cardWidth);
    void setupShortcuts(double cardWidth);

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> containerBgImageView_;
    std::shared_ptr<ui::View> topGrayView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<ui::View> whiteContainerView_;
    std::shared_ptr<ui::Button> followingButton_;
    std::shared_ptr<ui::Button> recordsButton_;
    std::shared_ptr<ui::Button> ordersButton_;
};
