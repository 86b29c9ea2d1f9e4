/*
 * Turns candles into indicator rows and the rows into line and bar shapes. A subclass chooses its
 * parameters, calls computeDatas, then registers its series, which copies the values of each key
 * out of the rows into a scaler paired with a shape sublayer. For a visible range the rows first
 * widen the vertical range, then the scalers map values to points or rectangles that become the
 * sublayers' paths. Titles are read from the rows directly. Registering before computing would
 * therefore draw the previous rows.
 */
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

#include "Extension/NSString+Decimal.h"

#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/KLineIndex/IndexLayer/BOLLLayer.h"
#include "StockChart/KLineIndex/IndexLayer/EMALayer.h"
#include "StockChart/KLineIndex/IndexLayer/KDJLayer.h"
#include "StockChart/KLineIndex/IndexLayer/MACDLayer.h"
#include "StockChart/KLineIndex/IndexLayer/MALayer.h"
#include "StockChart/KLineIndex/IndexLayer/MAVOLLayer.h"
#include "StockChart/KLineIndex/IndexLayer/RSILayer.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr const char* kNoValue = "--";

}  // namespace

const ui::Color BaseIndexLayer::kBarUpColor = ui::Color::rgb255(234, 82, 83);
const ui::Color BaseIndexLayer::kBarDownColor = ui::Color::rgb255(77, 166, 73);

// Makes a new layer on every call. Names are matched whole and in their exact case, so "ma" gives
// null.
std::shared_ptr<BaseIndexLayer> BaseIndexLayer::layerWithName(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<BaseIndexLayer>()>> kLayers = {
        {"MA", [] { return std::make_shared<MALayer>(); }},
        {"EMA", [] { return std::make_shared<EMALayer>(); }},
        {"BOLL", [] { return std::make_shared<BOLLLayer>(); }},
        {"MACD", [] { return std::make_shared<MACDLayer>(); }},
        {"KDJ", [] { return std::make_shared<KDJLayer>(); }},
        {"RSI", [] { return std::make_shared<RSILayer>(); }},
        {"MAVOL", [] { return std::make_shared<MAVOLLayer>(); }},
    };
    const auto found = kLayers.find(name);
    return found == kLayers.end() ? nullptr : found->second();
}

BaseIndexLayer::BaseIndexLayer() { setMasksToBounds(true); }

void BaseIndexLayer::setFrame(const ui::Rect& frame) {
    ui::ChartCanvasLayer::setFrame(frame);
    // Sublayers are placed in this layer's own coordinates, hence the origin at zero whatever the
    // frame's origin is. Series registered later take their size from the bounds in
    // makeSeriesLayer.
    const ui::Rect whole(0, 0, frame.size.width, frame.size.height);
    for (const auto& line : aryLineLayer_) line->setFrame(whole);
    if (positiveLayer_) positiveLayer_->setFrame(whole);
    if (negativeLayer_) negativeLayer_->setFrame(whole);
}

std::shared_ptr<KLineIndicators> BaseIndexLayer::indicators() {
    // The outer optional records that the lookup was made, so a null record is remembered as well
    // and not searched for again. A settings manager set after the first call has no effect on
    // this layer.
    if (!indicators_) {
        KLineSettingManager& manager = settingManager_ ? *settingManager_ : KLineSettingManager::sharedManager();
        indicators_ = manager.indicatrorsWithCode(code());
    }
    return *indicators_;
}

KLineIndexManager& BaseIndexLayer::indexManager() const {
    // The manager is held by plain pointer and not owned, so one that was set must outlive its use
    // here.
    return indexManager_ ? *indexManager_ : KLineIndexManager::shareInstans();
}

