/*
 * Shows the trade screen as three pages under a pinned header made of the title bar, the capital
 * card and a thin strip. Loading the view styles the title bar, registers the screen with the
 * account manager, starts listening for unread changes and then applies a page stored beforehand.
 * The unread flag lives in a shared manager: choosing the history page clears it, and the change
 * handler turns it into the dot on that title. The header's height and its layout are computed
 * from the same constants and must change together.
 */
#include "Business/Trade/VC/PXMMetaTraderVC.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMHistoryVC.h"
#include "Business/Trade/VC/PXMPendingVC.h"
#include "Business/Trade/VC/PXMPositionVC.h"
#include "Business/Trade/VW/Capital/PXMMetaTraderCapitalCDVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/collection/CollectionView.h"
#include "ui/window/Window.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kTradeTabStatusPadding = 20;
constexpr double kTitleBarArea = 44;
constexpr double kTitleBarTop = 2;
constexpr double kTitleBarHeight = 40;
constexpr double kSelectedTitleSize = 20;
constexpr double kTitleSize = 15;

// The 44 points of bar area are the 40-point bar plus a 2-point gap above and below it, which is
// how viewForPinSectionHeaderInPagerView places it. Rounding down gives the pager a whole number.
double pinnedHeight() {
    return std::floor(PXMSystemProfile::safeAreaTopAdapter(kTradeTabStatusPadding) + kTitleBarArea +
                      PXMMetaTraderCapitalCDVW::kCardHeight + PXMMetaTraderVC::kStripHeight);
}

}  // namespace

// Unregisters with the plain pointer, because shared_from_this no longer works once destruction
// has begun.
PXMMetaTraderVC::~PXMMetaTraderVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

// Matching is exact: "pending" gives 1, while "Pending" or an empty string gives no value, which a
// caller must tell apart from page 0.
std::optional<int> PXMMetaTraderVC::pageForType(const std::string& type) {
    if (type == "hold") return 0;
    if (type == "pending") return 1;
    if (type == "history") return 2;
    return std::nullopt;
}

std::shared_ptr<PXMMetaTraderVC> PXMMetaTraderVC::inTradeTab() {
    const auto window = CommonKit::keyWindow();
    const auto root = window ? std::dynamic_pointer_cast<PXMRTVC>(window->rootViewController()) : nullptr;
    const auto stack = root ? root->navigationControllerWithTag(PXMRTVC::kTagTrade) : nullptr;
    // The emptiness check has to come before front(), which is undefined on an empty stack.
    if (!stack || stack->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<PXMMetaTraderVC>(stack->viewControllers().front());
}

void PXMMetaTraderVC::viewDidLoad() {
    PXMNestPagerViewController::viewDidLoad();
    setupViews();
    PXMMetaTraderACTManager::shardManager().addDelegate(std::dynamic_pointer_cast<PXMMetaTraderVC>(shared_from_this()));
    closePositionObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
        core::weakCallback(this, [](PXMMetaTraderVC& self, const core::Notification&) {
            self.handleClosePositionChanged();
        }));
    // The observer hears of later changes, so a flag that was already set needs this first call to
    // get its dot.
    handleClosePositionChanged();
    // Comes last, when the dot has been painted and the observer is in place, because selecting
    // the history page also clears the unread flag.
    if (pageOnLoad_) selectTab(*pageOnLoad_);
}

void PXMMetaTraderVC::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    if (line()) line()->setHidden(true);
    const auto& bar = categoryView();
    if (!bar) return;
    bar->setAverageCellSpacingEnabled(false);
    bar->setBackgroundColor(theme.backgroundColor);
    bar->collectionView()->setBackgroundColor(theme.backgroundColor);
    bar->setTitleSelectedFont(ui::Font::system(kSelectedTitleSize, ui::FontWeight::bold));
    bar->setTitleFont(ui::Font::system(kTitleSize, ui::FontWeight::bold));
    bar->setIndicators({});
    // Reloads after all the settings above, so that the titles are built with the new fonts and
    // colours.
    bar->reloadData();
}

void PXMMetaTraderVC::viewDidAppear(bool animated) {
    PXMNestPagerViewController::viewDidAppear(animated);
    PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
}

