/*
 * Fills the progress record, brings its lots and rates to their shortest decimal text and formats
 * its millisecond times as dates.
 */
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/DateFormatter.h"

#include <chrono>
#include <cmath>

std::string PXMMasterRecordDTO::dateText(const std::optional<std::string>& milliseconds, const std::string& pattern) {
    const double value = doubleValueOf(milliseconds.value_or(""));
    // A fraction of a millisecond is no part of any date; beyond the calendar counts as 1970.
    const double whole = std::isfinite(value) && std::abs(value) < 1e15 ? std::floor(value) : 0;
    // The bound of 1e15 also keeps this cast defined, since a double beyond the range of int64_t
    // must not be converted. "1500.7" arrives here as 1500.
    const Date date{std::chrono::milliseconds{static_cast<int64_t>(whole)}};
    return DateFormatter(pattern).stringFromDate(date);
}

void PXMMasterRecordDTO::describeFields(Fields& fields) {
    fields("endTime", endTime);
    fields("profitRate", profitRate);
    fields("startTime", startTime);
    fields("profitLoss", profitLoss);
    fields("surplusProfitLoss", surplusProfitLoss);
    fields("surplusProfitRate", surplusProfitRate);
    fields("surplusVolume", surplusVolume);
    fields("volume", volume);
    fields("closeCount", closeCount);
    fields("finalRanking", finalRanking);
    fields("surplusCloseCount", surplusCloseCount);
}

void PXMMasterRecordDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    // The pointers let the loop rewrite the members in place. Afterwards these four hold a text,
    // while profitLoss and surplusProfitLoss can still be absent.
    for (std::optional<std::string>* text : {&volume, &surplusVolume, &profitRate, &surplusProfitRate}) {
        *text = zt_decimalNumberStringWithText(text->value_or(""));
    }
}