std::vector<BaseIndexLayer::CandleInput> BaseIndexLayer::inputOf(const Candles& candles) {
    std::vector<CandleInput> input;
    input.reserve(candles.size());
    for (const auto& candle : candles) {
        // Only candles that also carry a volume supply one; the others count as 0. As the volume
        // takes part in the comparison of inputs, a changed volume alone makes the script run
        // again.
        const auto* volume = dynamic_cast<const VolumeAbstract*>(candle.get());
        input.push_back({candle->ggOpen(), candle->ggClose(), candle->ggHigh(), candle->ggLow(),
                         volume ? volume->ggVolume() : 0.0});
    }
    return input;
}

void BaseIndexLayer::computeDatas(const Candles& candles, const std::function<std::optional<IndexResult>()>& compute) {
    std::vector<CandleInput> input = inputOf(candles);
    // The symbol's decimals, as its closes are quoted; the server drops
    // trailing zeros, so the longest close counts.
    priceDecimals_ = input.empty() ? kOscillatorDecimals : 0;
    for (const CandleInput& candle : input) priceDecimals_ = std::max(priceDecimals_, decimalsOfText(candle.close));
    // No bars, no values: nothing for a script to work on. A chart cleared
    // as its screen goes (also at exit, when the scripts' arenas may be gone
    // already) runs none.
    if (input.empty()) {
        predecessor_.reset();
        datas_ = IndexRows{};
        computedInput_ = std::move(input);
        return;
    }
    // Moved into a local so that the old layer is let go when this call ends; otherwise each
    // rebuilt layer would keep the one before it alive.
    const std::shared_ptr<const BaseIndexLayer> previous = std::move(predecessor_);
    predecessor_.reset();
    // A predecessor that never computed has no input and cannot match. The managers are compared
    // by address, since another one may compute differently. On a match the outcome is taken as it
    // is, so a predecessor that got no rows passes that on without a new run.
    const bool same = previous && previous->computedInput_ && previous->code() == code() &&
                      previous->param_ == param_ && &previous->indexManager() == &indexManager() &&
                      *previous->computedInput_ == input;
    if (same) {
        datas_ = previous->datas_;
    } else if (auto result = compute()) {
        datas_ = std::move(*result).rows();
    } else {
        datas_.reset();
    }
    // Kept even when the computation gave no rows, so that a successor can compare its own candles
    // with these.
    computedInput_ = std::move(input);
}

void BaseIndexLayer::choosePeriods(const std::vector<int64_t>& builtIn, bool consultSettings) {
    paramTitles_.clear();
    colorKeys_.clear();
    param_ = Param::array();
    // A record replaces periods, titles and colours together; the built-in periods are not mixed
    // in.
    if (const auto record = consultSettings ? indicators() : nullptr) {
        for (int64_t value : record->parmsArray()) param_.push_back(value);
        paramTitles_ = record->parmTitlesArray();
        colorKeys_ = record->parmTitleColorKey();
        return;
    }
    const auto& palette = KLineIndicators::palette();
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        param_.push_back(builtIn[i]);
        // Code "MA" with period 5 gives the title "MA5", which is also the key of its colour.
        // Colours start over when there are more periods than the palette holds.
        paramTitles_.push_back(code() + std::to_string(builtIn[i]));
        colorKeys_[paramTitles_.back()] = palette[i % palette.size()];
    }
}

void BaseIndexLayer::chooseNamedValues(const std::vector<std::string>& names, const std::vector<int64_t>& builtIn) {
    const auto record = indicators();
    // Record values are matched to names by position alone, so a different count makes the whole
    // record unusable and every name takes its built-in value. The built-in list must be at least
    // as long as the names. Titles and colours are left to the caller.
    const bool fits = record && record->items.size() == names.size();
    param_ = Param::object();
    for (std::size_t i = 0; i < names.size(); ++i) param_[names[i]] = fits ? record->parmsArray()[i] : builtIn[i];
}

std::vector<double> BaseIndexLayer::valuesOf(const std::string& key) const {
    std::vector<double> values;
    if (!datas_) return values;
    values.reserve(datas_->size());
    for (const IndexRow& row : *datas_) {
        const auto found = row.find(key);
        // A row without the key still adds an entry, so that position i in the list remains candle
        // i.
        values.push_back(found == row.end() ? kChartGapMarker : found->second);
    }
    return values;
}

