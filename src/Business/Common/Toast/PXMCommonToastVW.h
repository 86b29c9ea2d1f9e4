#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class SwipeGestureRecognizer;
}  // namespace ui

// The icon a banner carries. Any other value shows no icon.
enum PXMToastStyle : unsigned {
    PXMToastStyleSuccess = 0,  // also any order event not known
    PXMToastStyleFailure = 1,
    PXMToastStyleOpenPosition = 2,
    PXMToastStyleStopLossTakeProfit = 3,
    PXMToastStyleMarginCall = 4,
    PXMToastStyleStopOut = 5,
};

// A notice that drops in from the top edge over whatever shows, stays two
// seconds and leaves again: an icon by style, a bold title, an optional grey
// text under it, a close button and an optional tap action. It is a plain view
// on the key window, not a pop-up of the alert queue, and covers only where it
// lies. Several may show at once, each later one over the earlier ones.
//
// Callers make one with viewWithStyle and show it at once, keeping no
// reference: the window holds it while it shows, and nothing else does.
class PXMCommonToastVW : public ui::View {
    struct Key {};

public:
    using TapBlock = std::function<void()>;

    static constexpr int64_t kDisplayMs = 2000;
    static constexpr double kShowDuration = 0.5;
    static constexpr double kShowDampingRatio = 0.7;
    static constexpr double kHideDuration = 0.25;
    // Between the banner's edges and the card's.
    static constexpr double kCardInset = 15;
    // Where the banner's top comes to rest, below a classic status bar.
    static constexpr double kShownTop = 20;

    // A banner built and sized, just above the top edge, not yet shown.
    static std::shared_ptr<PXMCommonToastVW> viewWithStyle(PXMToastStyle style, std::string title,
                                                           std::optional<std::string> subtitle, TapBlock block);

    PXMCommonToastVW(Key, PXMToastStyle style, std::string title, std::optional<std::string> subtitle,
                     TapBlock block);

    // The icon of style, none outside the known styles.
    ui::ImagePtr imageForStyle() const;

    // Adds the banner to the key window, drops it in and starts its two seconds.
    void show();
    // Slides the banner out (up, left or right) and removes it.
    void dismiss();
    void dismissToLeft();
    void dismissToRight();

    void layoutSubviews() override;

    PXMToastStyle style() const { return style_; }
    const std::string& title() const { return title_; }
    const std::optional<std::string>& subtitle() const { return subtitle_; }
    // Read when the banner is tapped.
    const TapBlock& block() const { return block_; }
    void setBlock(TapBlock block) { block_ = std::move(block); }

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::View>& titleContainer() const { return titleContainer_; }
    // None without a subtitle, as its label.
    const std::shared_ptr<ui::View>& subtitleContainer() const { return subtitleContainer_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();
    void setupTitleRow();
    void setupSubtitleArea();
    void setupGestures();
    void p_onSwipeAction(ui::SwipeGestureRecognizer& recognizer);
    void p_onTap();
    // Animates the banner to origin, then takes it off the window.
    void hideTo(ui::Point origin);

    PXMToastStyle style_;
    std::string title_;
    std::optional<std::string> subtitle_;
    TapBlock block_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> titleContainer_;
    std::shared_ptr<ui::View> subtitleContainer_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
