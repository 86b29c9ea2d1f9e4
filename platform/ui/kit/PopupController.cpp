/*
 * Takes a pop-up through its life as a modal controller that plays its own motion. presentFrom()
 * presents without platform animation and viewDidAppear() plays the entrance; dismissPopup() plays
 * the exit, and then the presenting screen dismisses the controller. popupFrame() is the single
 * source of the pop-up's place, for layout and for keyboard moves alike. The transitions change
 * alpha and transform, while layout sets bounds and centre, so the two don't overwrite each other.
 * leaving_ marks the exit: it blocks a second dismissal, stops the entrance from settling and
 * makes new pop-ups wait.
 */
#include "ui/kit/PopupController.h"

#include "core/WeakSelf.h"
#include "ui/controls/Keyboard.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"

namespace ui {

namespace {

// Under scaleFade the pop-up grows from a tenth of its size and shrinks back to it. Under fade an
// alert goes from 0.5 through 1.05 to full size, and leaves by shrinking to 0.9.
constexpr double kScaleFadeSmallest = 0.1;
constexpr double kFadeAlertStartScale = 0.5;
constexpr double kFadeAlertOvershootScale = 1.05;
constexpr double kFadeAlertLeavingScale = 0.9;

AffineTransform scaled(double factor) { return AffineTransform::makeScale(factor, factor); }

}  // namespace

PopupController::PopupController(std::shared_ptr<View> popupView, PopupStyle style, PopupTransition transition)
    : popupView_(std::move(popupView)), style_(style), transition_(transition) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
}

PopupController::~PopupController() = default;

void PopupController::setDimColor(const Color& color) {
    dimColor_ = color;
    // Before the view is loaded there is no dim view yet; the stored colour is applied in
    // viewDidLoad().
    if (dimView_) dimView_->setBackgroundColor(color);
}

void PopupController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::clear());

    dimView_ = std::make_shared<View>(view()->bounds());
    dimView_->setBackgroundColor(dimColor_);
    // Weak, because the controller owns the dim view and the keyboard tokens whose handlers use
    // it; a strong pointer could keep the controller alive through its own members.
    const auto weakSelf = core::weakSelf(this);
    ViewGestureRecognizers::add(dimView_, std::make_shared<TapGestureRecognizer>([weakSelf](GestureRecognizer&) {
                                    if (const auto self = weakSelf.lock()) self->backgroundTapped();
                                }));
    // Added before the pop-up, so it lies underneath, and as its sibling rather than its parent,
    // so fading the dim layer doesn't fade the pop-up.
    view()->addSubview(dimView_);

    // Read before the first layout here gives the pop-up a size, after which its own size could
    // not be told from an assigned one. A zero width or height leaves the optional empty, and
    // popupFrame() then works that side out.
    const Rect own = popupView_->frame();
    if (own.width() > 0) ownWidth_ = own.width();
    if (own.height() > 0) ownHeight_ = own.height();
    popupView_->removeFromSuperview();
    view()->addSubview(popupView_);

    // A sheet never reacts to the keyboard, so keyboardLift_ stays 0 for it.
    if (style_ != PopupStyle::alert) return;
    auto& center = core::NotificationCenter::defaultCenter();
    keyboardShowToken_ = center.addObserver(Keyboard::kWillShowNotification, nullptr,
                                            [weakSelf](const core::Notification& notification) {
                                                if (const auto self = weakSelf.lock()) self->keyboardWillShow(notification);
                                            });
    keyboardHideToken_ = center.addObserver(Keyboard::kWillHideNotification, nullptr,
                                            [weakSelf](const core::Notification&) {
                                                if (const auto self = weakSelf.lock()) self->keyboardWillHide();
                                            });
}

// An alert of 270 by 132 on a screen of 390 by 844 stands at x = 60, y = 356, and a lift of 50
// moves it to y = 306. A sheet ignores its own width and spans the screen less the margins. Until
// the view is loaded, the main screen's bounds stand in for it.
Rect PopupController::popupFrame() const {
    const Rect screen = viewIfLoaded() ? viewIfLoaded()->bounds() : Screen::main().bounds();
    const double margin = style_ == PopupStyle::alert ? alertSideMargin_ : sheetSideMargin_;
    const double width = style_ == PopupStyle::alert && ownWidth_ ? *ownWidth_ : screen.width() - 2 * margin;
    // The width has to be settled first: it is passed as required, and the constraints then give
    // the height that content of this width needs.
    const double height =
        ownHeight_ ? *ownHeight_
                   : systemLayoutSizeFittingSize(*popupView_, {width, 0}, LayoutPriority::required,
                                                 LayoutPriority::fittingSizeLevel)
                         .height;
    const double x = (screen.width() - width) / 2;
    if (style_ == PopupStyle::sheet) return {x, screen.height() - height, width, height};
    return {x, (screen.height() - height) / 2 - keyboardLift_, width, height};
}

