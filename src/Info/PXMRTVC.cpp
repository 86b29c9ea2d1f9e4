#include "Info/PXMRTVC.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Community/VC/PXMNeighborhoodVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/VC/PXMMineUnloginVC.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarButton.h"
#include "ui/controller/TabBarItem.h"
#include "ui/view/Layer.h"
#include "ui/graphics/Image.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kBadgeDotHeight = 8;
const ui::Color kBadgeDotColor = ui::Color::systemRed();
// Above the bar's own buttons, whatever order they are added in.
constexpr double kBadgeZPosition = 9999;
constexpr double kBadgeOffsetX = 18;
constexpr double kBadgeOffsetY = 10;
constexpr double kBarInset = 21;
constexpr double kButtonOverlap = 8.5;
constexpr double kTabBarShadowHeight = 1;
constexpr const char* kShadowLineColor = "E9EAEC";

// One tab: its tag, title key and images.
struct TabSpec {
    int tag;
    const char* titleKey;
    const char* image;
    const char* selectedImage;
    // The selected image in its own colours, not tinted by the bar.
    bool selectedImageOriginal;
};

// In display order.
constexpr TabSpec kTabs[] = {
    {PXMRTVC::kTagHome, "Tab_Home", "icon_home_disabled", "icon_home_selected", true},
    {PXMRTVC::kTagMarkets, "Tab_Markets", "icon_markets_disabled", "icon_markets_selected", true},
    {PXMRTVC::kTagTrade, "Tab_Trade", "icon_trade_disabled", "icon_trade_selected", true},
    {PXMRTVC::kTagCommunity, "Tab_Community_For_Orvel", "icon_discover_disabled", "icon_discover_selected", false},
    {PXMRTVC::kTagMe, "Tab_Me", "icon_me_disabled", "icon_me_selected", true},
};

const TabSpec& tabSpec(int tag) {
    return *std::find_if(std::begin(kTabs), std::end(kTabs), [tag](const TabSpec& tab) { return tab.tag == tag; });
}

// The tab's root screen. The screens of the tabs' own areas take these
// places as they are built; until then each tab shows a base screen with the
// tab's title.
std::shared_ptr<ui::ViewController> tabRootScreen(int tag) {
    auto screen = std::make_shared<PXMBaseVC>();
    screen->setTitle(BundleEx::localized(tabSpec(tag).titleKey));
    return screen;
}

std::shared_ptr<ui::TabBarItem> makeTabBarItem(const TabSpec& tab) {
    ui::ImagePtr selected = ui::Image::named(tab.selectedImage);
    if (selected && tab.selectedImageOriginal) selected = selected->withRenderingMode(ui::RenderingMode::alwaysOriginal);
    return std::make_shared<ui::TabBarItem>(" " + BundleEx::localized(tab.titleKey) + " ",
                                            ui::Image::named(tab.image), selected, tab.tag);
}

// Puts a new first screen under whatever was pushed above it.
void replaceRoot(ui::NavigationController& navigation, std::shared_ptr<ui::ViewController> root) {
    auto stack = navigation.viewControllers();
    if (stack.empty()) {
        stack.push_back(std::move(root));
    } else {
        stack.front() = std::move(root);
    }
    navigation.setViewControllers(std::move(stack), false);
}

}  // namespace

std::shared_ptr<PXMRTVC> PXMRTVC::create() {
    std::shared_ptr<PXMRTVC> controller(new PXMRTVC());
    controller->p_subscribe(controller);
    return controller;
}

PXMRTVC::~PXMRTVC() {
    PXMUserManager::sharedManager().removeDelegate(this);
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMRTVC::p_subscribe(const std::shared_ptr<PXMRTVC>& self) {
    // Closed-deal tracking runs from the root's first moment.
    PXMClosePositionUnreadManager::sharedManager();
    p_onInitRootControllers();
    setDelegate(self);
    auto& center = core::NotificationCenter::defaultCenter();
    const std::weak_ptr<PXMRTVC> weakSelf = self;
    loginObserver_ = center.addObserver(PXMUserManager::kUserLoginStateChangeNotification, nullptr,
                                        [weakSelf](const core::Notification&) {
                                            if (const auto strong = weakSelf.lock()) strong->p_handleLoginStatueChanged();
                                        });
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    closePositionObserver_ = center.addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr, [weakSelf](const core::Notification&) {
            if (const auto strong = weakSelf.lock()) {
                strong->p_showBadgeForTag(kTagTrade, PXMClosePositionUnreadManager::sharedManager().haveUnread());
            }
        });
    PXMUserManager::sharedManager().addDelegate(self);
}

