/*
 * Keeps actions and text fields as plain lists and builds the views that show them once the view
 * is loaded. Each added action or field goes through rebuild, which makes the buttons anew in
 * display order and asks for layout. The layout pass then stacks header, fields and buttons from
 * the top with a running y, whose final value is the height of the box. A tap goes through
 * actionTapped, which dismisses first and performs the action as the dismissal's completion.
 */
#include "ui/controller/AlertController.h"

#include "core/Log.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kPadding = 16;
constexpr double kHeaderSpacing = 4;
constexpr double kFieldSpacing = 4;
constexpr double kAlertCornerRadius = 14;
constexpr double kSheetCornerRadius = 13;
constexpr double kSheetMargin = 8;
const Color kDimColor = Color::black(0.4);
const Color kBoxColor = Color::white(0.97);
const Color kActionSeparatorColor = Color::rgb255(60, 60, 67, 0.29);
const Color kDestructiveTitleColor = Color::rgb255(255, 59, 48);

// An empty label counts as zero high, so that layoutHeader can leave out the spacing around it.
double labelHeightAt(const Label& label, double width) {
    return label.text().empty() ? 0 : label.sizeThatFits({width, 0}).height;
}

}  // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : style_(style), message_(std::move(message)) {
    setTitle(std::move(title));
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
}

std::shared_ptr<AlertAction> AlertController::cancelAction() const {
    const auto found =
        std::ranges::find_if(actions_, [](const auto& action) { return action->style() == AlertActionStyle::cancel; });
    return found == actions_.end() ? nullptr : *found;
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    if (!action) return;
    // Refused before it is stored, because cancelAction and orderedActions rely on there being a
    // single cancel action.
    if (action->style() == AlertActionStyle::cancel && cancelAction()) {
        core::Log::warning("AlertController", "an alert holds one cancel action at most");
        return;
    }
    actions_.push_back(action);
    rebuild();
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    if (style_ != AlertControllerStyle::alert) {
        core::Log::warning("AlertController", "text fields belong on alerts, not on action sheets");
        return;
    }
    auto field = std::make_shared<TextField>();
    field->setBorderStyle(TextField::BorderStyle::line);
    field->setFont(Font::system(13));
    // Runs after the default border and font are set, so the caller's settings win.
    if (configure) configure(*field);
    textFields_.push_back(std::move(field));
    rebuild();
}

std::vector<std::shared_ptr<AlertAction>> AlertController::orderedActions() const {
    std::vector<std::shared_ptr<AlertAction>> ordered;
    for (const auto& action : actions_) {
        if (action->style() != AlertActionStyle::cancel) ordered.push_back(action);
    }
    if (const auto cancel = cancelAction()) {
        // The count includes the cancel action. Added as Cancel, OK or as OK, Cancel, an alert
        // shows Cancel, OK and a sheet OK, Cancel; with Cancel, A, B both styles show A, B,
        // Cancel.
        const bool leftOfTwo = style_ == AlertControllerStyle::alert && actions_.size() == 2;
        ordered.insert(leftOfTwo ? ordered.begin() : ordered.end(), cancel);
    }
    return ordered;
}

std::shared_ptr<Button> AlertController::buttonForAction(const AlertAction& action) const {
    // Matches by address, so an equal-looking copy of an action finds no button. Before the view
    // is loaded buttons_ is empty and the answer is null.
    const auto found = std::ranges::find_if(buttons_, [&](const auto& entry) { return entry.first.get() == &action; });
    return found == buttons_.end() ? nullptr : found->second;
}

// Views

