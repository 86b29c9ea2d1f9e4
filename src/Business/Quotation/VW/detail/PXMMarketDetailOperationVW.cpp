/*
 * Lays out three trade buttons with a spread badge and decides, from each symbol record pushed in,
 * what they show and whether they can be tapped. updateSymbol stores the record and sets titles,
 * badge, closed look, enabled states and the Sell lock from it. A tap goes through quick, which
 * reads that stored record to open the ticket or to tell the next opening time. Closed, disabled
 * and locked are three separate states, kept apart so that a closed market still answers a tap.
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Lock.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kBarTitleFontSize = 15;
constexpr double kCornerRadius = 4;
// One pending share and two side shares add up to 1, so the buttons fill the width left after
// insets and gaps.
constexpr double kPendingShare = 0.2;
constexpr double kSideShare = 0.4;
constexpr double kBadgeOverlap = 6.5;
const ui::Color kPendingColor = ui::Color::rgb255(0x41, 0x4B, 0x6E);
const ui::Color kClosedColor = ui::Color::rgb255(0xC8, 0xC8, 0xC8);
const ui::Color kBadgeColor = ui::Color::rgb255(0xEE, 0xF1, 0xFA);

}  // namespace

std::shared_ptr<PXMMarketDetailOperationVW> PXMMarketDetailOperationVW::create() {
    auto bar = std::make_shared<PXMMarketDetailOperationVW>(Key{});
    bar->setupViews();
    return bar;
}

PXMMarketDetailOperationVW::PXMMarketDetailOperationVW(Key)
    : ui::View(ui::Rect{0, 0, ui::Screen::main().shorterSide(), kHeight}) {}

std::shared_ptr<ui::Button> PXMMarketDetailOperationVW::makeButton(const char* titleKey, const ui::Color& color) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kBarTitleFontSize, ui::FontWeight::medium));
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->layer()->setCornerRadius(kCornerRadius);
    button->setClipsToBounds(true);
    button->setBackgroundImage(zt_imageWithPureColor(color), ui::ControlState::normal);
    // The selected state stands for a closed market: updateSymbol switches it on, and this grey
    // image replaces the side's colour.
    button->setBackgroundImage(zt_imageWithPureColor(kClosedColor), ui::ControlState::selected);
    return button;
}

void PXMMarketDetailOperationVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    // What the buttons share after two insets and two gaps. At a width of 375 that is 375 - 30 -
    // 20 = 325, so Pending gets 65 and Sell and Buy 130 each.
    const double width = frame().width() - 2 * kSideInset - 2 * kButtonGap;
    pendingB_ = makeButton("Deal_Price_Pending", kPendingColor);
    sellB_ = makeButton("Deal_Sell", theme.decreasePriceColor);
    buyB_ = makeButton("Deal_Buy", theme.increasePriceColor);
    // The spread badge lies over the facing ends of Sell and Buy: their titles
    // shrink to fit the part it leaves free, so that a long word (Verkaufen,
    // Comprar) never puts a digit of the price under the badge.
    sellB_->setTitleEdgeInsets({0, 0, 0, kBadgeOverlap});
    // The part of the badge that lies over Buy: 23 - 6.5 - 10 = 6.5, the same as over Sell, so the
    // badge sits centred on the gap.
    buyB_->setTitleEdgeInsets({0, kBadgeWidth - kBadgeOverlap - kButtonGap, 0, 0});
    auto rule = std::make_shared<ui::View>();
    rule->setBackgroundColor(theme.darkBackgroundColor);
    spreadL_ = PXMLabel::labelWithInset({0, 5, 0, 5}, "", theme.subtitleColor, ui::Font::system(12),
                                        ui::TextAlignment::center);
    spreadL_->setBackgroundColor(kBadgeColor);
    spreadL_->layer()->setCornerRadius(2);
    spreadL_->setClipsToBounds(true);
    spreadL_->setAdjustsFontSizeToFitWidth(true);
    // The badge is added last so that it is drawn over the ends of Sell and Buy.
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{pendingB_, buyB_, sellB_, rule, spreadL_})
        addSubview(view);

    ui::ConstraintMaker::makeConstraints(*rule, [this](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        make.height().equalTo(1);
    });
    ui::ConstraintMaker::makeConstraints(*pendingB_, [this, width](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kSideInset);
        make.top().equalTo(*this).offset(kButtonTop);
        make.width().equalTo(width * kPendingShare);
        make.height().equalTo(kButtonHeight);
    });
    ui::ConstraintMaker::makeConstraints(*sellB_, [this, width](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*pendingB_)).offset(kButtonGap);
        make.centerY().height().equalTo(*pendingB_);
        make.width().equalTo(width * kSideShare);
    });
    // Placed from the right edge, not from Sell; the gap between them comes out as kButtonGap
    // because the shares add up to 1. A change to a share or an inset has to keep that sum.
    ui::ConstraintMaker::makeConstraints(*buyB_, [this, width](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kSideInset);
        make.centerY().height().equalTo(*sellB_);
        make.width().equalTo(width * kSideShare);
    });
    ui::ConstraintMaker::makeConstraints(*spreadL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*sellB_)).offset(-kBadgeOverlap);
        make.centerY().equalTo(*sellB_);
        make.width().equalTo(kBadgeWidth);
        make.height().equalTo(kBadgeHeight);
    });
    // Holds pointers to the button members, so it has to come after the buttons are created.
    const std::pair<const std::shared_ptr<ui::Button>*, int64_t> actions[] = {
        {&pendingB_, kQuickPending}, {&sellB_, kQuickSell}, {&buyB_, kQuickBuy}};
    for (const auto& [button, action] : actions) {
        // Clang 14, which builds the tests, cannot capture a structured binding.
        const int64_t kind = action;
        (*button)->addTarget(core::weakCallback(this, [kind](PXMMarketDetailOperationVW& bar, auto&&...) {
                                 bar.quick(kind);
                             }),
                             ui::ControlEvents::touchUpInside);
    }
    // Runs for a tap on Sell while it is locked; updateSymbol sets the lock itself.
    setLockedBlock(*sellB_, core::weakCallback(this, [](PXMMarketDetailOperationVW& bar, auto&&...) {
                       bar.showSellDisabledAlert();
                   }));
    // Until the first price comes there is nothing to trade at.
    for (const auto& button : {pendingB_, sellB_, buyB_}) button->setEnabled(false);
}

// Does nothing without a record. With the market closed, Buy and Sell stop at the opening time
// notice, while Pending goes on to the ticket.
void PXMMarketDetailOperationVW::quick(int64_t kind) {
    if (!model_) return;
    if (!model_->tradeOpen && kind != kQuickPending) {
        // The page is held weakly and may be gone, and its chart or trade parameters may not be
        // there yet; in each case the tap ends without a notice.
        const auto page = weakSuperVC_.lock();
        const auto* info = page && page->chart() ? page->chart()->symbolInfo() : nullptr;
        if (info) PXMMarketUtil::showNextOpenTimeAlert(static_cast<double>(info->nextOpenTime), page);
        return;
    }
    const nlohmann::ordered_json extra = isOnLive_ ? nlohmann::ordered_json{{"toast", "1"}} : nlohmann::ordered_json();
    // The side is 0 for Buy and 1 for both others, so kQuickPending opens as side 1 with the
    // pending flag set, and kQuickSell as side 1 without it.
    PXMQuickDealManager::quickTranscationWithSymbol(model_, kind == kQuickBuy ? 0 : 1, PXMQuickDealManager::kDefaultLots,
                                                    std::nullopt, std::nullopt, kind == kQuickPending,
                                                    PXMQuickDealManager::kVersionNew, extra);
}

// A null record is stored as well: the buttons keep their last look, but quick then ignores their
// taps.
void PXMMarketDetailOperationVW::updateSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol) {
    model_ = symbol;
    if (!symbol) return;
    const std::string buy = BundleEx::localized("Deal_Buy") + " " + symbol->ask.value_or("");
    const std::string sell = BundleEx::localized("Deal_Sell") + " " + symbol->bid.value_or("");
    // Set for both states, so the price in the title also changes while the button is disabled.
    for (const auto state : {ui::ControlState::normal, ui::ControlState::disabled}) {
        buyB_->setTitle(buy, state);
        sellB_->setTitle(sell, state);
    }
    // No ticket without the price it would trade at: a side is offered once
    // its price is held, the pending ticket, which shows both, once both are.
    const bool hasBid = isAboveZeroDecimalText(symbol->bid.value_or(""));
    const bool hasAsk = isAboveZeroDecimalText(symbol->ask.value_or(""));
    // A spread is told only between two prices held, never as 0 without them.
    const std::string spread = hasBid && hasAsk ? symbol->u_spread() : std::string();
    spreadL_->setText(spread);
    spreadL_->setHidden(spread.empty());
    // Changes the look and leaves the button enabled, since a disabled one would not pass the tap
    // on to quick for the opening time.
    sellB_->setSelected(!symbol->tradeOpen);
    buyB_->setSelected(!symbol->tradeOpen);
    sellB_->setEnabled(hasBid);
    buyB_->setEnabled(hasAsk);
    pendingB_->setEnabled(hasBid && hasAsk);
    // Worked out again on every update, so a change of the account's switch shows with the next
    // record. It reads model_, which was stored at the top and is not null here.
    setIsLocked(*sellB_, isSellLocked());
}

// Dereferences model_ without a check, so it may be called only while a record is held. The
// account's switch comes first and unlocks everything; otherwise a symbol is locked if the common
// list knows it as a stock, and one missing from that list is not.
bool PXMMarketDetailOperationVW::isSellLocked() const {
    if (PXMMetaTraderACTManager::shardManager().stockSellSwitch()) return false;
    const auto entry = PXMCommonSymbolListManager::sharedManager().getCommonSymbolListModelWithCode(model_->symbolCode);
    return entry && entry->isStock();
}

// Shown over whichever screen is current, so unlike the opening time notice it does not need the
// owning page.
void PXMMarketDetailOperationVW::showSellDisabledAlert() {
    PXMMarketUtil::showSellDisabledAlert(PXMRouter::currentViewController());
}