void PXMRTVC::p_onInitRootControllers() {
    std::vector<std::shared_ptr<ui::ViewController>> tabs;
    for (const TabSpec& tab : kTabs) {
        std::shared_ptr<ui::ViewController> root;
        if (tab.tag == kTagHome) {
            root = std::make_shared<PXMMainpageVC>();
        } else if (tab.tag == kTagMarkets) {
            root = std::make_shared<PXMQuotationViewController>();
        } else if (tab.tag == kTagTrade) {
            root = tradeRoot();
        } else if (tab.tag == kTagMe) {
            root = meRoot();
        } else if (tab.tag == kTagCommunity) {
            root = communityRoot();
        } else {
            root = tabRootScreen(tab.tag);
        }
        auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({root}, false);
        navigation->setTabBarItem(makeTabBarItem(tab));
        tabs.push_back(std::move(navigation));
    }
    setViewControllers(std::move(tabs));
    applyTabBarLook();
}

void PXMRTVC::applyTabBarLook() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& bar = tabBar();
    bar->setBackgroundColor(ui::Color::white());
    const ui::Size screen = ui::Screen::main().bounds().size;
    ui::TabBarAppearance appearance = bar->standardAppearance();
    appearance.backgroundColor = theme.backgroundColor;
    appearance.shadowImage = zt_imageWithPureColor(*ui::Color::fromHex(kShadowLineColor),
                                                   ui::Size{std::min(screen.width, screen.height), kTabBarShadowHeight});
    appearance.titleColor = theme.tabbarTitleColor;
    appearance.selectedTitleColor = theme.tabbarTitleSelectColor;
    bar->setStandardAppearance(appearance);
}

bool PXMRTVC::wantsAccountTradeRoot() {
    // Accounts not told yet are not "no account": the signed-out page would offer to open one.
    const auto& accounts = PXMMetaTraderACTManager::shardManager();
    return PXMUserManager::sharedManager().isLogin() && (accounts.hasAccount() || !accounts.accountListKnown());
}

std::shared_ptr<ui::ViewController> PXMRTVC::tradeRoot() {
    const bool usable = wantsAccountTradeRoot();
    std::shared_ptr<ui::ViewController> root;
    if (usable) {
        auto trade = std::make_shared<PXMMetaTraderVC>();
        if (requestedTradePage_) trade->selectPageOnLoad(*requestedTradePage_);
        requestedTradePage_.reset();
        root = std::move(trade);
    } else {
        root = std::make_shared<PXMMetaTraderUnloginVC>();
    }
    accountTradeRoot_ = usable ? root : nullptr;
    return root;
}

std::shared_ptr<ui::ViewController> PXMRTVC::meRoot() const {
    if (PXMUserManager::sharedManager().isLogin()) return std::make_shared<PXMUserVC>();
    return std::make_shared<PXMMineUnloginVC>();
}

std::shared_ptr<ui::ViewController> PXMRTVC::communityRoot() {
    auto community = std::make_shared<PXMNeighborhoodVC>();
    community->setTitle(BundleEx::localized(tabSpec(kTagCommunity).titleKey));
    return community;
}

void PXMRTVC::selectWithTabItemTag(int tag) {
    const auto& tabs = viewControllers();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (tabs[index]->tabBarItem()->tag() == tag) {
            setSelectedIndex(index);
            return;
        }
    }
}

std::shared_ptr<ui::NavigationController> PXMRTVC::navigationControllerWithTag(int tag) const {
    for (const auto& tab : viewControllers()) {
        if (tab->tabBarItem()->tag() == tag) return std::dynamic_pointer_cast<ui::NavigationController>(tab);
    }
    return nullptr;
}

bool PXMRTVC::showsAccountTradeRoot() const {
    const auto navigation = navigationControllerWithTag(kTagTrade);
    const auto root = accountTradeRoot_.lock();
    return navigation && root && !navigation->viewControllers().empty() && navigation->viewControllers().front() == root;
}

void PXMRTVC::selectTradePage(int page) {
    if (!showsAccountTradeRoot()) {
        requestedTradePage_ = page;
        return;
    }
    requestedTradePage_.reset();
    if (const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(accountTradeRoot_.lock())) trade->selectTab(page);
}

void PXMRTVC::p_handleLoginStatueChanged() {
    const auto me = navigationControllerWithTag(kTagMe);
    const auto trade = navigationControllerWithTag(kTagTrade);
    if (me) replaceRoot(*me, meRoot());
    if (trade) replaceRoot(*trade, tradeRoot());
}

