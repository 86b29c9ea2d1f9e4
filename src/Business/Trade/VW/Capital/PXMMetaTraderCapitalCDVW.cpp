/*
 * Builds and refreshes the capital card from the trading-account service, which holds the figures;
 * the card keeps no copy of its own. create() lays out the views, registers the card as a
 * delegate, draws once and then applies the stored eye choice. After that a capital report goes
 * straight to updateCard(), while account and opening-status reports change only the artwork. The
 * eye button's selected state decides in updateCard() whether amounts are masked, so it must be
 * set before a redraw. The low-margin tests ask the service again, both for the icon and when a
 * help icon is tapped.
 */
#include "Business/Trade/VW/Capital/PXMMetaTraderCapitalCDVW.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <array>

namespace {

constexpr double kMutedAlpha = 0.7;
constexpr ui::Size kHelpIconSize{11, 11};
constexpr double kHelpIconGap = 3;
constexpr double kSide = 20;
constexpr double kBlockGap = 2;
constexpr ui::Size kEyeSize{17, 17};
constexpr const char* kSeparatorHex = "EEEEEE";
constexpr double kSeparatorAlpha = 0.2;
constexpr const char* kDepositPath = "/account/recharge";
constexpr double kCardCorner = 8;
// Text rather than a double: marginIsShort() turns it into a Decimal, so the comparison with the
// service's level stays in decimals.
constexpr const char* kMarginCall = "100";

ui::Color muted() { return PXMThemeManager::sharedManager().themeTextColor.withAlpha(kMutedAlpha); }

// A picture that is not found gives nullptr, tested first because the tinting goes through the
// pointer; callers pass the result on as it is.
ui::ImagePtr helpIcon() {
    const auto image = ui::Image::named("orvel_image_trade_question");
    return image ? image->withTintColor(muted()) : nullptr;
}

// The four blocks under the equity, in their order.
struct BlockSpec {
    const char* title;
    const char* description;
    ui::TextAlignment alignment;
};
// The order is tied to the slots array in makeBlocks(): entry 0 fills totalProfitView_, entry 3
// marginLevelView_. Reordering only one of the two would put a title over another figure's value,
// because updateCard() writes through the members. A fifth entry needs a fifth slot, or the loop
// would index past the end of slots.
constexpr std::array<BlockSpec, 4> kBlocks = {{
    {"Capital_TotalProfit", "Trade_Total_Profit_Description", ui::TextAlignment::right},
    {"Capital_Margin", "Trade_Total_Margin_Description", ui::TextAlignment::left},
    {"Capital_FreeMargin", "Trade_Total_Free_Margin_Description", ui::TextAlignment::center},
    {"Capital_MarginLevel", "Trade_Total_Margin_Level_Description", ui::TextAlignment::right},
}};

// The service's margin level as a number; 0 when it is none.
Decimal serviceMarginLevel() {
    const auto capital = PXMMetaTraderACTManager::shardManager().capitalModel();
    return decimalOrZero(capital && capital->marginLevel ? *capital->marginLevel : std::string());
}

// A null list and an empty one both count as no positions.
bool holdsPositions() {
    const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
    return positions && !positions->empty();
}

}  // namespace

// A shared_ptr owns the card before anything else runs, as addDelegate() takes one and none exists
// yet inside a constructor. The views must come first, since updateCard() and handleSecurity()
// dereference the labels and the eye button.
std::shared_ptr<PXMMetaTraderCapitalCDVW> PXMMetaTraderCapitalCDVW::create() {
    auto card = std::make_shared<PXMMetaTraderCapitalCDVW>(Key{});
    card->setupViews();
    PXMMetaTraderACTManager::shardManager().addDelegate(card);
    // Needed even while the capital is null: handleSecurity() returns without drawing when the
    // stored choice equals the button's state. If the stored choice is to hide, that call redraws
    // masked before the caller receives the card.
    card->updateCard(PXMMetaTraderACTManager::shardManager().capitalModel());
    card->handleSecurity();
    return card;
}

PXMMetaTraderCapitalCDVW::PXMMetaTraderCapitalCDVW(Key) {}

// By now the last shared_ptr is gone and weak references have expired, so the card names itself to
// the service by its raw address.
PXMMetaTraderCapitalCDVW::~PXMMetaTraderCapitalCDVW() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

