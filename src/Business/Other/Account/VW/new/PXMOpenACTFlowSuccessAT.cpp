#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"

#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

#include <algorithm>

namespace {

constexpr double kOpenedHeaderHeight = 144;
constexpr double kOpenedTitleTop = 37;
constexpr double kOpenedTitleFont = 21;
constexpr double kOpenedSubtitleBelow = 9;
constexpr double kOpenedSubtitleFont = 14;
constexpr double kOpenedPictureBelow = 20;
constexpr double kOpenedPictureWidth = 277;
constexpr double kOpenedPictureHeight = 156;
constexpr double kOpenedButtonBelow = 4;
constexpr double kOpenedButtonBottom = 24;
constexpr double kOpenedButtonImageGap = 4;

std::string openedCardCashBonus() {
    const auto& record = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    return record ? record->openAccountCashBonus.value_or("") : "";
}

}  // namespace

bool PXMOpenACTFlowSuccessAT::hasOpeningBonus() { return isAboveZeroDecimalText(openedCardCashBonus()); }

std::string PXMOpenACTFlowSuccessAT::marketsLink() {
    return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/main") + "?tab=quotation";
}

void PXMOpenACTFlowSuccessAT::setupViews() {
    PXMMilestoneCardAT::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    buildCard("icon_open_account_success_bg", kOpenedHeaderHeight, "icon_open_account_flow_close");
    buildTitle(BundleEx::localized("Open_Account_Flow_Success"),
               CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", kOpenedTitleFont), 1);
    pxm_createMasonries(*titleLabel(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*container()).offset(kOpenedTitleTop);
    });

    const std::string bonus =
        stringWithFormat("%@ %@", {"$" + zt_decimalNumberStringWithText(openedCardCashBonus()), BundleEx::localized("Bonus_Cash_Bonus")});
    buildSubtitle(ui::Font::system(kOpenedSubtitleFont, ui::FontWeight::medium), theme.titleColor,
                  ui::TextAlignment::center);
    ui::AttributedString subtitle(
        stringWithFormat(BundleEx::localized("Open_Account_Flow_Success_Congratulations"), {bonus}));
    changeWithText(subtitle, bonus, ui::TextAttributes{.foregroundColor = theme.mainColor});
    subtitleLabel()->setAttributedText(subtitle);
    pxm_createMasonries(*subtitleLabel(), [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel());
        make.top().equalTo(ui::bottomAnchor(*titleLabel())).offset(kOpenedSubtitleBelow);
    });

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_open_account_success_image"));
    pxm_addChildView(*container(), imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container());
        make.width().equalTo(kOpenedPictureWidth);
        make.height().equalTo(kOpenedPictureHeight);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel())).offset(kOpenedPictureBelow);
    });

    // The button grows with its title, up to a cap.
    const std::string title = BundleEx::localized("Btn_Receive_And_Trade");
    const auto measure = std::make_shared<ui::Button>();
    measure->setTitle(title, ui::ControlState::normal);
    measure->titleLabel()->setFont(ui::Font::system(kMainButtonFont, ui::FontWeight::semibold));
    const double width = std::min(measure->sizeThatFits({}).width + kButtonExtraWidth, kButtonMaxWidth);
    buildMainButton(title, width, [] { onReceiveAndTrade(); });
    mainButton()->setImage(ui::Image::named("icon_open_account_success_selected"), ui::ControlState::normal);
    zt_horizontalCenterImageAndTitle(*mainButton(), kOpenedButtonImageGap);
    pxm_createMasonries(*mainButton(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kOpenedButtonBelow);
        make.bottom().equalTo(*container()).offset(-kOpenedButtonBottom);
    });
}

void PXMOpenACTFlowSuccessAT::onReceiveAndTrade() {
    const std::weak_ptr<ui::NavigationController> stack = CommonKit::currentNavigationViewController();
    PXMRouter::openURLString(marketsLink(), nullptr);
    core::dispatchAfter(kPopToRootDelayMs, [stack] {
        if (const auto navigation = stack.lock()) navigation->popToRootViewController(true);
    });
}
