/*
 * Shows a master's trading results from top to bottom: two large profit figures, the win rate with
 * its counts and ratio bar, and five rows of titled values. create builds the view, and setupViews
 * places everything once, each part below the one before, and ends by giving the view its height.
 * Until a record arrives the figures hold zeros and the rows are blank. setInfoModel then rewrites
 * the texts, colours and ratio in place without moving a frame.
 */
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/kit/RatioBarView.h"
#include "ui/text/AttributedString.h"

#include <algorithm>
#include <cstdint>

namespace {

// These two greys are fixed and do not follow the theme.
constexpr uint32_t kTradingDataHairline = 0xEEEEEE;
constexpr uint32_t kTradingDataBarRest = 0xE8E8E8;
constexpr double kTradingDataSide = 15;
constexpr double kTradingDataRowHeight = 32;
constexpr double kTradingDataFigureHeight = 44;
constexpr double kTradingDataLineHeight = 18;
constexpr double kTradingDataBarHeight = 8;
constexpr double kTradingDataBarGap = 6;
// Counted in seconds: a cycle of up to two hours, the limit included, is written in minutes and
// seconds, and a longer one in hours.
constexpr int64_t kTradingDataCycleMinutesUpTo = 7200;

// The value passed in is only a starting text; setInfoModel replaces it and its colour through
// valueLabel. One alignment serves both title and value, so the left and right figures each hug
// their own edge.
std::shared_ptr<PXMTitleValueNewView> tradingDataFigure(const char* titleKey, const char* value,
                                                        ui::TextAlignment alignment) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto view = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized(titleKey), ui::Font::system(14), theme.lightTitleColor,
        alignment, value, ui::Font::system(20, ui::FontWeight::bold), theme.increasePriceColor, alignment);
    view->setSpacing(2);
    return view;
}

std::shared_ptr<ui::View> tradingDataHairline(double top, double width) {
    auto line = std::make_shared<ui::View>(ui::Rect{kTradingDataSide, top, width, 0.5});
    line->setBackgroundColor(ui::Color::fromRgbValue(kTradingDataHairline));
    return line;
}

// The title in the label's style, a blank, the value in its own.
ui::AttributedString tradingDataLine(const std::string& title, const std::string& value, const ui::Font& font,
                                     const ui::Color& titleColor, const ui::Color& valueColor) {
    // Both parts carry their own font and colour, as the text replaces what the label held, title
    // included. Callers pass the font that setupViews gave the label, so the title does not change
    // size when the value arrives.
    ui::AttributedString line(title + " ", {.font = font, .foregroundColor = titleColor});
    line.append(ui::AttributedString(value, {.font = font, .foregroundColor = valueColor}));
    return line;
}

}  // namespace

// setInfoModel writes to the views that setupViews makes, so a view has to come from here before
// it is given a record.
std::shared_ptr<PXMMasterPerformanceTradingDataView> PXMMasterPerformanceTradingDataView::create() {
    auto view = std::make_shared<PXMMasterPerformanceTradingDataView>();
    view->setupViews();
    return view;
}

std::string PXMMasterPerformanceTradingDataView::tradeCycleText(int64_t seconds) {
    // Zero and negative cycles count as no data.
    if (seconds <= 0) return "--";
    // 150 seconds give "2:30 s", and 7200 is the last value written this way.
    if (seconds <= kTradingDataCycleMinutesUpTo) {
        return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60) + " s";
    }
    std::string hours = BundleEx::localized("Hours");
    // The localised word may begin with blanks, which would double the space added below. A word
    // of blanks alone is emptied, since erase then runs to the end of the string.
    hours.erase(0, hours.find_first_not_of(' '));
    // Whole hours only, the rest is cut off: 9000 seconds count as 2.
    return std::to_string(seconds / 3600) + " " + hours;
}

