#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class View;

// plain shows a regular title, done a bold one.
enum class BarButtonItemStyle { plain, done };

// A button of a navigation bar: a title or an image that runs an action
// when tapped, or a view of the screen's own (a custom view handles its
// own touches). The bar builds the button from the item when it shows it.
class BarButtonItem {
public:
    using Action = std::function<void()>;

    BarButtonItem(std::string title, BarButtonItemStyle style, Action action);
    BarButtonItem(ImagePtr image, BarButtonItemStyle style, Action action);
    explicit BarButtonItem(std::shared_ptr<View> customView);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image) { image_ = std::move(image); }
    const std::shared_ptr<View>& customView() const { return customView_; }
    BarButtonItemStyle style() const { return style_; }
    // Nothing: the bar's tint colour.
    const std::optional<Color>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<Color> color) { tintColor_ = color; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Runs the action, if the item has one and is enabled.
    void perform() const;

private:
    std::optional<std::string> title_;
    ImagePtr image_;
    std::shared_ptr<View> customView_;
    BarButtonItemStyle style_ = BarButtonItemStyle::plain;
    std::optional<Color> tintColor_;
    bool enabled_ = true;
    Action action_;
};

}  // namespace ui
