/*
 * Turns the demo card into the live one: it reuses the base's picture, figures and eye button, and
 * adds a cash bonus pair and two buttons that open account routes. Capital arrives through
 * onMTAccountManagerCapitalChanged, which fills or blanks the base figures and then passes the
 * bonus to setCashBonus. That method switches between two and three columns, using the pair's
 * hidden flag as the record of which layout is in force. The base initialisation must come first,
 * and since it can already deliver capital, the bonus code has to cope with a pair that does not
 * exist yet.
 */
#include "Business/Other/Account/Card/PXMMetaTraderLiveACTCDVW.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr ui::EdgeInsets kLiveACTPillInsets = {0, 10, 0, 10};
constexpr double kLiveACTCaptionAlpha = 0.7;
constexpr double kLiveACTPairSpacing = 2;
constexpr ui::Size kLiveACTInfoIconSize = {11, 11};
constexpr double kInfoIconGap = 3;
constexpr unsigned kLiveACTPrimaryAction = 1;
// The info icon and its gap after the bonus caption.
constexpr double kCaptionIconReach = kLiveACTInfoIconSize.width + kInfoIconGap;
constexpr double kPairSide = 20;
constexpr double kLiveACTPairGap = 15;
constexpr double kColumnsBelowEquity = 20;
constexpr double kButtonHeight = 42;
constexpr double kLiveACTButtonCorner = 21;
constexpr double kButtonSide = 15;
constexpr double kLiveACTButtonBottomInset = 16;
constexpr double kButtonIconSpacing = 6;

void alignPair(PXMTitleValueNewView& pair, ui::TextAlignment alignment) {
    pair.titleLabel()->setTextAlignment(alignment);
    pair.valueLabel()->setTextAlignment(alignment);
}

// Deposit and withdrawal open their entries by link from the top screen.
void openAccountRoute(const char* path) {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path),
                             CommonKit::currentViewController());
}

}  // namespace

// No current account counts as not live, so the figures are blanked in that case too.
bool PXMMetaTraderLiveACTCDVW::currentIsLive() {
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    return account && !account->isDemoAccount();
}

void PXMMetaTraderLiveACTCDVW::onInitView() {
    PXMMetaTraderDemoACTCDVW::onInitView();
    cashBonus_ = BundleEx::localized("--");
    backgroundImageView()->setImage(ui::Image::named("icon_account_bg_live"));
    openLiveButton()->setHidden(true);
    // Recreating with an empty maker leaves the hidden button without constraints of its own, so
    // it takes no part in the card's layout.
    gpt_recreateMasonries(*openLiveButton(), [](ui::ConstraintMaker&) {});
    titleView()->setText("LIVE");
    titleView()->setU_edgeInset(kLiveACTPillInsets);
    makeCashBonusPair();
    // The level pair is centred in both layouts, which is why only the profit pair's alignment
    // changes later.
    alignPair(*levelView(), ui::TextAlignment::center);
    makeButtons();
}

void PXMMetaTraderLiveACTCDVW::makeCashBonusPair() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color caption = ui::Color::white(kLiveACTCaptionAlpha);
    // The eye may already be closed when the pair is built, so the first text has to respect it as
    // later ones do.
    const bool masked = eyeButton()->isSelected();
    cashBonusView_ = PXMTitleValueImageView::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized("Ranking_Bonus") + " ", ui::Font::system(12), caption,
        ui::TextAlignment::right, masked ? kMaskedAmount : cashBonus_.value_or(""),
        CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.themeTextColor, ui::TextAlignment::right);
    cashBonusView_->setSpacing(kLiveACTPairSpacing);
    // One action serves both the info icon and the whole pair, so a tap on either opens the same
    // rules.
    const auto action = core::weakCallback(this, [](PXMMetaTraderLiveACTCDVW& self, auto&&...) {
        self.cashBonusAction();
    });
    cashBonusView_->setTitleImage(ui::Image::named("orvel_image_account_info")->withTintColor(caption), kLiveACTInfoIconSize,
                                  kInfoIconGap, action);
    addAction(cashBonusView_, action);
    // This flag is also the layout state that setCashBonus tests: hidden means two columns. It
    // must start out matching the two pairs the base laid out.
    cashBonusView_->setHidden(true);
    pxm_addChildView(*backgroundImageView(), cashBonusView_);
    // Hidden in its column until a bonus shows it.
    ui::View& picture = *backgroundImageView();
    ui::View& profit = *profitView();
    pxm_createMasonries(*cashBonusView_, [&picture, &profit](ui::ConstraintMaker& make) {
        make.right().equalTo(picture).offset(-kPairSide);
        make.centerY().equalTo(profit);
        make.width().equalTo((zt_shorterSide() - 86) / 3);
    });

    // Right-aligned: the caption and its icon end at the pair's right edge.
    ui::View& pair = *cashBonusView_;
    // The caption gives up 11 + 3 = 14 points of the pair's width to the icon. In a pair 100 wide
    // the caption ends at 86, the gap at 89 and the icon at 100, flush with the value below.
    gpt_recreateMasonries(*cashBonusView_->titleLabel(), [&pair](ui::ConstraintMaker& make) {
        make.left().top().equalTo(pair);
        make.width().equalTo(pair).offset(-kCaptionIconReach);
    });
    ui::View& title = *cashBonusView_->titleLabel();
    gpt_recreateMasonries(*cashBonusView_->titleImageView(), [&title](ui::ConstraintMaker& make) {
        make.size().equalTo(kLiveACTInfoIconSize);
        make.centerY().equalTo(title);
        make.left().equalTo(ui::rightAnchor(title)).offset(kInfoIconGap);
    });
    // The pair's own constraints give it no height. Tying the value's bottom to the pair's closes
    // the chain from caption to value, and the height follows from the two texts.
    gpt_recreateMasonries(*cashBonusView_->valueLabel(), [&pair, &title](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(title)).offset(kLiveACTPairSpacing);
        make.left().width().equalTo(pair);
        make.bottom().equalTo(pair);
    });
}

