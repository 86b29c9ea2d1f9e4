#include "Business/Base/PXMBaseVC.h"

#include "Business/Base/PXMRootTabSelecting.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/View/PXMCommonCustomTitleVW.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/PXMThemeManager.h"
#include "core/ClassName.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/TabBarController.h"
#include "ui/kit/SkeletonView.h"
#include "ui/collection/CollectionView.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <typeinfo>

namespace {

constexpr const char* kBaseScreenLogTag = "PXMBaseVC";
// The strip under the bar when its line shows: the bar's colour, then a
// line of black at 10 %.
constexpr double kShadowStripBarHeight = 2;
constexpr double kShadowLineHeight = 1;
constexpr double kShadowLineAlpha = 0.1;

// A strip as wide as the shorter screen side: barColor on top, the faint line at the bottom.
ui::ImagePtr hairlineShadowImage(const ui::Color& barColor) {
    const double width = ui::Screen::main().shorterSide();
    auto strip = std::make_shared<ui::View>(ui::Rect(0, 0, width, kShadowStripBarHeight + kShadowLineHeight));
    auto bar = std::make_shared<ui::View>(ui::Rect(0, 0, width, kShadowStripBarHeight));
    bar->setBackgroundColor(barColor);
    auto line = std::make_shared<ui::View>(ui::Rect(0, kShadowStripBarHeight, width, kShadowLineHeight));
    line->setBackgroundColor(ui::Color::black(kShadowLineAlpha));
    strip->addSubview(bar);
    strip->addSubview(line);
    return zt_snapshot(*strip);
}

}  // namespace

PXMBaseVC::~PXMBaseVC() {
    // The title observer goes with the navigation item, which this screen
    // owns; notification tokens the screen keeps remove themselves.
    if (titleObserver_ != 0) navigationItem()->removeObserver(titleObserver_);
    core::Log::debug(kBaseScreenLogTag, "---- " + className_ + " is dealloced");
}

void PXMBaseVC::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    className_ = core::className(typeid(*this));
    pageNo_ = 1;
    view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    setupBackButtonItem();
    setNeedsStatusBarAppearanceUpdate();
    if (pxm_isTitleInLeft()) setupCustomTitleView();
}

void PXMBaseVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    if (customTitleView_) placeCustomTitleView();
    colourNavigationBar();
}

ui::Color PXMBaseVC::pxm_navigationBarBackgroundColor() const {
    return PXMThemeManager::sharedManager().backgroundColor;
}

// The screens pushed after this one show the bare back arrow.
void PXMBaseVC::setupBackButtonItem() {
    auto back = std::make_shared<ui::BarButtonItem>(std::string(), ui::BarButtonItemStyle::plain, nullptr);
    back->setTitle(std::nullopt);
    navigationItem()->setBackBarButtonItem(back);
}

void PXMBaseVC::setupCustomTitleView() {
    customTitleView_ = PXMCommonCustomTitleVW::create();
    if (viewBehindTitle_) customTitleView_->addViewBehindTitle(viewBehindTitle_);
    // A title set before the view loaded shows as well as later ones.
    observedTitle_ = navigationItem()->title();
    if (observedTitle_) customTitleView_->setString(*observedTitle_);
    const auto weakSelf = core::weakSelf(this);
    titleObserver_ = navigationItem()->addObserver([weakSelf](const ui::NavigationItem&) {
        if (auto self = weakSelf.lock()) self->titleDidChange();
    });
}

// A new title shows in the left-aligned view; a cleared one leaves the old text.
void PXMBaseVC::titleDidChange() {
    const std::optional<std::string>& title = navigationItem()->title();
    if (title == observedTitle_) return;
    observedTitle_ = title;
    if (title && customTitleView_) customTitleView_->setString(*title);
}

void PXMBaseVC::placeCustomTitleView() {
    customTitleView_->setFrame(ui::Rect(0, 0, ui::Screen::main().shorterSide(), ui::NavigationBar::kHeight));
    navigationItem()->setTitleView(customTitleView_);
}

bool PXMBaseVC::isInNavigationStack() const {
    const auto navigation = navigationController();
    if (!navigation) return false;
    const auto& stack = navigation->viewControllers();
    return std::any_of(stack.begin(), stack.end(), [this](const auto& screen) { return screen.get() == this; });
}

ui::Color PXMBaseVC::navigationBarColor(PXMNavigationBarStyle style) const {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    switch (style) {
        case PXMNavigationBarStyle::dark:
            return theme.darkBackgroundColor;
        case PXMNavigationBarStyle::custom:
            return pxm_navigationBarBackgroundColor();
        case PXMNavigationBarStyle::none:
        case PXMNavigationBarStyle::navigation:
            break;
    }
    return theme.navigationBackgroundColor;
}

// A child screen inside a container is not in the stack and leaves the bar
// to its container; style none leaves it to the screen before.
void PXMBaseVC::colourNavigationBar() {
    const PXMNavigationBarStyle style = pxm_navigationBarStyle();
    if (style == PXMNavigationBarStyle::none || !isInNavigationStack()) return;
    const ui::Color color = navigationBarColor(style);
    const std::shared_ptr<ui::NavigationBar>& bar = navigationController()->navigationBar();
    bar->setBackgroundColor(color);
    bar->setBarTintColor(color);
    ui::NavigationBarAppearance appearance = bar->standardAppearance();
    appearance.backgroundColor = color;
    appearance.backgroundImage = zt_imageWithPureColor(color);
    appearance.shadowImage =
        pxm_navigationShadowImageHidden() ? zt_imageWithPureColor(color) : hairlineShadowImage(color);
    bar->setStandardAppearance(appearance);
}

void PXMBaseVC::setViewBehindTitle(std::shared_ptr<ui::View> view) {
    viewBehindTitle_ = std::move(view);
    if (customTitleView_ && viewBehindTitle_) customTitleView_->addViewBehindTitle(viewBehindTitle_);
}

void PXMBaseVC::selectRootTabBarWithItemTag(int tag) {
    const auto root = std::dynamic_pointer_cast<PXMRootTabSelecting>(tabBarController());
    if (root) root->selectWithTabItemTag(tag);
}

const std::vector<std::shared_ptr<ui::ScrollView>>& PXMBaseVC::skeletons() {
    if (!skeletons_) {
        skeletons_.emplace();
        for (const auto& subview : view()->subviews()) {
            if (std::dynamic_pointer_cast<ui::TableView>(subview) ||
                std::dynamic_pointer_cast<ui::CollectionView>(subview)) {
                skeletons_->push_back(std::static_pointer_cast<ui::ScrollView>(subview));
            }
        }
    }
    return *skeletons_;
}

void PXMBaseVC::showSkeleton() {
    const auto& lists = skeletons();
    if (lists.empty()) {
        showPageLoadingView(*view());
        return;
    }
    // A load begun again takes the place of the state the last answer left
    // (an empty list's, a failed one's): the placeholder is never drawn over it.
    for (const auto& list : lists) {
        dismissPageLoadView(*list);
        ui::SkeletonView::showAnimatedSkeleton(*list);
    }
}

void PXMBaseVC::hiddenSkeleton() {
    if (const auto loaded = viewIfLoaded()) dismissPageLoadView(*loaded);
    if (!skeletons_) return;
    for (const auto& list : *skeletons_) ui::SkeletonView::hideSkeleton(*list);
}
