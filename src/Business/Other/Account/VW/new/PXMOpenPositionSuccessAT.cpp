/*
 * Builds the card that congratulates on a first open position and offers two ways on: a deposit
 * button and a text link to the open positions. setupViews stacks the pieces from top to bottom,
 * each one constrained to the bottom of the one before, so the build calls must keep that order.
 * The bonus amount is read once while building, so a later change in the bonus record does not
 * reach a card already shown. The link first dismisses the card, then opens its route and, after a
 * delay, unwinds the navigation stack that was current at that moment.
 */
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"

#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kOpenPositionHeaderHeight = 182;
constexpr double kOpenPositionTitleBelow = 20;
constexpr double kOpenPositionTitleFont = 21;
constexpr double kOpenPositionSubtitleBelow = 8;
constexpr double kOpenPositionSubtitleFont = 15;
constexpr uint32_t kOpenPositionSubtitleRgb = 0x9B9B9B;
constexpr double kOpenPositionButtonBelow = 25;
constexpr double kOpenPositionLinkBelow = 12;
constexpr double kOpenPositionLinkHeight = 20;
constexpr double kOpenPositionLinkBottom = 18;
constexpr double kOpenPositionLinkFont = 14;

}  // namespace

std::string PXMOpenPositionSuccessAT::positionsLink() {
    return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/main") + "?tab=trade&type=hold";
}

std::string PXMOpenPositionSuccessAT::depositLink() {
    return PXMRouter::urlWithScheme("vexlin", "qzr", "/account/recharge");
}

// Runs the base class set-up first, then fills the card. The constraint blocks dereference
// headerImageView(), titleLabel(), subtitleLabel() and mainButton(), so each build call has to
// come before the block that refers to its view.
void PXMOpenPositionSuccessAT::setupViews() {
    PXMMilestoneCardAT::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    buildCard("icon_open_position_success_image", kOpenPositionHeaderHeight, "icon_open_position_success_close");
    buildTitle(BundleEx::localized("Open_Position_Success_Title"),
               CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", kOpenPositionTitleFont), 1);
    pxm_createMasonries(*titleLabel(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*headerImageView())).offset(kOpenPositionTitleBelow);
    });

    const auto& record = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // A null record and a record without the amount both end up as empty text here, so neither is
    // dereferenced and the subtitle is still built.
    const std::string amount =
        "$" + zt_decimalNumberStringWithText(record ? record->firstDepositMaxCashBonus.value_or("") : "");
    buildSubtitle(ui::Font::system(kOpenPositionSubtitleFont, ui::FontWeight::semibold),
                  ui::Color::fromRgbValue(kOpenPositionSubtitleRgb), ui::TextAlignment::center);
    ui::AttributedString subtitle(stringWithFormat(BundleEx::localized("Open_Position_Success_SubTitle"), {amount}));
    // The restyling looks for the same amount string that was just put into the sentence, so both
    // have to use this one variable; formatting it a second time in another way would leave the
    // amount in plain grey.
    changeWithText(subtitle, amount,
                   ui::TextAttributes{.foregroundColor = theme.mainColor,
                                      .underlineStyle = ui::UnderlineStyle::single,
                                      .underlineColor = theme.mainColor});
    subtitleLabel()->setAttributedText(subtitle);
    pxm_createMasonries(*subtitleLabel(), [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel());
        make.top().equalTo(ui::bottomAnchor(*titleLabel())).offset(kOpenPositionSubtitleBelow);
    });

    buildMainButton(BundleEx::localized("Capital_Deposit"), kMainButtonWidth,
                    [] { PXMRouter::openURLString(depositLink(), nullptr); });
    pxm_createMasonries(*mainButton(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel())).offset(kOpenPositionButtonBelow);
    });

    orderButton_ = std::make_shared<ui::Button>();
    orderButton_->setTitle(BundleEx::localized("Open_Position_Success_Order") + ">>", ui::ControlState::normal);
    orderButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    orderButton_->titleLabel()->setFont(ui::Font::system(kOpenPositionLinkFont, ui::FontWeight::medium));
    handleButtonSingleTapEvent(*orderButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMOpenPositionSuccessAT& self, auto&&...) {
                                   self.dismissThen([] { onOrderLink(); });
                               }));
    // Measured after the title and font are set, because both decide the width that the constraint
    // below fixes.
    const double fitted = orderButton_->sizeThatFits({}).width;
    pxm_addChildView(*container(), orderButton_);
    pxm_createMasonries(*orderButton_, [this, fitted](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container());
        make.width().equalTo(fitted);
        make.height().equalTo(kOpenPositionLinkHeight);
        make.top().equalTo(ui::bottomAnchor(*mainButton())).offset(kOpenPositionLinkBelow);
        // Ties the last view of the chain to the card's bottom edge, so the card's height can
        // follow from its contents. A view added below the link would have to take over this
        // constraint.
        make.bottom().equalTo(*container()).offset(-kOpenPositionLinkBottom);
    });
}

void PXMOpenPositionSuccessAT::onOrderLink() {
    // Taken before the route is opened, so that the later pop acts on the stack the user came from
    // even if the route makes another one current. Being weak, it does not keep that stack alive
    // during the 500 ms, and the pop is skipped if the stack is gone.
    const std::weak_ptr<ui::NavigationController> stack = CommonKit::currentNavigationViewController();
    PXMRouter::openURLString(positionsLink(), nullptr);
    core::dispatchAfter(kPopToRootDelayMs, [stack] {
        if (const auto navigation = stack.lock()) navigation->popToRootViewController(true);
    });
}
