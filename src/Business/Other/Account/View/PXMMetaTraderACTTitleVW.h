#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A 22-point title bar for a trading-account section: an account icon, the
// live or demo account's title and, for the live account, a link to the
// trading statistics on the right. It shows the live title and the link
// until setIsLive(false). The link keeps the size its title had when the bar
// was built.
class PXMMetaTraderACTTitleVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 22;

    static std::shared_ptr<PXMMetaTraderACTTitleVW> create();
    // Pushes the trading statistics, bottom bar hidden, on the navigation
    // controller of the screen on top; nothing without one.
    static void openStatistics();
    explicit PXMMetaTraderACTTitleVW(Key) {}

    bool isLive() const { return isLive_; }
    void setIsLive(bool isLive);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Button>& tradeStatisticsButton() const { return tradeStatisticsButton_; }

private:
    void p_setupViews();

    bool isLive_ = false;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::Button> tradeStatisticsButton_;
};
