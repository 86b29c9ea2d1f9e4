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

// The largest absolute getter value of the records, starting at
// kChartMaxSearchStart.
double getAbsMax(const DLineScaler::Records& records, const DLineScaler::Getter& getter);
// The widest of the padded extremes of each list (each as getMax above); the
// search start values when no list has a value.
void getTwoDimensionaMax(const std::vector<std::vector<double>>& lists, double& max, double& min, double base);
// Rows stacked on one another: row 0 as it is, every later value plus the
// value at its index in the row stacked before it (0 past that row's end).
std::vector<std::vector<double>> aryAddUp(const std::vector<std::vector<double>>& rows);
// The same, with rises stacked on rises and falls on falls: a value adds the
// nearest earlier stacked value at its index of the same sign (or zero).
std::vector<std::vector<double>> aryPNAddUp(const std::vector<std::vector<double>>& rows);
// The value under key of each object of the list, in order; null where an
// element is no object or lacks the key.
nlohmann::ordered_json numbarArrayForKey(const nlohmann::ordered_json& list, const std::string& key);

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
