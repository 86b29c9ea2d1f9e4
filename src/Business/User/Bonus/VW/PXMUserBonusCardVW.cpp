/*
 * Shows the redeemable amount and the redemptions left, and drives one redemption from the tap to
 * the refreshed summary. A tap reaches exchangeRequest, the network's answer reaches
 * exchangeAnswered, and a success asks the page to reload, after which setModel takes the new
 * summary. Two flags cover the two waits, exchanging_ for the redemption and awaitingSummary_ for
 * the reload. updateButton derives the button's state from them and model_, so it has to run after
 * a change to any of the three.
 */
#include "Business/User/Bonus/VW/PXMUserBonusCardVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VC/PXMUserBonusVC.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kRedeemStripHeight = 55;
constexpr double kRedeemTitleInset = 12;
constexpr double kRedeemAmountGap = 6;
constexpr double kRedeemAmountHeight = 48;
constexpr double kRedeemCountGap = 12;
constexpr double kRedeemCountHeight = 19;
constexpr double kRedeemButtonGap = 12;
constexpr ui::Size kRedeemButtonSize{240, 35};
constexpr double kRedeemRadius = 15;
constexpr double kRedeemDisabledAlpha = 0.5;
constexpr uint32_t kRedeemStripRgb = 0xF4F4F4;
constexpr uint32_t kRedeemTitleRgb = 0x303030;
constexpr uint32_t kRedeemAmountRgb = 0xFF4200;
constexpr uint32_t kRedeemCountRgb = 0xA5A5A5;
constexpr uint32_t kRedeemGradientEndRgb = 0x7384FF;

std::shared_ptr<ui::Label> redeemLabel(double size, uint32_t rgb) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(size, ui::FontWeight::medium));
    label->setTextColor(ui::Color::fromRgbValue(rgb));
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

// The views have to exist before handleData, which fills the labels. With no model yet, the card
// starts at "$0", a count of 0 and a disabled button.
std::shared_ptr<PXMUserBonusCardVW> PXMUserBonusCardVW::create() {
    auto card = std::make_shared<PXMUserBonusCardVW>();
    card->p_setupViews();
    card->handleData();
    return card;
}

void PXMUserBonusCardVW::p_setupViews() {
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kRedeemRadius);
    layer()->setShadowOffset({0, 0});
    layer()->setShadowOpacity(1);
    layer()->setShadowRadius(4);
    setClipsToBounds(true);
    strip_ = std::make_shared<ui::View>();
    strip_->setBackgroundColor(ui::Color::fromRgbValue(kRedeemStripRgb));
    titleLabel_ = redeemLabel(18, kRedeemTitleRgb);
    titleLabel_->setText(BundleEx::localized("Bonus_Current_Redeemed"));
    strip_->addSubview(titleLabel_);
    amountL_ = redeemLabel(40, kRedeemAmountRgb);
    timeL_ = redeemLabel(13, kRedeemCountRgb);
    exchangeB_ = std::make_shared<ui::Button>();
    exchangeB_->setTitle(BundleEx::localized("Bonus_Exchange"), ui::ControlState::normal);
    exchangeB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    exchangeB_->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    exchangeB_->layer()->setCornerRadius(kRedeemButtonSize.height / 2);
    exchangeB_->setClipsToBounds(true);
    createViewGradientLayerWithFrame(*exchangeB_, {0, 0, kRedeemButtonSize.width, kRedeemButtonSize.height},
                                     PXMGradientStyle::leftToRight, PXMThemeManager::sharedManager().mainColor,
                                     ui::Color::fromRgbValue(kRedeemGradientEndRgb));
    // The card owns the button, so the callback holds the card weakly; a strong hold would keep
    // both alive.
    handleButtonSingleTapEvent(*exchangeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserBonusCardVW& card, ui::Button&) { card.exchangeRequest(); }));
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{strip_, amountL_, timeL_, exchangeB_}) {
        addSubview(view);
    }
}

ui::Size PXMUserBonusCardVW::intrinsicContentSize() const {
    // The parts add up to 55 + 6 + 48 + 12 + 19 + 12 + 35 + 12 = 199. layoutSubviews stacks the
    // same constants, so a part added there has to be added here too.
    return {ui::View::kNoIntrinsicMetric, kRedeemStripHeight + kRedeemAmountGap + kRedeemAmountHeight + kRedeemCountGap +
                                              kRedeemCountHeight + kRedeemButtonGap + kRedeemButtonSize.height +
                                              kRedeemButtonGap};
}

void PXMUserBonusCardVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    strip_->setFrame({0, 0, width, kRedeemStripHeight});
    // On a width below 24 the two insets would leave a negative width, hence the floor of 0.
    titleLabel_->setFrame({kRedeemTitleInset, 0, std::max(0.0, width - 2 * kRedeemTitleInset), kRedeemStripHeight});
    amountL_->setFrame({0, kRedeemStripHeight + kRedeemAmountGap, width, kRedeemAmountHeight});
    timeL_->setFrame({0, amountL_->frame().maxY() + kRedeemCountGap, width, kRedeemCountHeight});
    exchangeB_->setFrame({(width - kRedeemButtonSize.width) / 2, timeL_->frame().maxY() + kRedeemButtonGap,
                          kRedeemButtonSize.width, kRedeemButtonSize.height});
}

void PXMUserBonusCardVW::setModel(const std::optional<PXMUserBonusDTO>& model) {
    model_ = model;
    // The fresh summary after a redemption: the button follows it again.
    awaitingSummary_ = false;
    handleData();
}

// Rewrites both texts from model_, where a missing model and a missing value alike show as 0, and
// then brings the button in line.
void PXMUserBonusCardVW::handleData() {
    ui::AttributedString amount("$" + (model_ ? model_->convertibleBonus.value_or("0") : "0"),
                                {.font = amountL_->font(), .foregroundColor = amountL_->textColor()});
    // The range covers the "$" put in front above, which is set in bold 25 before digits of 40.
    amount.addAttributes({.font = ui::Font::system(25, ui::FontWeight::bold)}, {0, 1});
    amountL_->setAttributedText(amount);
    const std::string count = model_ ? model_->exchangeRestCount.value_or("0") : "0";
    ui::AttributedString line(stringWithFormat(countFormat("Bonus_Redeemed_Times", count), {count}),
                              {.font = timeL_->font(), .foregroundColor = timeL_->textColor()});
    // The count is picked out of the finished sentence: a "3" is set in 15 and in the amount's
    // colour, the words around it stay as they are. An empty count has nothing to pick out.
    if (const auto range = line.rangeOf(count); range && !count.empty()) {
        line.addAttributes({.font = ui::Font::system(15, ui::FontWeight::medium),
                            .foregroundColor = ui::Color::fromRgbValue(kRedeemAmountRgb)},
                           *range);
    }
    timeL_->setAttributedText(line);
    updateButton();
}

void PXMUserBonusCardVW::updateButton() {
    // Either wait turns the button off whatever the model says, and so does having no model.
    const bool enabled = !isRedeeming() && model_ && model_->canRedeem();
    exchangeB_->setEnabled(enabled);
    exchangeB_->setAlpha(enabled ? 1 : kRedeemDisabledAlpha);
}

void PXMUserBonusCardVW::exchangeRequest() {
    const auto page = weakSuperVC_.lock();
    // The checks are repeated here because this method is public and can be called without the
    // button. The page carries the HUD, so without a page nothing is sent.
    if (isRedeeming() || !page || !model_ || !model_->canRedeem()) return;
    // Set before the request goes out, so that another call in the meantime returns at the check
    // above.
    exchanging_ = true;
    updateButton();
    showHUDLoading(*page->view());
    PXMUserBonusNetwork::exchangeBonusWithModelClass(
        PXMResponseResult::modelClass<PXMUserBonusDTO>(),
        core::weakCallback(this, [](PXMUserBonusCardVW& card, const PXMResponseResult& result) {
            card.exchangeAnswered(result);
        }));
}

void PXMUserBonusCardVW::exchangeAnswered(const PXMResponseResult& result) {
    exchanging_ = false;
    const auto page = weakSuperVC_.lock();
    const auto bonusPage = std::dynamic_pointer_cast<PXMUserBonusVC>(page);
    if (result.isSuccess() && bonusPage) {
        // Raised before the reload starts, because setModel lowers it: were the summary to arrive
        // within the call, a flag raised afterwards would stay up. exchanging_ is already false
        // here, so this flag alone keeps the button disabled.
        awaitingSummary_ = true;
        updateButton();
        bonusPage->requetBonusInfo(nullptr);
        return;
    }
    // Reached on a failure, or on a success when the page is gone or isn't a PXMUserBonusVC. The
    // loading HUD is dismissed before a message is shown, and a failure with no message, or an
    // empty one, shows none.
    if (page) {
        dismissHUDLoading(*page->view());
        const std::optional<std::string>& message = result.responseMessage();
        if (!result.isSuccess() && message && !message->empty()) showHUDMessage(*page->view(), *message);
    }
    // model_ hasn't been changed here, so the button is judged on the figures the card already
    // holds.
    updateButton();
}