// The picture is inset by 10 at each side and 5 at the bottom, which leaves it 155 of the card's
// 160 points of height. makeEquity() must run before makeBlocks(), which anchors its blocks to the
// equity label and the separator made there.
void PXMMetaTraderCapitalCDVW::setupViews() {
    setFrame({0, 0, zt_shorterSide(), kCardHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    backgroundImageView_ = std::make_shared<ui::ImageView>();
    // The brand colour carries the light figures until the account's artwork comes.
    backgroundImageView_->setBackgroundColor(PXMThemeManager::sharedManager().mainColor);
    backgroundImageView_->layer()->setCornerRadius(kCardCorner);
    backgroundImageView_->setClipsToBounds(true);
    // The eye and the help icons are children of this image view, so it has to let touches through
    // to them.
    backgroundImageView_->setUserInteractionEnabled(true);
    pxm_addChildView(*this, backgroundImageView_);
    pxm_createMasonries(*backgroundImageView_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this).insets({0, 10, 5, 10});
    });
    makeEquity();
    makeBlocks();
}

// Each view hangs from the one above it. Measured from the picture's top, the name runs from 20 to
// 36, the equity from 38 to 72, and the separator starts at 87.
void PXMMetaTraderCapitalCDVW::makeEquity() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& picture = *backgroundImageView_;
    equityNameLabel_ = std::make_shared<ui::Label>();
    equityNameLabel_->setText(BundleEx::localized("Capital_TotalEquity"));
    equityNameLabel_->setFont(ui::Font::system(12));
    equityNameLabel_->setTextColor(muted());
    pxm_addChildView(picture, equityNameLabel_);
    pxm_createMasonries(*equityNameLabel_, [&picture](ui::ConstraintMaker& make) {
        make.left().equalTo(picture).offset(kSide);
        make.top().equalTo(picture).offset(kSide);
        make.height().equalTo(16);
    });
    equityImageView_ = std::make_shared<ui::ImageView>(helpIcon());
    equityImageView_->setUserInteractionEnabled(true);
    // The card owns this icon, so its callback refers to the card weakly; a strong reference would
    // form a cycle and keep both alive.
    addAction(equityImageView_, core::weakCallback(this, [](PXMMetaTraderCapitalCDVW& self, ui::GestureRecognizer&) {
                     self.showTextSheet(BundleEx::localized("Capital_TotalEquity"),
                                        BundleEx::localized("Trade_Total_Equity_Description"));
                 }));
    pxm_addChildView(picture, equityImageView_);
    ui::View& name = *equityNameLabel_;
    pxm_createMasonries(*equityImageView_, [&name](ui::ConstraintMaker& make) {
        make.size().equalTo(kHelpIconSize);
        make.left().equalTo(ui::rightAnchor(name)).offset(kHelpIconGap);
        make.centerY().equalTo(name);
    });

    equityLabel_ = std::make_shared<ui::Label>();
    equityLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 25));
    equityLabel_->setTextColor(theme.themeTextColor);
    pxm_addChildView(picture, equityLabel_);
    pxm_createMasonries(*equityLabel_, [&name](ui::ConstraintMaker& make) {
        make.left().equalTo(name);
        make.top().equalTo(ui::bottomAnchor(name)).offset(2);
        make.height().equalTo(34);
    });

    securyButton_ = std::make_shared<ui::Button>();
    securyButton_->setImage(ui::Image::named("orvel_image_account_eye_open"), ui::ControlState::normal);
    securyButton_->setImage(ui::Image::named("orvel_image_account_eye_close"), ui::ControlState::selected);
    securyButton_->addTarget(core::weakCallback(this, [](PXMMetaTraderCapitalCDVW& self, auto&&...) { self.onEyeTap(); }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(picture, securyButton_);
    ui::View& equity = *equityLabel_;
    // The equity label has no fixed width, so the eye, anchored to its right edge, moves along
    // when the figure grows or turns into the mask.
    pxm_createMasonries(*securyButton_, [&equity](ui::ConstraintMaker& make) {
        make.size().equalTo(kEyeSize);
        make.left().equalTo(ui::rightAnchor(equity)).offset(10);
        make.bottom().equalTo(equity);
    });

    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(ui::Color::fromHex(kSeparatorHex)->withAlpha(kSeparatorAlpha));
    pxm_addChildView(picture, separator_);
    pxm_createMasonries(*separator_, [&picture, &equity, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(picture).offset(kSide);
        make.right().equalTo(picture).offset(-kSide);
        make.top().equalTo(ui::bottomAnchor(equity)).offset(15);
        make.height().equalTo(theme.separatorHeight);
    });
}

void PXMMetaTraderCapitalCDVW::makeBlocks() {
    const auto& theme = PXMThemeManager::sharedManager();
    std::array<std::shared_ptr<PXMTitleValueImageView>*, 4> slots = {&totalProfitView_, &marginView_, &freeMarginView_,
                                                                     &marginLevelView_};
    for (std::size_t index = 0; index < kBlocks.size(); ++index) {
        const BlockSpec& spec = kBlocks[index];
        auto block = PXMTitleValueImageView::initWithDirection(
            PXMTitleValueDirectionVertical, BundleEx::localized(spec.title), ui::Font::system(12), muted(),
            spec.alignment, "", CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.themeTextColor,
            spec.alignment);
        block->setSpacing(kBlockGap);
        // The texts are looked up by key at the tap. The title passed on is also what
        // showTextSheet() uses to recognise the margin level.
        block->setTitleImage(helpIcon(), kHelpIconSize, kHelpIconGap,
                             core::weakCallback(this, [spec](PXMMetaTraderCapitalCDVW& self) {
                                 self.showTextSheet(BundleEx::localized(spec.title),
                                                    BundleEx::localized(spec.description));
                             }));
        pxm_addChildView(*backgroundImageView_, block);
        *slots[index] = std::move(block);
    }
    // Replaces the size 13 font that the loop gives every block, so it has to come after the loop.
    totalProfitView_->valueLabel()->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 16));

    ui::View& picture = *backgroundImageView_;
    ui::View& equity = *equityLabel_;
    ui::View& separator = *separator_;
    // Shared by the profit and margin level blocks, which sit one above the other at the right
    // edge. The first 20 is the picture's inset of 10 on both sides and the 40 is kSide twice; a
    // shorter side of 390 gives (390 - 80) / 3, about 103.3.
    const double levelWidth = (zt_shorterSide() - 20 - 40 - 20) / 3;
    pxm_createMasonries(*totalProfitView_, [&picture, levelWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(picture).offset(kSide);
        make.right().equalTo(picture).offset(-kSide);
        make.width().equalTo(levelWidth);
    });
    pxm_createMasonries(*marginView_, [&equity, &separator](ui::ConstraintMaker& make) {
        make.left().equalTo(equity);
        make.top().equalTo(ui::bottomAnchor(separator)).offset(10);
    });
    ui::View& margin = *marginView_;
    pxm_createMasonries(*freeMarginView_, [&picture, &margin](ui::ConstraintMaker& make) {
        make.top().equalTo(margin);
        make.centerX().equalTo(picture);
    });
    pxm_createMasonries(*marginLevelView_, [&picture, &margin, levelWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(margin);
        make.right().equalTo(picture).offset(-kSide);
        make.width().equalTo(levelWidth);
    });
}

