/*
 * Stores what one tab shows; each setter writes its value before changed() calls the observers, so
 * they read the new state.
 */
#include "ui/controller/TabBarItem.h"

namespace ui {

TabBarItem::TabBarItem(std::optional<std::string> title, ImagePtr image, ImagePtr selectedImage, int tag)
    : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage)), tag_(tag) {}

void TabBarItem::setTitle(std::optional<std::string> title) {
    // An equal title tells nobody; the other setters notify even when the value stays the same.
    if (title == title_) return;
    title_ = std::move(title);
    changed();
}

void TabBarItem::setImage(ImagePtr image) {
    image_ = std::move(image);
    changed();
}

void TabBarItem::setSelectedImage(ImagePtr image) {
    selectedImage_ = std::move(image);
    changed();
}

void TabBarItem::setTag(int tag) {
    tag_ = tag;
    changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> value) {
    badgeValue_ = std::move(value);
    changed();
}

void TabBarItem::setBadgeColor(const Color& color) {
    badgeColor_ = color;
    changed();
}

void TabBarItem::setShowsBadgeDot(bool shows) {
    showsBadgeDot_ = shows;
    changed();
}

void TabBarItem::setBadgeDotDiameter(double diameter) {
    badgeDotDiameter_ = diameter;
    changed();
}

int TabBarItem::addObserver(Observer observer) {
    const int key = nextObserverKey_++;
    observers_.emplace(key, std::move(observer));
    return key;
}

void TabBarItem::removeObserver(int key) { observers_.erase(key); }

void TabBarItem::changed() {
    // The loop runs over a copy because an observer may add or remove observers. One removed
    // during the round is skipped by the contains check, and one added first hears the next
    // change.
    const auto observers = observers_;
    for (const auto& [key, observer] : observers) {
        if (observers_.contains(key)) observer(*this);
    }
}

}  // namespace ui
