/*
 * Builds the signed-out picture with fixed frames, computed once from the screen size when the
 * view is created. The hero comes first, then the panel overlapping it, whose buttons are stacked
 * downwards while the running lower edge decides the page height. Because nothing is rearranged
 * later, a different demo offer needs a new view. Taps check the login state at that moment and go
 * either to sign-in or to the account manager.
 */
#include "Business/Trade/VC/PXMMetaTraderUnloginView.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

// Sizes in the hero scale with the screen width over this one; the panel's margins, gaps and
// button heights stay as given.
constexpr double kDesignWidth = 375;
constexpr double kPanelOverlap = 24;
constexpr double kButtonSide = 25;
constexpr double kButtonHeight = 46;
constexpr double kLiveTop = 44;
constexpr double kDemoGap = 20;
constexpr double kLowestToBottom = 20;
constexpr double kHelpBottom = 35;
constexpr double kHelpRoom = 35 + 30 + 30;
constexpr double kUnloginViewTabBar = 49;
constexpr const char* kLoginPath = "/app/login";

void openSignIn() { PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kLoginPath), nullptr); }

std::shared_ptr<ui::NavigationController> currentNavigation() {
    // With no current screen the account manager is handed a null navigation controller.
    const auto screen = PXMRouter::currentViewController();
    return screen ? screen->navigationController() : nullptr;
}

}  // namespace

std::shared_ptr<PXMMetaTraderUnloginView> PXMMetaTraderUnloginView::create() {
    // make_shared needs a public constructor; the private Key parameter steers callers to create,
    // which also lays the view out before returning it.
    auto page = std::make_shared<PXMMetaTraderUnloginView>(Key{});
    page->setupViews();
    return page;
}

bool PXMMetaTraderUnloginView::offersDemo() {
    const auto& session = PXMUserManager::sharedManager();
    const auto& user = session.user();
    // Answers yes unless a known user's switch says no. The null test has to stand before the
    // switch is read.
    return !session.isLogin() || !user || user->u_demoSwitch();
}

void PXMMetaTraderUnloginView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Size screen = zt_size();
    // Taking the shorter side as width gives the same upright layout whichever way the screen is
    // turned.
    const double shorter = std::min(screen.width, screen.height);
    const double longer = std::max(screen.width, screen.height);
    const double scale = shorter / kDesignWidth;
    setBackgroundColor(theme.backgroundColor);

    auto hero = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_bg"));
    hero->setContentMode(ui::ContentMode::scaleAspectFit);
    // Keeps the picture's proportions: 360 high on a 375 wide screen, 374.4 on one 390 wide.
    const double heroHeight = shorter * 360 / kDesignWidth;
    hero->setFrame({0, 0, shorter, heroHeight});
    addSubview(hero);
    descriptionLabel_ = std::make_shared<ui::Label>();
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::center;
    paragraph.lineSpacing = 5;
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setAttributedText(ui::AttributedString(
        BundleEx::localized("Trade_Unlogin_Description_New"),
        {.font = ui::Font::system(20 * scale, ui::FontWeight::bold), .foregroundColor = theme.themeTextColor,
         .paragraphStyle = paragraph}));
    const double textSide = 30 * scale;
    // The width is limited and the height practically open, so the label reports the height of all
    // its wrapped lines. This relies on the line limit of 0 set above.
    const ui::Size text = descriptionLabel_->sizeThatFits({shorter - 2 * textSide, 1e6});
    descriptionLabel_->setFrame({textSide, 138 * scale, shorter - 2 * textSide, text.height});
    hero->addSubview(descriptionLabel_);

    const bool demo = offersDemo();

    bottomView_ = std::make_shared<ui::View>();
    bottomView_->setBackgroundColor(theme.backgroundColor);
    addSubview(bottomView_);
    // The panel starts 24 above the hero's lower edge and is added after it, so the hero shows
    // behind the panel's rounded corners.
    const double panelTop = heroHeight - kPanelOverlap;
    const ui::Font font = ui::Font::system(16, ui::FontWeight::medium);
    liveButton_ = createACustomStyleButtonWith(BundleEx::localized("AccountList_OpenLiveTitle"), theme.themeTextColor,
                                               font, [](ui::Button&) {
                                                   // Tested on the tap and not when building, so a page
                                                   // drawn while signed out acts correctly after
                                                   // sign-in.
                                                   if (!PXMUserManager::sharedManager().isLogin()) return openSignIn();
                                                   PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                                                       currentNavigation());
                                               });
    liveButton_->setBackgroundColor(theme.mainColor);
    liveButton_->layer()->setCornerRadius(4);
    liveButton_->setFrame({kButtonSide, kLiveTop, shorter - 2 * kButtonSide, kButtonHeight});
    bottomView_->addSubview(liveButton_);
    // Lower edge of the last button within the panel: 90 with the live button alone, 156 once the
    // demo button is added.
    double lowest = kLiveTop + kButtonHeight;
    if (demo) {
        demoButton_ = createACustomStyleButtonWith(
            BundleEx::localized("AccountList_OpenDemoTitle"), theme.titleColor, font, [](ui::Button&) {
                if (!PXMUserManager::sharedManager().isLogin()) return openSignIn();
                PXMMetaTraderACTManager::shardManager().doOpenDemoAccountOnController(currentNavigation());
            });
        demoButton_->setBackgroundColor(theme.backgroundColor);
        demoButton_->layer()->setCornerRadius(4);
        demoButton_->layer()->setBorderWidth(theme.separatorHeight);
        demoButton_->layer()->setBorderColor(theme.titleColor);
        demoButton_->setFrame({kButtonSide, lowest + kDemoGap, shorter - 2 * kButtonSide, kButtonHeight});
        bottomView_->addSubview(demoButton_);
        lowest += kDemoGap + kButtonHeight;
    }
    // The page is at least as tall as the screen above the tab bar; the help
    // button keeps its room below the buttons either way.
    const double fitted = panelTop + lowest + kLowestToBottom;
    const double above = longer - PXMSystemProfile::safeAreaBottomAdapter(kUnloginViewTabBar);
    // Example at width 375 with both buttons: the panel starts at 336, so fitted is 336 + 156 + 20
    // = 512. With 700 above the tab bar, 512 is under 605 and the page takes 700; with 600 it is
    // not under 505, so the page becomes 512 + 95 = 607 and scrolls.
    const double height = fitted < above - kHelpRoom ? above : fitted + kHelpRoom;
    setFrame({0, 0, shorter, height});
    bottomView_->setFrame({0, panelTop, shorter, height - panelTop});

    helpButton_ = createANeedStyleButton();
    const ui::Size help = helpButton_->frame().size;
    // Placed in the panel's coordinates, up from its bottom. In a page 607 high with the panel at
    // 336, the panel is 271 high and the help button ends at 236, well below the demo button's
    // edge at 156.
    helpButton_->setFrame({(shorter - help.width) / 2, height - panelTop - kHelpBottom - help.height, help.width,
                           help.height});
    bottomView_->addSubview(helpButton_);
}

void PXMMetaTraderUnloginView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The corners are cut from the current bounds, so they are applied again on each layout; only
    // the top two are rounded.
    zt_addRoundedCorners(*bottomView_, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, {8, 8},
                         bottomView_->bounds());
}
