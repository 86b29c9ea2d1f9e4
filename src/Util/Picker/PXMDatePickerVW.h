#pragma once

#include "ui/kit/DatePickerView.h"

#include <memory>

// The date picker every date field opens as a bottom sheet. Its dates are
// always Gregorian, whatever calendar the device is set to: the wheels
// count Gregorian years, and the texts it hands back are written by the
// system's Gregorian date formatter in the device's time zone, so a birthday
// picked as 1990-05-01 comes back as "1990-05-01".
class PXMDatePickerVW : public ui::DatePickerView {
public:
    static std::shared_ptr<PXMDatePickerVW> init();

    PXMDatePickerVW();
};
