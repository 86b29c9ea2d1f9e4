#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kAgentCardCornerRadius = 15;
constexpr ui::Size kAgentPictureSize{240, 130};
constexpr double kAgentPictureTop = 6;
constexpr double kAgentCloseSide = 24;
constexpr double kAgentCloseInset = 12;
constexpr double kTextInset = 20;
constexpr double kTextBelowPicture = 25;
constexpr double kButtonExtraWidth = 100;
constexpr double kAgentButtonHeight = 40;
constexpr double kButtonBelowText = 20;
constexpr double kButtonBottom = 24;

}  // namespace

bool PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(const std::shared_ptr<ui::ViewController>& controller) {
    auto& defaults = core::UserDefaults::standard();
    if (!defaults.boolForKey(kRegisterSuccessUserAgentKey)) return false;
    create<PXMRegisterSuccessUserAgentAT>()->showAlertViewStyleOnParentController(controller);
    defaults.setBool(false, kRegisterSuccessUserAgentKey);
    return true;
}

double PXMRegisterSuccessUserAgentAT::widthAdaptePercent() const {
    const ui::Rect screen = ui::Screen::main().bounds();
    return kWidth / std::min(screen.width(), screen.height());
}

void PXMRegisterSuccessUserAgentAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kAgentCardCornerRadius);
    topImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_register_success_user_agent"));

    const auto close = core::weakCallback(
        this, [](PXMRegisterSuccessUserAgentAT& self, ui::Button&) { self.doDismissAlertAndSheetView(); });
    closeButton_ = createACustomStyleButtonWith(std::nullopt, theme.titleColor, ui::Font::system(14), close);
    closeButton_->setImage(ui::Image::named("icon_register_success_close"), ui::ControlState::normal);

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Contact"),
                                                  ui::Font::system(17, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kTextInset);

    // The personal-agent page does not exist yet: until it does, the button
    // only closes the introduction.
    button_ = createACustomStyleButtonWith(BundleEx::localized("User_Agent_Claim_Bonus"), theme.themeTextColor,
                                           ui::Font::system(15, ui::FontWeight::semibold), close);
    button_->setBackgroundColor(theme.mainColor);
    button_->layer()->setCornerRadius(kAgentButtonHeight / 2);
    button_->sizeToFit();
    layOut();
}

void PXMRegisterSuccessUserAgentAT::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(kWidth);
    });
    pxm_addChildView(*container_, topImageView_);
    pxm_createMasonries(*topImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kAgentPictureSize);
        make.top().equalTo(*container_).offset(kAgentPictureTop);
        make.centerX().equalTo(*container_);
    });
    pxm_addChildView(*container_, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kAgentCloseSide, kAgentCloseSide});
        make.top().equalTo(*container_).offset(kAgentCloseInset);
        make.right().equalTo(*container_).offset(-kAgentCloseInset);
    });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kTextInset);
        make.right().equalTo(*container_).offset(-kTextInset);
        make.top().equalTo(ui::bottomAnchor(*topImageView_)).offset(kTextBelowPicture);
    });
    const double buttonWidth = button_->frame().width() + kButtonExtraWidth;
    pxm_addChildView(*container_, button_);
    pxm_createMasonries(*button_, [this, buttonWidth](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{buttonWidth, kAgentButtonHeight});
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kButtonBelowText);
        make.centerX().equalTo(*container_);
        make.bottom().equalTo(*container_).offset(-kButtonBottom);
    });
}