// The amounts come from the argument, but the warning is worked out from the capital the service
// holds, so the two agree only when the argument is that same capital.
void PXMMetaTraderCapitalCDVW::updateCard(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    const bool masked = securyButton_->isSelected();
    if (!capital) {
        // The mask applies here too, so a hidden card does not tell whether figures have arrived.
        const std::string placeholder = masked ? kMasked : kPlaceholder;
        for (auto* label : {equityLabel_.get(), totalProfitView_->valueLabel().get(), marginView_->valueLabel().get(),
                            freeMarginView_->valueLabel().get(), marginLevelView_->valueLabel().get()}) {
            label->setText(placeholder);
        }
        return;
    }
    // The mask is chosen before any formatting, so the hidden text gives away neither the size nor
    // the sign of an amount.
    const auto money = [masked](const std::optional<std::string>& value) {
        return masked ? std::string(kMasked) : PXMMarketUtil::currencyString(value, kPlaceholder);
    };
    equityLabel_->setText(money(capital->equity));
    totalProfitView_->valueLabel()->setText(money(capital->floatProfitLoss));
    marginView_->valueLabel()->setText(money(capital->margin));
    freeMarginView_->valueLabel()->setText(money(capital->freeMargin));
    marginLevelView_->valueLabel()->setText(masked ? std::string(kMasked)
                                                   : PXMMarketUtil::marginLevelPercentFormmate(capital->marginLevel));
    // Worked out regardless of the mask, so the warning icon shows even while the amounts are
    // hidden. The image is set on both outcomes, which brings the help icon back once the level
    // has recovered.
    warning_ = marginWarningApplies();
    marginLevelView_->titleImageView()->setImage(warning_ ? ui::Image::named("orvel_image_trade_warning") : helpIcon());
}

