#pragma once

#include "StockChart/DataScaler/ChartValues.h"
#include "StockChart/KLineIndex/IndexResult.h"
#include "StockChart/KLineIndex/IndexRow.h"
#include "ui/graphics/Color.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttributes.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DBarScaler;
class DLineScaler;
class KLineAbstract;
class KLineIndexManager;
class KLineIndicators;
class KLineSettingManager;

namespace ui {
class ShapeLayer;
}

// The common base of the indicator layers a candle chart lays over its
// candles (MA, EMA, BOLL) or into its lower area (MACD, KDJ, RSI, MAVOL).
// A layer holds its indicator's computed rows, one per candle; draws each
// registered series as a line (one shape sublayer each) or as bars around
// zero (one sublayer for values at or above zero, one for those below);
// widens its area's vertical range by its values; and gives a coloured title
// for one candle. The chart calls, in order: setFrame, setKLineArray, then
// per visible range getIndexWithRange and updateLayerWithRange, and
// attrStringWithIndex for the candle the title line shows.
class BaseIndexLayer : public ui::ChartCanvasLayer {
public:
    using ColorKeys = std::map<std::string, ui::Color>;
    using Candles = std::vector<std::shared_ptr<KLineAbstract>>;

    static const ui::Color kBarUpColor;
    static const ui::Color kBarDownColor;
    // The decimals of values that are no prices (KDJ, RSI: 0 to 100).
    static constexpr int kOscillatorDecimals = 2;

    // The layer of an indicator by its name ("MA", "MACD" ...); none for a
    // name no layer draws.
    static std::shared_ptr<BaseIndexLayer> layerWithName(const std::string& name);

    BaseIndexLayer();

    // The indicator's code, the class name without "Layer".
    virtual std::string code() const { return {}; }
    // The title keys for the chart's menu, or none.
    virtual std::optional<std::vector<std::string>> titles() const { return std::nullopt; }
    // Computes and registers the series for the candles.
    virtual void setKLineArray(const Candles& candles) { (void)candles; }
    // Redraws the range with the given vertical range.
    virtual void updateLayerWithRange(ChartRange range, double max, double min) {
        (void)range;
        (void)max;
        (void)min;
    }
    // The styled title for one candle, or none.
    virtual std::optional<ui::AttributedString> attrStringWithIndex(int64_t index) const {
        (void)index;
        return std::nullopt;
    }

    // Sets the frame and gives every series layer the whole of it.
    void setFrame(const ui::Rect& frame);
    void setCurrentKLineWidth(double width) { currentKLineWidth_ = width; }
    double currentKLineWidth() const { return currentKLineWidth_; }
    void setIndexTitleAttrDic(ui::TextAttributes attributes) { indexTitleAttrDic_ = std::move(attributes); }
    const ui::TextAttributes& indexTitleAttrDic() const { return indexTitleAttrDic_; }

    // Widens max and min by every value of the rows of the range, and to
    // zero when the layer draws bars.
    void getIndexWithRange(ChartRange range, double& max, double& min) const;
    // The decimals the layer's values show with, in its title and on its
    // axis: a price indicator's those of the candles' closes, another's two.
    int valueDecimals() const { return valuesArePrices() ? priceDecimals_ : kOscillatorDecimals; }
    // A value in so many decimals; one that rounds to zero reads without a
    // minus sign.
    static std::string valueText(double value, int decimals);

    const std::optional<IndexRows>& datas() const { return datas_; }
    // The settings record of this layer's code, looked up once.
    std::shared_ptr<KLineIndicators> indicators();
    const std::vector<std::shared_ptr<ui::ShapeLayer>>& aryLineLayer() const { return aryLineLayer_; }
    const std::vector<std::shared_ptr<DLineScaler>>& aryLineScalar() const { return aryLineScalar_; }
    const std::shared_ptr<DBarScaler>& barScaler() const { return barScaler_; }
    const std::shared_ptr<ui::ShapeLayer>& positiveLayer() const { return positiveLayer_; }
    const std::shared_ptr<ui::ShapeLayer>& negativeLayer() const { return negativeLayer_; }

