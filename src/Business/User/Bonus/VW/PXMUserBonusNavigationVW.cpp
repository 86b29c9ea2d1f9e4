/*
 * Draws the bonus page's own navigation bar and fades it from transparent to white as the page
 * scrolls. handle takes the scroll offset and sets the background's opacity and, through showDark,
 * the colour of the arrow, the title and the history button, unless the black style holds them
 * dark. The two taps go through weakSuperVC_ to its navigation controller. layoutSubviews centres
 * the title and the history button on the back button's middle line.
 */
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Bonus/VC/PXMUserBonusHistoryVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kBonusBarHeight = 64;
constexpr double kBonusBackTop = 20;
constexpr double kBonusBackWidth = 31;
constexpr double kBonusBackHeight = 44;
constexpr double kBonusHistoryHeight = 24;
constexpr double kBonusHistoryRight = 15;

// The bundle's arrow is dark; the bar over the page's blue top wants it white.
ui::ImagePtr bonusBackIcon(bool dark) {
    return zt_imageTintedWithColor(ui::Image::named("icon_back"), dark ? ui::Color::black() : ui::Color::white());
}

}  // namespace

std::shared_ptr<PXMUserBonusNavigationVW> PXMUserBonusNavigationVW::create() {
    auto bar = std::make_shared<PXMUserBonusNavigationVW>();
    bar->p_setupViews();
    keepAbovePageStates(*bar);
    return bar;
}

void PXMUserBonusNavigationVW::p_setupViews() {
    setFrame({0, 0, zt_shorterSide(), PXMSystemProfile::safeAreaTopAdapter(kBonusBarHeight)});
    // White at opacity 0, the same state that handle gives for an offset of 0.
    setBackgroundColor(ui::Color::white(0));
    backButton_ = std::make_shared<ui::Button>();
    backButton_->setImage(bonusBackIcon(false), ui::ControlState::normal);
    backButton_->setIdentifier("back");
    // The bar owns its buttons, so their callbacks hold the bar weakly; a strong hold would form a
    // cycle.
    handleButtonSingleTapEvent(*backButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserBonusNavigationVW& bar, ui::Button&) { bar.p_backAction(); }));
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Bonus_CashBack_Title"));
    titleLabel_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    titleLabel_->setTextColor(ui::Color::white());
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    historyB_ = std::make_shared<ui::Button>();
    historyB_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    historyB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    historyB_->layer()->setCornerRadius(kBonusHistoryHeight / 2);
    historyB_->layer()->setBorderColor(ui::Color::white());
    historyB_->layer()->setBorderWidth(1.0 / 3);
    historyB_->setClipsToBounds(true);
    historyB_->setTitle(BundleEx::localized("Bonus_History"), ui::ControlState::normal);
    historyB_->setIdentifier("history");
    handleButtonSingleTapEvent(*historyB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserBonusNavigationVW& bar, ui::Button&) { bar.p_historyAction(); }));
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{backButton_, titleLabel_, historyB_}) {
        addSubview(view);
    }
}

void PXMUserBonusNavigationVW::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    // The title's frame is measured from its text, so a new text needs a new layout.
    setNeedsLayout();
}

void PXMUserBonusNavigationVW::hiddenRightButton() { historyB_->setHidden(true); }

void PXMUserBonusNavigationVW::setBlackStyle(bool blackStyle) {
    blackStyle_ = blackStyle;
    // Turning the style on repaints at once; turning it off leaves the items dark until the next
    // call of handle.
    if (blackStyle_) showDark(true);
}

void PXMUserBonusNavigationVW::showDark(bool dark) {
    const ui::Color color = dark ? ui::Color::black() : ui::Color::white();
    backButton_->setImage(bonusBackIcon(dark), ui::ControlState::normal);
    titleLabel_->setTextColor(color);
    historyB_->setTitleColor(color, ui::ControlState::normal);
    historyB_->layer()->setBorderColor(color);
}

// With a height of 64, an offset of 16 gives 0.25, white items on a bar a quarter opaque; 32 gives
// 0.5 and switches the items to black; 96 gives 1.5, with the opacity capped at 1. A pull down,
// with its negative offset, counts as 0.
void PXMUserBonusNavigationVW::handle(double offsetY) {
    const double height = frame().height();
    // A bar that has no height yet counts as unscrolled, which avoids dividing by zero.
    const double ratio = height > 0 ? std::max(0.0, offsetY / height) : 0;
    if (!blackStyle_) showDark(ratio >= 0.5);
    setBackgroundColor(ui::Color::white(std::min(1.0, ratio)));
}

void PXMUserBonusNavigationVW::p_backAction() {
    // With the screen gone, or outside a navigation controller, the tap does nothing.
    const auto screen = weakSuperVC_.lock();
    const auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->popViewController(true);
}

void PXMUserBonusNavigationVW::p_historyAction() {
    const auto screen = weakSuperVC_.lock();
    const auto navigation = screen ? screen->navigationController() : nullptr;
    // Each tap that gets this far pushes a newly made history screen, so none of its state carries
    // over from an earlier visit.
    if (navigation) navigation->pushViewController(std::make_shared<PXMUserBonusHistoryVC>(), true);
}

void PXMUserBonusNavigationVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    backButton_->setFrame({0, PXMSystemProfile::safeAreaTopAdapter(kBonusBackTop), kBonusBackWidth, kBonusBackHeight});
    const double middle = backButton_->frame().midY();
    const ui::Size title = titleLabel_->sizeThatFits({width - 2 * kBonusBackWidth, kBonusBackHeight});
    // The title may take what two back button widths leave, 375 - 62 = 313 on a bar 375 wide. The
    // same room is kept on both sides because the title is centred on the whole bar.
    const double titleWidth = std::min(title.width, std::max(0.0, width - 2 * kBonusBackWidth));
    titleLabel_->setFrame({(width - titleWidth) / 2, middle - title.height / 2, titleWidth, title.height});
    // The 24 adds room around the title: a fitted width of 52 gives 76, and on a bar 375 wide the
    // button then starts at 375 - 15 - 76 = 284.
    const double historyWidth = historyB_->sizeThatFits({width, kBonusHistoryHeight}).width + 24;
    historyB_->setFrame({width - kBonusHistoryRight - historyWidth, middle - kBonusHistoryHeight / 2, historyWidth,
                         kBonusHistoryHeight});
}