void PXMMetaTraderLiveACTCDVW::makeButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font font = ui::Font::system(14, ui::FontWeight::medium);
    // Two equal buttons share the width left by three margins of 15, one on each side and one
    // between them: a shorter side of 375 gives (375 - 45) / 2 = 165.
    const double width = (zt_shorterSide() - 3 * kButtonSide) / 2;

    // The tap handlers capture nothing and look up the top screen when tapped, so they hold no
    // reference to the card.
    depositButton_ = createACustomStyleButtonWith(BundleEx::localized("Capital_Deposit"), theme.themeTextColor, font,
                                                  [](ui::Button&) { openAccountRoute("/account/recharge"); });
    depositButton_->setImage(ui::Image::named("icon_quel_deposit"), ui::ControlState::normal);
    depositButton_->setBackgroundColor(theme.mainColor);
    depositButton_->layer()->setCornerRadius(kLiveACTButtonCorner);
    withdrawButton_ = createACustomStyleButtonWith(BundleEx::localized("Capital_Withdrawal"), theme.mainColor, font,
                                                   [](ui::Button&) { openAccountRoute("/account/withdrawal"); });
    withdrawButton_->setImage(ui::Image::named("icon_quel_withdraw"), ui::ControlState::normal);
    withdrawButton_->setBackgroundColor(theme.backgroundColor);
    withdrawButton_->layer()->setCornerRadius(kLiveACTButtonCorner);
    withdrawButton_->layer()->setBorderWidth(1);
    withdrawButton_->layer()->setBorderColor(theme.mainColor);

    pxm_addChildView(*this, depositButton_);
    pxm_createMasonries(*depositButton_, [this, width](ui::ConstraintMaker& make) {
        make.height().equalTo(kButtonHeight);
        make.width().equalTo(width);
        make.left().equalTo(*this).offset(kButtonSide);
        make.bottom().equalTo(*this).offset(-kLiveACTButtonBottomInset);
    });
    pxm_addChildView(*this, withdrawButton_);
    pxm_createMasonries(*withdrawButton_, [this](ui::ConstraintMaker& make) {
        // Size and bottom edge come from the deposit button, which must therefore be in the card
        // before this runs. A change to its height or inset moves both.
        make.width().height().bottom().equalTo(*depositButton_);
        make.right().equalTo(*this).offset(-kButtonSide);
    });
    // The icon is placed before the title by the buttons' final size.
    for (ui::Button* button : {depositButton_.get(), withdrawButton_.get()}) {
        button->setFrame({0, 0, width, kButtonHeight});
        adjustAt(*button, KelvaroTitlePosition::right, kButtonIconSpacing);
    }
}

void PXMMetaTraderLiveACTCDVW::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    // A demo account's money never shows under the live pill, and a live
    // account whose capital is not known yet, or failed to load, shows no
    // money the broker did not give.
    const bool live = currentIsLive();
    if (live && capital) {
        formatCapital(capital.get());
    } else {
        formatNoCapital();
    }
    showFigures();
    // Without a live account and its capital an empty bonus is handed on, so an amount left from
    // an earlier live account is not kept in cashBonus_.
    setCashBonus(live && capital ? capital->cashBonusBalance : std::nullopt);
}

