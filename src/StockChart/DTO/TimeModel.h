#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "StockChart/DTO/MinuteAbstract.h"
#include "StockChart/DTO/QueryViewAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"

#include <memory>
#include <string>
#include <vector>

// One tick of the minute chart as the broker sends it ({"c", "t"}). The price
// stays the server's decimal text, only trailing zeros dropped.
class TimeModel : public PXMBaseDTO, public MinuteAbstract, public VolumeAbstract, public QueryViewAbstract {
public:
    // A day's ticks as the time-sharing answer's "selectKlineCacheSubList"
    // carries them, oldest first.
    using List = std::vector<std::shared_ptr<TimeModel>>;

    std::string price;
    double time = 0;  // milliseconds since 1970 UTC
    std::string preClosePrice;
    Date date{};
    std::string timeString;  // "HH:mm" in the device's zone

    // A tick from one object of the answer, or nothing when its price is not
    // a decimal number: a tick drawn at 0 would be a false price.
    static std::shared_ptr<TimeModel> tickWithJSON(const nlohmann::ordered_json& json);
    // The ticks of an answer's list in their order, bad ones left out.
    static List ticksWithJSON(const nlohmann::ordered_json& json);

    void setTime(double milliseconds);
    // The previous close when one is set, else the tick's own price.
    double ggTimeClosePrice() const;

    // MinuteAbstract:
    double ggTimePrice() const override;
    std::string ggTimePriceString() const override { return price; }
    Date ggTimeDate() const override { return date; }
    std::string ggTimeString() const override { return timeString; }

    // VolumeAbstract: a tick carries no volume.
    double ggVolume() const override { return 0; }
    Date ggVolumeDate() const override { return date; }

    // QueryViewAbstract: the price and the UTC time, in black, built anew each time.
    ColorMap queryKeyForColor() override;
    ColorMap queryValueForColor() override;
    QueryRows valueForKeyArray() override;

    void describeFields(Fields& fields) override;
};
