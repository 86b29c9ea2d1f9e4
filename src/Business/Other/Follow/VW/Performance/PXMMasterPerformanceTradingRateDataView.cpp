/*
 * Shows one large figure and a line of daily points, both following the switch between profit rate
 * and profit. The info model feeds the figure and the point list feeds the line; the two arrive
 * separately and in either order, while a switch refreshes both. Plotting first works out the
 * extremes and then hands the chart positions only. The chart asks back for its texts through
 * callbacks that look up the stored points by index, so the points, the extremes and the chart's
 * data set have to change together.
 */
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingRateDataView.h"

#include "Extension/NSDateFormatter+Suffix.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kRateDataSide = 15;
constexpr double kRateDataFigureHeight = 24;
constexpr double kRateDataSwitchHeight = 26;
constexpr double kRateDataButtonHeight = 20;

// A whole number of the value, never "-0".
std::string rateDataWhole(double value) {
    // A value such as -0.4 rounds to negative zero, which compares equal to 0 and is swapped for a
    // plain 0.0; printing it directly would keep the minus sign.
    const double rounded = std::round(value);
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", rounded == 0 ? 0.0 : rounded);
    return text;
}

// The decimal text times 100 to scale places, in decimal.
std::string rateDataPercent(const std::string& fraction, int scale) {
    // The text "0.1234" becomes 12.34, which gives "12" at scale 0 and "12.34" at scale 2. Working
    // in decimal keeps binary rounding errors out of the shown figure.
    const Decimal value =
        decimalOrZero(fraction).multiply(Decimal::hundred()).rounded(scale, Decimal::RoundingMode::Plain);
    const std::string text = value.toFixedString(scale);
    return text == "-0" ? "0" : text;
}

// Title colour and background are set for both states, so changing the selected flag is enough to
// restyle a button.
std::shared_ptr<ui::Button> rateDataSwitchButton(const char* titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    button->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    button->setTitleColor(theme.titleColor, ui::ControlState::selected);
    button->setBackgroundImage(zt_imageWithPureColor(theme.darkBackgroundColor), ui::ControlState::normal);
    button->setBackgroundImage(zt_imageWithPureColor(theme.backgroundColor), ui::ControlState::selected);
    return button;
}

}  // namespace

std::shared_ptr<PXMMasterPerformanceTradingRateDataView> PXMMasterPerformanceTradingRateDataView::create() {
    auto view = std::make_shared<PXMMasterPerformanceTradingRateDataView>();
    // This cannot move into the constructor: setupViews calls shared_from_this, which needs a
    // shared_ptr that already owns the view.
    view->setupViews();
    return view;
}

std::string PXMMasterPerformanceTradingRateDataView::dayText(double timeMs) {
    // The cast drops any fraction of a millisecond; timeMs has to be finite and fit an int64_t.
    const Date day{std::chrono::milliseconds{static_cast<int64_t>(timeMs)}};
    return pxm_stringFromDate(DateFormatter("dd MMM"), day);
}

