#include "Business/Other/Live/VW/Room/PXMLiveStreamMarketCVCL.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kMarketCardHeight = 125;
constexpr double kMarketCardGap = 10;
constexpr double kMarketSide = 15;
constexpr ui::Size kMarketPriceSize{54, 32};
constexpr double kMarketPriceTop = 12;
constexpr ui::Size kMarketSpreadSize{25, 15};
constexpr double kMarketSpreadGap = 17.5;
constexpr double kMarketBidGap = 60;
constexpr double kMarketLineTop = 58;
constexpr double kMarketButtonHeight = 28;
constexpr double kMarketButtonGap = 15;
constexpr double kMarketButtonTop = 12;

std::shared_ptr<PXMTTitleValueVW> marketPriceView(const ui::Color& priceColor, const std::string& captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto view = PXMTTitleValueVW::initWithDirection(
        PXMTitleValueDirectionVertical, "", ui::Font::system(14, ui::FontWeight::medium), priceColor,
        ui::TextAlignment::center, BundleEx::localized(captionKey), ui::Font::system(12), theme.subtitleColor,
        ui::TextAlignment::center);
    view->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    return view;
}

}  // namespace

PXMLiveStreamMarketCVCL::~PXMLiveStreamMarketCVCL() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

ui::Size PXMLiveStreamMarketCVCL::collectionViewCellItemSize() {
    return ui::Size{zt_shorterSide() - 30, kMarketCardHeight};
}

std::shared_ptr<ui::Button> PXMLiveStreamMarketCVCL::orderButton(const std::string& key, const ui::Color& background,
                                                                 unsigned action) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::bold));
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->setBackgroundColor(background);
    setCorner(*button, 3);
    button->addTarget(core::weakCallback(this,
                                         [action](PXMLiveStreamMarketCVCL& card, ui::Control&) {
                                             if (card.actionBlock_) card.actionBlock_(action);
                                         }),
                      ui::ControlEvents::touchUpInside);
    container_->addSubview(button);
    return button;
}

void PXMLiveStreamMarketCVCL::pxm_initUI() {
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<PXMLiveStreamMarketCVCL>(shared_from_this()));
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    setCorner(*container_, 15);
    contentView()->addSubview(container_);
    symbolL_ = std::make_shared<ui::Label>();
    symbolL_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    symbolL_->setTextColor(theme.titleColor);
    container_->addSubview(symbolL_);
    askView_ = marketPriceView(theme.increasePriceColor, "Market_Ask");
    bidView_ = marketPriceView(theme.decreasePriceColor, "Market_Bid");
    container_->addSubview(askView_);
    container_->addSubview(bidView_);
    spreadL_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 2, 0, 2}, "", *ui::Color::fromHex("8E9DBC"),
                                        ui::Font::system(11), ui::TextAlignment::center);
    spreadL_->setBackgroundColor(*ui::Color::fromHex("EEF1FA"));
    spreadL_->setAdjustsFontSizeToFitWidth(true);
    container_->addSubview(spreadL_);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    container_->addSubview(line_);
    pendingB_ = orderButton("Trade_Pending", *ui::Color::fromHex("414B6E"), kActionPending);
    buyB_ = orderButton("Deal_Buy", theme.increasePriceColor, kActionBuy);
    sellB_ = orderButton("Deal_Sell", theme.decreasePriceColor, kActionSell);
}

void PXMLiveStreamMarketCVCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    container_->setFrame(ui::Rect{0, 0, area.size.width, std::max(0.0, area.size.height - kMarketCardGap)});
    const double width = area.size.width;
    symbolL_->setFrame(ui::Rect{kMarketSide, 18, width / 2 - kMarketSide, 22});
    const double askLeft = width - kMarketSide - kMarketPriceSize.width;
    askView_->setFrame(ui::Rect{askLeft, kMarketPriceTop, kMarketPriceSize.width, kMarketPriceSize.height});
    spreadL_->setFrame(ui::Rect{askLeft - kMarketSpreadGap - kMarketSpreadSize.width,
                                kMarketPriceTop + (kMarketPriceSize.height - kMarketSpreadSize.height) / 2,
                                kMarketSpreadSize.width, kMarketSpreadSize.height});
    bidView_->setFrame(ui::Rect{askLeft - kMarketBidGap - kMarketPriceSize.width, kMarketPriceTop,
                                kMarketPriceSize.width, kMarketPriceSize.height});
    const double hairline = PXMThemeManager::sharedManager().separatorHeight;
    line_->setFrame(ui::Rect{kMarketSide, kMarketLineTop, width - 2 * kMarketSide, hairline});
    const double buttonWidth = 75 * zt_shorterSide() / 375;
    const double buttonTop = kMarketLineTop + kMarketButtonTop;
    double right = width - kMarketSide;
    for (const auto& button : {sellB_, buyB_, pendingB_}) {
        button->setFrame(ui::Rect{right - buttonWidth, buttonTop, buttonWidth, kMarketButtonHeight});
        right -= buttonWidth + kMarketButtonGap;
    }
}

void PXMLiveStreamMarketCVCL::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    symbolModel_ = std::move(symbolModel);
    if (!symbolModel_) return;
    symbolL_->setText(symbolModel_->symbolCode.value_or(""));
    getMTLatestPriceOnCompletionBlock(nullptr);
}

void PXMLiveStreamMarketCVCL::getMTLatestPriceOnCompletionBlock(std::function<void()> completion) {
    if (!symbolModel_) return;
    const auto code = symbolModel_->symbolCode;
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        code, PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [completion = std::move(completion)](PXMLiveStreamMarketCVCL& card,
                                                                      const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                showHUDMessage(result.responseMessage().value_or(BundleEx::localized("Net_Error")));
                if (completion) completion();
                return;
            }
            for (const auto& price : result.records<PXMSymbolDTO>()) {
                if (!card.symbolModel_ || price->symbolCode != card.symbolModel_->symbolCode) continue;
                card.symbolModel_->syncAsk(price->ask, price->bid, price->tradeOpen);
                card.p_handle();
                break;
            }
            if (completion) completion();
        }));
}

void PXMLiveStreamMarketCVCL::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!symbolL_ || !symbolModel_ || quote.s != symbolModel_->symbolCode) return;
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    symbolModel_->syncAsk(quote.a, quote.b);
    p_handle();
}

void PXMLiveStreamMarketCVCL::p_handle() {
    bidView_->titleLabel()->setText(symbolModel_->bid.value_or(""));
    askView_->titleLabel()->setText(symbolModel_->ask.value_or(""));
    const std::string spread = symbolModel_->u_spread();
    spreadL_->setText(spread);
    spreadL_->setHidden(spread.empty());
}