void PXMMasterPerformanceTradingDataView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The frames come from the screen's shorter side and not from the bounds, so the view need not
    // have a size yet. The examples below take a side of 390, which makes inner 360.
    const double width = zt_shorterSide();
    const double inner = width - 2 * kTradingDataSide;
    setBackgroundColor(theme.backgroundColor);
    profitRateView_ = tradingDataFigure("Genius_Profit_Rate", "0%", ui::TextAlignment::left);
    profitRateView_->setFrame(ui::Rect{kTradingDataSide, 20, inner / 2, kTradingDataFigureHeight});
    profitAmountView_ = tradingDataFigure("Genius_Profit_Amount", "$0", ui::TextAlignment::right);
    profitAmountView_->setFrame(ui::Rect{kTradingDataSide + inner / 2, 20, inner / 2, kTradingDataFigureHeight});
    addSubview(profitRateView_);
    addSubview(profitAmountView_);
    // The figures span 20 to 64, so the line sits at 74. The positions after it add 0.5 for the
    // line's own thickness.
    const double firstLine = profitRateView_->frame().maxY() + 10;
    addSubview(tradingDataHairline(firstLine, inner));

    winRateLabel_ = std::make_shared<ui::Label>();
    winRateLabel_->setFont(ui::Font::system(14));
    winRateLabel_->setTextColor(theme.subtitleColor);
    winRateLabel_->setText(BundleEx::localized("Genius_Win_Rate"));
    winRateLabel_->setFrame(ui::Rect{kTradingDataSide, firstLine + 0.5 + 15, inner, kTradingDataLineHeight});
    // With the win rate at 89.5 to 107.5 the counts start at 122.5, and the bar below them at
    // 148.5.
    const double countsTop = winRateLabel_->frame().maxY() + 15;
    winCountLabel_ = std::make_shared<ui::Label>();
    loseCountLabel_ = std::make_shared<ui::Label>();
    loseCountLabel_->setTextAlignment(ui::TextAlignment::right);
    for (const auto& label : {winCountLabel_, loseCountLabel_}) {
        label->setFont(ui::Font::system(13));
        label->setTextColor(theme.lightTitleColor);
    }
    // The titles stand alone until a record comes; setInfoModel then writes title and number
    // together.
    winCountLabel_->setText(BundleEx::localized("Genius_Profitable_Trades"));
    loseCountLabel_->setText(BundleEx::localized("Genius_Losing_Trades"));
    winCountLabel_->setFrame(ui::Rect{kTradingDataSide, countsTop, inner / 2, kTradingDataLineHeight});
    loseCountLabel_->setFrame(ui::Rect{kTradingDataSide + inner / 2, countsTop, inner / 2, kTradingDataLineHeight});
    ratioBar_ = std::make_shared<ui::RatioBarView>();
    ratioBar_->setFrame(
        ui::Rect{kTradingDataSide, countsTop + kTradingDataLineHeight + 8, inner, kTradingDataBarHeight});
    ratioBar_->setGap(kTradingDataBarGap);
    ratioBar_->setColors(theme.increasePriceColor, ui::Color::fromRgbValue(kTradingDataBarRest));
    // An even split stands in until setInfoModel sets the real share.
    ratioBar_->setRatio(0.5);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{winRateLabel_, winCountLabel_, loseCountLabel_, ratioBar_}) {
        addSubview(view);
    }
    const double secondLine = ratioBar_->frame().maxY() + 25;
    addSubview(tradingDataHairline(secondLine, inner));
    // top moves down by one row with each call, so the order of these statements is the order on
    // screen. From 186 the rows start at 218, 250, 282 and 314.
    double top = secondLine + 0.5 + 4;
    totalCountView_ = addRow("Genius_Transcations_Number", top);
    totalVolumeView_ = addRow("Genius_Total_Volume", top += kTradingDataRowHeight);
    tradeCycleView_ = addRow("Statistics_Transcation_Cycles", top += kTradingDataRowHeight);
    currentFollowersCountView_ = addRow("Genius_Current_Followers", top += kTradingDataRowHeight);
    tradePreferenceView_ = addRow("Genius_Trading_Perferences", top += kTradingDataRowHeight);
    // top still holds the start of the last row, so one more row height closes the view: 314 + 32
    // = 346. A row added above has to advance top in the same way to be counted.
    setFrame(ui::Rect{0, 0, width, top + kTradingDataRowHeight});
}