void PopupController::layoutChildViews() {
    dimView_->setFrame(view()->bounds());
    // Only the pop-up itself changes its height after it was presented (a
    // ready-made alert that gets another button): it keeps the new one.
    const double ownHeightNow = popupView_->bounds().height();
    // Must come before popupFrame(), which reads ownHeight_. An alert that grows from 132 to 220
    // on a screen 844 high moves from y = 356 to y = 312 and so stays centred. Where constraints
    // give the height, ownHeight_ stays empty and the height is measured again on each pass.
    if (ownHeight_ && ownHeightNow > 0) ownHeight_ = ownHeightNow;
    // Bounds and centre rather than the frame: the transitions turn the
    // pop-up's transform, under which a frame is not its true place.
    const Rect frame = popupFrame();
    popupView_->setBounds({0, 0, frame.width(), frame.height()});
    popupView_->setCenter(frame.center());
}

bool PopupController::presentFrom(ViewController& parent, bool animated) {
    // A pop-up playing its leaving transition takes whatever it presents
    // along when it goes: this one comes once that one has gone.
    if (auto* popup = dynamic_cast<PopupController*>(&parent); popup && popup->leaving_) {
        // The queue holds a shared pointer, which keeps the waiting pop-up alive until
        // dismissPopup() presents it.
        popup->waitingToPresent_.emplace_back(std::static_pointer_cast<PopupController>(shared_from_this()), animated);
        return true;
    }
    // Set before presenting, because viewDidAppear() reads it and is told "not animated" in either
    // case.
    animatesEntrance_ = animated;
    // The transition is this controller's own, played once the view is in place.
    parent.presentViewController(shared_from_this(), false);
    // A refused presentation leaves no presenting controller, which is how the refusal is noticed.
    return presentingViewController() != nullptr;
}

void PopupController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (animatesEntrance_) playEntrance();
}

void PopupController::playEntrance() {
    View& popup = *popupView_;
    View& dim = *dimView_;
    dim.setAlpha(0);
    if (transition_ == PopupTransition::scaleFade) {
        popup.setAlpha(0);
        popup.setTransform(scaled(kScaleFadeSmallest));
        View::animate(kScaleFadeDuration, [&popup, &dim] {
            dim.setAlpha(1);
            popup.setAlpha(1);
            popup.setTransform(AffineTransform::identity());
        });
        return;
    }
    const bool sheet = style_ == PopupStyle::sheet;
    const double height = popup.bounds().height();
    if (sheet) {
        // A sheet rests on the bottom edge, so moving it down by its own height puts it just below
        // the screen.
        popup.setTransform(AffineTransform::makeTranslation(0, height));
    } else {
        popup.setAlpha(0);
        popup.setTransform(scaled(kFadeAlertStartScale));
    }
    const auto weakSelf = core::weakSelf(this);
    View::animate(kFadeDuration, [&popup, &dim, sheet] {
        dim.setAlpha(1);
        popup.setAlpha(1);
        popup.setTransform(sheet ? AffineTransform::makeTranslation(0, -kSheetOvershoot)
                                 : scaled(kFadeAlertOvershootScale));
    }, [weakSelf](bool) {
        const auto self = weakSelf.lock();
        // If the exit began during the entrance, settling to the identity transform would pull the
        // pop-up back into place while it should be leaving.
        if (!self || self->leaving_) return;
        View::animate(kSettleDuration, [&popup = *self->popupView_] { popup.setTransform(AffineTransform::identity()); });
    });
}

void PopupController::playExit(std::function<void()> done) {
    View& popup = *popupView_;
    View& dim = *dimView_;
    // A sheet slides out only under fade; under scaleFade it shrinks and fades like an alert.
    const bool slides = transition_ == PopupTransition::fade && style_ == PopupStyle::sheet;
    const double duration = transition_ == PopupTransition::scaleFade ? kScaleFadeDuration : kFadeDuration;
    const double leavingScale = transition_ == PopupTransition::scaleFade ? kScaleFadeSmallest : kFadeAlertLeavingScale;
    const double height = popup.bounds().height();
    View::animate(duration, [&popup, &dim, slides, leavingScale, height] {
        dim.setAlpha(0);
        if (slides) {
            popup.setTransform(AffineTransform::makeTranslation(0, height));
        } else {
            popup.setAlpha(0);
            popup.setTransform(scaled(leavingScale));
        }
    }, [done = std::move(done)](bool) { done(); });
}

