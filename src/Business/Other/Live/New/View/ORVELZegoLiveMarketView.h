#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The live room's markets button: a half pill lying against the right edge
// of the video with the markets icon and the fixed word "Markets". It has
// no gestures of its own: the room adds the tap that opens the symbol sheet
// and the pan that drags it.
class ORVELZegoLiveMarketView : public ui::View {
public:
    static constexpr double kWidth = 100;
    static constexpr double kHeight = 40;
    static constexpr double kIconSide = 36;
    static constexpr double kIconLeft = 2;
    static constexpr double kTitleGap = 2;

    static std::shared_ptr<ORVELZegoLiveMarketView> create();

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    void setupViews();

    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
};
