#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The one-time hint over the whole room that two taps on the video send
// likes. Only its "Got it" button takes it away (fading out); taps on the
// dimmed area do nothing.
class ORVELZegoLiveDoubleClickTipView : public ui::View {
public:
    static constexpr double kImageSide = 118;
    static constexpr double kImageAboveCenter = 20;
    static constexpr double kTextGap = 35;
    static constexpr double kButtonGap = 18;
    static constexpr double kButtonHeight = 34;
    static constexpr double kButtonExtraWidth = 56;
    static constexpr double kSide = 15;
    static constexpr double kFadeSeconds = 0.25;

    static std::shared_ptr<ORVELZegoLiveDoubleClickTipView> create();

    // Fades the hint out and removes it.
    void disappear();

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<ui::Button>& knowButton() const { return knowButton_; }

private:
    void setupViews();

    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> tipLabel_;
    std::shared_ptr<ui::Button> knowButton_;
};
