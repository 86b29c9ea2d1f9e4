/*
 * Builds one button per item and keeps the buttons' selection, look and frames in step with the
 * bar's own. Taps go out through the handler with the button's index and change nothing here; the
 * selection moves when setSelectedIndex is called. A new appearance is applied to the bar and then
 * handed to every button.
 */
#include "ui/controller/TabBar.h"

#include "ui/controller/TabBarButton.h"
#include "ui/controller/TabBarItem.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/ImageView.h"
#include "ui/window/Screen.h"

namespace ui {

namespace {

const Color kTabBarHairlineColor = Color::black(0.3);

}  // namespace

TabBar::TabBar() : View(Rect(0, 0, Screen::main().bounds().width(), kHeight)), shadow_(std::make_shared<ImageView>()) {
    shadow_->setUserInteractionEnabled(false);
    addSubview(shadow_);
    applyAppearance();
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    items_ = std::move(items);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto button = std::make_shared<TabBarButton>(items_[i]);
        button->setAppearance(appearance_);
        // The index stays right because every change of items builds all the buttons anew.
        button->addTarget(
            [this, i](Control&) {
                if (handler_) handler_(i);
            },
            ControlEvents::touchUpInside);
        // Keeps the shadow in front of the buttons.
        insertSubviewBelow(button, shadow_.get());
        buttons_.push_back(std::move(button));
    }
    // Keeps the index while it still fits: 3 stays with five new items, but becomes 0 with two.
    // Setting it again also highlights the new button.
    setSelectedIndex(selectedIndex_ < items_.size() ? selectedIndex_ : 0);
    setNeedsLayout();
}

void TabBar::setSelectedIndex(std::size_t index) {
    // The index is not checked; one past the end leaves no button selected.
    selectedIndex_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setSelected(i == index);
}

void TabBar::setStandardAppearance(const TabBarAppearance& appearance) {
    appearance_ = appearance;
    applyAppearance();
    for (const auto& button : buttons_) button->setAppearance(appearance_);
    // The controller lays its screens out by the translucency.
    if (const auto parent = superview()) parent->setNeedsLayout();
}

void TabBar::applyAppearance() {
    setBackgroundColor(appearance_.backgroundColor);
    shadow_->setImage(appearance_.shadowImage);
    // The hairline is just a background colour, cleared when an image takes its place so that it
    // can't show through.
    shadow_->setBackgroundColor(appearance_.shadowImage ? std::nullopt : std::optional(kTabBarHairlineColor));
    setNeedsLayout();
}

void TabBar::layoutSubviews() {
    View::layoutSubviews();
    const double width = bounds().width();
    // Without an image the line is one device pixel: a third of a point at scale 3.
    const double shadowHeight =
        appearance_.shadowImage ? appearance_.shadowImage->size().height : 1 / Screen::main().scale();
    // The negative y puts the shadow just above the bar, outside its bounds.
    shadow_->setFrame({0, -shadowHeight, width, shadowHeight});
    // No buttons would mean dividing by zero below.
    if (buttons_.empty()) return;
    const double buttonWidth = width / static_cast<double>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Uses kHeight rather than the bar's own height, so extra height stays free below the
        // buttons. In a bar 400 wide with five items, each gets 80 and the third starts at 160.
        buttons_[i]->setFrame({buttonWidth * static_cast<double>(i), 0, buttonWidth, kHeight});
    }
}

}  // namespace ui
