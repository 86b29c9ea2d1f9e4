#include "Business/User/Me/VW/PXMMineUnloginVW.h"

#include "Business/User/Me/VW/PXMMineUnloginItemVW.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kSettingPath = "/app/setting";
constexpr const char* kFeedbackPath = "/app/feedback";
constexpr double kCornerIconSize = 20;
constexpr double kCornerIconRight = 20;
constexpr double kCornerIconTop = 32;
constexpr double kCornerIconGap = 20;
constexpr double kSettingCornerRadius = 12;
constexpr double kSettingBackgroundAlpha = 0.04;
constexpr double kHeadlineTop = 20;
constexpr double kHeadlineHeight = 29;
constexpr double kHeadlineLeft = 25;
constexpr double kHeadlineFontSize = 24;
constexpr double kFirstBenefitTop = 40;
constexpr double kUnloginLoginTop = 40;
constexpr double kUnloginButtonInset = 25;
constexpr double kUnloginButtonHeight = 46;
constexpr double kUnloginButtonGap = 20;
constexpr double kUnloginButtonRadius = 4;
constexpr double kUnloginButtonFontSize = 16;
constexpr double kUnloginHelpBottom = 35;
// The help button's margin, its height and the gap above it.
constexpr double kHelpBlock = 95;
constexpr const char* kBrandTextColor = "99300C";

const char* const kBenefitImages[PXMMineUnloginVW::kBenefitCount] = {
    "icon_trade_unlogin_item_1", "icon_trade_unlogin_item_2", "icon_trade_unlogin_item_3",
    "icon_trade_unlogin_item_4", "icon_trade_unlogin_item_5"};
const char* const kBenefitKeys[PXMMineUnloginVW::kBenefitCount] = {
    "Trade_Unlogin_Tips_1", "Trade_Unlogin_Tips_2", "Trade_Unlogin_Tips_3", "Trade_Unlogin_Tips_4",
    "Trade_Unlogin_Tips_5"};

void openUnloginRoute(const char* path) {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path));
}

}  // namespace

std::shared_ptr<PXMMineUnloginVW> PXMMineUnloginVW::create() {
    auto view = std::make_shared<PXMMineUnloginVW>(Key{});
    view->setupView();
    return view;
}

std::shared_ptr<ui::Button> PXMMineUnloginVW::routeButton(const char* path) {
    auto button = std::make_shared<ui::Button>();
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                               [path](ui::Button&) { openUnloginRoute(path); });
    return button;
}

void PXMMineUnloginVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double side = zt_shorterSide();
    const double safeTop = PXMSystemProfile::safeAreaTopAdapter(0);
    setBackgroundColor(theme.backgroundColor);

    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_me_unlogin_bg"));
    backgroundImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    backgroundImageView_->setClipsToBounds(true);
    pxm_addChildView(*this, backgroundImageView_);

    settingButton_ = routeButton(kSettingPath);
    settingButton_->setImage(ui::Image::named("icon_setting"), ui::ControlState::normal);
    settingButton_->setBackgroundColor(ui::Color::black().withAlpha(kSettingBackgroundAlpha));
    settingButton_->layer()->setCornerRadius(kSettingCornerRadius);
    settingButton_->setIdentifier("settings");
    settingButton_->setHidden(!PXMRouter::canOpenURLString(
        PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kSettingPath)));
    pxm_addChildView(*this, settingButton_);
    pxm_createMasonries(*settingButton_, [this, safeTop](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kCornerIconSize);
        make.right().equalTo(*this).offset(-kCornerIconRight);
        make.top().equalTo(*this).offset(kCornerIconTop + safeTop);
    });
    feedbackButton_ = routeButton(kFeedbackPath);
    feedbackButton_->setImage(ui::Image::named("icon_unlogin_feedback"), ui::ControlState::normal);
    feedbackButton_->setIdentifier("feedback");
    // Feedback is not part of the app yet: no icon that opens nothing.
    feedbackButton_->setHidden(!PXMRouter::canOpenURLString(
        PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kFeedbackPath)));
    pxm_addChildView(*this, feedbackButton_);
    pxm_createMasonries(*feedbackButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().centerY().equalTo(*settingButton_);
        make.right().equalTo(ui::leftAnchor(*settingButton_)).offset(-kCornerIconGap);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Mine_Unlogin_Become_Trader"));
    titleLabel_->setFont(ui::Font::system(kHeadlineFontSize, ui::FontWeight::bold));
    titleLabel_->setTextColor(*ui::Color::fromHex(kBrandTextColor));
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kHeadlineLeft);
        make.right().lessThanOrEqualTo(*this).offset(-kHeadlineLeft);
        make.height().equalTo(kHeadlineHeight);
        make.top().equalTo(ui::bottomAnchor(*feedbackButton_)).offset(kHeadlineTop);
    });

    double contentHeight = kCornerIconTop + safeTop + kCornerIconSize + kHeadlineTop + kHeadlineHeight + kFirstBenefitTop;
    std::shared_ptr<ui::View> above = titleLabel_;
    double gap = kFirstBenefitTop;
    for (int index = 0; index < kBenefitCount; ++index) {
        auto item = PXMMineUnloginItemVW::itemViewWithImage(ui::Image::named(kBenefitImages[index]),
                                                            BundleEx::localized(kBenefitKeys[index]));
        const ui::Size size = item->frame().size;
        pxm_addChildView(*this, item);
        pxm_createMasonries(*item, [this, &above, gap, size](ui::ConstraintMaker& make) {
            make.left().equalTo(*this);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(gap);
            make.width().equalTo(size.width);
            make.height().equalTo(size.height);
        });
        contentHeight += size.height;
        above = item;
        gap = 0;
    }
    setupButtons();
    pxm_createMasonries(*loginButton_, [this, &above](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kUnloginButtonInset);
        make.right().equalTo(*this).offset(-kUnloginButtonInset);
        make.height().equalTo(kUnloginButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*above)).offset(kUnloginLoginTop);
    });
    pxm_createMasonries(*registerButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().height().equalTo(*loginButton_);
        make.top().equalTo(ui::bottomAnchor(*loginButton_)).offset(kUnloginButtonGap);
    });
    contentHeight += kUnloginLoginTop + 2 * kUnloginButtonHeight + 2 * kUnloginButtonGap;
    pxm_createMasonries(*backgroundImageView_, [this, side](ui::ConstraintMaker& make) {
        make.top().left().equalTo(*this);
        make.width().equalTo(side);
        make.bottom().equalTo(ui::centerYAnchor(*registerButton_));
    });

    helpButton_ = createANeedStyleButton();
    const ui::Size helpSize = helpButton_->frame().size;
    pxm_addChildView(*this, helpButton_);
    pxm_createMasonries(*helpButton_, [this, helpSize](ui::ConstraintMaker& make) {
        make.width().equalTo(helpSize.width);
        make.height().equalTo(helpSize.height);
        make.centerX().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kUnloginHelpBottom);
    });

    const ui::Size screen = zt_size();
    const double longer = std::max(screen.width, screen.height);
    const double visible = longer - PXMSystemProfile::safeAreaBottomAdapter(kTabBarHeight);
    setFrame(ui::Rect{0, 0, side, std::max(visible, contentHeight + kHelpBlock)});
}

void PXMMineUnloginVW::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    loginButton_ = routeButton(PXMRouter::kLoginPath);
    loginButton_->setTitle(BundleEx::localized("Login_Now"), ui::ControlState::normal);
    loginButton_->titleLabel()->setFont(ui::Font::system(kUnloginButtonFontSize, ui::FontWeight::medium));
    loginButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    loginButton_->setBackgroundColor(theme.mainColor);
    loginButton_->layer()->setCornerRadius(kUnloginButtonRadius);
    pxm_addChildView(*this, loginButton_);
    registerButton_ = routeButton(PXMRegisterVC::kRegisterPath);
    registerButton_->setTitle(BundleEx::localized("To_Register"), ui::ControlState::normal);
    registerButton_->titleLabel()->setFont(ui::Font::system(kUnloginButtonFontSize, ui::FontWeight::medium));
    registerButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    registerButton_->setBackgroundColor(theme.backgroundColor);
    registerButton_->layer()->setBorderColor(theme.titleColor);
    registerButton_->layer()->setBorderWidth(theme.separatorHeight);
    registerButton_->layer()->setCornerRadius(kUnloginButtonRadius);
    pxm_addChildView(*this, registerButton_);
}
