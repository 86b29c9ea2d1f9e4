#pragma once

#include "core/NotificationCenter.h"
#include "ui/controller/ViewController.h"
#include "ui/graphics/Color.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <optional>

namespace ui {

// Where the pop-up stands: alert in the middle of the screen, sheet along its
// bottom edge.
enum class PopupStyle { alert = 0, sheet = 1 };

// How the pop-up comes and goes. scaleFade grows it out of its centre while it
// fades in; fade fades an alert in with a slight overshoot of its size, and
// slides a sheet up from below the screen with a small bounce.
enum class PopupTransition { scaleFade, fade };

// Presents one view over the whole window on a dimmed background: centred
// (alert) or pinned to the bottom edge (sheet). A tap on the dim layer may
// dismiss it; a hide handler hears when it has gone, whatever took it away.
//
// The controller plays its own transitions: present it with presentFrom, not
// with presentViewController. An alert moves up out of the keyboard's way.
class PopupController : public ViewController {
public:
    static constexpr double kScaleFadeDuration = 0.3;
    static constexpr double kFadeDuration = 0.25;
    static constexpr double kSettleDuration = 0.2;
    // How far a sheet rises above its place before it settles.
    static constexpr double kSheetOvershoot = 10;
    static constexpr double kKeyboardMoveDuration = 0.25;

    using HideHandler = std::function<void(View& popupView)>;

    PopupController(std::shared_ptr<View> popupView, PopupStyle style, PopupTransition transition);
    ~PopupController() override;

    const std::shared_ptr<View>& popupView() const { return popupView_; }
    PopupStyle style() const { return style_; }
    PopupTransition transition() const { return transition_; }
    // The full-screen layer under the pop-up, in the dim colour.
    const std::shared_ptr<View>& dimView() const { return dimView_; }

    const Color& dimColor() const { return dimColor_; }
    void setDimColor(const Color& color);
    // Off by default.
    bool dismissesOnBackgroundTap() const { return dismissesOnBackgroundTap_; }
    void setDismissesOnBackgroundTap(bool dismisses) { dismissesOnBackgroundTap_ = dismisses; }
    // Alert: the distance to each screen edge when the pop-up has no width of
    // its own. Sheet: the pop-up spans the screen this far in from both edges.
    double alertSideMargin() const { return alertSideMargin_; }
    void setAlertSideMargin(double margin) { alertSideMargin_ = margin; }
    double sheetSideMargin() const { return sheetSideMargin_; }
    void setSheetSideMargin(double margin) { sheetSideMargin_ = margin; }

    // Called once, after the leaving transition, when the controller has gone.
    void setHideHandler(HideHandler handler) { hideHandler_ = std::move(handler); }
    // What a background-tap dismissal (and hidePresenterOf) runs once the
    // pop-up has gone.
    const std::function<void()>& dismissCompletion() const { return dismissCompletion_; }
    void setDismissCompletion(std::function<void()> completion) { dismissCompletion_ = std::move(completion); }

    // Presents the pop-up from parent with its transition (at once when not
    // animated). False when the platform refuses: the parent is not in a
    // window or its context already presents a screen; the pop-up view is
    // then left where it was. Over a pop-up playing its leaving transition
    // (which would take it along) it is presented once that one has gone,
    // from the screen that one was shown over, and the answer is true.
    bool presentFrom(ViewController& parent, bool animated = true);
    // Plays the leaving transition and takes the controller away; completion
    // runs once it has gone. Nothing happens (and completion is not called)
    // when the controller is not on screen or is already leaving.
    void dismissPopup(bool animated, std::function<void()> completion = {});
    // When view is the pop-up of a controller on screen, that controller
    // dismisses animated with its dismissal completion; otherwise nothing.
    static void hidePresenterOf(const View& view);
    // The controller on screen whose pop-up view is view, if any.
    static std::shared_ptr<PopupController> presenterOf(const View& view);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void layoutChildViews() override;

private:
    Rect popupFrame() const;
    void playEntrance();
    void playExit(std::function<void()> done);
    void backgroundTapped();
    void keyboardWillShow(const core::Notification& notification);
    void keyboardWillHide();
    void moveForKeyboard(double lift);

    std::shared_ptr<View> popupView_;
    PopupStyle style_;
    PopupTransition transition_;
    std::shared_ptr<View> dimView_;
    Color dimColor_ = Color::black(0.4);
    bool dismissesOnBackgroundTap_ = false;
    double alertSideMargin_ = 0;
    double sheetSideMargin_ = 0;
    HideHandler hideHandler_;
    std::function<void()> dismissCompletion_;

    // The pop-up's own size as it was when presented; none where its
    // constraints give it.
    std::optional<double> ownWidth_;
    std::optional<double> ownHeight_;
    bool animatesEntrance_ = true;
    bool leaving_ = false;
    // Pop-ups asked to show over this one while it was leaving.
    std::vector<std::pair<std::shared_ptr<PopupController>, bool>> waitingToPresent_;
    double keyboardLift_ = 0;
    core::NotificationCenter::Token keyboardShowToken_;
    core::NotificationCenter::Token keyboardHideToken_;
};

}  // namespace ui