// The limit itself is not short: a level of 80 gives 80 - 100 = -20 and counts, 100 gives 0 and
// does not. A missing level reads as 0 and therefore counts. Demo accounts are included here; only
// the icon leaves them out.
bool PXMMetaTraderCapitalCDVW::marginIsShort() {
    const auto& service = PXMMetaTraderACTManager::shardManager();
    return service.hasAccount() && holdsPositions() && serviceMarginLevel().subtract(Decimal::fromString(kMarginCall)).isNegative();
}

// Narrower than marginIsShort(): a demo account or a level of 0 draws no warning, although a tap
// on the margin level's icon still opens the low-margin sheet for them. For a live account with
// open positions, 80 warns while 100 and 0 do not.
bool PXMMetaTraderCapitalCDVW::marginWarningApplies() {
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    return marginIsShort() && account && !account->isDemoAccount() && !serviceMarginLevel().isZero();
}

// Repeated calls cost no redraw while the choice is unchanged. The button is switched before the
// redraw because updateCard() reads the mask from it.
void PXMMetaTraderCapitalCDVW::handleSecurity() {
    const bool stored = core::UserDefaults::standard().boolForKey(kAmountSecurityKey);
    if (stored == securyButton_->isSelected()) return;
    securyButton_->setSelected(stored);
    updateSecurity();
}

void PXMMetaTraderCapitalCDVW::updateSecurity() { updateCard(PXMMetaTraderACTManager::shardManager().capitalModel()); }

// The button flips first, since both the stored value and the redraw are taken from its new state.
// A later handleSecurity() then finds the two equal and does nothing.
void PXMMetaTraderCapitalCDVW::onEyeTap() {
    securyButton_->setSelected(!securyButton_->isSelected());
    // Written through at once: the account cards read the same choice.
    core::UserDefaults::standard().setBool(securyButton_->isSelected(), kAmountSecurityKey);
    updateSecurity();
}

// The margin level is recognised by its localized title, so a caller must pass exactly that text
// to reach the low-margin sheet. The margin is tested at the moment of the call, not taken from
// warning_, which dates from the last redraw.
void PXMMetaTraderCapitalCDVW::showTextSheet(const std::string& title, const std::string& content) {
    std::shared_ptr<PXMCommonTextSTVW> sheet;
    if (title == BundleEx::localized("Capital_MarginLevel") && marginIsShort()) {
        sheet = PXMCommonTextSTVW::viewWithTitle(
            BundleEx::localized("Trade_Total_Margin_NotEnough"),
            BundleEx::localized("Trade_Total_Margin_NotEnough_Description"), BundleEx::localized("Capital_Deposit"),
            [] {
                // The deposit screen opens once the sheet has gone.
                core::dispatchMain([] {
                    // The controller is looked up inside the dispatched block, so it is the one
                    // current after the sheet. Nothing of the card is captured, and the block
                    // works even if the card no longer exists.
                    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDepositPath),
                                             PXMRouter::currentViewController());
                });
            });
    } else {
        sheet = PXMCommonTextSTVW::viewWithTitle(title, content);
    }
    sheet->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
}

// Any status other than kStatusLive gets the demo picture.
void PXMMetaTraderCapitalCDVW::updateBackgroundImage() {
    const bool live = PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusLive;
    backgroundImageView_->setImage(ui::Image::named(live ? "icon_trade_bg_live" : "icon_trade_bg_demo"));
}

void PXMMetaTraderCapitalCDVW::onMTAccountManagerCurrentAccountChanged() { updateBackgroundImage(); }

void PXMMetaTraderCapitalCDVW::onMTAccountManagerOpenAccountStatusChanged() { updateBackgroundImage(); }

void PXMMetaTraderCapitalCDVW::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    updateCard(capital);
}
