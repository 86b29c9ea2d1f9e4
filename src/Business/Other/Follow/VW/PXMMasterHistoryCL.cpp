#include "Business/Other/Follow/VW/PXMMasterHistoryCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/PXMMasterOrderPanelVW.h"
#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr double kHistoryRowSide = 15;
constexpr double kHistoryRowSymbolHeight = 22;
constexpr double kHistoryRowTagTop = 15 + kHistoryRowSymbolHeight + 8;
constexpr double kHistoryRowTagHeight = 18;
constexpr double kHistoryRowPanelTop = kHistoryRowTagTop + kHistoryRowTagHeight + 12;
constexpr double kHistoryRowIconTop = kHistoryRowPanelTop + PXMMasterOrderPanelVW::kPanelHeight + 20;
constexpr double kHistoryRowIcon = 14;
constexpr double kHistoryRowBandTop = kHistoryRowIconTop + kHistoryRowIcon + 24;
constexpr double kHistoryRowBand = 8;

}  // namespace

double PXMMasterHistoryCL::tableViewRowHeight() { return kHistoryRowBandTop + kHistoryRowBand; }

void PXMMasterHistoryCL::pxm_initUI() {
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
        "Deal_Success_OpenPrice", "Position_OpenTime", "Position_CloseTime", "Position_SL", "Position_TP",
        "Genius_Bonus_Amount"});
    panel_->setValueShrinksToFit(1);
    panel_->setValueShrinksToFit(2);
    followersIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_home_followers"));
    followsL_ = std::make_shared<ui::Label>();
    followsL_->setNumberOfLines(0);
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             symbolL_, typeL_, lotsL_, profitL_, panel_, followersIcon_, followsL_, band_}) {
        contentView()->addSubview(view);
    }
}

void PXMMasterHistoryCL::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    model_ = model;
    if (!model_) return;
    symbolL_->setText(model_->symbol);
    if (model_->isBuy()) {
        typeL_->buyStyle();
    } else {
        typeL_->sellStyle();
    }
    lotsL_->setText(masterLotsText(model_->volume()));
    profitL_->setText(masterSignedMoneyText(model_->totalCloseProfit));
    // A loss shows in the fall colour, as every profit of the app does.
    profitL_->setTextColor(PXMMarketUtil::currencyColor(model_->totalCloseProfit));
    panel_->valueLabel(0)->setText(model_->openPrice);
    panel_->valueLabel(1)->setText(masterOrderTimeText(model_->openTime));
    panel_->valueLabel(2)->setText(masterOrderTimeText(model_->lastCloseTime));
    panel_->valueLabel(3)->setText(masterLevelText(model_->sl));
    panel_->valueLabel(4)->setText(masterLevelText(model_->tp));
    panel_->valueLabel(5)->setText(masterSignedMoneyText(model_->totalBonusProfit));
    followsL_->setAttributedText(masterFollowersText(model_->followPeopleCount, ui::Font::system(14),
                                                     PXMThemeManager::sharedManager().titleColor));
    setNeedsLayout();
}

void PXMMasterHistoryCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const ui::Size profit = profitL_->sizeThatFits(ui::Size{width, 24});
    profitL_->setFrame(ui::Rect{width - kHistoryRowSide - profit.width, 25, profit.width, 24});
    const double symbolRoom = std::max(0.0, width - 2 * kHistoryRowSide - profit.width - 10);
    symbolL_->setFrame(ui::Rect{
        kHistoryRowSide, 15,
        std::min(symbolRoom, symbolL_->sizeThatFits(ui::Size{width, kHistoryRowSymbolHeight}).width),
        kHistoryRowSymbolHeight});
    const ui::Size tag = typeL_->sizeThatFits(ui::Size{width, kHistoryRowTagHeight});
    typeL_->setFrame(ui::Rect{kHistoryRowSide, kHistoryRowTagTop, tag.width, kHistoryRowTagHeight});
    const double lotsLeft = kHistoryRowSide + tag.width + 5;
    lotsL_->setFrame(ui::Rect{lotsLeft, kHistoryRowTagTop - 1, std::max(0.0, width - lotsLeft - kHistoryRowSide), 20});
    panel_->setFrame(ui::Rect{kHistoryRowSide, kHistoryRowPanelTop, width - 2 * kHistoryRowSide,
                              PXMMasterOrderPanelVW::kPanelHeight});
    followersIcon_->setFrame(ui::Rect{kHistoryRowSide, kHistoryRowIconTop, kHistoryRowIcon, kHistoryRowIcon});
    const double followsLeft = kHistoryRowSide + kHistoryRowIcon + 4;
    const double followsWidth = std::max(0.0, width - kHistoryRowSide - followsLeft);
    const double followsHeight = followsL_->sizeThatFits(ui::Size{followsWidth, 60}).height;
    followsL_->setFrame(ui::Rect{followsLeft, kHistoryRowIconTop + kHistoryRowIcon / 2 - followsHeight / 2,
                                 followsWidth, followsHeight});
    band_->setFrame(ui::Rect{0, kHistoryRowBandTop, width, kHistoryRowBand});
}
