/*
 * Builds the data card once, at a fixed size taken from the screen's shorter side, and wires its
 * four buttons. orvel_setupViews makes the container and its background first, because setupStrip
 * and setupShortcuts both add their parts to that container. The buttons open their screens
 * through pushDataScreen; the check button looks at the sign-in state before it does. A later
 * layout pass leaves the frames as they are and only arranges image and title inside the
 * shortcuts.
 */
#include "Business/Community/VW/Follow/PXMNeighborhoodTranscationDataView.h"

#include "Business/Other/Follow/VC/PXMMasterDealDataVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFocusedVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"
#include "Business/Other/Follow/VC/PXMMasterRecordVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDataCardSide = 15;
// The strip's 55 and the panel's 85 make 140 of the card's 155 points, which leaves 15 under the
// panel. A change to one of them has to be weighed against kHeight.
constexpr double kDataStripHeight = 55;
constexpr double kDataPanelSide = 10;
constexpr double kDataPanelHeight = 85;
constexpr double kDataShortcutLeft = 10;
constexpr double kDataShortcutRight = 15;
constexpr double kDataCheckRoom = 24;
constexpr double kDataShortcutSpacing = 8;
constexpr const char* kDataCardBorderRgb = "FFCFCF";

// The navigation controller is looked up at the moment of the tap, and without one nothing is
// created or shown. Screen must be constructible without arguments and have
// setHidesBottomBarWhenPushed, which is set before the push so that the screen goes in with it
// already in place.
template <class Screen>
void pushDataScreen() {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    auto screen = std::make_shared<Screen>();
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}

// Makes the common part of a shortcut only. The caller gives it its frame and its tap action, and
// layoutSubviews puts the title under the image.
std::shared_ptr<ui::Button> dataShortcut(const char* titleKey, const char* image) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(theme.titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(13));
    button->setImage(ui::Image::named(image), ui::ControlState::normal);
    return button;
}

}  // namespace

// Setup runs after make_shared, so the subviews are added to a card that a shared pointer already
// owns. A card made without create has no subviews, and its layoutSubviews would then meet null
// buttons.
std::shared_ptr<PXMNeighborhoodTranscationDataView> PXMNeighborhoodTranscationDataView::create() {
    auto card = std::make_shared<PXMNeighborhoodTranscationDataView>();
    card->orvel_setupViews();
    return card;
}

void PXMNeighborhoodTranscationDataView::orvel_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Every frame below derives from this one width, so a later change of the card's bounds does
    // not move the parts. A shorter side of 375 gives a container 345 wide.
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);
    const double cardWidth = width - 2 * kDataCardSide;
    container_ = std::make_shared<ui::View>(ui::Rect{kDataCardSide, 0, cardWidth, kHeight});
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setBorderColor(*ui::Color::fromHex(kDataCardBorderRgb));
    container_->layer()->setBorderWidth(theme.separatorHeight);
    container_->layer()->setCornerRadius(3);
    container_->setClipsToBounds(true);
    addSubview(container_);
    containerBgImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_master_data_bg"));
    // Aspect fill may draw the image beyond its frame; the container's clipping cuts off what
    // overflows, along with the rounded corners.
    containerBgImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    containerBgImageView_->setFrame(container_->bounds());
    container_->addSubview(containerBgImageView_);
    setupStrip(cardWidth);
    setupShortcuts(cardWidth);
}

