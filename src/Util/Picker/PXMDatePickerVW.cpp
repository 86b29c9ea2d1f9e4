/*
 * Gives the base picker a callback that writes a millisecond date as text, building a new
 * DateFormatter for every call.
 */
#include "Util/Picker/PXMDatePickerVW.h"

#include "Util/Date.h"
#include "Util/DateFormatter.h"

#include <chrono>

std::shared_ptr<PXMDatePickerVW> PXMDatePickerVW::init() { return std::make_shared<PXMDatePickerVW>(); }

PXMDatePickerVW::PXMDatePickerVW() {
    setFormatter([](int64_t dateMs, const std::string& format) {
        return DateFormatter(format).stringFromDate(Date(std::chrono::milliseconds(dateMs)));
    });
}