void PXMMetaTraderLiveACTCDVW::setCashBonus(const std::optional<std::string>& bonus) {
    // The demo part of the construction applies capital before the pair exists.
    if (!cashBonusView_) return;
    // The columns are laid out again only when the bonus crosses 0. Going from 0 to 5 shows the
    // pair and lays three columns, 5 to 8 only changes the text, and 8 to 0 hides the pair and
    // lays two.
    const bool above = PXMMarketUtil::compare(bonus, "0") > 0;
    if (above && cashBonusView_->isHidden()) {
        cashBonusView_->setHidden(false);
        layOutThreeColumns();
    } else if (!above && !cashBonusView_->isHidden()) {
        cashBonusView_->setHidden(true);
        layOutTwoColumns();
    }
    // The bonus is stored even when the pair is hidden, because showCashBonus draws from this
    // field and the eye button calls it again later without new capital.
    cashBonus_ = bonus;
    showCashBonus();
}

void PXMMetaTraderLiveACTCDVW::showCashBonus() {
    // Needs the pair to exist; both callers check that first. The stored bonus is left alone while
    // masked, so opening the eye brings the amount back.
    cashBonusView_->valueLabel()->setText(eyeButton()->isSelected() ? kMaskedAmount
                                                                    : PXMMarketUtil::currencyString(cashBonus_));
}

void PXMMetaTraderLiveACTCDVW::layOutThreeColumns() {
    // A shorter side of 386 gives three columns of (386 - 86) / 3 = 100.
    const double width = (zt_shorterSide() - 86) / 3;
    ui::View& picture = *backgroundImageView();
    ui::View& equity = *totalEquityLabel();
    ui::View& profit = *profitView();
    // The profit pair carries the top and the width for the row. The level pair takes both its
    // centre line and its width from it, so the row moves as one.
    gpt_recreateMasonries(profit, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(picture).offset(kPairSide);
        make.top().equalTo(ui::bottomAnchor(equity)).offset(kColumnsBelowEquity);
        make.width().equalTo(width);
    });
    gpt_recreateMasonries(*levelView(), [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(profit)).offset(kLiveACTPairGap);
        make.centerY().width().equalTo(profit);
    });
    // The bonus pair hangs from the picture's right edge and not from the level pair, so its
    // right-aligned text ends at the same margin the first column starts from.
    gpt_recreateMasonries(*cashBonusView_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(picture).offset(-kPairSide);
        make.centerY().equalTo(profit);
        make.width().equalTo(width);
    });
    // With three columns the outer texts sit against the picture's margins: profit to the left,
    // bonus to the right, level centred between them.
    alignPair(*profitView(), ui::TextAlignment::left);
}

void PXMMetaTraderLiveACTCDVW::layOutTwoColumns() {
    // A shorter side of 371 gives two columns of (371 - 71) / 2 = 150.
    const double width = (zt_shorterSide() - 71) / 2;
    ui::View& picture = *backgroundImageView();
    ui::View& equity = *totalEquityLabel();
    ui::View& profit = *profitView();
    // Only the profit and level pairs are placed again. The bonus pair is hidden by now and keeps
    // its old constraints until layOutThreeColumns replaces them.
    gpt_recreateMasonries(profit, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(picture).offset(kPairSide);
        make.top().equalTo(ui::bottomAnchor(equity)).offset(kColumnsBelowEquity);
        make.width().equalTo(width);
    });
    gpt_recreateMasonries(*levelView(), [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(profit)).offset(kLiveACTPairGap);
        make.centerY().width().equalTo(profit);
    });
    alignPair(*profitView(), ui::TextAlignment::center);
}

void PXMMetaTraderLiveACTCDVW::eyeButtonTapped(ui::Button& eye) {
    // The base handler goes first, so that the bonus is drawn from the eye's state as that handler
    // leaves it.
    PXMMetaTraderDemoACTCDVW::eyeButtonTapped(eye);
    if (cashBonusView_) showCashBonus();
}

void PXMMetaTraderLiveACTCDVW::cashBonusAction() {
    const auto capital = PXMMetaTraderACTManager::shardManager().capitalModel();
    // The capital is read at the time of the tap. Missing rules and empty rules are treated alike,
    // and neither opens an alert.
    if (!capital || capital->cashBonusUseRuleTips.value_or("").empty()) return;
    const auto rules = PXMCashOutRewardDeductAT::viewWithTitle(
        capital->cashBonusUseRuleTips, capital->cashBonusDescContent,
        BundleEx::localized("Bonus_Cash_Bonus") + " " + BundleEx::localized("Genius_Rules"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kLiveACTPrimaryAction)});
    rules->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}
