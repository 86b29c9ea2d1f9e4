#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <memory>

namespace core {
class Timer;
}

namespace ui {

class ActivityIndicator;
class Label;
class RoundProgressView;

// A box over a view that tells of work going on or just done: a spinner, a
// picture of one's own or a text alone, with a label under the first two.
// The HUD covers the whole view it is laid over and centres its box, the
// bezel, in it. It takes the touches meant for that view while its user
// interaction is on (the default), and lets them through when it is off, as
// a message that only tells should; once told to hide, it takes none.
//
// A view shows one HUD at a time: HUDForView finds the one already there,
// so that a later call takes over its box. Once hidden, a HUD leaves its
// view for good; show a new one after it.
class ProgressHUD : public View {
public:
    enum class Mode {
        // The spinner above the label.
        indeterminate,
        // The label alone.
        text,
        // customView above the label.
        customView,
        // A ring above the label that fills as progress goes from 0 to 1.
        determinate,
    };

    // Seconds a fade in or out takes.
    static constexpr double kAnimationDuration = 0.3;
    // Room between the box and the view's edges, and around the content inside the box.
    static constexpr double kDefaultMargin = 20;
    // Room between the spinner (or custom view) and the label.
    static constexpr double kPadding = 4;

    ProgressHUD();
    ~ProgressHUD() override;

    // A new HUD laid over view and shown.
    static std::shared_ptr<ProgressHUD> showHUDAddedTo(View& view, bool animated);
    // The HUD last laid over view that is not hiding or hidden; none otherwise.
    static std::shared_ptr<ProgressHUD> HUDForView(const View& view);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    // The box; set its colour and corners to style it.
    const std::shared_ptr<View>& bezelView() const { return bezel_; }
    // The label under the indicator; after changing its text or font, mark
    // the HUD with setNeedsLayout so that the box fits the new text.
    const std::shared_ptr<Label>& label() const { return label_; }
    // The spinner while the mode is indeterminate; none in the other modes.
    std::shared_ptr<ActivityIndicator> activityIndicator() const;
    // Shown in customView mode at its intrinsic size.
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);
    // How far the work has come, 0 to 1; the ring shows it in determinate mode.
    double progress() const;
    void setProgress(double progress);
    // The ring while the mode is determinate; none in the other modes.
    std::shared_ptr<RoundProgressView> progressView() const;
    // The colour of the label and of the indicators.
    void setContentColor(const Color& color);
    double margin() const { return margin_; }
    void setMargin(double margin);
    // A square box: as wide as it is high, the larger of the two.
    bool isSquare() const { return square_; }
    void setSquare(bool square);

    void showAnimated(bool animated);
    // Fades out (or goes at once) and leaves its view. A hide scheduled
    // with a delay is replaced by a later one.
    void hideAnimated(bool animated);
    void hideAnimated(bool animated, double afterDelay);
    // Whether the HUD was told to hide (and has left, or is fading out).
    bool hasFinished() const { return finished_; }
    // Whether a delayed hide waits to fire.
    bool hasScheduledHide() const { return hideTimer_ != nullptr; }

    void layoutSubviews() override;

protected:
    void didMoveToSuperview() override;

private:
    // The spinner or the custom view, whichever the mode shows, if any.
    std::shared_ptr<View> shownIndicator() const;
    void updateIndicators();
    void cancelHideTimer();
    void finish();

    Mode mode_ = Mode::indeterminate;
    std::shared_ptr<View> bezel_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<ActivityIndicator> spinner_;
    std::shared_ptr<RoundProgressView> ring_;
    std::shared_ptr<View> customView_;
    double margin_ = kDefaultMargin;
    bool square_ = false;
    bool finished_ = false;
    std::shared_ptr<core::Timer> hideTimer_;
};

}  // namespace ui
