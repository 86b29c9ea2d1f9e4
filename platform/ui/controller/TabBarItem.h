#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ui {

// What a tab shows in the tab bar: a title, an image and the image while
// selected, a tag that names the tab wherever its index would be fragile,
// and a badge: a text in a red capsule (badgeValue), or a plain dot.
// Observers hear every change, after it is made.
class TabBarItem {
public:
    using Observer = std::function<void(const TabBarItem&)>;

    static constexpr double kDefaultDotDiameter = 8;

    TabBarItem() = default;
    TabBarItem(std::optional<std::string> title, ImagePtr image, ImagePtr selectedImage, int tag = 0);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image);
    // Nothing: the image, tinted with the selection colour.
    const ImagePtr& selectedImage() const { return selectedImage_; }
    void setSelectedImage(ImagePtr image);
    int tag() const { return tag_; }
    void setTag(int tag);

    // Nothing hides the capsule; an empty text shows a small one.
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value);
    const Color& badgeColor() const { return badgeColor_; }
    void setBadgeColor(const Color& color);
    // The dot shows at the image's top right corner, whatever badgeValue says.
    bool showsBadgeDot() const { return showsBadgeDot_; }
    void setShowsBadgeDot(bool shows);
    double badgeDotDiameter() const { return badgeDotDiameter_; }
    void setBadgeDotDiameter(double diameter);

    int addObserver(Observer observer);
    void removeObserver(int key);

private:
    void changed();

    std::optional<std::string> title_;
    ImagePtr image_;
    ImagePtr selectedImage_;
    int tag_ = 0;
    std::optional<std::string> badgeValue_;
    Color badgeColor_ = Color::rgb255(255, 59, 48);
    bool showsBadgeDot_ = false;
    double badgeDotDiameter_ = kDefaultDotDiameter;
    std::map<int, Observer> observers_;
    int nextObserverKey_ = 1;
};

}  // namespace ui