// Adds a row across the inner width and hands it back, so that the caller can keep it for
// setInfoModel to fill. The value starts out empty.
std::shared_ptr<PXMTitleValueNewView> PXMMasterPerformanceTradingDataView::addRow(const char* titleKey, double top) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto row = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionHorizontal, BundleEx::localized(titleKey), ui::Font::system(14), theme.subtitleColor,
        ui::TextAlignment::left, std::string(), ui::Font::system(14, ui::FontWeight::medium), theme.titleColor,
        ui::TextAlignment::right);
    row->setFrame(ui::Rect{kTradingDataSide, top, zt_shorterSide() - 2 * kTradingDataSide, kTradingDataRowHeight});
    addSubview(row);
    return row;
}

// A null record is stored, but the texts of the one before stay on screen.
void PXMMasterPerformanceTradingDataView::setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    infoModel_ = std::move(model);
    if (!infoModel_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const PXMMasterInfoDTO& info = *infoModel_;
    // Losses show as losses: the figures take their sign's colour.
    profitRateView_->valueLabel()->setText(info.rateText());
    profitRateView_->valueLabel()->setTextColor(
        PXMMarketUtil::figureColor(info.lastProfitPercent, theme.increasePriceColor));
    profitAmountView_->valueLabel()->setText(PXMMarketUtil::currencyString(info.totalProfit));
    profitAmountView_->valueLabel()->setTextColor(
        PXMMarketUtil::moneyColor(info.totalProfit, theme.increasePriceColor));
    const ui::Font countFont = ui::Font::system(13);
    winCountLabel_->setAttributedText(tradingDataLine(BundleEx::localized("Genius_Profitable_Trades"),
                                                      std::to_string(info.shownProfitCount()), countFont,
                                                      theme.lightTitleColor, theme.increasePriceColor));
    loseCountLabel_->setAttributedText(tradingDataLine(BundleEx::localized("Genius_Losing_Trades"),
                                                       std::to_string(info.shownLossCount()), countFont,
                                                       theme.lightTitleColor, theme.titleColor));
    winRateLabel_->setAttributedText(tradingDataLine(BundleEx::localized("Genius_Win_Rate"), info.winRateText(),
                                                     ui::Font::system(14), theme.subtitleColor, theme.titleColor));
    ratioBar_->setRatio(info.winBarRatio());
    // A negative count is shown as zero. It is raised before countFormat sees it, so wording and
    // number agree.
    const int64_t trades = std::max<int64_t>(0, info.totalTradeCount);
    totalCountView_->valueLabel()->setText(
        stringWithFormat(countFormat("Statistics_Count", trades), {std::to_string(trades)}));
    // A volume that is missing or is not a plain decimal falls back to "0", so the unit never
    // follows a blank or stray text.
    const std::string volume = info.volume && isPlainDecimalText(*info.volume) ? *info.volume : "0";
    totalVolumeView_->valueLabel()->setText(volume + " " + BundleEx::localized("Deal_Lot"));
    tradeCycleView_->valueLabel()->setText(tradeCycleText(info.tradeCycle));
    const int64_t followers = std::max<int64_t>(0, info.followPeopleCount);
    currentFollowersCountView_->valueLabel()->setText(
        stringWithFormat(countFormat("Living_People_Numbers", followers), {std::to_string(followers)}));
    // value_or returns a temporary, which this const reference keeps alive to the end of the
    // method. A missing name and an empty one both end as "--".
    const std::string& preference = info.mostCategoryName.value_or("");
    tradePreferenceView_->valueLabel()->setText(preference.empty() ? "--" : preference);
}