void PXMMasterPerformanceTradingRateDataView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = ui::Screen::main().bounds().width();
    setBackgroundColor(theme.backgroundColor);
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setFont(ui::Font::system(20, ui::FontWeight::bold));
    amountLabel_->setTextColor(theme.increasePriceColor);
    amountLabel_->setText("0%");
    addSubview(amountLabel_);
    // The switch is built before the figure is placed because its width depends on the localized
    // titles, and the figure takes what is left. On a width of 375 with a switch of 150, the
    // figure gets 375 - 45 - 150 = 180 points and the switch starts at 210.
    setupButtons();
    const double switchWidth = buttonContainer_->frame().width();
    amountLabel_->setFrame(
        ui::Rect{kRateDataSide, kRateDataSide, width - 3 * kRateDataSide - switchWidth, kRateDataFigureHeight});
    buttonContainer_->setFrame(ui::Rect{width - kRateDataSide - switchWidth,
                                        amountLabel_->frame().midY() - kRateDataSwitchHeight / 2, switchWidth,
                                        kRateDataSwitchHeight});

    // The figure spans 15 to 39, so the switch, centred on 27, spans 14 to 40. The chart then
    // starts at 50 and ends at 290, which becomes the view's height.
    lineChart_ = ui::LineChartView::create(ui::Rect{0, buttonContainer_->frame().maxY() + 10, width, kChartHeight});
    ui::LineChartOptions options;
    options.xAxis.drawsAxisLine = false;
    options.xAxis.drawsGridLines = false;
    options.leftAxis.drawsAxisLine = false;
    options.leftAxis.gridDash = {4, 2};
    // The chart asks for texts while it draws; gone, the view gives none.
    const auto weak = core::weakSelf(this);
    // The view owns the chart and the chart keeps these callbacks, so capturing a strong pointer
    // would form a cycle and neither would be freed.
    options.xAxis.formatter = [weak](double value) {
        const auto view = weak.lock();
        return view ? view->xAxisLabel(value) : std::string();
    };
    options.leftAxis.formatter = [weak](double value) {
        const auto view = weak.lock();
        return view ? view->leftAxisLabel(value) : std::string();
    };
    lineChart_->setOptions(std::move(options));
    // The entry is ignored because it carries only a double; the index leads back to the point's
    // decimal text.
    lineChart_->setValueFormatter([weak](const ui::LineChartEntry&, std::size_t index) {
        const auto view = weak.lock();
        return view ? view->valueLabel(index) : std::string();
    });
    lineChart_->setDelegate(std::static_pointer_cast<PXMMasterPerformanceTradingRateDataView>(shared_from_this()));
    // Only the balloon's look is fixed here. Its text is set in chartValueSelected when a point is
    // picked.
    ui::ChartBalloonMarker marker;
    marker.fillColor = theme.mainColor.withAlpha(0.8);
    marker.font = ui::Font::system(13);
    marker.textColor = theme.themeTextColor;
    marker.insets = ui::EdgeInsets{8, 8, 20, 8};
    marker.minimumSize = ui::Size{80, 40};
    lineChart_->setMarker(marker);
    lineChart_->setIdentifier("masterProfitChart");
    addSubview(lineChart_);
    lineChart_->animateX(kRevealMs);
    setFrame(ui::Rect{0, 0, width, lineChart_->frame().maxY()});
}

void PXMMasterPerformanceTradingRateDataView::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    buttonContainer_ = std::make_shared<ui::View>();
    buttonContainer_->setBackgroundColor(theme.darkBackgroundColor);
    buttonContainer_->layer()->setCornerRadius(1);
    profitRateButton_ = rateDataSwitchButton("Genius_Profit_Rate");
    profitButton_ = rateDataSwitchButton("Home_Genius_Filter_Profit");
    const ui::Size fits{1000, kRateDataButtonHeight};
    // Both buttons take the width of the wider title plus 16, so the halves are equal in any
    // language. Titles of 60 and 40 points give two buttons of 76 and a container of 160.
    const double buttonWidth =
        std::max(profitRateButton_->sizeThatFits(fits).width, profitButton_->sizeThatFits(fits).width) + 16;
    const double top = (kRateDataSwitchHeight - kRateDataButtonHeight) / 2;
    profitRateButton_->setFrame(ui::Rect{4, top, buttonWidth, kRateDataButtonHeight});
    profitButton_->setFrame(ui::Rect{4 + buttonWidth, top, buttonWidth, kRateDataButtonHeight});
    buttonContainer_->setFrame(ui::Rect{0, 0, 2 * buttonWidth + 8, kRateDataSwitchHeight});
    // This sets the starting mode, profit rate, which isProfitRateMode reads back.
    profitRateButton_->setSelected(true);
    // Each button asks for its own mode rather than toggling, so tapping the selected one again
    // keeps the mode.
    handleButtonSingleTapEvent(*profitRateButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterPerformanceTradingRateDataView& view, auto&&...) {
                                   view.selectProfitRate(true);
                               }));
    handleButtonSingleTapEvent(*profitButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterPerformanceTradingRateDataView& view, auto&&...) {
                                   view.selectProfitRate(false);
                               }));
    buttonContainer_->addSubview(profitRateButton_);
    buttonContainer_->addSubview(profitButton_);
    addSubview(buttonContainer_);
}

