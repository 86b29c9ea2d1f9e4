#pragma once

#include "StockChart/DTO/ChartRecord.h"

#include <memory>

// One point of the minute chart's average line.
class MATimeModel : public ChartRecord {
public:
    double price = 0;

    static std::shared_ptr<MATimeModel> modelWithPrice(double price) {
        auto model = std::make_shared<MATimeModel>();
        model->price = price;
        return model;
    }
    double ggTimeAveragePrice() const { return price; }
};
