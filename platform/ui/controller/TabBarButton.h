#pragma once

#include "ui/controller/TabBarAppearance.h"
#include "ui/controls/Control.h"

#include <memory>

namespace ui {

class ImageView;
class Label;
class TabBarItem;

// One tab in a tab bar: the item's image over its title, the selected image
// while selected, and the item's badge (a capsule with the badge text, or a
// dot) at the image's top right. It follows changes to the item.
class TabBarButton : public Control {
public:
    static constexpr Size kImageSize{25, 25};
    static constexpr double kImageTop = 7;
    static constexpr double kTitleTop = 35;
    static constexpr double kTitleHeight = 12;
    static constexpr double kBadgeHeight = 18;

    explicit TabBarButton(std::shared_ptr<TabBarItem> item);
    ~TabBarButton() override;

    const std::shared_ptr<TabBarItem>& item() const { return item_; }
    void setAppearance(const TabBarAppearance& appearance);

    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<Label>& badgeLabel() const { return badgeLabel_; }
    const std::shared_ptr<View>& badgeDot() const { return badgeDot_; }

    void layoutSubviews() override;

protected:
    void stateDidChange() override;

private:
    // Shows the item as the current state wants it.
    void refresh();
    Rect imageFrame() const;

    std::shared_ptr<TabBarItem> item_;
    int observer_ = 0;
    TabBarAppearance appearance_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> badgeLabel_;
    std::shared_ptr<View> badgeDot_;
};

}  // namespace ui