// The button is measured and placed first, and the title then gets the width that remains. A
// longer translation of the button therefore shortens the title's room instead of overlapping it.
void PXMNeighborhoodTranscationDataView::setupStrip(double cardWidth) {
    const auto& theme = PXMThemeManager::sharedManager();
    topGrayView_ = std::make_shared<ui::View>(ui::Rect{0, 0, cardWidth, kDataStripHeight});
    container_->addSubview(topGrayView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Genius_Transcation_Data_Week"));
    titleLabel_->setFont(ui::Font::system(15, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    checkButton_ = std::make_shared<ui::Button>();
    checkButton_->setTitle(BundleEx::localized("Bonus_Btn_Examine"), ui::ControlState::normal);
    checkButton_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::semibold));
    checkButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    checkButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    checkButton_->layer()->setCornerRadius(13);
    checkButton_->setClipsToBounds(true);
    // The measuring has to follow the title and the font, as both decide the fitted size.
    const ui::Size fitted = checkButton_->sizeThatFits({cardWidth, kDataStripHeight});
    // With a card 345 wide and a fitted width of 30, the button is 54 wide and starts at 345 - 15
    // - 54 = 276.
    const double checkWidth = fitted.width + kDataCheckRoom;
    checkButton_->setFrame({cardWidth - kDataCardSide - checkWidth, (kDataStripHeight - fitted.height) / 2,
                            checkWidth, fitted.height});
    // The sign-in state is read on each tap, so a card built while signed out opens the data
    // screen once the user has signed in. The closure captures nothing and so does not keep the
    // card alive.
    handleButtonSingleTapEvent(*checkButton_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        if (!PXMUserManager::sharedManager().isLogin()) {
            PXMRouter::openURLString(
                PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
            return;
        }
        pushDataScreen<PXMMasterDealDataVC>();
    });
    topGrayView_->addSubview(checkButton_);
    // Takes off the left margin and an equal gap before the button: a button at 276 leaves 246, so
    // the title runs from 15 to 261.
    const double titleWidth = checkButton_->frame().x() - 2 * kDataCardSide;
    titleLabel_->setFrame({kDataCardSide, 0, titleWidth, kDataStripHeight});
    topGrayView_->addSubview(titleLabel_);
}

// Lays three shortcuts of equal width and full panel height on a panel right under the strip. The
// panel's origin is the strip's height, so the two meet without a gap.
void PXMNeighborhoodTranscationDataView::setupShortcuts(double cardWidth) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double panelWidth = cardWidth - 2 * kDataPanelSide;
    whiteContainerView_ =
        std::make_shared<ui::View>(ui::Rect{kDataPanelSide, kDataStripHeight, panelWidth, kDataPanelHeight});
    whiteContainerView_->setBackgroundColor(theme.backgroundColor);
    whiteContainerView_->layer()->setCornerRadius(3);
    container_->addSubview(whiteContainerView_);
    // The width comes from the screen, not from panelWidth, so the fixed amounts must follow a
    // change of the margins. For 375 it is 265 / 3, about 88.3, on a panel 325 wide.
    const double shortcut = (zt_shorterSide() - 30 - 60 - 20) / 3;
    followingButton_ = dataShortcut("Genius_Focused_On", "icon_master_focused_1");
    followingButton_->setFrame({kDataShortcutLeft, 0, shortcut, kDataPanelHeight});
    handleButtonSingleTapEvent(*followingButton_, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { pushDataScreen<PXMMasterMyFocusedVC>(); });
    recordsButton_ = dataShortcut("Genius_Follow_Record", "icon_master_followed_1");
    // Centred on the panel, not between its neighbours. As the outer insets are 10 and 15, the
    // gaps differ: at a screen side of 375 the buttons start at 10, about 118.3 and about 221.7,
    // leaving 20 before the middle one and 15 after it.
    recordsButton_->setFrame({(panelWidth - shortcut) / 2, 0, shortcut, kDataPanelHeight});
    handleButtonSingleTapEvent(*recordsButton_, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { pushDataScreen<PXMMasterRecordVC>(); });
    ordersButton_ = dataShortcut("Genius_Followed_Order", "icon_master_history_1");
    ordersButton_->setFrame({panelWidth - kDataShortcutRight - shortcut, 0, shortcut, kDataPanelHeight});
    handleButtonSingleTapEvent(*ordersButton_, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { pushDataScreen<PXMMasterMyFollowedVC>(); });
    for (const auto& button : {followingButton_, recordsButton_, ordersButton_}) whiteContainerView_->addSubview(button);
}

void PXMNeighborhoodTranscationDataView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Repeated on every pass, after the base class's layout, so that the title stays below the
    // image with 8 points between them.
    for (const auto& button : {followingButton_, recordsButton_, ordersButton_}) {
        adjustAt(*button, KelvaroTitlePosition::bottom, kDataShortcutSpacing);
    }
}
