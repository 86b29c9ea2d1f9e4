#pragma once

#include "ui/controller/TabBarAppearance.h"
#include "ui/view/View.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ImageView;
class TabBarButton;
class TabBarItem;

// The bar of tabs along the bottom of a tab bar controller: one button per
// item, side by side in equal widths, the selected one highlighted. A tap
// on a button is reported through the selection handler; the controller
// decides whether the selection changes. Other views may be added to the
// bar (the bar only places its own buttons).
class TabBar : public View {
public:
    // Without the home indicator's inset, which the bar adds below its buttons.
    static constexpr double kHeight = 49;

    TabBar();

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
    // The selected item's index; none with no items.
    std::size_t selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(std::size_t index);
    void setSelectionHandler(std::function<void(std::size_t index)> handler) { handler_ = std::move(handler); }

    const TabBarAppearance& standardAppearance() const { return appearance_; }
    void setStandardAppearance(const TabBarAppearance& appearance);
    bool isTranslucent() const { return appearance_.translucent; }

    // The buttons, in the items' order.
    const std::vector<std::shared_ptr<TabBarButton>>& buttons() const { return buttons_; }

    void layoutSubviews() override;

private:
    void applyAppearance();

    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::vector<std::shared_ptr<TabBarButton>> buttons_;
    std::size_t selectedIndex_ = 0;
    std::function<void(std::size_t)> handler_;
    TabBarAppearance appearance_;
    std::shared_ptr<ImageView> shadow_;
};

}  // namespace ui
