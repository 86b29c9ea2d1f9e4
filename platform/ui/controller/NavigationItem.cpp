/*
 * Stores what one screen gives the bar and tells the observers after each setter has made its
 * change. Every setter ends in changed(), directly or through the list setter it forwards to, so
 * observers read the new values from the item passed to them. They are kept in a map by key, and
 * called in the order they were added.
 */
#include "ui/controller/NavigationItem.h"

#include "ui/controller/BarButtonItem.h"
#include "ui/view/View.h"

namespace ui {

void NavigationItem::setTitle(std::optional<std::string> title) {
    // Setting an equal title tells nobody, so an observer may set the same title again without
    // starting another round. The other setters have no such check and notify even for an
    // unchanged value.
    if (title == title_) return;
    title_ = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    changed();
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) {
    leftItems_ = std::move(items);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return leftItems_.empty() ? nullptr : leftItems_.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    // Replaces the whole left list, not just its first item; null empties it.
    setLeftBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) {
    rightItems_ = std::move(items);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return rightItems_.empty() ? nullptr : rightItems_.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    setRightBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setLeftItemsSupplementBackButton(bool supplements) {
    leftItemsSupplementBackButton_ = supplements;
    changed();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    backItem_ = std::move(item);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    changed();
}

int NavigationItem::addObserver(Observer observer) {
    // Keys only count up, so a removed observer's key is not handed out again.
    const int key = nextObserverKey_++;
    observers_.emplace(key, std::move(observer));
    return key;
}

void NavigationItem::removeObserver(int key) { observers_.erase(key); }

void NavigationItem::changed() {
    // An observer may remove itself (or another) while it is told.
    const auto observers = observers_;
    for (const auto& [key, observer] : observers) {
        // Looks in the live map, not the copy: an observer removed during the round is skipped,
        // and one added during it first hears the next change.
        if (observers_.contains(key)) observer(*this);
    }
}

}  // namespace ui