// The mode has no field of its own; the selected flag of this button is the only record of it.
bool PXMMasterPerformanceTradingRateDataView::isProfitRateMode() const { return profitRateButton_->isSelected(); }

void PXMMasterPerformanceTradingRateDataView::selectProfitRate(bool profitRate) {
    // The flags change before the two refreshes because both read the mode from them.
    profitRateButton_->setSelected(profitRate);
    profitButton_->setSelected(!profitRate);
    showFigure();
    handleDatas();
}

void PXMMasterPerformanceTradingRateDataView::setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    infoModel_ = std::move(model);
    showFigure();
}

void PXMMasterPerformanceTradingRateDataView::showFigure() {
    // With a null model the label keeps its last text and colour, at first the "0%" from
    // setupViews.
    if (!infoModel_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const std::optional<std::string>& figure =
        isProfitRateMode() ? infoModel_->lastProfitPercent : infoModel_->totalProfit;
    const bool decimal = figure && isPlainDecimalText(*figure);
    // A figure that is absent or no plain decimal empties the label. The rate here gets only a
    // percent sign, "12.5" showing as "12.5%", whereas the points' rates are fractions that are
    // multiplied by 100.
    amountLabel_->setText(!decimal ? std::string() : (isProfitRateMode() ? *figure + "%" : *figure));
    // A loss reads as a loss.
    amountLabel_->setTextColor(PXMMarketUtil::figureColor(figure, theme.increasePriceColor));
}

void PXMMasterPerformanceTradingRateDataView::setModels(std::vector<PXMMasterDailyTradeDataModel> models) {
    models_.clear();
    for (auto& point : models) {
        // The code below dereferences profit, profitPercent and time unchecked and relies on this
        // filter to admit only points that have them. Since x is the index after filtering, a
        // dropped day leaves no gap in the line.
        if (point.isUsable()) models_.push_back(std::move(point));
    }
    handleDatas();
}

const std::optional<std::string>& PXMMasterPerformanceTradingRateDataView::figureOf(
    const PXMMasterDailyTradeDataModel& point) const {
    // The result refers into the point, so it is valid only as long as that point stays in place.
    return isProfitRateMode() ? point.profitPercent : point.profit;
}

void PXMMasterPerformanceTradingRateDataView::handleDatas() {
    // No points: no chart, rather than old points whose days are gone.
    if (models_.empty()) {
        // The extremes keep their old values here, which does no harm because valueLabel returns
        // early while there are no points.
        lineChart_->setDataSet(std::nullopt);
        return;
    }
    // Starting from the first point rather than zero gives the right result when all figures share
    // a sign: -5, -2 and -9 have the maximum -2 and the minimum -9. Both pairs are worked out
    // whatever the mode.
    maxProfit_ = minProfit_ = *models_.front().profit;
    maxProfitRate_ = minProfitRate_ = *models_.front().profitPercent;
    for (const auto& point : models_) {
        if (compareDecimalOrZero(*point.profit, maxProfit_) > 0) maxProfit_ = *point.profit;
        if (compareDecimalOrZero(*point.profit, minProfit_) < 0) minProfit_ = *point.profit;
        if (compareDecimalOrZero(*point.profitPercent, maxProfitRate_) > 0) maxProfitRate_ = *point.profitPercent;
        if (compareDecimalOrZero(*point.profitPercent, minProfitRate_) < 0) minProfitRate_ = *point.profitPercent;
    }
    const auto& theme = PXMThemeManager::sharedManager();
    ui::LineChartDataSet data;
    for (std::size_t index = 0; index < models_.size(); ++index) {
        // Rates are plotted as fractions, so 0.05 stays 0.05 and leftAxisLabel does the scaling.
        // The double serves for the position only.
        data.entries.push_back(
            ui::LineChartEntry{static_cast<double>(index), doubleValueOf(*figureOf(models_[index]))});
    }
    data.label = isProfitRateMode() ? profitRateButton_->titleForState(ui::ControlState::normal).value_or("")
                                    : profitButton_->titleForState(ui::ControlState::normal).value_or("");
    data.lineColor = theme.increasePriceColor;
    data.lineWidth = 2;
    data.cubic = true;
    data.circleRadius = 3;
    data.circleColor = theme.increasePriceColor;
    data.circleHoleRadius = 2;
    data.circleHoleColor = theme.backgroundColor;
    data.valueFont = ui::Font::system(13, ui::FontWeight::medium);
    data.valueColor = theme.increasePriceColor;
    data.legendFormSize = 15;
    data.legendFormLineWidth = 1;
    data.highlightColor = theme.lightTitleColor;
    data.highlightDash = {4, 4};
    // The data set goes in last, since the chart's value texts depend on the extremes found above.
    lineChart_->setDataSet(std::move(data));
}

std::string PXMMasterPerformanceTradingRateDataView::valueLabel(std::size_t index) const {
    if (index >= models_.size()) return std::string();
    const std::string& value = *figureOf(models_[index]);
    if (isProfitRateMode()) {
        // The comparison is by value, not by text, so points that tie for an extreme are all
        // labelled, and on a flat line that is each point. Of the rates 0.05, 0.1234 and -0.02,
        // the last two read "12%" and "-2%" and the first stays blank.
        const bool extreme =
            compareDecimalOrZero(value, maxProfitRate_) == 0 || compareDecimalOrZero(value, minProfitRate_) == 0;
        return extreme ? rateDataPercent(value, 0) + "%" : std::string();
    }
    const bool extreme = compareDecimalOrZero(value, maxProfit_) == 0 || compareDecimalOrZero(value, minProfit_) == 0;
    if (!extreme) return std::string();
    // The amount is rounded to a whole number in decimal, so "1234.6" reads "$1235".
    const std::string whole = decimalOrZero(value).rounded(0, Decimal::RoundingMode::Plain).toFixedString(0);
    return "$" + (whole == "-0" ? std::string("0") : whole);
}

std::string PXMMasterPerformanceTradingRateDataView::leftAxisLabel(double value) const {
    // A tick at 0.05 reads "5%" in rate mode; in profit mode a tick at 250 reads "$250".
    return isProfitRateMode() ? rateDataWhole(value * 100) + "%" : "$" + rateDataWhole(value);
}

std::string PXMMasterPerformanceTradingRateDataView::xAxisLabel(double value) const {
    const double whole = std::trunc(value);
    // Ticks may fall between points, and only one less than 0.1 from its truncated value gets a
    // day: 2.05 names point 2, while 2.5 stays blank. The range check comes before the cast to an
    // index, which a negative value would not survive.
    if (std::fabs(value - whole) >= 0.1 || whole < 0 || whole >= static_cast<double>(models_.size())) return {};
    return dayText(*models_[static_cast<std::size_t>(whole)].time);
}

std::string PXMMasterPerformanceTradingRateDataView::markerText(std::size_t index) const {
    if (index >= models_.size()) return std::string();
    const auto& point = models_[index];
    // The balloon gives both figures whatever the mode. The rate keeps two places here, against
    // none in the labels on the line.
    return dayText(*point.time) + "\n" + BundleEx::localized("Home_Genius_Filter_Profit") + ": " +
           PXMMarketUtil::currencyString(point.profit) + "\n" + BundleEx::localized("Genius_Profit_Rate") + ": " +
           rateDataPercent(*point.profitPercent, 2) + "%";
}

void PXMMasterPerformanceTradingRateDataView::chartValueSelected(ui::LineChartView& chart,
                                                                 const ui::LineChartEntry& entry, std::size_t) {
    // The entry's x is the point's index as handleDatas stored it, so it leads straight back to
    // the point; an x outside the current list leaves the balloon's text unchanged.
    const double whole = std::trunc(entry.x);
    if (whole < 0 || whole >= static_cast<double>(models_.size())) return;
    chart.setMarkerText(markerText(static_cast<std::size_t>(whole)));
}
