#pragma once

#include "StockChart/DataScaler/AxisScalers.h"
#include "StockChart/DataScaler/BaseScaler.h"
#include "StockChart/DataScaler/ChartValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChartRecord;

// Places one line, one point per element, in rect's own space. The values
// come from a list of numbers or from records through a getter; records win
// when both are set. A gap-marker value gives the gap point (both coordinates
// equal to the marker), which whoever draws leaves out.
class DLineScaler : public BaseScaler {
public:
    using Records = std::vector<std::shared_ptr<ChartRecord>>;
    using Getter = std::function<double(const ChartRecord&)>;

    static constexpr ui::Point kGapPoint{kChartGapMarker, kChartGapMarker};

    double max = 0;
    double xRatio = 0.5;  // where in its slot a point sits
    // Number of x slots; taken from the first list when still 0.
    uint64_t xMaxCount = 0;

    double min() const { return min_; }
    // Held at or below aroundNumber when that is set.
    void setMin(double min);
    const std::optional<double>& aroundNumber() const { return aroundNumber_; }
    void setAroundNumber(std::optional<double> number);

    // An empty record list changes nothing.
    virtual void setObjAry(Records records, Getter getter);
    virtual void setDataAry(std::vector<double> values);
    const Records& lineObjAry() const { return records_; }
    const std::vector<double>& dataAry() const { return values_; }

    const std::vector<ui::Point>& linePoints() const { return linePoints_; }
    void setLinePoints(std::vector<ui::Point> points) { linePoints_ = std::move(points); }
    int64_t pointSize() const { return static_cast<int64_t>(linePoints_.size()); }

    // Refills the points of the range (only those) for the current max and min.
    virtual void updateScalerWithRange(ChartRange range);
    void updateScaler() { updateScalerWithRange({0, linePoints_.size()}); }

    double getYPixelWithData(double value) const { return fig_(value); }
    double getXPixelWithIndex(double index) const { return axis_(index); }
    // The y of the base line: the bottom edge without aroundNumber.
    double aroundY() const;

    // The value at a height; below rect gives min, above it more than max.
    double getPriceWithYPixel(double y) const;
    double getPriceWithPoint(ui::Point point) const { return getPriceWithYPixel(point.y); }
    static double getPriceWithYPixel(double y, ui::Point lineStart, ui::Point lineEnd, double max, double min);
    // The element under a point, kept within the values.
    virtual int64_t indexOfPoint(ui::Point point) const;

protected:
    double valueAt(std::size_t index) const;
    int64_t clampedIndex(double index) const;

private:
    double min_ = 0;
    std::optional<double> aroundNumber_;
    Records records_;
    Getter getter_;
    std::vector<double> values_;
    std::vector<ui::Point> linePoints_;
    ValueToY fig_;
    IndexToX axis_;
};
