#pragma once

#include "ui/controller/ViewController.h"
#include "ui/graphics/Color.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCommonCustomTitleVW;

namespace ui {
class ScrollView;
}

// How a screen colours the navigation bar when it is about to appear.
enum class PXMNavigationBarStyle : int {
    // The screen leaves the bar as the screen before it left it.
    none = 0,
    // The theme's navigation background colour.
    navigation = 1,
    // The theme's dark (secondary grey) background colour.
    dark = 2,
    // The colour of pxm_navigationBarBackgroundColor.
    custom = 3,
};

// The base of every screen: the theme background, one rule for colouring
// the navigation bar (chosen by the hooks below), an optional left-aligned
// title, portrait orientation, the page number of a paged list, and a
// first-load placeholder over the screen's lists.
//
// Screens build their views in a p_setupViews of their own and start their
// first request in p_request (lists: getListData or loadListData), both
// called from their own viewDidLoad after the base's.
class PXMBaseVC : public ui::ViewController {
public:
    PXMBaseVC() = default;
    ~PXMBaseVC() override;

    // The page of the screen's paged list: 1 once the view has loaded; list
    // screens set it to 1 to reload and add 1 to load the next page.
    std::size_t pageNo() const { return pageNo_; }
    void setPageNo(std::size_t pageNo) { pageNo_ = pageNo; }

    // The lists that show the first-load placeholder: unless set, on first
    // use the table and collection views among the direct subviews of the
    // screen's view, in subview order, kept from then on.
    const std::vector<std::shared_ptr<ui::ScrollView>>& skeletons();
    void setSkeletons(std::vector<std::shared_ptr<ui::ScrollView>> skeletons) { skeletons_ = std::move(skeletons); }
    // The placeholder on each of skeletons, or without any the loading page
    // state over the whole view.
    virtual void showSkeleton();
    // Removes both.
    virtual void hiddenSkeleton();

    // The left-aligned title view; only screens whose title is on the left have one.
    const std::shared_ptr<PXMCommonCustomTitleVW>& customTitleView() const { return customTitleView_; }
    void setCustomTitleView(std::shared_ptr<PXMCommonCustomTitleVW> view) { customTitleView_ = std::move(view); }
    // A view shown just after the left-aligned title.
    const std::shared_ptr<ui::View>& viewBehindTitle() const { return viewBehindTitle_; }
    void setViewBehindTitle(std::shared_ptr<ui::View> view);

    // Selects the root tab controller's tab with the item tag; nothing when
    // the screen is not inside the root tab controller.
    void selectRootTabBarWithItemTag(int tag);

    // Hooks.
    // The screen wants no navigation bar: the navigation controller hides
    // it while the screen is on top (prefersNavigationBarHidden).
    virtual bool pxm_navigationBarHidden() const { return false; }
    // true: no line under the bar; false: a faint hairline.
    virtual bool pxm_navigationShadowImageHidden() const { return true; }
    virtual PXMNavigationBarStyle pxm_navigationBarStyle() const { return PXMNavigationBarStyle::navigation; }
    // The bar's colour for PXMNavigationBarStyle::custom; the theme's background colour.
    virtual ui::Color pxm_navigationBarBackgroundColor() const;
    // true: the title is drawn left-aligned by customTitleView instead of centred by the bar.
    virtual bool pxm_isTitleInLeft() const { return false; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool prefersNavigationBarHidden() const final { return pxm_navigationBarHidden(); }

    // The application stands in portrait, except where a screen says otherwise.
    bool shouldAutorotate() const override { return false; }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMask::portrait;
    }
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return ui::InterfaceOrientation::portrait;
    }

private:
    void setupBackButtonItem();
    void setupCustomTitleView();
    void titleDidChange();
    void placeCustomTitleView();
    void colourNavigationBar();
    ui::Color navigationBarColor(PXMNavigationBarStyle style) const;
    bool isInNavigationStack() const;

    std::size_t pageNo_ = 0;
    std::optional<std::vector<std::shared_ptr<ui::ScrollView>>> skeletons_;
    std::shared_ptr<PXMCommonCustomTitleVW> customTitleView_;
    std::shared_ptr<ui::View> viewBehindTitle_;
    // The navigation item observer that follows the title (left-aligned title only).
    int titleObserver_ = 0;
    std::optional<std::string> observedTitle_;
    // The screen's class, for the release line (a destructor sees only the base).
    std::string className_ = "PXMBaseVC";
};
