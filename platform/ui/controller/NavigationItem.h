#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class BarButtonItem;
class View;

// What a screen shows in the navigation bar while it is on top: a title (or
// a view in its place), buttons on the left and right, and the back button
// that the screens pushed after it show. Each screen has its own item.
//
// Observers hear every change, after it is made, so a bar that shows the
// item can follow it (and a screen can follow its own title).
class NavigationItem {
public:
    using Observer = std::function<void(const NavigationItem&)>;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    // Shown in place of the title.
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    // Left items replace the back button, unless leftItemsSupplementBackButton.
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // Right items run from the right edge inwards.
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool leftItemsSupplementBackButton() const { return leftItemsSupplementBackButton_; }
    void setLeftItemsSupplementBackButton(bool supplements);

    // The back button of the screens pushed after this one: its title (or
    // image) replaces this item's title there; an item with neither leaves
    // the bare back arrow.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // Keeps this screen's bar from showing a back button.
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);

    // Answers a key for removeObserver.
    int addObserver(Observer observer);
    void removeObserver(int key);

private:
    void changed();

    std::optional<std::string> title_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> leftItems_;
    std::vector<std::shared_ptr<BarButtonItem>> rightItems_;
    std::shared_ptr<BarButtonItem> backItem_;
    bool leftItemsSupplementBackButton_ = false;
    bool hidesBackButton_ = false;
    std::map<int, Observer> observers_;
    int nextObserverKey_ = 1;
};

}  // namespace ui
