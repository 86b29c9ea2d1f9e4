#pragma once

#include "Business/Base/PXMRootTabSelecting.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "core/NotificationCenter.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/TabBarControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ui {
class NavigationController;
}

// The application's root: five tabs (Home, Markets, Trade, Community, Me),
// each a navigation controller around the tab's root screen. A tab is named
// by its item's tag, never its index. The Trade and Me roots follow the
// sign-in state and the trading-account situation; a dot on Trade shows
// unread closed deals, a dot on Me unread messages, notices, coupons, tests
// or chat. Portrait only. Create it with create(): it subscribes to the
// session and the trading-account service, which hold it weakly.
class PXMRTVC : public ui::TabBarController,
                public ui::TabBarControllerDelegate,
                public PXMRootTabSelecting,
                public PXMUserManagerDelegate,
                public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr int kTagMarkets = 100;
    static constexpr int kTagTrade = 101;
    static constexpr int kTagMe = 102;
    static constexpr int kTagHome = 103;
    static constexpr int kTagCommunity = 104;
    // A tab's dot is the tab bar's subview tagged with the tab's tag plus this.
    static constexpr int kBadgeTagOffset = 10000;

    static std::shared_ptr<PXMRTVC> create();
    ~PXMRTVC() override;

    // Selects the first tab whose item has the tag; an unknown tag changes nothing.
    void selectWithTabItemTag(int tag) override;
    // The navigation controller of the tab with the tag; nullptr when none.
    std::shared_ptr<ui::NavigationController> navigationControllerWithTag(int tag) const;
    // Whether the Trade tab's root is the account screen (signed in with a
    // usable account, or with accounts the broker has not told yet, which
    // its pages say) rather than the signed-out one.
    bool showsAccountTradeRoot() const;
    // Shows a page of the Trade tab's account screen (PXMMetaTraderVC's
    // pages). While the tab still holds the signed-out screen, as when a
    // link comes in before the session has loaded the account, the page is
    // kept for the account screen that takes its place; a later request
    // replaces it.
    void selectTradePage(int page);

    // PXMUserManagerDelegate: the Me dot follows the counters.
    void userManagerOnUnReadMessageCountChanged() override;
    // PXMMetaTraderACTManagerProtocol: the Trade root follows the account.
    void onMTAccountManagerOpenAccountStatusChanged() override;
    void onMTAccountManagerOpenUserInfoChanged() override;

    bool shouldAutorotate() const override { return false; }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
    // The dots follow their tab buttons after every layout of the bar.
    void viewDidLayoutSubviews() override;

private:
    PXMRTVC() = default;
    void p_subscribe(const std::shared_ptr<PXMRTVC>& self);
    void p_onInitRootControllers();
    void applyTabBarLook();
    std::shared_ptr<ui::ViewController> tradeRoot();
    static bool wantsAccountTradeRoot();
    std::shared_ptr<ui::ViewController> meRoot() const;
    static std::shared_ptr<ui::ViewController> communityRoot();
    void p_handleLoginStatueChanged();
    void p_handleAccountStatusChanged();
    void p_showBadgeForTag(int tag, bool show);
    // Index of the first tab whose item has the tag.
    std::optional<std::size_t> indexOfTag(int tag) const;
    void p_updateBadgePosition(ui::View& badge, std::size_t index);
    void p_updateAllBadgePositions();

    // The Trade root made for a signed-in user with a usable account, while
    // it is the Trade tab's root.
    std::weak_ptr<ui::ViewController> accountTradeRoot_;
    // The page the next account screen opens on.
    std::optional<int> requestedTradePage_;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token closePositionObserver_;
};
