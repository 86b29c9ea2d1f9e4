/*
 * Keeps a pill on the demo card in step with the current account's remaining time, and turns a tap
 * on it into an offer once that account has expired. onInitView builds the pill on top of the base
 * card and then applies the account's text through the same handler that serves later account
 * changes; that handler gets its words from expiryText. The tap reads the account again from the
 * shared manager, so it acts on the account current at that moment, not on the one the text was
 * made from.
 */
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"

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
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kTenDaysMs = 10 * kDayMs;
constexpr ui::EdgeInsets kDemoExpiredPillInsets = {0, 10, 0, 10};
constexpr double kDemoExpiredPillCorner = 9;
constexpr double kDemoExpiredPillAlpha = 0.94;

}  // namespace

// The expired flag wins over the time left. A missing account counts as having no time left, so it
// ends in the hours text with 1.
std::optional<std::string> PXMMetaTraderDemoAccountExpiredCard::expiryText(
    const std::optional<PXMMetaTraderAccountModel>& account) {
    if (account && account->expired) return BundleEx::localized("Coupons_Status_Timeout");
    const int64_t left = account ? account->timeLeftBeforeExpire : 0;
    if (left >= kTenDaysMs) return std::nullopt;
    if (left >= kDayMs) {
        // The day already begun is counted in: one day exactly gives 1 + 1 = 2, and a millisecond
        // under ten days gives 9 + 1 = 10.
        return stringWithFormat(BundleEx::localized("Demo_Account_Expired_In_Days"), {dayCountText(left / kDayMs + 1)});
    }
    // Hours are counted the same way: 23.5 hours gives 24 and 90 minutes gives 2. An hour or less,
    // zero and negative values all give 1.
    const int64_t hours = left > kHourMs ? left / kHourMs + 1 : 1;
    return stringWithFormat(countFormat("Demo_Account_Expired_In_Hours", hours), {std::to_string(hours)});
}

void PXMMetaTraderDemoAccountExpiredCard::onInitView() {
    PXMMetaTraderDemoACTCDVW::onInitView();
    const auto& theme = PXMThemeManager::sharedManager();
    expiredLabel_ = PXMLabel::labelWithInset(kDemoExpiredPillInsets, BundleEx::localized("Coupons_Status_Timeout"),
                                             theme.titleColor, ui::Font::system(11, ui::FontWeight::medium),
                                             ui::TextAlignment::center);
    expiredLabel_->setBackgroundColor(ui::Color::white(kDemoExpiredPillAlpha));
    expiredLabel_->layer()->setCornerRadius(kDemoExpiredPillCorner);
    expiredLabel_->setClipsToBounds(true);
    addAction(expiredLabel_, core::weakCallback(this, [](PXMMetaTraderDemoAccountExpiredCard& self, auto&&...) {
                  self.p_expiredAction();
              }));
    pxm_addChildView(*backgroundImageView(), expiredLabel_);
    pxm_createMasonries(*expiredLabel_, [this, &theme](ui::ConstraintMaker& make) {
        // No width is set, so the pill takes it from its text and insets and grows leftwards from
        // this fixed right edge.
        make.right().equalTo(*backgroundImageView()).offset(-theme.xPadding);
        make.height().centerY().equalTo(*titleView());
    });
    // Calls made while the base was being built returned early for want of a pill, so the current
    // account has to be applied here.
    onMTAccountManagerCurrentAccountChanged();
}

void PXMMetaTraderDemoAccountExpiredCard::onMTAccountManagerCurrentAccountChanged() {
    // The demo part asks before the pill exists.
    if (!expiredLabel_) return;
    if (const auto text = expiryText(PXMMetaTraderACTManager::shardManager().currentAccount())) {
        expiredLabel_->setText(*text);
    }
}

void PXMMetaTraderDemoAccountExpiredCard::p_expiredAction() {
    auto& service = PXMMetaTraderACTManager::shardManager();
    const auto account = service.currentAccount();
    // A tap while the demo account still has time left, or after another account has become
    // current, does nothing.
    if (!account || !account->isDemoExpiredAccount()) return;
    const auto current = PXMRouter::currentViewController();
    std::shared_ptr<ui::ViewController> navigation = current ? current->navigationController() : nullptr;
    // A screen outside a navigation controller presents the alert itself; with no screen at all
    // there is nowhere to show it.
    if (!navigation) navigation = current;
    if (!navigation) return;
    // The alert's buttons hold the screen weakly so that they do not keep it alive; lock() gives
    // null if it has gone by the time of the tap.
    const std::weak_ptr<ui::ViewController> weakNavigation = navigation;
    PXMAlertVW::Actions actions;
    if (account->canReset) {
        actions = {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                   PXMAlertAction::actionWithTitle(BundleEx::localized("Demo_Account_Reopen"), 1, [weakNavigation] {
                       PXMMetaTraderACTManager::shardManager().doOpenDemoAccountOnController(weakNavigation.lock());
                   })};
    } else {
        actions = {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 0),
                   PXMAlertAction::actionWithTitle(BundleEx::localized("AccountList_OpenLiveTitle"), 1,
                                                   [weakNavigation] {
                                                       PXMMetaTraderACTManager::shardManager()
                                                           .doOpenLiveAccoutOnController(weakNavigation.lock());
                                                   })};
    }
    // The same flag chose the buttons above, so the message and the offered action have to change
    // together.
    const std::string content =
        BundleEx::localized(account->canReset ? "Demo_Account_Reopen_Tip" : "Demo_Account_Open_Live_Tip");
    PXMAlertVW::viewWithTitle(std::nullopt, content, std::move(actions))->showAlertViewStyleOnParentController(navigation);
}
