#pragma once

#include "StockChart/DataScaler/ChartValues.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/KLineIndex/IndexRow.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

class KLineAbstract;
class MinuteAbstract;
class VolumeAbstract;

// The value ranges, axis texts and script inputs of the charts. Maximum
// searches start at kChartMaxSearchStart and minimum searches at
// kChartMinSearchStart, so values all at or below zero give that tiny
// positive maximum.

// The highest high and lowest low of the range with their indices; ties keep
// the first index. An index past the list ends the scan.
void getKLineMax(const std::vector<std::shared_ptr<KLineAbstract>>& candles, double& max, double& min,
                 std::size_t& maxIndex, std::size_t& minIndex, ChartRange range);
// Extremes of numbers read in single precision, padded by |max - min| x base
// on both sides. An empty list leaves max and min as they were.
void getMax(const std::vector<double>& values, double& max, double& min, double base);
// The same over records through a getter, for the range only; an empty range
// gives the padded start values.
void getMax(const DLineScaler::Records& records, double& max, double& min, const DLineScaler::Getter& getter,
            ChartRange range, double base);
// Extremes of every value of every row, gap markers skipped, not padded.
void getDictionaryArray(std::span<const IndexRow> rows, double& max, double& min);

// split + 1 axis texts from max down to min, each formatted with the printf
// pattern of one double and followed by the suffix.
std::vector<std::string> splitWithMax(double max, double min, int split, const std::string& format,
                                      const std::string& attached);
// The change of each decimal text against the base in percent, computed
// exactly and rounded only to the two shown places (10.00%, -5.00%); "0%"
// for every value when the base is zero.
std::vector<std::string> percentageStringWithBase(const std::vector<std::string>& values, const std::string& base);

// What the indicator scripts receive: one map per candle of its price texts
// ("open", "close", "high", "low"), of its volume ("volum") or one per tick
// of its price ("minute").
nlohmann::ordered_json JsonFromObj(const std::vector<std::shared_ptr<KLineAbstract>>& candles);
nlohmann::ordered_json JsonFrmVolums(const std::vector<std::shared_ptr<VolumeAbstract>>& candles);
nlohmann::ordered_json JsonFromMinutes(const std::vector<std::shared_ptr<MinuteAbstract>>& ticks);
