#pragma once

#include "ui/controller/NavigationBarAppearance.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;
class Button;
class ImageView;
class Label;
class NavigationItem;

// The bar along the top of a navigation controller. It shows the item of the
// screen on top: the title (or the item's title view) in the middle, the
// item's left and right buttons, and a back button (an arrow, with the
// title that the screen below offers) unless the item hides it or has left
// buttons of its own. The bar follows changes to the item while it shows it.
//
// The background reaches up from the bar's top by topExtension, so that it
// also lies under the status bar.
class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;
    static constexpr double kMargin = 8;
    static constexpr double kItemSpacing = 8;

    // The look that new bars start with.
    static NavigationBarAppearance& defaultAppearance();

    NavigationBar();
    ~NavigationBar() override;

    const NavigationBarAppearance& standardAppearance() const { return appearance_; }
    void setStandardAppearance(const NavigationBarAppearance& appearance);
    // Shorthands for parts of the standard appearance. The bar tint colours
    // the bar where the appearance names no background colour of its own.
    const std::optional<Color>& barTintColor() const { return appearance_.barTintColor; }
    void setBarTintColor(std::optional<Color> color);
    void setTintColor(const Color& color);
    void setShadowImage(ImagePtr image);
    bool isTranslucent() const { return appearance_.translucent; }
    void setTranslucent(bool translucent);

    // The item on top and the one below it (none for the first screen).
    const std::shared_ptr<NavigationItem>& topItem() const { return topItem_; }
    const std::shared_ptr<NavigationItem>& backItem() const { return backItem_; }
    void setItems(std::shared_ptr<NavigationItem> topItem, std::shared_ptr<NavigationItem> backItem);

    // What a tap on the back button does (the navigation controller sets it).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    void setTopExtension(double extension);

    // The parts on show, for placing and for tests.
    const std::shared_ptr<Button>& backButton() const { return backButton_; }
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::vector<std::shared_ptr<View>>& leftItemViews() const { return leftViews_; }
    const std::vector<std::shared_ptr<View>>& rightItemViews() const { return rightViews_; }

    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

private:
    // Rebuilds the parts from the items.
    void reload();
    void applyAppearance();
    void clearItemViews();
    std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item);
    std::optional<std::string> backTitle() const;
    bool showsBackButton() const;
    // Places views side by side from x, to the right (step 1) or left (-1);
    // answers where the row ends.
    double placeRow(const std::vector<std::shared_ptr<View>>& views, double x, int step);

    NavigationBarAppearance appearance_;
    std::shared_ptr<ImageView> background_;
    std::shared_ptr<ImageView> shadow_;
    std::shared_ptr<Button> backButton_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<View>> leftViews_;
    std::vector<std::shared_ptr<View>> rightViews_;
    std::shared_ptr<NavigationItem> topItem_;
    std::shared_ptr<NavigationItem> backItem_;
    int topObserver_ = 0;
    std::function<void()> backAction_;
    double topExtension_ = 0;
};

}  // namespace ui
