/*
 * Draws one tab from three sources: its item, the bar's appearance and its own selected state. A
 * change in any of them runs refresh(), which sets all the contents and colours again and asks for
 * layout; layoutSubviews then places the parts. The button observes its item from construction to
 * destruction.
 */
#include "ui/controller/TabBarButton.h"

#include "ui/controller/TabBarItem.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kBadgePadding = 5;

// A null image stays null, and one drawn in its own colours is returned untouched; others are
// tinted.
ImagePtr shownImage(const ImagePtr& image, const Color& tint) {
    if (!image || image->renderingMode() == RenderingMode::alwaysOriginal) return image;
    return image->withTintColor(tint);
}

}  // namespace

TabBarButton::TabBarButton(std::shared_ptr<TabBarItem> item)
    : item_(std::move(item)), imageView_(std::make_shared<ImageView>()), titleLabel_(std::make_shared<Label>()),
      badgeLabel_(std::make_shared<Label>()), badgeDot_(std::make_shared<View>()) {
    for (const auto& part : std::initializer_list<std::shared_ptr<View>>{imageView_, titleLabel_, badgeLabel_, badgeDot_}) {
        // Touches pass through the parts to the button itself, which handles the tap.
        part->setUserInteractionEnabled(false);
        addSubview(part);
    }
    imageView_->setContentMode(ContentMode::scaleAspectFit);
    titleLabel_->setTextAlignment(TextAlignment::center);
    badgeLabel_->setTextAlignment(TextAlignment::center);
    badgeLabel_->setFont(Font::system(13));
    badgeLabel_->setTextColor(Color::white());
    badgeLabel_->setClipsToBounds(true);
    badgeLabel_->layer()->setCornerRadius(kBadgeHeight / 2);
    badgeDot_->setClipsToBounds(true);
    // The item may outlive the button, which stops observing when it goes.
    observer_ = item_->addObserver([this](const TabBarItem&) { refresh(); });
    // The observer hears only later changes, so the first contents are filled in here.
    refresh();
}

// The observer captures a bare pointer to this button, so it must be gone before the button is.
TabBarButton::~TabBarButton() { item_->removeObserver(observer_); }

void TabBarButton::setAppearance(const TabBarAppearance& appearance) {
    appearance_ = appearance;
    refresh();
}

void TabBarButton::stateDidChange() { refresh(); }

void TabBarButton::refresh() {
    const bool selected = isSelected();
    const Color tint = selected ? appearance_.tintColor : appearance_.unselectedItemTintColor;
    // A selected tab without a selected image keeps its normal one, in the selected tint.
    const ImagePtr& image = selected && item_->selectedImage() ? item_->selectedImage() : item_->image();
    imageView_->setImage(shownImage(image, tint));
    titleLabel_->setText(item_->title().value_or(""));
    titleLabel_->setFont(appearance_.titleFont);
    // Each title colour falls back to the tint for the same state, so an unset colour makes title
    // and tinted image match.
    titleLabel_->setTextColor(selected ? appearance_.selectedTitleColor.value_or(tint)
                                       : appearance_.titleColor.value_or(tint));
    // What counts is whether there is a value: an empty string still shows a badge, without text.
    badgeLabel_->setHidden(!item_->badgeValue());
    badgeLabel_->setText(item_->badgeValue().value_or(""));
    badgeLabel_->setBackgroundColor(item_->badgeColor());
    badgeDot_->setHidden(!item_->showsBadgeDot());
    badgeDot_->setBackgroundColor(item_->badgeColor());
    badgeDot_->layer()->setCornerRadius(item_->badgeDotDiameter() / 2);
    // The badge's width follows its text and the dot's frame its diameter, so new contents may
    // need new frames.
    setNeedsLayout();
}

Rect TabBarButton::imageFrame() const {
    return {(bounds().width() - kImageSize.width) / 2, kImageTop, kImageSize.width, kImageSize.height};
}

void TabBarButton::layoutSubviews() {
    Control::layoutSubviews();
    const Rect image = imageFrame();
    imageView_->setFrame(image);
    titleLabel_->setFrame({0, kTitleTop, bounds().width(), kTitleHeight});
    // Text plus 5 points on each side, but never narrower than high, so that a short value gets a
    // circle: text 30 wide asks for 40.
    const double badgeWidth =
        std::max(kBadgeHeight, badgeLabel_->sizeThatFits({0, kBadgeHeight}).width + 2 * kBadgePadding);
    // Starts a quarter of the image's width right of its centre, with a third of the badge above
    // the image's top.
    badgeLabel_->setFrame({image.midX() + kImageSize.width / 4, image.minY() - kBadgeHeight / 3, badgeWidth,
                           kBadgeHeight});
    const double dot = item_->badgeDotDiameter();
    // Centres the dot on the image's top right corner: with the corner at (50, 6), a dot of 8
    // starts at (46, 2).
    badgeDot_->setFrame({image.maxX() - dot / 2, image.minY() - dot / 2, dot, dot});
}

}  // namespace ui