void PXMRTVC::p_handleAccountStatusChanged() {
    const auto trade = navigationControllerWithTag(kTagTrade);
    if (!trade) return;
    if (showsAccountTradeRoot() == wantsAccountTradeRoot()) return;
    replaceRoot(*trade, tradeRoot());
}

void PXMRTVC::userManagerOnUnReadMessageCountChanged() {
    const auto& session = PXMUserManager::sharedManager();
    const int64_t unread = session.unReadMessageCount() + session.unReadNoticeCount() +
                           session.unReceivedCouponsCount() + session.unCompletedTest() + session.unReadServiceCount();
    p_showBadgeForTag(kTagMe, unread > 0);
}

void PXMRTVC::onMTAccountManagerOpenAccountStatusChanged() { p_handleAccountStatusChanged(); }

void PXMRTVC::onMTAccountManagerOpenUserInfoChanged() { p_handleAccountStatusChanged(); }

// The dot is a view of the controller's own on the tab bar, made on first
// show and afterwards only hidden and shown again.
void PXMRTVC::p_showBadgeForTag(int tag, bool show) {
    const auto index = indexOfTag(tag);
    if (!index) return;
    const auto& bar = tabBar();
    std::shared_ptr<ui::View> badge = bar->viewWithTag(tag + kBadgeTagOffset);
    if (!show) {
        if (badge) badge->setHidden(true);
        return;
    }
    if (badge) {
        badge->setHidden(false);
        return;
    }
    badge = std::make_shared<ui::View>(ui::Rect(0, 0, kBadgeDotHeight, kBadgeDotHeight));
    badge->setBackgroundColor(kBadgeDotColor);
    badge->layer()->setCornerRadius(kBadgeDotHeight / 2);
    badge->setClipsToBounds(true);
    badge->layer()->setZPosition(kBadgeZPosition);
    badge->setTag(tag + kBadgeTagOffset);
    bar->addSubview(badge);
    p_updateBadgePosition(*badge, *index);
}

std::optional<std::size_t> PXMRTVC::indexOfTag(int tag) const {
    const auto& tabs = viewControllers();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (tabs[index]->tabBarItem()->tag() == tag) return index;
    }
    return std::nullopt;
}

// Beside the top right of the tab's button; before the bar has placed its
// buttons, where they will stand: n buttons from 21 pt in on each side, each
// overlapping the next by 8.5 pt.
void PXMRTVC::p_updateBadgePosition(ui::View& badge, std::size_t index) {
    const auto& bar = tabBar();
    std::vector<std::shared_ptr<ui::View>> buttons;
    for (const auto& child : bar->subviews()) {
        if (std::dynamic_pointer_cast<ui::TabBarButton>(child)) buttons.push_back(child);
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const auto& a, const auto& b) { return a->frame().minX() < b->frame().minX(); });
    if (index < buttons.size() && !buttons[index]->frame().isEmpty()) {
        const ui::Rect frame = buttons[index]->frame();
        badge.setCenter({frame.midX() + kBadgeOffsetX, frame.minY() + kBadgeOffsetY});
        return;
    }
    const double count = static_cast<double>(viewControllers().size());
    const double width = (bar->bounds().width() - 2 * kBarInset + kButtonOverlap * (count - 1)) / count;
    const double x = kBarInset + static_cast<double>(index) * (width - kButtonOverlap) + width / 2 + kBadgeOffsetX;
    badge.setCenter({x, kBadgeOffsetY});
}

void PXMRTVC::p_updateAllBadgePositions() {
    const auto& tabs = viewControllers();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const auto badge = tabBar()->viewWithTag(tabs[index]->tabBarItem()->tag() + kBadgeTagOffset);
        if (badge && !badge->isHidden()) p_updateBadgePosition(*badge, index);
    }
}

void PXMRTVC::viewDidLayoutSubviews() {
    ui::TabBarController::viewDidLayoutSubviews();
    // The bar places its buttons in its own pass, which may come after this one.
    tabBar()->layoutIfNeeded();
    p_updateAllBadgePositions();
}

ui::InterfaceOrientationMask PXMRTVC::supportedInterfaceOrientations() const {
    return ui::maskOf(ui::InterfaceOrientation::portrait);
}

ui::InterfaceOrientation PXMRTVC::preferredInterfaceOrientationForPresentation() const {
    return ui::InterfaceOrientation::portrait;
}