    // Where settings and computations come from; the shared ones unless set.
    void setSettingManager(KLineSettingManager* manager) { settingManager_ = manager; }
    void setIndexManager(KLineIndexManager* manager) { indexManager_ = manager; }
    // The layer this one replaces. When it computed the same indicator with
    // the same parameters from the same candle texts, the next
    // setKLineArray() takes its rows instead of running the script again
    // (a chart rebuilds its layers right after handing them new candles).
    // Held only until then.
    void setPredecessor(std::shared_ptr<const BaseIndexLayer> previous) { predecessor_ = std::move(previous); }

protected:
    // The parameters as handed to the script: periods or named values.
    using Param = nlohmann::ordered_json;

    KLineIndexManager& indexManager() const;
    // The rows for these candles: the predecessor's when they fit (see
    // setPredecessor), else the rows of compute()'s result (none unless it
    // is a list of rows). Call after choosing param_.
    void computeDatas(const Candles& candles, const std::function<std::optional<IndexResult>()>& compute);

    void registerLinesForDictionary(const std::vector<std::string>& keys, const ColorKeys& colors);
    void registerBarsForDictionary(const std::string& key, const ui::Color& positiveColor,
                                   const ui::Color& negativeColor);
    void updateLineLayerWithRange(ChartRange range, double max, double min);
    void updateBarLayerWithRange(ChartRange range, double max, double min);

    // The periods of an indicator drawn one line per period (MA, EMA, RSI):
    // those of its settings record when there is one, whatever their number,
    // else the built-in ones; titles are the code and the period, coloured
    // by position. Without consulting the settings, always the built-in ones.
    void choosePeriods(const std::vector<int64_t>& builtIn, bool consultSettings = true);
    // The named values of the settings record when it has exactly as many
    // items as names, else the built-in values.
    void chooseNamedValues(const std::vector<std::string>& names, const std::vector<int64_t>& builtIn);

    // Whether the values are in the symbol's price (MA, EMA, BOLL, MACD).
    virtual bool valuesArePrices() const { return true; }

    // "   KEY:value" per title key in its colour, in valueDecimals(), and
    // "--" for a key without a value at the index (the gap marker of a
    // series still short of its period); none for an index outside the rows.
    std::optional<ui::AttributedString> valueTitleWithIndex(int64_t index, bool upperCaseKeys) const;

    Param param_;
    std::vector<std::string> paramTitles_;
    ColorKeys colorKeys_;

private:
    std::vector<double> valuesOf(const std::string& key) const;
    std::shared_ptr<ui::ShapeLayer> makeSeriesLayer() const;

    // What a computation read of one candle.
    struct CandleInput {
        std::string open;
        std::string close;
        std::string high;
        std::string low;
        double volume = 0;
        bool operator==(const CandleInput&) const = default;
    };
    static std::vector<CandleInput> inputOf(const Candles& candles);

    std::optional<IndexRows> datas_;
    std::optional<std::vector<CandleInput>> computedInput_;
    std::shared_ptr<const BaseIndexLayer> predecessor_;
    double currentKLineWidth_ = 0;
    int priceDecimals_ = kOscillatorDecimals;
    ui::TextAttributes indexTitleAttrDic_{.foregroundColor = ui::Color::black()};
    std::optional<std::shared_ptr<KLineIndicators>> indicators_;
    std::vector<std::shared_ptr<ui::ShapeLayer>> aryLineLayer_;
    std::vector<std::shared_ptr<DLineScaler>> aryLineScalar_;
    std::shared_ptr<DBarScaler> barScaler_;
    std::shared_ptr<ui::ShapeLayer> positiveLayer_;
    std::shared_ptr<ui::ShapeLayer> negativeLayer_;
    KLineSettingManager* settingManager_ = nullptr;
    KLineIndexManager* indexManager_ = nullptr;
};
