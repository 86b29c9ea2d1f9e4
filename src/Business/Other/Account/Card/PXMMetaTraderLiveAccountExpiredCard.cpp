/*
 * Adds to the live card a pill with the account's remaining days and an alert that leads to the
 * deposit route. expiryOf makes both texts from one account snapshot; onInitView puts one on the
 * pill and stores the other in its tap callback, which hands it to p_expiredAction. The two
 * therefore agree for as long as the card lives, and showing another account takes a new card.
 */
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr int64_t kLiveExpiredDayMs = 86'400'000;
constexpr ui::EdgeInsets kLiveExpiredPillInsets = {0, 10, 0, 10};
constexpr double kLiveExpiredPillCorner = 9;
constexpr double kLiveExpiredPillAlpha = 0.94;
constexpr double kLiveExpiredPillGap = 8;
constexpr double kLiveExpiredPillMinimumScale = 0.6;

}  // namespace

PXMMetaTraderLiveAccountExpiredCard::Expiry PXMMetaTraderLiveAccountExpiredCard::expiryOf(
    const std::optional<PXMMetaTraderAccountModel>& account) {
    // An expired account uses one text in both places; otherwise the pill and the alert have
    // separate formats filled with the same day count.
    if (account && account->expired) {
        const std::string expired = BundleEx::localized("Live_Account_Expired");
        return {expired, expired};
    }
    const int64_t left = account ? account->timeLeftBeforeExpire : 0;
    // The day already begun is counted in, with 1 as the floor: 3.5 days gives 4, one day exactly
    // gives 2, and no account gives 1. Two days past the end gives -2 + 1 = -1, which the floor
    // raises to 1.
    const std::string days = dayCountText(std::max<int64_t>(left / kLiveExpiredDayMs + 1, 1));
    return {stringWithFormat(BundleEx::localized("Live_Account_Expired_In_Days"), {days}),
            stringWithFormat(BundleEx::localized("Live_Account_Expired_In_Days_Tip"), {days})};
}

void PXMMetaTraderLiveAccountExpiredCard::onInitView() {
    PXMMetaTraderLiveACTCDVW::onInitView();
    const auto& theme = PXMThemeManager::sharedManager();
    const Expiry expiry = expiryOf(PXMMetaTraderACTManager::shardManager().currentAccount());
    expiredLabel_ = PXMLabel::labelWithInset(kLiveExpiredPillInsets, expiry.pill, theme.titleColor,
                                             ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    expiredLabel_->setBackgroundColor(ui::Color::white(kLiveExpiredPillAlpha));
    expiredLabel_->layer()->setCornerRadius(kLiveExpiredPillCorner);
    expiredLabel_->setClipsToBounds(true);
    addAction(expiredLabel_,
              core::weakCallback(this, [content = expiry.alert](PXMMetaTraderLiveAccountExpiredCard& self, auto&&...) {
                  self.p_expiredAction(content);
              }));
    pxm_addChildView(*backgroundImageView(), expiredLabel_);
    // The pill keeps clear of the LIVE pill on its left: a long message
    // shrinks its letters rather than run under it.
    expiredLabel_->setAdjustsFontSizeToFitWidth(true);
    // The 11 point font can shrink to 11 x 0.6 = 6.6 points at the least.
    expiredLabel_->setMinimumScaleFactor(kLiveExpiredPillMinimumScale);
    pxm_createMasonries(*expiredLabel_, [this, &theme](ui::ConstraintMaker& make) {
        make.right().equalTo(*backgroundImageView()).offset(-theme.xPadding);
        // This is a lower bound, not a fixed edge: a short text keeps its natural width and a long
        // one stops 8 points from the title view.
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*titleView())).offset(kLiveExpiredPillGap);
        make.height().centerY().equalTo(*titleView());
    });
}

void PXMMetaTraderLiveAccountExpiredCard::p_expiredAction(const std::string& content) {
    const auto current = PXMRouter::currentViewController();
    if (!current) return;
    // The presenting screen is looked up again when the deposit button is tapped, so the alert
    // keeps no screen captured.
    const auto deposit = [] {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, "/account/recharge"),
                                 PXMRouter::currentViewController());
    };
    PXMAlertVW::viewWithTitle(std::nullopt, content,
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                               PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_Deposit"), 1, deposit)})
        ->showAlertViewStyleOnParentController(current);
}
