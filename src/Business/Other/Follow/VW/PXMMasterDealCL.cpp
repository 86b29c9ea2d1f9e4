#include "Business/Other/Follow/VW/PXMMasterDealCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/PXMMasterOrderPanelVW.h"
#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Init.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kDealRowSide = 15;
constexpr double kDealRowSymbolHeight = 22;
constexpr double kDealRowTagTop = 15 + kDealRowSymbolHeight + 8;
constexpr double kDealRowTagHeight = 18;
constexpr double kDealRowPanelTop = kDealRowTagTop + kDealRowTagHeight + 12;
constexpr double kDealRowButtonTop = kDealRowPanelTop + PXMMasterOrderPanelVW::kPanelHeight + 10;
constexpr double kDealRowButtonWidth = 84;
constexpr double kDealRowButtonHeight = 32;
constexpr double kDealRowBandTop = kDealRowButtonTop + kDealRowButtonHeight + 15;
constexpr double kDealRowBand = 8;
constexpr double kDealRowIcon = 14;

}  // namespace

double PXMMasterDealCL::tableViewRowHeight() { return kDealRowBandTop + kDealRowBand; }

PXMMasterDealCL::~PXMMasterDealCL() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMasterDealCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    symbolL_ = std::make_shared<ui::Label>();
    symbolL_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    symbolL_->setTextColor(theme.titleColor);
    typeL_ = PXMLabel::typeStyle();
    lotsL_ = std::make_shared<ui::Label>();
    lotsL_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    lotsL_->setTextColor(theme.titleColor);
    profitL_ = std::make_shared<ui::Label>();
    profitL_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 20));
    profitL_->setTextAlignment(ui::TextAlignment::right);
    panel_ = std::make_shared<PXMMasterOrderPanelVW>(std::array<const char*, PXMMasterOrderPanelVW::kPairs>{
        "Deal_Success_OpenPrice", "Position_CurrentPrice", "Capital_Margin", "Position_OpenTime", "Position_SL",
        "Position_TP"});
    panel_->setValueShrinksToFit(3);
    followB_ = createANormalStyleButtonWithTitle(BundleEx::localized("Transcation_Message_Follow"));
    followB_->layer()->setCornerRadius(16);
    followB_->addTarget(core::weakCallback(this,
                                           [](PXMMasterDealCL& cell, ui::Control&) {
                                               if (cell.followBlock_) cell.followBlock_();
                                           }),
                        ui::ControlEvents::touchUpInside);
    followersIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_home_followers"));
    followsL_ = std::make_shared<ui::Label>();
    followsL_->setNumberOfLines(0);
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             symbolL_, typeL_, lotsL_, profitL_, panel_, followB_, followersIcon_, followsL_, band_}) {
        contentView()->addSubview(view);
    }
    PXMMarketSocket::sharedInstance().addDelegate(std::static_pointer_cast<PXMMasterDealCL>(shared_from_this()));
}

void PXMMasterDealCL::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    model_ = model;
    if (!model_) return;
    const auto& user = PXMUserManager::sharedManager().user();
    const bool ownOrder = user && user->userId && *user->userId == model_->userId;
    followB_->setHidden(ownOrder || !followBlock_);
    symbolL_->setText(model_->symbol);
    if (model_->isBuy()) {
        typeL_->buyStyle();
    } else {
        typeL_->sellStyle();
    }
    lotsL_->setText(masterLotsText(model_->volume()));
    panel_->valueLabel(0)->setText(model_->openPrice);
    panel_->valueLabel(1)->setText(model_->currentPrice);
    panel_->valueLabel(2)->setText(masterSignedMoneyText(model_->openMargin));
    panel_->valueLabel(3)->setText(masterOrderTimeText(model_->openTime));
    panel_->valueLabel(4)->setText(masterLevelText(model_->sl));
    panel_->valueLabel(5)->setText(masterLevelText(model_->tp));
    followsL_->setAttributedText(masterFollowersText(model_->followPeopleCount, ui::Font::system(14),
                                                     PXMThemeManager::sharedManager().titleColor));
    showProfit();
    setNeedsLayout();
}

void PXMMasterDealCL::showProfit() {
    const std::string& figure = model_->alreadyCloseAll ? model_->totalCloseProfit : model_->profit;
    const std::string text = masterSignedMoneyText(figure);
    // A loss shows in the fall colour, as every profit of the app does.
    profitL_->setTextColor(PXMMarketUtil::currencyColor(figure));
    if (text == profitL_->text()) return;
    profitL_->setText(text);
    setNeedsLayout();
}

void PXMMasterDealCL::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || model_->alreadyCloseAll || quote.s != model_->symbol) return;
    model_->syncAsk(quote.a, quote.b);
    panel_->valueLabel(1)->setText(model_->currentPrice);
    showProfit();
}

void PXMMasterDealCL::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!model_ || model_->alreadyCloseAll || rate.c != model_->profitCurrency) return;
    model_->syncProfitRateWithAskRate(rate.a, rate.b);
    showProfit();
}

void PXMMasterDealCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const ui::Size profit = profitL_->sizeThatFits(ui::Size{width, 24});
    profitL_->setFrame(ui::Rect{width - kDealRowSide - profit.width, 25, profit.width, 24});
    const double symbolRoom = std::max(0.0, width - 2 * kDealRowSide - profit.width - 10);
    symbolL_->setFrame(ui::Rect{kDealRowSide, 15,
                                std::min(symbolRoom, symbolL_->sizeThatFits(ui::Size{width, kDealRowSymbolHeight}).width),
                                kDealRowSymbolHeight});
    const ui::Size tag = typeL_->sizeThatFits(ui::Size{width, kDealRowTagHeight});
    typeL_->setFrame(ui::Rect{kDealRowSide, kDealRowTagTop, tag.width, kDealRowTagHeight});
    const double lotsLeft = kDealRowSide + tag.width + 5;
    lotsL_->setFrame(ui::Rect{lotsLeft, kDealRowTagTop - 1, std::max(0.0, width - lotsLeft - kDealRowSide), 20});
    panel_->setFrame(ui::Rect{kDealRowSide, kDealRowPanelTop, width - 2 * kDealRowSide,
                              PXMMasterOrderPanelVW::kPanelHeight});
    const double buttonLeft = width - kDealRowSide - kDealRowButtonWidth;
    followB_->setFrame(ui::Rect{buttonLeft, kDealRowButtonTop, kDealRowButtonWidth, kDealRowButtonHeight});
    const double centre = kDealRowButtonTop + kDealRowButtonHeight / 2;
    followersIcon_->setFrame(ui::Rect{kDealRowSide, centre - kDealRowIcon / 2, kDealRowIcon, kDealRowIcon});
    const double followsLeft = kDealRowSide + kDealRowIcon + 4;
    const double followsRight = followB_->isHidden() ? width - kDealRowSide : buttonLeft - 10;
    const double followsWidth = std::max(0.0, followsRight - followsLeft);
    const double followsHeight = followsL_->sizeThatFits(ui::Size{followsWidth, 60}).height;
    followsL_->setFrame(ui::Rect{followsLeft, centre - followsHeight / 2, followsWidth, followsHeight});
    band_->setFrame(ui::Rect{0, kDealRowBandTop, width, kDealRowBand});
}