std::shared_ptr<ui::ShapeLayer> BaseIndexLayer::makeSeriesLayer() const {
    auto layer = std::make_shared<ui::ShapeLayer>();
    // Redrawn with the candles on every scroll step: the cheaper edges pay off.
    layer->setFastAntialiasing(true);
    layer->setFrame(ui::Rect(0, 0, bounds().size.width, bounds().size.height));
    return layer;
}

void BaseIndexLayer::registerLinesForDictionary(const std::vector<std::string>& keys, const ColorKeys& colors) {
    // Candles can be set again on the same layer: the old sublayers must leave the tree, or their
    // lines would stay on screen beside the new ones. Layers and scalers are then added in step,
    // since updateLineLayerWithRange pairs them by index.
    for (const auto& line : aryLineLayer_) line->removeFromSuperlayer();
    aryLineLayer_.clear();
    aryLineScalar_.clear();
    for (const std::string& key : keys) {
        auto line = makeSeriesLayer();
        line->setFillColor(std::nullopt);
        const auto color = colors.find(key);
        line->setStrokeColor(color == colors.end() ? ui::Color::black() : color->second);
        line->setLineWidth(1);
        addSublayer(line);
        aryLineLayer_.push_back(line);
        auto scaler = std::make_shared<DLineScaler>();
        scaler->setDataAry(valuesOf(key));
        aryLineScalar_.push_back(std::move(scaler));
    }
}

void BaseIndexLayer::registerBarsForDictionary(const std::string& key, const ui::Color& positiveColor,
                                               const ui::Color& negativeColor) {
    if (positiveLayer_) positiveLayer_->removeFromSuperlayer();
    if (negativeLayer_) negativeLayer_->removeFromSuperlayer();
    const auto makeBars = [this](const ui::Color& color) {
        auto bars = makeSeriesLayer();
        bars->setFillColor(color);
        bars->setStrokeColor(color);
        bars->setLineWidth(0);
        return bars;
    };
    // The negative bars are added first and so lie beneath the positive ones. Both layers and the
    // scaler are always created together.
    negativeLayer_ = makeBars(negativeColor);
    addSublayer(negativeLayer_);
    positiveLayer_ = makeBars(positiveColor);
    addSublayer(positiveLayer_);
    barScaler_ = std::make_shared<DBarScaler>();
    barScaler_->setDataAry(valuesOf(key));
}

void BaseIndexLayer::updateLineLayerWithRange(ChartRange range, double max, double min) {
    for (std::size_t i = 0; i < aryLineScalar_.size(); ++i) {
        DLineScaler& scaler = *aryLineScalar_[i];
        scaler.max = max;
        scaler.setMin(min);
        // The frame is read at each update, so a resize since registering is taken into account.
        scaler.rect = aryLineLayer_[i]->frame();
        scaler.updateScalerWithRange(range);
        ui::BezierPath path;
        bool stroking = false;
        const auto& points = scaler.linePoints();
        // Points are indexed by candle, not from the start of the range, and a range reaching past
        // the last point ends there.
        for (std::size_t j = range.location; j < range.end() && j < points.size(); ++j) {
            if (points[j] == DLineScaler::kGapPoint) {
                // A gap lifts the pen: with points A, B, gap, C, D the path moves to A, draws to
                // B, moves to C and draws to D, leaving B and C unconnected.
                stroking = false;
            } else if (stroking) {
                path.lineTo(points[j]);
            } else {
                path.moveTo(points[j]);
                stroking = true;
            }
        }
        aryLineLayer_[i]->setPath(std::move(path));
    }
}