void AlertController::loadView() {
    ViewController::loadView();
    view()->setBackgroundColor(kDimColor);
    box_ = std::make_shared<View>();
    box_->setBackgroundColor(kBoxColor);
    box_->setClipsToBounds(true);
    view()->addSubview(box_);
    titleLabel_ = std::make_shared<Label>();
    messageLabel_ = std::make_shared<Label>();
    for (const auto& label : {titleLabel_, messageLabel_}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(TextAlignment::center);
        box_->addSubview(label);
    }
    const bool alert = style_ == AlertControllerStyle::alert;
    titleLabel_->setFont(Font::system(alert ? 17 : 13, FontWeight::semibold));
    messageLabel_->setFont(Font::system(13));
    if (!alert) {
        titleLabel_->setTextColor(SystemColor::gray());
        messageLabel_->setTextColor(SystemColor::gray());
        cancelBox_ = std::make_shared<View>();
        cancelBox_->setBackgroundColor(Color::white());
        cancelBox_->setClipsToBounds(true);
        cancelBox_->layer()->setCornerRadius(kSheetCornerRadius);
        view()->addSubview(cancelBox_);
    }
    box_->layer()->setCornerRadius(alert ? kAlertCornerRadius : kSheetCornerRadius);
    // Comes last because it needs the labels and boxes made above; it shows the actions and fields
    // that were added before the view was loaded.
    rebuild();
}

void AlertController::rebuild() {
    // Before loading there are no labels or boxes to fill; loadView calls this again when there
    // are.
    if (!isViewLoaded()) return;
    titleLabel_->setText(title().value_or(""));
    messageLabel_->setText(message_.value_or(""));
    // The fields themselves are kept, with what was typed in them, while the buttons below are
    // thrown away and made again.
    for (const auto& field : textFields_) box_->addSubview(field);
    for (const auto& [action, button] : buttons_) button->removeFromSuperview();
    buttons_.clear();
    for (const auto& action : orderedActions()) buttons_.emplace_back(action, makeButton(action));
    view()->setNeedsLayout();
}

std::shared_ptr<Button> AlertController::makeButton(const std::shared_ptr<AlertAction>& action) {
    auto button = std::make_shared<Button>();
    button->setTitle(action->title(), ControlState::normal);
    const bool cancel = action->style() == AlertActionStyle::cancel;
    button->setTitleColor(action->style() == AlertActionStyle::destructive ? kDestructiveTitleColor : SystemColor::blue(),
                          ControlState::normal);
    button->setTitleColor(SystemColor::placeholderGray(), ControlState::disabled);
    const double size = style_ == AlertControllerStyle::alert ? 17 : 20;
    button->titleLabel()->setFont(Font::system(size, cancel ? FontWeight::semibold : FontWeight::regular));
    button->setEnabled(action->isEnabled());
    // Held weakly so that the button does not keep the action alive; buttons_ and actions_ do
    // that.
    std::weak_ptr<AlertAction> weakAction = action;
    button->addTarget(
        [this, weakAction](Control&) {
            if (const auto tapped = weakAction.lock()) actionTapped(tapped);
        },
        ControlEvents::touchUpInside);
    // cancelBox_ exists on sheets only, so an alert's cancel button goes into box_ with the
    // others.
    const bool inCancelBox = cancel && cancelBox_;
    (inCancelBox ? cancelBox_ : box_)->addSubview(button);
    return button;
}

void AlertController::actionTapped(const std::shared_ptr<AlertAction>& action) {
    // The action is asked again because the button took its enabled state when it was made.
    // Ignoring taps during the dismissal keeps a quick second tap from running another handler.
    if (!action->isEnabled() || isBeingDismissed()) return;
    // The completion holds the action itself, so the action lives until its handler has run even
    // if the alert is released first.
    dismissViewController(true, [action] { action->perform(); });
}

void AlertController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (!textFields_.empty()) textFields_.front()->becomeFirstResponder();
}

// Layout

std::shared_ptr<View> AlertController::separator(View& parent, const Rect& frame) {
    auto line = std::make_shared<View>(frame);
    line->setBackgroundColor(kActionSeparatorColor);
    // Keeps the line from taking touches meant for the button it overlaps.
    line->setUserInteractionEnabled(false);
    parent.addSubview(line);
    // Remembered so that the next layout pass can remove it.
    separators_.push_back(line);
    return line;
}

