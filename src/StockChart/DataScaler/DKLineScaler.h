#pragma once

#include "StockChart/DataScaler/AxisScalers.h"
#include "StockChart/DataScaler/BaseShapeScaler.h"
#include "StockChart/DataScaler/ChartValues.h"
#include "StockChart/DataScaler/GGKShape.h"
#include "Util/Decimal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KLineAbstract;

// Places candles: one shape per candle from x 0, y measured from the top of
// rect. Works on the price texts of the candles and gives prices back as
// texts with the decimals of the data, so the crosshair shows a price the
// symbol can really have.
class DKLineScaler : public BaseShapeScaler {
public:
    using Candles = std::vector<std::shared_ptr<KLineAbstract>>;
    using PriceGetter = std::string (KLineAbstract::*)() const;

    std::string max;  // the visible range's highest price, as delivered

    const std::string& min() const { return min_; }
    // Also takes the number of decimals and the exact value of the text.
    void setMin(std::string min);
    int64_t digitalNumber() const { return digitalNumber_; }
    const Decimal& minDecimal() const { return minDecimal_; }

    // An empty list changes nothing; otherwise the shapes are sized to the list.
    void setObjArray(Candles candles, PriceGetter getOpen, PriceGetter getClose, PriceGetter getHigh,
                     PriceGetter getLow);
    const Candles& kLineObjAry() const { return candles_; }
    int64_t xMaxCount() const { return static_cast<int64_t>(candles_.size()); }
    const std::vector<GGKShape>& kShapes() const { return kShapes_; }

    // Refills the shapes of the range (only those) for the current max and min.
    void updateScalerWithRange(ChartRange range);
    void updateScaler() { updateScalerWithRange({0, candles_.size()}); }

    ui::Size contentSize() const override;
    // y of a price, or 0 before the first update.
    double getPointYWithPrice(double price) const;
    // The price text under a point whose y is in rect's space (rect.y
    // included), rounded to the decimals of min. Not clamped to the range.
    std::string getPriceWithPoint(ui::Point point) const;

private:
    std::string min_;
    int64_t digitalNumber_ = 0;
    Decimal minDecimal_;
    Candles candles_;
    PriceGetter getOpen_ = nullptr;
    PriceGetter getClose_ = nullptr;
    PriceGetter getHigh_ = nullptr;
    PriceGetter getLow_ = nullptr;
    std::vector<GGKShape> kShapes_;
    ValueToY kFig_;
};