void PXMMetaTraderVC::handlePagerDatas() {
    // Titles and pages are parallel lists, and their order is also fixed by the kPage constants,
    // pageForType, positionPage and pendingPage. Moving a page in one place alone makes those
    // casts return nullptr or puts the dot on the wrong title.
    setTitleArray({BundleEx::localized("Trade_Position"), BundleEx::localized("Trade_Pending"),
                   BundleEx::localized("Trade_Phistory")});
    setChildArray({std::make_shared<PXMPositionVC>(), std::make_shared<PXMPendingVC>(), std::make_shared<PXMHistoryVC>()});
}

std::shared_ptr<PXMPositionVC> PXMMetaTraderVC::positionPage() const {
    return childArray().empty() ? nullptr : std::dynamic_pointer_cast<PXMPositionVC>(childArray().front());
}

std::shared_ptr<PXMPendingVC> PXMMetaTraderVC::pendingPage() const {
    const auto& pages = childArray();
    return pages.size() > kPagePending ? std::dynamic_pointer_cast<PXMPendingVC>(pages[kPagePending]) : nullptr;
}

void PXMMetaTraderVC::handleClosePositionChanged() {
    auto& manager = PXMClosePositionUnreadManager::sharedManager();
    // Deals marked unread while the user looks at the closed deals are read: the
    // server's unread state arriving after a link opened the page, as it
    // does while the tab first appears, would otherwise bring the dot back.
    if (manager.haveUnread() && PXMHistoryVC::shownClosedDeals()) {
        // This path returns without painting; the dots are set by a call that finds the flag clear
        // or the closed deals not shown.
        manager.setHaveUnread(false);
        return;
    }
    const bool unread = manager.haveUnread();
    // One entry per title: with three titles and unread deals the result is false, false, true.
    // Before the titles are set the list is empty, and the size check keeps the index in range.
    std::vector<bool> dots(titleArray().size(), false);
    if (dots.size() > kPageHistory) dots[kPageHistory] = unread;
    updateDotStates(dots);
}

void PXMMetaTraderVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    PXMNestPagerViewController::categoryViewDidSelectItemAtIndex(categoryView, index);
    // The same clearing stands in selectTab, so it happens whichever of the two entry points chose
    // the page.
    if (index == kPageHistory) PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
}

void PXMMetaTraderVC::selectTab(int index) {
    PXMNestPagerViewController::selectTab(index);
    if (index == kPageHistory) PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
}

// Created on first use and then kept, so a rebuilt header shows the same card.
const std::shared_ptr<PXMMetaTraderCapitalCDVW>& PXMMetaTraderVC::capitalCard() {
    if (!capitalCard_) capitalCard_ = PXMMetaTraderCapitalCDVW::create();
    return capitalCard_;
}

double PXMMetaTraderVC::heightForPinSectionHeaderInPagerView(ui::PagerView&) { return pinnedHeight(); }

std::shared_ptr<ui::View> PXMMetaTraderVC::viewForPinSectionHeaderInPagerView(ui::PagerView&) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double height = pinnedHeight();
    auto pinned = std::make_shared<ui::View>(ui::Rect{0, 0, width, height});
    pinned->setBackgroundColor(theme.backgroundColor);
    const double barTop = PXMSystemProfile::safeAreaTopAdapter(kTradeTabStatusPadding) + kTitleBarTop;
    if (const auto& bar = categoryView()) {
        bar->setFrame({0, barTop, width, kTitleBarHeight});
        pinned->addSubview(bar);
    }
    // With a top inset of 47, for example, the bar starts at 49 and the card at 49 + 40 + 2 = 91,
    // which is the inset plus the 44-point bar area.
    const double cardTop = barTop + kTitleBarHeight + kTitleBarTop;
    const auto& card = capitalCard();
    card->setFrame({0, cardTop, width, height - cardTop});
    pinned->addSubview(card);
    // The card's frame reaches the bottom of the header, so the strip is added after it to cover
    // its lowest 8 points.
    auto strip = std::make_shared<ui::View>(ui::Rect{0, height - kStripHeight, width, kStripHeight});
    strip->setBackgroundColor(theme.darkBackgroundColor);
    pinned->addSubview(strip);
    return pinned;
}