// With width 270, a title 20 high, a message 32 high and one field, starting at 0: the title sits
// at 16, the message at 40, the field at 80, and the answer is 108 + 16 = 124. With no text and no
// fields the answer stays 0, which layoutSheet uses to leave out the first line.
double AlertController::layoutHeader(double width, double y) {
    const double textWidth = width - 2 * kPadding;
    const double titleHeight = labelHeightAt(*titleLabel_, textWidth);
    const double messageHeight = labelHeightAt(*messageLabel_, textWidth);
    if (titleHeight + messageHeight > 0 || !textFields_.empty()) y += kPadding;
    titleLabel_->setFrame({kPadding, y, textWidth, titleHeight});
    y += titleHeight;
    if (titleHeight > 0 && messageHeight > 0) y += kHeaderSpacing;
    messageLabel_->setFrame({kPadding, y, textWidth, messageHeight});
    y += messageHeight;
    for (const auto& field : textFields_) {
        y += kFieldSpacing * 2;
        field->setFrame({kPadding, y, textWidth, kTextFieldHeight});
        y += kTextFieldHeight;
    }
    if (y > 0) y += kPadding;
    return y;
}

void AlertController::layoutChildViews() {
    // Each pass makes its lines anew, so the old ones must go first or they would pile up with
    // every layout.
    for (const auto& line : separators_) line->removeFromSuperview();
    separators_.clear();
    if (style_ == AlertControllerStyle::alert) {
        layoutAlert();
    } else {
        layoutSheet();
    }
}

void AlertController::layoutAlert() {
    const Rect area = view()->bounds();
    const double width = kAlertWidth;
    double y = layoutHeader(width, 0);
    // One device pixel in points: 0.5 at a scale of 2.
    const double hairline = 1 / Screen::main().scale();
    // Relies on orderedActions having put a cancel action first, which makes it the left button.
    if (buttons_.size() == 2) {
        separator(*box_, {0, y, width, hairline});
        separator(*box_, {width / 2, y, hairline, kAlertButtonHeight});
        buttons_[0].second->setFrame({0, y, width / 2, kAlertButtonHeight});
        buttons_[1].second->setFrame({width / 2, y, width / 2, kAlertButtonHeight});
        y += kAlertButtonHeight;
    } else {
        for (const auto& [action, button] : buttons_) {
            separator(*box_, {0, y, width, hairline});
            button->setFrame({0, y, width, kAlertButtonHeight});
            y += kAlertButtonHeight;
        }
    }
    // Centred only now that y holds the full height: a header of 124 and two buttons make 168, so
    // in an area 800 high the box starts at 316.
    box_->setFrame({(area.width() - width) / 2, (area.height() - y) / 2, width, y});
}

void AlertController::layoutSheet() {
    const Rect area = view()->bounds();
    const EdgeInsets safe = safeAreaInsets();
    // The shorter side sets the width, so the sheet does not stretch in landscape: an area of 812
    // by 375 gives 359, centred at x 226.5.
    const double width = std::min(area.width(), area.height()) - 2 * kSheetMargin;
    const double hairline = 1 / Screen::main().scale();
    double y = layoutHeader(width, 0);
    std::shared_ptr<Button> cancelButton;
    for (const auto& [action, button] : buttons_) {
        // The button's parent, chosen in makeButton, tells the cancel button apart; it is placed
        // after the loop.
        if (button->superview() == cancelBox_) {
            cancelButton = button;
            continue;
        }
        if (y > 0) separator(*box_, {0, y, width, hairline});
        button->setFrame({0, y, width, kSheetButtonHeight});
        y += kSheetButtonHeight;
    }
    const double x = (area.width() - width) / 2;
    // Works upwards from the bottom edge. With height 812 and a safe inset of 34, bottom is 778;
    // the cancel box takes 721 to 778, and after the margin the main box ends at 713. Without a
    // cancel button it ends at 778.
    double bottom = area.height() - std::max(safe.bottom, kSheetMargin);
    cancelBox_->setHidden(!cancelButton);
    if (cancelButton) {
        cancelButton->setFrame({0, 0, width, kSheetButtonHeight});
        cancelBox_->setFrame({x, bottom - kSheetButtonHeight, width, kSheetButtonHeight});
        bottom -= kSheetButtonHeight + kSheetMargin;
    }
    box_->setFrame({x, bottom - y, width, y});
}

}  // namespace ui
