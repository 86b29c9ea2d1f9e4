/*
 * Builds an alert box from labels, buttons and thin separators and keeps its height fitted to
 * them. Adding an action or changing the style ends in fitHeight(), which sets the frame and asks
 * for a layout pass, and layoutSubviews() then places the parts. Both take the top of the buttons
 * from headerHeight(), so the measured height and the drawn rows agree. The lists of actions,
 * buttons and separators grow together in addAction() and share one index. A tap goes from the
 * button to actionTapped(), which lets the presenting controller dismiss before the action runs.
 */
#include "ui/kit/PopupAlertView.h"

#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/kit/PopupController.h"
#include "ui/view/Layer.h"

namespace ui {

namespace {

const Color kSeparatorColor = Color::rgb255(60, 60, 67, 0.29);
const Color kDestructiveColor = Color::rgb255(255, 59, 48);

// Missing and empty text both give null, so the rest of the class decides by the pointer whether a
// title or message takes up room.
std::shared_ptr<Label> makeLabel(const std::optional<std::string>& text, const Font& font) {
    if (!text || text->empty()) return nullptr;
    auto label = std::make_shared<Label>();
    label->setText(*text);
    label->setFont(font);
    label->setTextAlignment(TextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

double fittedHeight(const std::shared_ptr<Label>& label, double width) {
    return label ? label->sizeThatFits({width, 0}).height : 0;
}

}  // namespace

// The fonts here repeat the defaults of Style, so the box matches style_ before setStyle() is ever
// called. With no text and no buttons the height comes to 16 + 16 = 32.
PopupAlertView::PopupAlertView(std::optional<std::string> title, std::optional<std::string> message)
    : View(Rect{0, 0, kWidth, 0}),
      titleLabel_(makeLabel(title, Font::system(17, FontWeight::semibold))),
      messageLabel_(makeLabel(message, Font::system(13))) {
    setBackgroundColor(Color::white());
    layer()->setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
    if (titleLabel_) addSubview(titleLabel_);
    if (messageLabel_) addSubview(messageLabel_);
    fitHeight();
}

void PopupAlertView::addAction(const std::shared_ptr<AlertAction>& action) {
    if (!action) return;
    actions_.push_back(action);
    auto button = std::make_shared<Button>();
    button->setTitle(action->title(), ControlState::normal);
    styleButton(*button, *action);
    // The view owns the button and the button owns this handler, so a strong pointer to the view
    // would form a cycle and keep all of them alive.
    const auto weakSelf = core::weakSelf(this);
    button->addTarget(
        [weakSelf, action](Control&) {
            if (const auto self = weakSelf.lock()) self->actionTapped(action);
        },
        ControlEvents::touchUpInside);
    addSubview(button);
    buttons_.push_back(std::move(button));
    // A separator is made in the filled style too, where layoutFilledButtons() hides it, because
    // layout reads separators_ with the index of buttons_.
    auto separator = std::make_shared<View>();
    separator->setBackgroundColor(kSeparatorColor);
    addSubview(separator);
    separators_.push_back(std::move(separator));
    fitHeight();
}

void PopupAlertView::setStyle(Style style) {
    style_ = std::move(style);
    // The new width must be in the frame before fitHeight() runs, since that copies the frame and
    // changes the height alone.
    Rect frame = this->frame();
    frame.size.width = style_.width;
    setFrame(frame);
    layer()->setCornerRadius(style_.cornerRadius);
    if (titleLabel_) titleLabel_->setFont(style_.titleFont);
    if (messageLabel_) messageLabel_->setFont(style_.messageFont);
    for (std::size_t i = 0; i < buttons_.size(); ++i) styleButton(*buttons_[i], *actions_[i]);
    fitHeight();
}

void PopupAlertView::styleButton(Button& button, const AlertAction& action) const {
    const bool cancel = action.style() == AlertActionStyle::cancel;
    // A filled style decides the whole look of the button and returns early, so the system colours
    // below don't replace its title colour and font.
    if (const auto& filled = style_.filledButtons) {
        button.setTitleColor(filled->titleColor, ControlState::normal);
        button.titleLabel()->setFont(filled->font);
        button.setBackgroundColor(cancel ? filled->cancelBackground : filled->defaultBackground);
        button.layer()->setCornerRadius(filled->cornerRadius);
        button.setClipsToBounds(true);
        return;
    }
    button.setTitleColor(action.style() == AlertActionStyle::destructive ? kDestructiveColor : SystemColor::blue(),
                         ControlState::normal);
    button.titleLabel()->setFont(Font::system(17, cancel ? FontWeight::semibold : FontWeight::regular));
}

// With a title 20 high and a message 32 high this gives 16 + 20 + 4 + 32 + 16 = 88. The default
// filled style puts 20 instead of 16 under the text, which makes 92. The gap of 4 counts only
// between two texts that both have a height.
double PopupAlertView::headerHeight() const {
    const double textWidth = style_.width - 2 * kPadding;
    const double title = fittedHeight(titleLabel_, textWidth);
    const double message = fittedHeight(messageLabel_, textWidth);
    const double spacing = title > 0 && message > 0 ? kTitleMessageSpacing : 0;
    const double belowText = style_.filledButtons ? style_.filledButtons->topSpacing : kPadding;
    return kPadding + title + spacing + message + belowText;
}

// With a header of 88, two plain buttons share one row and give 88 + 44 = 132, while three are
// stacked and give 88 + 132 = 220. Filled buttons take a single row whatever their number, with
// padding below it.
void PopupAlertView::fitHeight() {
    Rect frame = this->frame();
    if (const auto& filled = style_.filledButtons) {
        frame.size.height = headerHeight() + (buttons_.empty() ? 0 : filled->height + kPadding);
    } else {
        const double rows = buttonsInARow() ? 1 : static_cast<double>(buttons_.size());
        frame.size.height = headerHeight() + rows * kButtonHeight;
    }
    setFrame(frame);
    // Asked for explicitly because the frame may not change: going from one plain button to two
    // keeps a single row and the same height, yet both buttons need new frames.
    setNeedsLayout();
    // On screen, the presenter places the grown view again.
    if (const auto parent = superview()) parent->setNeedsLayout();
}

void PopupAlertView::layoutSubviews() {
    View::layoutSubviews();
    const double width = bounds().width();
    const double textWidth = width - 2 * kPadding;
    double y = kPadding;
    if (titleLabel_) {
        const double height = fittedHeight(titleLabel_, textWidth);
        titleLabel_->setFrame({kPadding, y, textWidth, height});
        // The gap follows the same rule as in headerHeight(); if the two differed, the message
        // would run into the buttons or stand off from them.
        y += height + (messageLabel_ ? kTitleMessageSpacing : 0);
    }
    if (messageLabel_) messageLabel_->setFrame({kPadding, y, textWidth, fittedHeight(messageLabel_, textWidth)});

    const double top = headerHeight();
    if (style_.filledButtons) {
        layoutFilledButtons(top);
        return;
    }
    const double line = 1 / 3.0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttonsInARow()) {
            const double half = width / 2;
            buttons_[i]->setFrame({half * static_cast<double>(i), top, half, kButtonHeight});
            // In a row the first separator runs across the top of both buttons and the second
            // stands upright between them, at x = 135 in a box 270 wide. In a stack each one lies
            // on the top edge of its own button.
            separators_[i]->setFrame(i == 0 ? Rect{0, top, width, line} : Rect{half, top, line, kButtonHeight});
        } else {
            const double rowTop = top + kButtonHeight * static_cast<double>(i);
            buttons_[i]->setFrame({0, rowTop, width, kButtonHeight});
            separators_[i]->setFrame({0, rowTop, width, line});
        }
    }
}

// Two buttons in a box 270 wide with the default style get (270 - 32 - 20) / 2 = 109 each. The
// second starts at 16 + 129 = 145 and ends at 254, one padding short of the edge. With no buttons
// the division is by zero, but the loop doesn't run and the result goes unused.
void PopupAlertView::layoutFilledButtons(double top) {
    const auto& filled = *style_.filledButtons;
    const double count = static_cast<double>(buttons_.size());
    const double width = (bounds().width() - 2 * kPadding - filled.spacing * (count - 1)) / count;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame({kPadding + (width + filled.spacing) * static_cast<double>(i), top, width, filled.height});
        separators_[i]->setHidden(true);
    }
}

void PopupAlertView::actionTapped(const std::shared_ptr<AlertAction>& action) {
    const auto presenter = PopupController::presenterOf(*this);
    if (!presenter) {
        action->perform();
        return;
    }
    // The action runs as the completion, after the pop-up has gone. While the pop-up is already
    // leaving, dismissPopup() ignores the call, so a second tap doesn't run an action again.
    presenter->dismissPopup(true, [action] { action->perform(); });
}

}  // namespace ui
