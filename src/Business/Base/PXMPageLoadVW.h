#pragma once

#include "Business/Base/PXMPageLoadConfig.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
}  // namespace ui

// The overlay that draws a page state over a view, covering the part of the
// view in sight. A centred column holds the loading indicator (loading
// states) or a picture, a text and a button. Hidden pieces keep their room,
// so the column is always as tall as with the button; a missing picture
// takes no room. The button shows only for a state with an action: it
// removes the overlay from its view and then runs that action.
class PXMPageLoadVW : public ui::View {
public:
    using TouchedBlock = std::function<void()>;

    // Seconds one cycle of the loading indicator takes.
    static constexpr double kIndicatorCycle = 2;

    // A new overlay with a zero frame and its pieces built.
    static std::shared_ptr<PXMPageLoadVW> defaultPageLoadView();

    const std::shared_ptr<PXMPageLoadConfig>& config() const { return config_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::ImageView>& indicatorView() const { return indicatorView_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& textLable() const { return textLable_; }
    const std::shared_ptr<ui::Button>& retryButton() const { return retryButton_; }
    // Runs once, on the next tap anywhere on the overlay.
    const TouchedBlock& touchedBlock() const { return touchedBlock_; }
    void setTouchedBlock(TouchedBlock block) { touchedBlock_ = std::move(block); }
    // What takes the overlay off its view when the retry button is tapped;
    // the view's page state sets it, so that the overlay needs no knowledge
    // of where it is kept.
    void setDismissHandler(std::function<void()> handler) { dismissHandler_ = std::move(handler); }

    // Shows the state over view (moving the overlay there from any other
    // view), in front of its other subviews; clears touchedBlock. A null
    // state shows the bare overlay.
    void showLoadConfig(std::shared_ptr<PXMPageLoadConfig> config, ui::View& view);
    // Hides the overlay and takes it out of its view.
    void dismiss();

    // The part of covered in sight that a state lies over: all of it, but
    // for a table with a head, only what lies under the head.
    static ui::Rect coveredFrame(ui::View& covered);
    // Covers that part of the superview on every pass.
    void layoutSubviews() override;

private:
    void setupViews();
    void setupContentView();
    void setupIndicatorView();
    void setupImageView();
    void setupTextLable();
    void setupRetryButton();
    void showLoading();
    void showContent(const PXMPageLoadConfig& config);
    void retryButtonTapped();
    void overlayTapped();

    std::shared_ptr<PXMPageLoadConfig> config_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ImageView> indicatorView_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> textLable_;
    std::shared_ptr<ui::Button> retryButton_;
    std::shared_ptr<ui::LayoutConstraint> contentCenterY_;
    TouchedBlock touchedBlock_;
    std::function<void()> dismissHandler_;
};
