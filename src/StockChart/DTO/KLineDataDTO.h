#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/QueryViewAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One candle of a symbol as the broker sends it ({"t", "o", "h", "l", "c",
// "f"}). Prices stay the server's decimal texts; only geometry reads them as
// numbers. Candles are shared between the chart, its scalers and its layers,
// so lists hold them by shared pointer.
class KLineDataDTO : public PXMBaseDTO, public KLineAbstract, public VolumeAbstract, public QueryViewAbstract {
public:
    std::string highestPrice;
    std::string closePrice;
    std::string lowestPrice;
    std::string openPrice;
    int64_t newvol = 0;
    std::string pt;  // "yyyy/MM/dd HH:mm" of time, in the device's zone
    Date date{};
    double time = 0;  // milliseconds since 1970 UTC
    std::string price_change_rateStr;
    std::string price_changeStr;

    static const ui::Color kRiseColor;
    static const ui::Color kFallColor;
    static const ui::Color kFlatColor;

    // A candle from one object of the answer, or nothing when any of its four
    // prices is zero, missing or not a number: such a bar cannot be drawn.
    static std::shared_ptr<KLineDataDTO> candleWithJSON(const nlohmann::ordered_json& json);
    // The candles of an answer's list in their order, bad ones left out.
    static std::vector<std::shared_ptr<KLineDataDTO>> candlesWithJSON(const nlohmann::ordered_json& json);

    // Sets time and the date and text derived from it.
    void setTime(double milliseconds);
    // Fills the change texts from the open and the close, exactly: 2 -> 1.5
    // gives -0.5 and -25%. Nothing without both prices; no rate for a zero open.
    void calcutePriceChange();

    static ui::Color colorForPrice(double price, double basePrice);
    static ui::Color colorForBase(double base);

    // Replace the lazily built query members; an assigned value is kept as it is.
    void setValueForKeyArray(QueryRows rows) { valueForKeyArray_ = std::move(rows); }
    void setQueryKeyForColor(ColorMap colors) { queryKeyForColor_ = std::move(colors); }
    void setQueryValueForColor(ColorMap colors) { queryValueForColor_ = std::move(colors); }

    // KLineAbstract:
    std::string ggOpen() const override { return openPrice; }
    std::string ggClose() const override { return closePrice; }
    std::string ggHigh() const override { return highestPrice; }
    std::string ggLow() const override { return lowestPrice; }
    Date ggKLineDate() const override { return date; }
    std::string ggKLineDateStr() const override { return pt; }

    // VolumeAbstract:
    double ggVolume() const override { return static_cast<double>(newvol); }
    Date ggVolumeDate() const override { return date; }

    // QueryViewAbstract: built on first request, then kept.
    ColorMap queryKeyForColor() override;
    ColorMap queryValueForColor() override;
    QueryRows valueForKeyArray() override;

    void describeFields(Fields& fields) override;

protected:
    // However the candle was read, its date and date text follow its time.
    void didFinishDecoding() override { setTime(time); }

private:
    std::optional<QueryRows> valueForKeyArray_;
    std::optional<ColorMap> queryKeyForColor_;
    std::optional<ColorMap> queryValueForColor_;
};