void BaseIndexLayer::updateBarLayerWithRange(ChartRange range, double max, double min) {
    // Without registered bars there is nothing to do, and this one check also covers the two bar
    // layers used below.
    if (!barScaler_) return;
    barScaler_->max = max;
    barScaler_->setMin(min);
    barScaler_->rect = positiveLayer_->frame();
    barScaler_->setAroundNumber(0);
    barScaler_->barWidth = 1;
    barScaler_->updateScalerWithRange(range);
    const auto pathOf = [](std::span<const ui::Rect> rects, ui::BezierPath& path) {
        for (const ui::Rect& rect : rects) path.append(ui::BezierPath::rect(rect));
    };
    // All rectangles of one sign are gathered in a single path, so each sign needs just one shape
    // layer and one colour.
    ui::BezierPath negative;
    ui::BezierPath positive;
    barScaler_->getNegativeData([&](std::span<const ui::Rect> rects) { pathOf(rects, negative); }, range);
    barScaler_->getPositiveData([&](std::span<const ui::Rect> rects) { pathOf(rects, positive); }, range);
    negativeLayer_->setPath(std::move(negative));
    positiveLayer_->setPath(std::move(positive));
}

void BaseIndexLayer::getIndexWithRange(ChartRange range, double& max, double& min) const {
    if (!datas_) return;
    // Both ends are cut to the rows, as subspan must not reach past them: with 100 rows, a range
    // from 90 to 120 reads rows 90 to 99, and one starting at 150 reads none.
    const std::size_t first = std::min(range.location, datas_->size());
    const std::size_t last = std::min(range.end(), datas_->size());
    double foundMax = 0;
    double foundMin = 0;
    getDictionaryArray(std::span<const IndexRow>(*datas_).subspan(first, last - first), foundMax, foundMin);
    // The caller's values are only ever widened, so several sources can be merged in turn: 10 and
    // 5 with found values 12 and 6 become 12 and 5.
    if (foundMax > max) max = foundMax;
    if (foundMin < min) min = foundMin;
    // Bars grow from zero: with zero inside the range, bars and lines share
    // one scale (bars from zero under lines from their lowest value would end
    // where the axis reads another value).
    if (barScaler_ && first < last) {
        // A min of 0.2 drops to 0 here and a max of -0.2 rises to 0. With no rows in the range the
        // caller's values stay untouched.
        max = std::max(max, 0.0);
        min = std::min(min, 0.0);
    }
}

std::string BaseIndexLayer::valueText(double value, int decimals) {
    char number[64];
    std::snprintf(number, sizeof number, "%.*f", decimals, value);
    // Tests the rounded text, not the value: at two decimals -0.004 prints as "-0.00", made up of
    // these characters only, and loses its sign, while -0.006 prints as "-0.01" and keeps it.
    const bool roundsToZero = std::strspn(number, "-0.") == std::strlen(number);
    return roundsToZero && number[0] == '-' ? number + 1 : number;
}

std::optional<ui::AttributedString> BaseIndexLayer::valueTitleWithIndex(int64_t index, bool upperCaseKeys) const {
    // The sign is checked before the cast, which would turn a negative index into a huge one.
    if (!datas_ || index < 0 || index >= static_cast<int64_t>(datas_->size())) return std::nullopt;
    const IndexRow& row = (*datas_)[static_cast<std::size_t>(index)];
    ui::AttributedString title;
    for (const std::string& key : paramTitles_) {
        std::string shownKey = key;
        if (upperCaseKeys) std::transform(shownKey.begin(), shownKey.end(), shownKey.begin(), ::toupper);
        // A series still short of its period (too few bars) has no value for
        // the bar yet: none is shown rather than a 0.
        const auto value = row.find(key);
        const bool known = value != row.end() && value->second != kChartGapMarker;
        const std::string number = known ? valueText(value->second, valueDecimals()) : std::string(kNoValue);
        const auto color = colorKeys_.find(key);
        title.append(ui::AttributedString("   " + shownKey + ":" + number,
                                          ui::TextAttributes{.foregroundColor = color == colorKeys_.end()
                                                                                    ? ui::Color::black()
                                                                                    : color->second}));
    }
    return title;
}
