/*
 * Fills the shared bonus card for identity verification: the amount comes from the account
 * manager's identity status, the subtitle is one bullet line, and giving up pops the navigation
 * stack.
 */
#include "Business/Other/Account/VW/new/PXMKycQuitAlert.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controller/NavigationController.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kKycQuitLineSpacing = 9;

}  // namespace

std::string PXMKycQuitAlert::bonusAmount() const {
    const auto& kyc = PXMMetaTraderACTManager::shardManager().kycInfo();
    // Without an identity status the amount counts as missing, and the card shows "$0".
    return bonusText(kyc ? kyc->bonus : std::nullopt);
}

ui::AttributedString PXMKycQuitAlert::subTitleText() const {
    const std::string phrase = bonusPhrase();
    ui::AttributedString text = bulletLine(stringWithFormat(BundleEx::localized("Mine_Complete_Get_Bonus"), {phrase}),
                                           phrase, PXMThemeManager::sharedManager().mainColor);
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kKycQuitLineSpacing;
    // Covers the whole line, bullet included, so that wrapped rows are spaced evenly.
    text.addAttributes({.paragraphStyle = paragraph}, {0, text.length()});
    return text;
}

PXMBaseAlertSTVW::DismissBlock PXMKycQuitAlert::leaveFlowBlock() const {
    // Captures nothing, since it runs after the pop-up has gone. The navigation controller is
    // looked up at that moment; if there is none, nothing happens.
    return [] {
        if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popToRootViewController(true);
    };
}