void PopupController::dismissPopup(bool animated, std::function<void()> completion) {
    const auto presenting = presentingViewController();
    if (!presenting || leaving_ || isBeingDismissed()) return;
    // Set before the exit starts, so that further taps return above and presentFrom() queues new
    // pop-ups.
    leaving_ = true;
    // This strong pointer keeps the controller alive through the exit and until the dismissal has
    // finished.
    const auto self = std::static_pointer_cast<PopupController>(shared_from_this());
    auto leave = [self, completion = std::move(completion)]() mutable {
        // Dismissed through the screen that presented it, so that a pop-up
        // shown over this one goes too, and this one rather than only that.
        const auto from = self->presentingViewController();
        // Something else may have taken the controller away during the exit, which leaves nothing
        // to dismiss.
        if (!from) return;
        from->dismissViewController(false, [self, from, completion = std::move(completion)] {
            if (completion) completion();
            // The list is emptied before the loop, so nothing that happens while presenting can
            // change what is being walked. If the screen underneath is itself a leaving pop-up,
            // presentFrom() queues them there in turn.
            for (auto& [waiting, animates] : std::exchange(self->waitingToPresent_, {})) {
                waiting->presentFrom(*from, animates);
            }
        });
    };
    if (animated) {
        playExit(std::move(leave));
    } else {
        leave();
    }
}

void PopupController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Still presented: only covered by a screen presented over it.
    if (presentingViewController()) return;
    keyboardShowToken_.reset();
    keyboardHideToken_.reset();
    // Moved out and cleared before the call, so it can't run twice and may set a new handler
    // itself. A moved-from std::function has no specified content, hence the explicit null.
    if (auto handler = std::move(hideHandler_)) {
        hideHandler_ = nullptr;
        handler(*popupView_);
    }
}

// The pop-up is a direct child of the controller's root view, so the superview's owner is the
// candidate. The identity check turns away other children of that root, such as the dim view.
std::shared_ptr<PopupController> PopupController::presenterOf(const View& view) {
    const auto superview = view.superview();
    const auto owner = superview ? ViewController::ofView(*superview) : nullptr;
    auto presenter = std::dynamic_pointer_cast<PopupController>(owner);
    if (!presenter || presenter->popupView_.get() != &view) return nullptr;
    return presenter;
}

void PopupController::hidePresenterOf(const View& view) {
    if (const auto presenter = presenterOf(view)) presenter->dismissPopup(true, presenter->dismissCompletion_);
}

void PopupController::backgroundTapped() {
    if (dismissesOnBackgroundTap_) dismissPopup(true, dismissCompletion_);
}

void PopupController::keyboardWillShow(const core::Notification& notification) {
    if (!notification.userInfo.contains(Keyboard::kFrameEndUserInfoKey)) return;
    const double keyboardTop = Keyboard::frameFromValue(notification.userInfo[Keyboard::kFrameEndUserInfoKey]).minY();
    const double lifted = keyboardLift_;
    // Measures the resting place with the lift set to 0; otherwise a second notification would add
    // its lift to the first. The old lift is put back so that the comparison below can skip a
    // needless move.
    keyboardLift_ = 0;
    const double bottom = popupFrame().maxY();
    keyboardLift_ = lifted;
    // With the alert's bottom at 622, the keyboard's top at 508 and a top inset of 47, the lift is
    // 622 - (508 - 47) = 161. The bottom then stands at 461, one inset above the keyboard. A
    // keyboard that starts below the alert gives no lift.
    const double lift = keyboardTop > bottom ? 0 : bottom - (keyboardTop - Screen::main().safeAreaInsets().top);
    if (lift != keyboardLift_) moveForKeyboard(lift);
}

void PopupController::keyboardWillHide() {
    if (keyboardLift_ != 0) moveForKeyboard(0);
}

void PopupController::moveForKeyboard(double lift) {
    // Stored before the animation because popupFrame() reads it, and later layout passes then keep
    // the pop-up lifted.
    keyboardLift_ = lift;
    View::animate(kKeyboardMoveDuration, [this] { popupView_->setCenter(popupFrame().center()); });
}

}  // namespace ui
