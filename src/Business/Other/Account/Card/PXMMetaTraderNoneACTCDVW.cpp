/*
 * Builds the card for a user without an account in a single pass: the picture, the live button
 * over its lower part and, if the user's switch allows it, a demo button in a strip below. The
 * demo decision is taken once at the top and feeds the picture's bottom constraint, the second
 * button and the final frame, which must all agree. Taps go out through the two public blocks.
 */
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kNoneACTPictureInset = 8;
constexpr double kNoneACTPictureAspect = 166.0 / 357.0;
constexpr double kNoneACTBelowPicture = 68;
constexpr ui::Size kButtonSize = {216, 42};
constexpr double kNoneACTButtonCorner = 21;
constexpr double kLiveButtonRaise = 24;
constexpr double kDemoButtonBottomInset = 16;

}  // namespace

void PXMMetaTraderNoneACTCDVW::onInitView() {
    PXMMetaTraderBaseACTCDVW::onInitView();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& user = PXMUserManager::sharedManager().user();
    // With no user signed in the demo button is not offered.
    const bool demoOffered = user && user->u_demoSwitch();
    const double pictureWidth = zt_shorterSide() - 2 * kNoneACTPictureInset;
    // The height keeps the ratio of 166 to 357: a shorter side of 373 gives a picture 357 wide and
    // 166 high.
    const double pictureHeight = pictureWidth * kNoneACTPictureAspect;
    setBackgroundColor(theme.darkBackgroundColor);

    bgImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_bg_none"));
    bgImageView_->setUserInteractionEnabled(true);
    pxm_addChildView(*this, bgImageView_);
    pxm_createMasonries(*bgImageView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.left().equalTo(*this).offset(kNoneACTPictureInset);
        make.right().equalTo(*this).offset(-kNoneACTPictureInset);
        make.width().equalTo(pictureWidth);
        make.height().equalTo(pictureHeight);
        // The offset leaves the strip for the demo button; without that button the picture reaches
        // the card's bottom.
        make.bottom().equalTo(*this).offset(demoOffered ? -kNoneACTBelowPicture : 0);
    });

    const ui::Font font = ui::Font::system(14, ui::FontWeight::medium);
    liveButton_ = createACustomStyleButtonWith(
        BundleEx::localized("AccountList_OpenLiveTitle"), theme.titleColor, font,
        core::weakCallback(this, [](PXMMetaTraderNoneACTCDVW& self, auto&&...) {
            // The block is looked up at the tap, so it can be set or replaced after the card is
            // built.
            if (self.onLiveTapBlock) self.onLiveTapBlock();
        }));
    liveButton_->setBackgroundColor(theme.backgroundColor);
    liveButton_->layer()->setCornerRadius(kNoneACTButtonCorner);
    pxm_addChildView(*this, liveButton_);
    pxm_createMasonries(*liveButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kButtonSize);
        make.centerX().equalTo(*this);
        // Measured from the picture and not from the card, so the button sits at the same place on
        // the picture with or without the strip below.
        make.bottom().equalTo(*bgImageView_).offset(-kLiveButtonRaise);
    });

    if (demoOffered) {
        demoButton_ = createACustomStyleButtonWith(
            BundleEx::localized("AccountList_OpenDemoTitle"), theme.mainColor, font,
            core::weakCallback(this, [](PXMMetaTraderNoneACTCDVW& self, auto&&...) {
                if (self.onDemoTapBlock) self.onDemoTapBlock();
            }));
        demoButton_->setBackgroundColor(theme.backgroundColor);
        demoButton_->layer()->setCornerRadius(kNoneACTButtonCorner);
        demoButton_->layer()->setBorderWidth(1);
        demoButton_->layer()->setBorderColor(theme.mainColor);
        pxm_addChildView(*this, demoButton_);
        pxm_createMasonries(*demoButton_, [this](ui::ConstraintMaker& make) {
            make.size().centerX().equalTo(*liveButton_);
            // In the strip of 68 the button takes 42 and the inset 16, which leaves 10 between it
            // and the picture.
            make.bottom().equalTo(*this).offset(-kDemoButtonBottomInset);
        });
    }

    // The frame repeats the height the constraints add up to: for a shorter side of 373, 166 alone
    // or 166 + 68 = 234 with the demo button.
    setFrame({0, 0, zt_shorterSide(), pictureHeight + (demoOffered ? kNoneACTBelowPicture : 0)});
}
