/*
 * Sets up a gradient bar whose controls get their frames once, at creation, from the screen's
 * shorter side and the safe area; no layout pass moves them afterwards. The photo and the like
 * button start transparent and are switched on by the scroll offset the owner passes in. A record
 * changes only the photo and the button's selected state. Taps leave the bar by three routes: back
 * pops the current navigation controller, share runs a block, and like calls the screen.
 */
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"

#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <cstdint>

namespace {

constexpr const char* kNavigationPlaceholder = "icon_default_profile_photo";
constexpr uint32_t kNavigationGradientStart = 0xF9DFCC;
constexpr uint32_t kNavigationGradientEnd = 0xFDF8EA;
constexpr uint32_t kNavigationWatchSelected = 0xC9CDD5;
constexpr double kNavigationBarHeight = 64;
constexpr double kNavigationBackSize[2] = {31, 44};
constexpr double kNavigationAvatar = 31;
constexpr double kNavigationShare = 20;
constexpr double kNavigationWatchSize[2] = {86, 28};
constexpr double kNavigationEdge = 15;

}  // namespace

// The frame and the controls are complete when this returns, so the caller can read the bar's
// height straight away. The shared_ptr exists before the setup makes its weak callbacks.
std::shared_ptr<PXMMasterInfoNavigationView> PXMMasterInfoNavigationView::create() {
    std::shared_ptr<PXMMasterInfoNavigationView> bar(new PXMMasterInfoNavigationView());
    bar->setupViews();
    return bar;
}

PXMMasterInfoNavigationView::PXMMasterInfoNavigationView() = default;

// Shared by this bar and the profile header. The button comes without a frame, an identifier or a
// tap handler, which the caller adds. Both titles and backgrounds are set here by state, so
// switching between them takes no more than setSelected. The round ends hold only at a height of
// 28, because the corner radius is fixed at 14.
std::shared_ptr<ui::Button> PXMMasterInfoNavigationView::makeWatchButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle("+" + BundleEx::localized("Genius_Info_FocusOn"), ui::ControlState::normal);
    button->setTitle(BundleEx::localized("Genius_Info_Focused"), ui::ControlState::selected);
    button->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    button->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    button->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kNavigationWatchSelected)),
                               ui::ControlState::selected);
    button->layer()->setCornerRadius(kNavigationWatchSize[1] / 2);
    button->setClipsToBounds(true);
    return button;
}

void PXMMasterInfoNavigationView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame(ui::Rect{0, 0, width, PXMSystemProfile::safeAreaTopAdapter(kNavigationBarHeight)});
    // Reads the bounds, so it has to come after the frame is set.
    createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::leftToRight,
                                     ui::Color::fromRgbValue(kNavigationGradientStart),
                                     ui::Color::fromRgbValue(kNavigationGradientEnd));

    const double backTop = PXMSystemProfile::safeAreaTopAdapter(20);
    // The other three controls are centred on the middle of the back button. If the adapted top is
    // 20 the centre is 42, and the photo runs from 26.5 to 57.5.
    const double centreY = backTop + kNavigationBackSize[1] / 2;
    backButton_ = std::make_shared<ui::Button>(ui::Rect{0, backTop, kNavigationBackSize[0], kNavigationBackSize[1]});
    backButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_back"), theme.titleColor),
                          ui::ControlState::normal);
    backButton_->setIdentifier("back");
    handleButtonSingleTapEvent(
        *backButton_, ui::ControlEvents::touchUpInside,
        core::weakCallback(this, [](PXMMasterInfoNavigationView& bar, auto&&...) { bar.backAction(); }));

    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kNavigationPlaceholder));
    avatarImageView_->setFrame(
        ui::Rect{kNavigationBackSize[0] + 4, centreY - kNavigationAvatar / 2, kNavigationAvatar, kNavigationAvatar});
    avatarImageView_->layer()->setCornerRadius(kNavigationAvatar / 2);
    avatarImageView_->layer()->setBorderWidth(0.5);
    avatarImageView_->layer()->setBorderColor(theme.backgroundColor);
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    // Stays invisible until handle reports an offset past its threshold.
    avatarImageView_->setAlpha(0);

    // Placed from the right edge inward: at width 375 the share icon starts at 340 and the like
    // button covers 239 to 325, leaving 15 between them.
    const double shareLeft = width - kNavigationEdge - kNavigationShare;
    shareButton_ = std::make_shared<ui::Button>(
        ui::Rect{shareLeft, centreY - kNavigationShare / 2, kNavigationShare, kNavigationShare});
    shareButton_->setImage(zt_imageTintedWithColor(ui::Image::named("orvel_image_genius_share"), theme.titleColor),
                           ui::ControlState::normal);
    shareButton_->setIdentifier("masterShare");
    // The block is looked up at the time of the tap, so it may be set or replaced after creation;
    // with none set the tap does nothing.
    handleButtonSingleTapEvent(*shareButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterInfoNavigationView& bar, auto&&...) {
                                   if (bar.shareBlock_) bar.shareBlock_();
                               }));

    watchButton_ = makeWatchButton();
    watchButton_->setFrame(ui::Rect{shareLeft - kNavigationEdge - kNavigationWatchSize[0],
                                    centreY - kNavigationWatchSize[1] / 2, kNavigationWatchSize[0],
                                    kNavigationWatchSize[1]});
    watchButton_->setAlpha(0);
    watchButton_->setIdentifier("masterBarWatch");
    // Calls the same screen method as the header's button and doesn't touch the selected state,
    // which follows the record in setModel. Once the screen is gone the tap has no effect.
    handleButtonSingleTapEvent(*watchButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterInfoNavigationView& bar, auto&&...) {
                                   if (const auto screen = bar.weakVC_.lock()) screen->watchAction();
                               }));
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{backButton_, avatarImageView_, shareButton_, watchButton_}) {
        addSubview(view);
    }
}

void PXMMasterInfoNavigationView::setModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    // After nil the bar goes on showing the last photo and like state.
    model_ = std::move(model);
    if (!model_) return;
    ui::setRemoteImage(avatarImageView_, model_->profilePhoto, ui::Image::named(kNavigationPlaceholder));
    watchButton_->setSelected(model_->followFlag);
}

// Depends on nothing but the offset given, so it can be called for each scroll step in either
// direction. The comparison is strict: at exactly the threshold a control is still hidden. The
// photo and the button have separate thresholds and switch at once, without a fade.
void PXMMasterInfoNavigationView::handle(double offset) {
    avatarImageView_->setAlpha(offset > kAvatarShowOffset ? 1 : 0);
    watchButton_->setAlpha(offset > kWatchShowOffset ? 1 : 0);
}

// The controller is looked up at the time of the tap, not kept by the bar; if there is none,
// nothing happens.
void PXMMasterInfoNavigationView::backAction() {
    if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popViewController(true);
}
